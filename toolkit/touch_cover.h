// Who hears a touch. Every touch listener of the game is asked in drawing order, top-most
// first: the effect layer (pop-ups, the dragged copy), the dialog layer (dialogs, the album, the
// mini-games), the top bar, then the current view with its lists and tools, each view before the
// ones drawn under it. A view that covers the whole screen (MivoBaseView::coversScreen) takes
// every touch inside it: the root layer that shows it takes whatever touch the view leaves, so
// nothing drawn under it answers - not a list, not a tool, not the top bar.
#pragma once

#include "engine/core/event.h"

namespace eng {
class Node;
}

/// Whether a root layer shows a view (one of its direct children) that covers the screen.
bool showsScreenCover(const eng::Node* layer);

/// Makes a root layer take, while it shows a view that covers the screen, every touch its own
/// views leave (a listener on the layer: after its views, before everything drawn under it).
/// Returns the listener, which the dispatcher holds until removeScreenCover; null on failure.
eng::EventListenerTouchOneByOne* addScreenCover(eng::Node* layer);
/// Removes the listener addScreenCover returned for the layer (null is ignored).
void removeScreenCover(eng::Node* layer, eng::EventListenerTouchOneByOne* listener);
