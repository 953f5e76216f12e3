// Parsed bitmap fonts by full path, shared by every label of an engine (Engine::fonts()); a
// font that does not load is reported once per name. Fonts are small and few: a purge keeps them.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/media/bmfont.h"

namespace eng {

class Engine;
class FileUtils;

class FontCache {
public:
    /// An empty cache finding font files through the engine's file utilities.
    explicit FontCache(Engine& engine);
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// The font of a .fnt file, parsed at the first ask; null (reported once) when it is
    /// missing, broken or no name was given.
    std::shared_ptr<const BMFontData> get(const std::string& name);
    /// Forgets every parsed font (labels keep theirs).
    void clear() { fonts_.clear(); }

private:
    const FileUtils& files_;
    std::unordered_map<std::string, std::shared_ptr<const BMFontData>> fonts_;
    std::unordered_set<std::string> reported_;
};

}  // namespace eng
