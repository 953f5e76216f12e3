// The fourth root layer: pop-up dialogs, the album and the mini-games, every one of them a view
// that covers the screen. While one is open the layer takes every touch it leaves, so nothing
// under it answers. Full-screen dialogs that the banner must not cover go through
// addHideBannerUI, which hides the banner while they are open.
#pragma once

#include "engine/core/current_instance.h"
#include "engine/core/event.h"
#include "engine/core/node.h"

class MivoUiLayer : public eng::Layer, public eng::CurrentInstance<MivoUiLayer> {
public:
    /// The game's dialog layer (a member of the Game); null when no game runs.
    static MivoUiLayer* getInstance();

    /// Adds the dialog and hides the banner if it was shown (remembering that it was).
    void addHideBannerUI(eng::Node* dialog);
    /// Removes the dialog and shows the banner again if addHideBannerUI hid it. One flag only:
    /// with two such dialogs nested, the last addHideBannerUI decides.
    void removeHideBannerUI(eng::Node* dialog);

    /// Starts and stops holding the touches its views leave.
    void onEnter() override;
    void onExit() override;

private:
    bool bannerWasVisible = false;
    eng::EventListenerTouchOneByOne* coverListener_ = nullptr;  // registered while on stage
};
