// The state dump of scripted runs: current scene, game record, stored keys, the node tree of
// every root layer, host calls and sounds so far, as JSON.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "hosts/common/game_link.h"

namespace eng {
class HeadlessAudio;
class Node;
}

namespace hosts {

/// One node and its subtree.
nlohmann::json dumpNode(const eng::Node* node);
/// The whole state.
nlohmann::json dumpState(const GameLink& link, const eng::HeadlessAudio* sounds);
/// Values the script's expect reads from a node ("visible", "opacity", "x", ...); "" when unknown.
std::string nodeProperty(const eng::Node* node, const std::string& property);

}  // namespace hosts
