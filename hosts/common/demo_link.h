// Small worlds a host program can run instead of the game: a built-in demo scene
// (coloured squares to drag, a button that lights a lamp), and a viewer for one scene file.
#pragma once

#include <string>

#include "hosts/common/game_link.h"

namespace hosts {

/// The built-in demo: "board" holds "square#1" and "square#2" (drag them), "button" (a tap
/// toggles "lamp"'s visibility) and a "counter" whose tag counts the taps.
class DemoLink final : public hosts::GameLink {
public:
    /// The demo, to be built on the engine.
    explicit DemoLink(eng::Engine& engine) : engine_(engine) {}
    eng::Engine& engine() const override { return engine_; }
    void launch() override;
    std::vector<std::pair<std::string, eng::Node*>> roots() const override;

private:
    eng::Engine& engine_;
    eng::Node* scene_ = nullptr;
};

/// Shows one scene file, fitted inside the window.
class SceneViewerLink final : public hosts::GameLink {
public:
    /// A viewer of the file, to be built on the engine.
    SceneViewerLink(eng::Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}
    eng::Engine& engine() const override { return engine_; }
    void launch() override;
    std::vector<std::pair<std::string, eng::Node*>> roots() const override;

private:
    eng::Engine& engine_;
    std::string file_;
    eng::Node* scene_ = nullptr;
};

}  // namespace hosts
