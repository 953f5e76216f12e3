// Where a replaced file is made to last. Natively the file system is the storage: a replaced
// file is durable once it is synced, and this does nothing. In a browser the module's files
// live in memory, and the page's storage keeps the saved ones across reloads: each replacement
// is handed to it whole (backends/durable_files_*.cpp).
#pragma once

#include <string>

#include "engine/platform/status.h"

namespace eng {

/// Called once path was replaced whole (and, when keptAs is not empty, its previous version
/// kept under that name). IoError when the storage behind refused it (full, or forbidden).
Status keepReplacedFile(const std::string& path, const std::string& keptAs);

}  // namespace eng
