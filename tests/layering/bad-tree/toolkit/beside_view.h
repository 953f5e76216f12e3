// Included by bad_view.h as "beside_view.h", which only resolves beside it.
#pragma once
