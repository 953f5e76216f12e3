// The spinner shown while the host plays a rewarded video ("ministore/video_loading.png"): it
// turns forever and takes every touch; only the host's video-closed report removes it.
#pragma once

#include "state_views/modal_dialog_view.h"

class VideoLoadingView : public MivoModalView {
public:
    /// A new spinner, named "video_loading" so the lock manager can find it; null on failure.
    static VideoLoadingView* create() { return eng::make<VideoLoadingView>(); }
    VideoLoadingView() { setName("video_loading"); }

    /// Dims the screen and starts the spinner in the window's centre.
    void onRun() override;

    /// The turning picture, or null when the view is gone.
    eng::Node* getSpinner() const { return spinner_.get(); }

protected:
    /// No button: the host's video-closed report removes it, picture or not.
    bool canClose() const override { return true; }

private:
    eng::NodeRef<eng::Node> spinner_;
};
