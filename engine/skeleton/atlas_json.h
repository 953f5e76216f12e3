// Reads texture-atlas files ("…_tex.json"). A broken file yields a status whose message names
// the file and what to fix (the caller logs it); an entry without a name or size is skipped
// with one error line of its own.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/status.h"
#include "engine/skeleton/texture_atlas_data.h"

namespace eng {

class FileUtils;

/// Parses atlas JSON text; `source` names the file in the status (Malformed, or LimitExceeded
/// when it does not fit in memory).
Result<TextureAtlasData> parseTextureAtlasData(std::string_view json, const std::string& source);
/// Reads and parses an atlas file, resolved through the search paths of `files` (NotFound when
/// it cannot be read).
Result<TextureAtlasData> loadTextureAtlasData(const FileUtils& files, const std::string& path);

}  // namespace eng
