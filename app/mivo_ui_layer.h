// The fourth root layer: pop-up dialogs. Full-screen dialogs that the banner must not cover
// go through addHideBannerUI, which hides the banner while they are open.
#pragma once

#include "engine/core/node.h"

class MivoUiLayer : public eng::Layer {
public:
    /// The layer, created on first use and kept for the whole process.
    static MivoUiLayer* getInstance();
    /// Tests only: drops the singleton's reference (the layer dies with its last owner).
    static void destroyInstance();

    /// Adds the dialog and hides the banner if it was shown (remembering that it was).
    void addHideBannerUI(eng::Node* dialog);
    /// Removes the dialog and shows the banner again if addHideBannerUI hid it. One flag only:
    /// with two such dialogs nested, the last addHideBannerUI decides.
    void removeHideBannerUI(eng::Node* dialog);

private:
    bool bannerWasVisible = false;
};
