// Pieces the three mini-games share: the clock text, the pause button in the top-right corner,
// hiding the top button bar while a game is open, the rising "+1" mark, label writing, the
// check that a studio file holds the nodes a game needs, the random draw, and paying coins
// into the saved state.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/math.h"
#include "minigames/flourish_pool.h"

struct ViewContext;

namespace eng {
class Menu;
class Node;
}  // namespace eng

namespace minigame {

/// "MM:SS" for a number of seconds (60 -> "01:00").
std::string formatClock(int seconds);
/// Writes text into a bitmap-font label (nothing when node is not a label).
void setLabelText(eng::Node* node, const std::string& text);

/// Adds the pause button (picture for every state, small-scaled, in the top-right corner) in a
/// menu at z to the game view; the menu is returned.
eng::Menu* addPauseButton(eng::Node* game, const std::string& picture, int z, std::function<void()> onPause);

/// The top button bar while a game is open: hidden with its map button on entering; shown
/// again on leaving (the map button stays hidden).
void hideButtonBar(ViewContext& game);
void showButtonBar(ViewContext& game);

/// The kept "+1" pictures of a game: each rises by 100 points while fading out in 0.5 s, then goes.
FlourishPool plusOnes(std::string picture);
/// A "+1" from the pool at a world point in the node's space.
void flyPlusOne(FlourishPool& plusOnes, eng::Node* into, eng::Vec2 world);

/// Whether the UI node holds each named direct child; the first missing one is logged once with
/// the file it should come from.
bool hasNodes(eng::Node* ui, const std::string& file, std::initializer_list<std::string> names);

/// The next number of the seeded random source of the node's director (the games take it modulo
/// a small number).
int randomInt(const eng::Node& node);

/// Adds coins to the player's total and writes the saved state at once.
void payCoins(ViewContext& game, int coins);

/// Keeps a node alive to the end of the frame, so a handler may remove it (or its owner) and
/// still finish.
void keepUntilFrameEnd(eng::Node* node);

}  // namespace minigame
