// Reads texture-atlas files ("…_tex.json"). A broken file yields nullopt after one error line
// that names the file and what to fix.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/skeleton/texture_atlas_data.h"

namespace eng {

class FileUtils;

/// Parses atlas JSON text; `source` names the file in the error line.
std::optional<TextureAtlasData> parseTextureAtlasData(std::string_view json, const std::string& source);
/// Reads and parses an atlas file, resolved through the search paths of `files`.
std::optional<TextureAtlasData> loadTextureAtlasData(const FileUtils& files, const std::string& path);

}  // namespace eng
