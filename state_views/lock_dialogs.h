// The unlock flows' dialogs as the lock and coin managers ask for them: the buy dialog for a
// locked item, the video spinner, the confirmation and the not-enough-coins dialog; and the
// mini-game chooser those dialogs offer for earning coins.
#pragma once

class MivoCoinManager;
struct ViewContext;

namespace eng {
class Node;
}

/// The price of every locked item, in coins.
inline constexpr int kUnlockPrice = 10;

/// Opens the buy dialog for a locked item; a confirmed payment unlocks it (if it still exists).
void offerCoinPurchase(eng::Node* item);
/// Puts the video spinner ("video_loading") on the UI layer.
void openVideoLoading();
/// Registers the confirmation and the not-enough-coins dialogs with the coin manager.
void installCoinDialogs(MivoCoinManager& coins);
/// Opens the mini-game chooser ("SelectGameView") on the game's UI layer, when it is registered.
void openMiniGameChooser(ViewContext& game);
