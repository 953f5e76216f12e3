/*
 * Keeps builders, hooks and picture lists in maps keyed by name, filled at registration and read
 * when a view is opened or left. Builders and lists are replaced on a second registration, while
 * hooks pile up.
 */
#include "app/mivo_view_factory.h"

#include "toolkit/mivo_base_view.h"
#include "engine/platform/log.h"

void MivoViewFactory::setBuilder(const std::string& viewName, Builder builder) {
    builders_[viewName] = std::move(builder);
}

MivoBaseView* MivoViewFactory::create(const std::string& viewName) const {
    auto it = builders_.find(viewName);
    // An entry may hold an empty std::function; calling that would throw, so it counts as
    // unregistered.
    if (it == builders_.end() || !it->second) {
        ENG_LOG_ERROR("views", "no view is registered as \"%s\"; register its builder in wiring/scene_views.cpp",
                      viewName.c_str());
        return nullptr;
    }
    return it->second();
}

void MivoViewFactory::setPrefetchFiles(const std::string& viewName, std::vector<std::string> files) {
    prefetchFiles_[viewName] = std::move(files);
}

const std::vector<std::string>& MivoViewFactory::getPrefetchFiles(const std::string& viewName) const {
    // Static, so the reference returned for an unlisted view outlives the call.
    static const std::vector<std::string> kNone;
    auto it = prefetchFiles_.find(viewName);
    return it == prefetchFiles_.end() ? kNone : it->second;
}

void MivoViewFactory::addHook(const std::string& hookName, Hook hook) {
    if (hook) hooks_[hookName].push_back(std::move(hook));
}

void MivoViewFactory::runHooks(const std::string& hookName, eng::Node* currentView) const {
    auto it = hooks_.find(hookName);
    if (it == hooks_.end()) return;
    // Copy: a hook may register another.
    const std::vector<Hook> hooks = it->second;
    // If the first of two hooks adds a third, this run still calls two.
    for (const Hook& hook : hooks) hook(currentView);
}

void MivoViewFactory::clear() {
    builders_.clear();
    hooks_.clear();
    prefetchFiles_.clear();
}
