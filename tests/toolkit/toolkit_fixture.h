// A game test with a stage for tool bars and lists: a running scene whose top layer is the
// effect layer (as at start-up), one finger to drive, and helpers that write small scene
// files into the test's asset root.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "tests/support/game_fixture.h"
#include "toolkit/mivo_effect_layer.h"

namespace tessaluna::testing {

class ToolkitTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        director().getFileUtils().addSearchPath("sound");  // as at start-up
    }

    /// The running scene, with the effect layer on top; created on first use.
    eng::Scene* stage() {
        if (!director().getRunningScene()) {
            eng::Scene* scene = eng::Scene::create();
            director().runWithScene(scene);
            scene->addChild(MivoEffectLayer::getInstance(), 1000);
        }
        return director().getRunningScene();
    }
    /// Adds a view to the stage below the effect layer.
    template <class View>
    View* show(View* view) {
        stage()->addChild(view);
        return view;
    }

    /// The dragged copy on the effect layer, or null.
    static eng::Node* dropViewOnLayer() { return MivoEffectLayer::getInstance()->getChildByName("drop_view"); }

    // --- one finger ----------------------------------------------------------------------
    void drag(eng::Vec2 to) { moveTo(to); }
    /// Lifts the finger at a point (moved there first unless it is already there).
    void lift(eng::Vec2 at) {
        if (!(at == finger_.getLocation())) finger_.moveTo(at);
        release();
    }
    void lift() { lift(finger_.getLocation()); }
    void tap(eng::Vec2 at) {
        press(at);
        lift(at);
    }
    eng::Touch& finger() { return finger_; }

    // --- scene files ---------------------------------------------------------------------
    /// Writes a scene file whose root (768 x 1024, at the origin) has these children (JSON).
    void writeScene(const std::string& name, const std::string& children) const {
        writeAsset(name, R"({"format": "tessaluna-scene", "version": 1, "canvas": [768, 1024],
            "root": {"type": "node", "name": "root", "size": [768, 1024], "children": [)" +
                             children + "]}}");
    }
    /// A sprite node as JSON.
    static std::string sprite(const std::string& name, int tag, const std::string& picture, float x, float y,
                              const std::string& extra = "") {
        return R"({"type": "sprite", "name": ")" + name + R"(", "tag": )" + std::to_string(tag) +
               R"(, "picture": ")" + picture + R"(", "position": [)" + num(x) + ", " + num(y) + "]" +
               (extra.empty() ? "" : ", " + extra) + "}";
    }
    /// A plain node as JSON.
    static std::string node(const std::string& name, float x, float y, const std::string& children,
                            const std::string& extra = "") {
        return R"({"type": "node", "name": ")" + name + R"(", "position": [)" + num(x) + ", " + num(y) +
               "]" + (extra.empty() ? "" : ", " + extra) + R"(, "children": [)" + children + "]}";
    }

private:
    static std::string num(float v) { return std::to_string(v); }
};

}  // namespace tessaluna::testing
