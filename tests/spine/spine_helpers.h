// Small helpers shared by the spine tests: where things are on screen, and when they happen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/loading_view.h"
#include "toolkit/mivo_base_view.h"
#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "engine/core/director.h"
#include "tests/support/game_fixture.h"
#include "toolkit/mivo_effect_layer.h"

namespace tessaluna::testing {

/// A view that takes every touch and counts them.
class GreedyView : public MivoBaseView {
public:
    static GreedyView* create() { return eng::make<GreedyView>(); }
    bool onTouchBegan(eng::Touch*, eng::Event*) override { ++began; return true; }
    void onTouchEnded(eng::Touch*, eng::Event*) override { ++ended; }
    int began = 0, ended = 0;
};

/// Half a frame and a bit: how far apart two times measured in frames may be.
constexpr double kFrameTolerance = 1.5 / 60.0;

/// Runs frames until cond holds; the seconds that took, or -1 when it did not happen in time.
inline double secondsUntil(const std::function<bool()>& cond, double limitSeconds) {
    for (int frame = 0; frame <= int(limitSeconds * 60); ++frame) {
        if (cond()) return frame / 60.0;
        eng::Director::getInstance()->mainLoop(kFrame);
    }
    return -1;
}

/// The name of the view the main layer shows ("" when it shows none).
inline std::string currentViewName() {
    const auto& children = MivoMainLayer::getInstance()->getChildren();
    return children.empty() ? std::string() : children.front()->getName();
}

/// Whether the loading cover is up on the effect layer.
inline bool coverShown() {
    for (eng::Node* child : MivoEffectLayer::getInstance()->getChildren()) {
        if (dynamic_cast<LoadingView*>(child)) return true;
    }
    return false;
}

/// The calls among `methods`, in the order they were made.
inline std::vector<std::string> callsAmong(const std::vector<std::string>& calls,
                                           const std::vector<std::string>& methods) {
    std::vector<std::string> out;
    for (const std::string& call : calls) {
        for (const std::string& method : methods) {
            if (call == method) out.push_back(call);
        }
    }
    return out;
}

/// An empty view named after the view it stands for, so the spine's flow is tested apart from
/// the screens the other folders build.
class StandInView : public MivoBaseView {
public:
    static StandInView* create(const std::string& standsFor) { return eng::make<StandInView>(standsFor); }
    explicit StandInView(const std::string& standsFor) { setName(standsFor); }
};

/// Shows every scene but the logo as a placeholder named after its view, so the spine's flow is
/// tested apart from the real screens other folders plug in.
inline void usePlaceholderViews() {
    for (const char* name : {"HomeView", "MapView", "MaskView", "MakeUpView", "DressView", "IoveView", "ShowView",
                             "TrophyView", "StepEndView", "PrintScreenView"}) {
        MivoScreenManager::getInstance()->getViewFactory().setBuilder(
            name, [name]() -> MivoBaseView* { return StandInView::create(name); });
    }
}

/// Switches scene with the cover and waits until the cover is gone.
inline void switchTo(int scene) {
    MivoScreenManager::getInstance()->changeScene(scene, true);
    for (int i = 0; i < 80; ++i) eng::Director::getInstance()->mainLoop(kFrame);
}

}  // namespace tessaluna::testing
