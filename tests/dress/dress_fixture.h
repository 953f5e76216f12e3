// A launched game on the generated demo package, in a 768 x 1024 window (design units are
// window points), with one finger; helpers to open a scene at once and find views and nodes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "toolkit/mivo_base_view.h"
#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "engine/core/director.h"
#include "engine/core/event.h"
#include "tests/support/game_fixture.h"

namespace dress::testing {

/// A view that takes every touch and counts them, to see what reaches the views below.
class CountingView : public MivoBaseView {
public:
    static CountingView* create() { return eng::make<CountingView>(); }
    bool onTouchBegan(eng::Touch*, eng::Event*) override { ++began; return true; }
    int began = 0;
};

class DressTest : public tessaluna::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(launchOnDemoPackage("3.csb"));
        advance(3.0);
    }

    /// Switches to a scene at once and lets its entrance animations play.
    static void open(int scene) {
        MivoScreenManager::getInstance()->changeScene(scene, false);
        advance(1.1);
    }
    /// The current view of the main layer, as a T (null when it is something else).
    template <class T>
    static T* current() {
        for (eng::Node* child : MivoMainLayer::getInstance()->getChildren()) {
            if (auto* view = dynamic_cast<T*>(child)) return view;
        }
        return nullptr;
    }
    /// A node's centre in window points.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
};

}  // namespace dress::testing
