// The new-trophy pop-up ("jiangbei_open.csb"), put on the effect layer by the scene switcher
// when a trophy was opened since the last switch: the trophy grows in with a burst and a cheer,
// then pulses before turning rays; 4 s later the game moves on to the trophy shelf.
#pragma once

#include "toolkit/mivo_base_view.h"

class MivoViewFactory;

class TrophyOpenView : public MivoBaseView {
public:
    /// Seconds before the shelf is shown.
    static constexpr float kAnnouncementSeconds = 4.0f;

    /// A pop-up for the trophy waiting to be announced; null when it cannot be built.
    static TrophyOpenView* create() { return eng::make<TrophyOpenView>(); }
    /// Registers the pop-up's builder with the view factory.
    static void registerView(MivoViewFactory& factory);
    TrophyOpenView() { setName("TrophyOpenView"); }
    /// Nothing under the pop-up answers while it plays.
    bool coversScreen() const override { return true; }

    /// Dims the screen, shows the new trophy and schedules the way on to the shelf; the
    /// trophy counts as announced from here on.
    void onRun() override;
    /// Shows the new trophy alone, grows it in and starts its pulse.
    void onJiangBei();

private:
    /// Turns the rays for ever (hidden until the trophy has grown in).
    void turnRays();
};
