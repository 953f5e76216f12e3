// What a host program needs from whatever it runs: the game itself, a single scene file,
// or the built-in demo scene. Words of the script that need the game report "not available"
// where a link cannot answer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/status.h"

namespace eng {
class Engine;
class Node;
struct Image;
}

namespace hosts {

class GameLink {
public:
    virtual ~GameLink() = default;

    /// The engine the link's world runs on.
    virtual eng::Engine& engine() const = 0;
    /// Builds the first screen (for the game: the engine's launch callback).
    virtual void launch() = 0;
    /// The root layers by script name ("bg", "main", "button", "ui", "effect"); for other
    /// links one root named "scene".
    virtual std::vector<std::pair<std::string, eng::Node*>> roots() const = 0;

    /// The current scene number, when there are scenes.
    virtual std::optional<int> currentScene() const { return std::nullopt; }
    /// Asks the scene switcher for a scene with the loading cover; false when not available.
    virtual bool gotoScene(int scene) { return false; }
    /// Game record fields by name, as text; empty when not available.
    virtual std::vector<std::pair<std::string, std::string>> dataFields() const { return {}; }
    /// Sets a game record field from text: NotFound for an unknown field, InvalidArgument for a
    /// value it cannot take, Unsupported when the link has no game record.
    virtual eng::Status setDataField(const std::string& field, const std::string& value) {
        return eng::Status(eng::StatusCode::Unsupported, "not available");
    }
    /// The picture a game record field holds (the stored faces), or null.
    virtual const eng::Image* dataPicture(const std::string& field) const { return nullptr; }
    /// Java host methods called so far, in order.
    virtual std::vector<std::string> hostCalls() const { return {}; }
    virtual bool hasHost() const { return false; }
    /// Delivers a host callback ("video-ready", "video-closed"); false when not available.
    virtual bool hostCallback(const std::string& name) { return false; }
    /// Background work when the app goes to the background / comes back.
    virtual void enterBackground() {}
    virtual void enterForeground() {}
    /// For a host that fetches a scene's files while its loading cover is up (the page): asked
    /// whether a scene's files are all at hand, the cover waiting for its yes. Ignored where
    /// there are no scenes.
    virtual void setSceneFilesGate(std::function<bool(int scene)> gate) {}
};

}  // namespace hosts
