// Reads skeleton files ("…_ske.json"). A broken file yields a status whose message names the
// file and what to fix (the caller logs it); nothing half-read is returned.
#pragma once

#include <string>
#include <string_view>

#include "engine/platform/status.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng {

class FileUtils;

/// Parses skeleton JSON text; `source` names the file in the status. Malformed when the text is
/// not JSON or lacks what an armature needs (LimitExceeded when it does not fit in memory).
Result<SkeletonData> parseSkeletonData(std::string_view json, const std::string& source);
/// Reads and parses a skeleton file, resolved through the search paths of `files` (NotFound
/// when it cannot be read).
Result<SkeletonData> loadSkeletonData(const FileUtils& files, const std::string& path);

}  // namespace eng
