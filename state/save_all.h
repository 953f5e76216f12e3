// What a manager of the model calls when something it holds must reach the disk: the whole saved
// state written in one step. The Game hands each manager the saved-state manager's write
// (MivoLocalManager::onWriteLocal), which itself reads the managers, so neither names the other.
#pragma once

#include <functional>

using SaveAll = std::function<void()>;
