// Loads scene files (docs/scene-format.md) into fresh node trees, and their timelines into
// actions. Parsed files are cached by their full path; nodes are built anew on every call. A
// file that is missing or not in our format is reported once, naming the file, and yields an
// empty node. The reader remembers which file every live tree came from, so a part the game
// looks up by name and the file lacks can be reported naming both.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/timeline_action.h"

namespace eng {

class Engine;
class FileUtils;
class Node;
struct SceneFileData;  // parsed file (scene_file.h)
struct SceneNodeDef;   // one node of it

/// How a part is looked for below its parent.
enum class PartReach {
    Path,      ///< a slash-separated path of child names
    AnyDepth,  ///< a single name, at any depth
};

/// One per engine (Engine::sceneReader()).
class SceneReader {
public:
    /// A reader finding files through the engine's file utilities, with nothing parsed yet.
    explicit SceneReader(Engine& engine);
    SceneReader(const SceneReader&) = delete;
    SceneReader& operator=(const SceneReader&) = delete;
    ~SceneReader();

    /// Says which of a file's top-level parts (the root's children) a tree is to have.
    using PartFilter = std::function<bool(const SceneNodeDef& part)>;

    /// A new node tree from the file (autoreleased); an empty node when it cannot be read.
    /// With a filter, the top-level parts it turns down are left out with all below them, so
    /// their pictures are never loaded (a file holding alternatives of which one is shown).
    Node* createNode(const std::string& file, const PartFilter& keepPart = {});
    /// The file's timeline as an action starting at frame 0, or null when it has none
    /// (or cannot be read). Run it on the root of a tree from createNode of the same file.
    TimelineAction* createTimeline(const std::string& file, bool loop);
    /// The parsed file, or null (reported once) when it cannot be read.
    std::shared_ptr<const SceneFileData> load(const std::string& file);
    /// The pictures a tree built from the file shows from the start (its sprites' and loading
    /// bars'), each once, in file order; empty when the file cannot be read. Pictures that only
    /// key frames name are left out: they are loaded when their frame comes.
    std::vector<std::string> listPictures(const std::string& file);
    /// Forgets every parsed file.
    void clearCache() { cache_.clear(); }

    /// Says once per file and path that the game looked for a part at `path` under `parent`
    /// (reached as `reach` says) and the scene file the tree came from has none there: a
    /// damaged or outdated package. Silent when the file does have it (the game itself removed
    /// it), when parent is not of a tree built from a file, and when the file could not be read
    /// at all (reported already).
    void reportMissingPart(const Node* parent, std::string_view path, PartReach reach = PartReach::Path);

private:
    /// A live tree built by createNode, and the file it was built from.
    struct BuiltTree {
        NodeRef<Node> root;
        std::shared_ptr<const SceneFileData> data;
    };

    /// Logs a problem with a file once per file name.
    void reportOnce(const std::string& file, const std::string& problem);

    const FileUtils& files_;
    std::unordered_map<std::string, std::shared_ptr<const SceneFileData>> cache_;  // by full path; null = unreadable
    std::unordered_set<std::string> reported_;
    std::vector<BuiltTree> trees_;
    std::set<std::string, std::less<>> reportedParts_;  // "file:root/a/part" of every missing part logged
    std::string partKey_;                               // the key being looked up, kept for its capacity
};

}  // namespace eng
