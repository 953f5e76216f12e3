// tessaluna-assetgen OUTPUT_DIR: writes the complete demo asset package, the same bytes on every run.
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"

#include <cstdio>
#include <exception>

namespace {

// The generator is a plain function pointer, so a table entry has to be a free function or a
// lambda without captures, and it hands nothing back except through the package.
struct Part {
    const char* name;
    void (*generate)(assetgen::Package&);
};

// Parts run in this order; later parts may reuse pictures written by earlier ones.
constexpr Part kParts[] = {
    {"fonts", assetgen::generateFonts},
    {"common pictures", assetgen::generateCommonPictures},
    {"front pages", assetgen::generateFrontPages},
    {"effects", assetgen::generateCommonEffects},
    {"sounds", assetgen::generateCommonSounds},
    {"spa tools", assetgen::generateSpaTools},
    {"spa", assetgen::generateSpaAssets},
    {"hair", assetgen::generateHairAssets},
    {"makeup flags", assetgen::generateMakeupFlags},
    {"makeup", assetgen::generateMakeupAssets},
    {"home", assetgen::generateHomeAssets},
    {"map", assetgen::generateMapAssets},
    {"collection", assetgen::generateCollectionAssets},
    {"screenshot dialog", assetgen::generatePrintScreenAssets},
    {"ministore", assetgen::generateMinistoreAssets},
    {"mini-games", assetgen::generateMiniGameAssets},
    {"wardrobe figure", assetgen::generateDressFigure},
    {"wardrobe items", assetgen::generateDressItems},
    {"wardrobe bar", assetgen::generateDressBar},
    {"gift", assetgen::generateGiftAssets},
    {"show", assetgen::generateShowAssets},
};

}  // namespace

// Exits with 2 on a wrong argument count, 1 when the package reports problems or an exception
// arrives, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n  writes the demo asset package into OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    try {
        assetgen::Package pkg(argv[1]);
        // One package object passes through the whole table, so what a part stores in it is there
        // for the parts after it. An exception skips the remaining parts and finish() as well.
        for (const Part& part : kParts) part.generate(pkg);
        // Has to follow the loop, as the problem count is read here once and decides the exit
        // code.
        int problems = pkg.finish();
        if (problems > 0) {
            std::fprintf(stderr, "assetgen: %d problem(s); the package in %s is incomplete\n", problems, argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
