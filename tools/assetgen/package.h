// The output package: writes files under one root, remembers them for the manifest and checks that
// every asset a generated file refers to was generated too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

class Canvas;

class Package {
public:
    explicit Package(std::filesystem::path root);

    /// Write a file at a path relative to the root (folders are created; unchanged files are left untouched).
    void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    /// Write a text file.
    void writeText(const std::string& path, std::string_view text);
    /// Write a canvas as a PNG file.
    void writePng(const std::string& path, const Canvas& canvas);
    /// Write a canvas as a PNG that keeps a colour where it is clear: the colour of `under`
    /// (Canvas::rgbaOver). For pictures the game paints by blending bytes.
    void writeOverlayPng(const std::string& path, const Canvas& canvas, const Canvas& under);

    /// Note that `referrer` loads `name` through the game's search paths; checked by finish().
    void requireAsset(const std::string& referrer, const std::string& name);
    /// Note that `referrer` loads `name` relative to its own folder (or through the search paths).
    void requireSibling(const std::string& referrer, const std::string& name);

    /// True when the package already holds this relative path.
    bool contains(const std::string& path) const { return files_.count(path) > 0; }
    /// Package path the game would open for `name` (root, then "common", "sound", "particle"), or "".
    std::string resolve(const std::string& name) const;

    /// Remove files of an earlier run that this run did not write, write "manifest.txt" and report
    /// every missing reference. Returns the number of problems found (0 = package complete).
    int finish();

    const std::filesystem::path& root() const { return root_; }

private:
    struct Reference {
        std::string referrer, name;
        bool sibling;
    };
    void record(const std::string& path);

    std::filesystem::path root_;
    std::set<std::string> files_;
    std::vector<Reference> references_;
    int errors_ = 0;
};

}  // namespace assetgen
