// Reading and building a scene file of 99 999 siblings of one name under its root, the most a
// file may hold: both stay linear in the file (sibling ranks in one pass, off-stage nodes paused
// in a set), so this takes well under a second rather than the tens a quadratic step costs.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_file.h"

namespace {

std::string manySiblings(int count) {
    std::string text = R"({"format": "tessaluna-scene", "version": 1, "root": {"name": "root", "children": [)";
    for (int i = 0; i < count; ++i) text += i ? R"(,{"name": "n"})" : R"({"name": "n"})";
    return text + "]}}";
}

void SceneFile_manySiblings(benchmark::State& state) {
    eng::Director::getInstance();
    const std::string text = manySiblings(99999);
    for (auto _ : state) {
        auto scene = eng::parseSceneFile(text);
        if (!scene) state.SkipWithError("the file does not parse");
        else benchmark::DoNotOptimize(eng::buildSceneNode(scene->root));
        eng::AutoreleasePool::current()->drain();
    }
}
BENCHMARK(SceneFile_manySiblings)->Name("SceneFile/manySiblings")->Unit(benchmark::kMillisecond);

}  // namespace
