// The map (scene 3): five step stations along a path and the trophy cup, plus the mini-game
// entry. A tap pops the station and, 0.7 s later, opens its step (the cup opens the trophy
// shelf). The map takes exactly one tap: the view is replaced by the switch.
#pragma once

#include "toolkit/mivo_button_view.h"

class MivoViewFactory;

class MapView : public MivoButtonView {
public:
    /// A new map screen; null when it cannot be built.
    static MapView* create() { return eng::make<MapView>(); }
    /// Named after its class, as the placeholders it replaces were, so scripts and tests find it.
    MapView() { setName("MapView"); }
    /// Registers the map with the scene switcher's view builders.
    static void registerView(MivoViewFactory& factory);

    /// Loads the map, adds the mini-game entry and highlights a newly opened station.
    void onRun() override;
    /// Picks the station or the cup under the finger; refuses once one has been picked.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Acts on the picked station or cup.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    /// Pops the picked node, sparks and clicks, and opens its scene 0.7 s later.
    virtual void onSeleteScene();
    /// Puts the big sparkle on the station of the map opened since the last visit, once.
    virtual void addNewOpenStep();

    /// The station with a tag (1 spa ... 5 show), or null.
    eng::Node* getStation(int tag) const;
    /// The trophy cup, or null.
    eng::Node* getCup() const;

private:
    /// The container of the stations ("step" under the map), or null.
    eng::Node* stations() const;
    /// Opens the scene of the picked node: a station's step or the trophy shelf.
    void switchToPicked();
};
