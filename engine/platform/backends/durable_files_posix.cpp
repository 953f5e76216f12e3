// The native build: the synced file is the stored one.
#include "engine/platform/durable_files.h"

namespace eng {

Status keepReplacedFile(const std::string&, const std::string&) { return Status::ok(); }

}  // namespace eng
