// Builds the game's views by class name, so the scene switcher, the button bar and the trophy
// manager can open views whose code lives in other folders (the steps, the scenes, the
// collection). Each of those folders registers its builder once, at start-up, from the wiring
// list in wiring/scene_views.cpp; a name nobody registered builds nothing (one log line).
//
// Names are the views' class names: "LogoView", "HomeView", "MapView", "MaskView",
// "MakeUpView", "DressView", "IoveView", "ShowView", "TrophyView" (the scenes), and
// "StepEndView", "PrintScreenView", "CollectionView", "TrophyOpenView" (overlays and dialogs).
//
// Hooks let a view's folder act at fixed moments without the spine knowing its classes:
//   "leaveMakeUp" - the makeup scene is being left; the hook gets the current view and makes
//                   it store the made-up face (SaveFaceView::onSaveFace).
//   "stepEnd"     - the next button ends a step; the hook gets the current view and hides
//                   the step's item list.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {
class Node;
}
class MivoBaseView;

class MivoViewFactory {
public:
    /// Builds a view: the creation convention (null when it fails).
    using Builder = std::function<MivoBaseView*()>;
    /// Acts on the current view of the main layer (may be null).
    using Hook = std::function<void(eng::Node* currentView)>;

    /// Registers the builder for a view name, replacing any earlier one.
    void setBuilder(const std::string& viewName, Builder builder);
    bool hasBuilder(const std::string& viewName) const { return builders_.count(viewName) != 0; }
    /// A new view (autoreleased) of that name; null, with one log line, for an unknown name,
    /// or null when the view's own initialisation fails.
    MivoBaseView* create(const std::string& viewName) const;

    /// Names the scene files (or single pictures) a view loads as it is built, so their
    /// pictures can be decoded ahead under the loading cover, on its first visit too. Only a
    /// matter of speed: a file left out is simply decoded when the view loads it.
    void setPrefetchFiles(const std::string& viewName, std::vector<std::string> files);
    /// The files named for a view (empty when none were).
    const std::vector<std::string>& getPrefetchFiles(const std::string& viewName) const;

    /// Adds a hook under a name; every hook of the name runs, in the order added.
    void addHook(const std::string& hookName, Hook hook);
    /// Runs the hooks of that name on the view.
    void runHooks(const std::string& hookName, eng::Node* currentView) const;
    /// Drops every builder and hook.
    void clear();

private:
    std::map<std::string, Builder> builders_;
    std::map<std::string, std::vector<Hook>> hooks_;
    std::map<std::string, std::vector<std::string>> prefetchFiles_;
};
