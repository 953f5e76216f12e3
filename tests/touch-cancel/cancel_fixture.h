// A launched game on the demo package, on the map, whose finger can also be taken back by the
// system (a scene switch, a call, the window losing the mouse) instead of lifting; and a
// snapshot of what a press can change - the scene, the host's calls, the views open and an
// enlarged album card - to show that a cancelled touch changed none of it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/mivo_main_layer.h"
#include "app/mivo_ui_layer.h"
#include "tests/minigames/minigame_fixture.h"

namespace touch_cancel::testing {

/// What pressing something can change, as far as the player or the host can tell.
struct Outcome {
    int scene = 0;
    std::vector<std::string> hostCalls;
    std::vector<std::string> views;  // every view on the main and UI layers, and an enlarged card
    int coins = 0;

    bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    out << "scene " << o.scene << ", " << o.coins << " coins, host:";
    for (const std::string& call : o.hostCalls) out << ' ' << call;
    out << "; views:";
    for (const std::string& view : o.views) out << ' ' << view;
    return out;
}

class CancelTest : public minigames::testing::MiniGameTest {
protected:
    /// How a touch ends.
    enum class Ending { Release, Cancel };

    /// Presses at a point, lets a frame pass, then ends the touch there.
    void touch(eng::Vec2 at, Ending ending) {
        press(at);
        frames(1);
        end(at, ending);
    }
    void touch(const eng::Node* node, Ending ending) {
        ASSERT_NE(node, nullptr);
        touch(centreOf(node), ending);
    }
    void end(eng::Vec2 at, Ending ending) {
        if (ending == Ending::Release) return release(at);
        finger_.moveTo(at);
        cancelTouch();
    }

    Outcome outcome() {
        Outcome o{MivoScreenManager::getInstance()->getCurrentScene(), host().calls(), {}, coins()};
        for (eng::Node* layer : {static_cast<eng::Node*>(MivoMainLayer::getInstance()),
                                 static_cast<eng::Node*>(MivoUiLayer::getInstance())}) {
            collectViews(layer, o.views);
        }
        return o;
    }

    /// Switches to a scene at once and lets its entrance play.
    static void openScene(int scene, double settle) {
        MivoScreenManager::getInstance()->changeScene(scene, false);
        advance(settle);
    }
    /// The centre of a node's box on screen.
    static eng::Vec2 centreOf(const eng::Node* node) { return node->getWorldBoundingBox().center(); }

private:
    /// The views a layer holds and the dialogs they hold (a game's pause dialog, say), and an
    /// enlarged card at any depth; not the pieces a view plays with (a mini-game's moles).
    static void collectViews(eng::Node* node, std::vector<std::string>& out, int depth = 0) {
        for (eng::Node* child : node->getChildren()) {
            if ((depth < 2 && dynamic_cast<MivoBaseView*>(child)) || child->getName() == "selectView") {
                out.push_back(child->getName());
            }
            collectViews(child, out, depth + 1);
        }
    }
};

}  // namespace touch_cancel::testing
