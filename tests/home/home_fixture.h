// A launched game on the generated demo package in a 768 x 1024 window (design units are
// window points), opening the title screen or the map at once, with one finger.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/loading_view.h"
#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "engine/core/director.h"
#include "engine/core/event.h"
#include "engine/media/particle_system.h"
#include "scenes/home_view.h"
#include "state_views/map_view.h"
#include "tests/support/game_fixture.h"
#include "toolkit/mivo_effect_layer.h"

namespace home::testing {

class HomeTest : public tessaluna::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(launchOnDemoPackage("kaichang.csb"));
        frames(1);  // the root scene goes on stage with the first frame; views opened later enter at once
    }

    /// Switches to a scene at once (no cover), as if its view had just been built.
    static void open(int scene) { MivoScreenManager::getInstance()->changeScene(scene, false); }
    static int scene() { return MivoScreenManager::getInstance()->getCurrentScene(); }

    /// The view of that class on the main layer, or null.
    template <class View>
    static View* shown() {
        for (eng::Node* child : MivoMainLayer::getInstance()->getChildren()) {
            if (auto* view = dynamic_cast<View*>(child)) return view;
        }
        return nullptr;
    }
    static HomeView* home() { return shown<HomeView>(); }
    static MapView* map() { return shown<MapView>(); }
    static eng::Node* homeButton(const std::string& name) {
        return home() && home()->getUINode() ? home()->getUINode()->getChildByName(name) : nullptr;
    }

    /// Where a node stands (its position) in window points.
    static eng::Vec2 pointOf(const eng::Node* node) {
        return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    }

    /// How many loading covers are up.
    static int covers() {
        int n = 0;
        for (eng::Node* child : MivoEffectLayer::getInstance()->getChildren()) n += dynamic_cast<LoadingView*>(child) != nullptr;
        return n;
    }
    /// The particle bursts from a file (name without folder) now on the effect layer.
    static std::vector<eng::ParticleSystem*> bursts(const std::string& file) {
        std::vector<eng::ParticleSystem*> found;
        for (eng::Node* child : MivoEffectLayer::getInstance()->getChildren()) {
            auto* particles = dynamic_cast<eng::ParticleSystem*>(child);
            const std::string& path = particles ? particles->getFile() : std::string();
            if (path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0) {
                found.push_back(particles);
            }
        }
        return found;
    }
    int played(const std::string& sound) { return audio().countEffectsPlayed(sound); }

    // --- the finger (the game fixture's) ------------------------------------------------------
    using GameTest::tap;
    void tap(const eng::Node* node) { tap(pointOf(node)); }
};

}  // namespace home::testing
