// The web build: the host's script decides what lasts. The page mirrors the files of its data
// folder into the browser's storage (docs/web.md); Node runs on the real file system and sets
// no hook.
#include <emscripten.h>

#include "engine/platform/durable_files.h"

namespace {

// 1 when the host kept the files (or keeps nothing), 0 when its storage refused them.
EM_JS(int, tessaluna_keep_replaced_file, (const char* path, const char* keptAs), {
    const keep = Module["tessalunaKeepFile"];
    if (!keep) return 1;
    try {
        return keep(UTF8ToString(path), UTF8ToString(keptAs)) === false ? 0 : 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

namespace eng {

Status keepReplacedFile(const std::string& path, const std::string& keptAs) {
    if (tessaluna_keep_replaced_file(path.c_str(), keptAs.c_str())) return Status::ok();
    return Status(StatusCode::IoError, "the browser's storage refused " + path + " (full, or not allowed for this page)");
}

}  // namespace eng
