// A launched game showing the gift story on the generated demo package, in a 768 x 1024 window
// (so design units are window points), with one finger and a helper for each step of the story
// that plays it the way a player would.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/director.h"
#include "engine/core/event.h"
#include "scenes/iove_view.h"
#include "tests/support/game_fixture.h"
#include "toolkit/mivo_effect_layer.h"

namespace gift::testing {

class GiftTest : public tessaluna::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(launchOnDemoPackage("4.csb"));
        frames(1);
        openGift();
    }

    /// Switches to the gift scene at once (no cover) and lets the boy walk in.
    void openGift() {
        MivoScreenManager::getInstance()->changeScene(SCENE_IOVE, false);
        ASSERT_NE(gift(), nullptr);
        advance(1.1);
    }

    static IoveView* gift() {
        for (eng::Node* child : MivoMainLayer::getInstance()->getChildren()) {
            if (auto* view = dynamic_cast<IoveView*>(child)) return view;
        }
        return nullptr;
    }
    static eng::Node* part(const std::string& path) { return gift() ? gift()->getPart(path) : nullptr; }
    static eng::Node* box(const std::string& name) { return part("liwukuang/liwu/" + name); }
    static eng::Node* effect(const std::string& name) { return MivoEffectLayer::getInstance()->getChildByName(name); }
    /// A node's visual centre in window points.
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    /// How many times an effect has played so far, and how many loops of it play now.
    int played(const std::string& sound) { return audio().countEffectsPlayed(sound); }
    int looping(const std::string& sound) {
        int n = 0;
        for (const auto& [id, path] : audio().loopingEffects()) {
            n += path.size() >= sound.size() && path.compare(path.size() - sound.size(), sound.size(), sound) == 0;
        }
        return n;
    }

    /// Press, one move to the end point, release.
    void drag(eng::Vec2 from, eng::Vec2 to) {
        press(from);
        frames(1);
        moveTo(to);
        frames(1);
        release();
    }

    // --- the story, step by step -----------------------------------------------------------
    /// Where a dragged part must be moved for the scissors' blade tips to be on a point.
    static eng::Vec2 fingerForBlades(eng::Vec2 target) {
        eng::Node* scissors = part("jiandao");
        const eng::Size size = scissors->getContentSize();
        return {target.x + (size.width / 2 - 20) * MivoScreenManager::getScreenNodeScaleX(scissors),
                target.y - (size.height / 2 - 20) * MivoScreenManager::getScreenNodeScaleY(scissors)};
    }
    /// A point on the lid that is also on the bow.
    static eng::Vec2 lidHandle() { return {centreOf(box("sidai4")).x, centreOf(box("hezi1")).y + 25}; }

    void kneel() { tap(centreOf(part("tishi"))); }
    void giveGift() { drag(centreOf(part("nan_zuo/liwu")), centreOf(part("fangshou/xin"))); }
    void openCloseUp() {
        tap(centreOf(part("ren2/liwu6")));
        advance(1.1);
    }
    /// Cuts the ribbons whose lines are named, in that order, with one drag of the scissors.
    void cut(std::initializer_list<const char*> lines, bool letGo = true) {
        press(centreOf(part("jiandao")));
        frames(1);
        for (const char* line : lines) {
            moveTo(fingerForBlades(centreOf(box(line))));
            advance(0.3);
        }
        if (letGo) release();
    }
    void cutAll() {
        cut({"tishixian4", "tishixian3", "tishixian2", "tishixian1"});
        advance(0.6);
    }
    void liftLid() {
        drag(lidHandle(), lidHandle() + eng::Vec2(0, 80));
        advance(0.3);
    }
    void swipeLetter() {
        const eng::Vec2 at = centreOf(box("xin2/xin1"));
        drag(at, at + eng::Vec2(80, 0));
    }
    void slitLetter() {
        drag(centreOf(part("dao")), centreOf(part("xin/xin4")));
    }
    void giveHeart() { drag(centreOf(part("xin_")), centreOf(part("fangshou"))); }

    /// Plays the story up to and including the step (1 to 8), waiting for each to settle.
    void playThrough(int step) {
        using Play = void (GiftTest::*)();
        const std::vector<std::pair<Play, double>> steps = {
            {&GiftTest::kneel, 0.1},      {&GiftTest::giveGift, 0.1}, {&GiftTest::openCloseUp, 0},
            {&GiftTest::cutAll, 0},       {&GiftTest::liftLid, 0},    {&GiftTest::swipeLetter, 2.3},
            {&GiftTest::slitLetter, 5.5}, {&GiftTest::giveHeart, 1.6}};
        for (size_t i = 0; i < size_t(step) && i < steps.size(); ++i) {
            (this->*steps[i].first)();
            advance(steps[i].second);
        }
    }

};

}  // namespace gift::testing
