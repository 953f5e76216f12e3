// The title screen (scene 2): the game's title drops in and bobs, the start button pops up and
// pulses, and three buttons lead on - start to the map, "common" and more games to the host.
// It also carries the more-games badge and the privacy-policy badge.
#pragma once

#include "toolkit/mivo_button_view.h"

class MivoViewFactory;

class HomeView : public MivoButtonView {
public:
    /// A new title screen, its entrance animation already running; null when it cannot be built.
    static HomeView* create() { return eng::make<HomeView>(); }
    /// Named after its class, as the placeholders it replaces were, so scripts and tests find it.
    HomeView() { setName("HomeView"); }
    /// Registers the title screen with the scene switcher's view builders.
    static void registerView(MivoViewFactory& factory);

    /// Loads the background and the buttons, adds the two badges and starts the entrance.
    void onRun() override;
    /// The entrance: the title drops in and bobs, "common" and "start" pop up after 2 s.
    virtual void onTitleStart();
    /// Starts the start button's endless pulse around its rest scale.
    virtual void Action();
    /// The start button's response: a spark, a pop, then the map.
    virtual void onStart();

    /// Picks the button under the finger; nothing once start has been pressed.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Acts on the picked button.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    /// The scale "start" has in the studio file: the rest scale of all its animations.
    float getStartScale() const { return startScale; }

private:
    /// A named part of the studio file, or null.
    eng::Node* part(const char* name) const;
    /// Whether a button is up and under the touch point.
    bool isButtonHit(eng::Node* button, eng::Vec2 touchPoint) const;
    /// Drops the title in from above, squashes it and lets it bob.
    void dropTitle(eng::Node* title);

    float startScale = 1.0f;
};
