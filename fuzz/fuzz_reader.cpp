// A libFuzzer target for one reader of outside input, chosen when it is built (FUZZ_READER):
// every generated input is fed to the reader as a file of that kind would be.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/core/engine.h"
#include "tests/fuzz-inputs/reader_feeds.h"

namespace {
fuzzing::Feed chosenFeed() {
    for (const fuzzing::Reader& reader : fuzzing::readers())
        if (std::strcmp(reader.name, FUZZ_READER) == 0) return reader.feed;
    return nullptr;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The readers build nodes, which need an engine, as a host gives them: one for the whole
    // run (each feed drains what it made, so inputs leave nothing for the next one).
    static eng::Engine engine;
    static const fuzzing::Feed feed = chosenFeed();
    if (feed) feed(data, size);
    return 0;
}
