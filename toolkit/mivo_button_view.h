// The base of the views whose touches press buttons: a touch picks a button when it begins and
// the button acts when the finger lifts. A touch the system takes back instead (a scene switch,
// a call, the window losing the mouse) presses nothing: the pick is forgotten, so no page opens,
// no scene switches and nothing is paid or kept for a finger that never lifted.
#pragma once

#include "toolkit/mivo_base_view.h"

class MivoButtonView : public MivoBaseView {
public:
    /// Forgets the button the touch picked; nothing acts.
    void onTouchCancelled(eng::Touch*, eng::Event*) override { setClickNode(nullptr); }
};
