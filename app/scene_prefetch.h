// Decodes the pictures of the next scene's view on worker threads while its loading cover is
// up, so the frame that builds the view only makes textures. Which pictures: those of the scene
// files named for the view in the view factory, and every picture the view asked for when it
// was last built (its own sprites, skeleton atlases, list icons). The build takes what it needs,
// waiting for any still in work; what it did not take is freed right after.
#pragma once

#include <map>
#include <string>
#include <vector>

class MivoViewFactory;
namespace eng {
class Engine;
}

class ScenePrefetch {
public:
    /// Decodes ahead into the engine's texture cache, reading its scene files.
    explicit ScenePrefetch(eng::Engine& engine) : engine_(engine) {}

    /// Starts decoding the pictures a build of the view will load.
    void start(const MivoViewFactory& views, const std::string& viewName);
    /// Starts decoding the pictures of these scene files (or single pictures), for a view that
    /// will soon be built off a scene switch, such as a game picked from a chooser.
    static void prefetchFiles(eng::Engine& engine, const std::vector<std::string>& files);
    /// The pictures of scene files (those their trees show from the start) and single
    /// pictures, in order.
    static std::vector<std::string> picturesOf(eng::Engine& engine, const std::vector<std::string>& files);
    /// Call just before building the view: notes the pictures it asks for.
    void beforeBuild();
    /// Call just after: remembers them for the next visit and frees what was not taken.
    void afterBuild(const std::string& viewName);

private:
    eng::Engine& engine_;
    std::map<std::string, std::vector<std::string>> lastBuilt_;  // pictures by view name
};
