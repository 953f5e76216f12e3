// The map (scene 3): five step stations along a path and the trophy cup, plus the mini-game
// entry. A tap pops the station and, 0.7 s later, opens its step (the cup opens the trophy
// shelf). The map takes exactly one tap: the view is replaced by the switch. A station whose
// trophy is won wears a star with a tick on its sign; every station stays open to a tap.
#pragma once

#include "toolkit/mivo_button_view.h"

class MivoViewFactory;
class StationRewards;

class MapView : public MivoButtonView {
public:
    /// A new map screen marking the stations won (none without rewards); null when it cannot be built.
    static MapView* create(const StationRewards* rewards = nullptr) { return eng::make<MapView>(rewards); }
    /// Named after its class, as the placeholders it replaces were, so scripts and tests find it.
    explicit MapView(const StationRewards* rewards = nullptr) : rewards_(rewards) { setName("MapView"); }
    /// Registers the map with the scene switcher's view builders, marking what the rewards won.
    static void registerView(MivoViewFactory& factory, StationRewards& rewards);

    /// Loads the map, adds the mini-game entry, marks the won stations and highlights a newly
    /// opened one.
    void onRun() override;
    /// Picks the station or the cup under the finger; refuses once one has been picked.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Acts on the picked station or cup.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;

    /// Pops the picked node, sparks and clicks, and opens its scene 0.7 s later.
    virtual void onSeleteScene();
    /// Marks every station whose trophy is won ("wancheng" on its sign).
    void addTrophyMarks();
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

    const StationRewards* rewards_;  // not owned
};
