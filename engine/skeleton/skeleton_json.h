// Reads skeleton files ("…_ske.json"). A broken file yields nullopt after one error line that
// names the file and what to fix; nothing half-read is returned.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace eng {

class FileUtils;

/// Parses skeleton JSON text; `source` names the file in the error line.
std::optional<SkeletonData> parseSkeletonData(std::string_view json, const std::string& source);
/// Reads and parses a skeleton file, resolved through the search paths of `files`.
std::optional<SkeletonData> loadSkeletonData(const FileUtils& files, const std::string& path);

}  // namespace eng
