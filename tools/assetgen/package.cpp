/*
 * Writes generated files below one root folder and keeps account of them. The write methods all
 * end in writeBytes, which records the path, while the require methods only queue references.
 * finish() must come last: it checks the queue against the complete set of files, so a reference
 * may name a file written later, then deletes leftovers of the earlier run and replaces the
 * manifest. Duplicate paths, failed writes and missing references add to one shared error count,
 * which finish() returns.
 */
#include "tools/assetgen/package.h"

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/fast_png.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace assetgen {
namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "manifest.txt";
// The order matters, because resolve() returns the first hit: a file at the root hides one of the
// same name in "common/".
constexpr const char* kSearchPaths[] = {"", "common/", "sound/", "particle/"};

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps the trailing slash so that a name can be appended directly: "a/b.plist" gives "a/", and a
// path without a slash gives "".
std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

Package::Package(fs::path root) : root_(std::move(root)) {}

void Package::record(const std::string& path) {
    if (!files_.insert(path).second) {
        std::fprintf(stderr, "assetgen: %s is generated twice; give one of them another name\n", path.c_str());
        ++errors_;
    }
}

void Package::writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Recorded before the check for unchanged content, so that a file left alone still counts as
    // made by this run and finish() does not delete it.
    record(path);
    fs::path full = root_ / path;
    fs::create_directories(full.parent_path());
    // Leaving identical files alone keeps their times, so nothing downstream rebuilds for nothing.
    if (fs::exists(full) && fs::file_size(full) == bytes.size() && readFile(full) == bytes) return;
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "assetgen: cannot write %s; check that the output folder is writable\n",
                     full.c_str());
        ++errors_;
    }
}

void Package::writeText(const std::string& path, std::string_view text) {
    writeBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void Package::writePng(const std::string& path, const Canvas& canvas) {
    std::vector<uint8_t> png = canvas.encodePng();
    if (canvas.width() * canvas.height() >= kUnfilteredFromPixels) png = unfilteredPng(png);
    writeBytes(path, png);
}

void Package::writeOverlayPng(const std::string& path, const Canvas& canvas, const Canvas& under) {
    writeBytes(path, unfilteredRgbaPng(canvas.width(), canvas.height(), canvas.rgbaOver(under)));
}

void Package::requireAsset(const std::string& referrer, const std::string& name) {
    references_.push_back({referrer, name, false});
}

void Package::requireSibling(const std::string& referrer, const std::string& name) {
    references_.push_back({referrer, name, true});
}

std::string Package::resolve(const std::string& name) const {
    for (const char* prefix : kSearchPaths) {
        std::string candidate = prefix + name;
        if (contains(candidate)) return candidate;
    }
    return "";
}

int Package::finish() {
    for (const Reference& ref : references_) {
        // A sibling reference has a second chance beside its referrer: for "a/b.plist" and "c.png"
        // that is "a/c.png".
        bool found = !resolve(ref.name).empty() || (ref.sibling && contains(folderOf(ref.referrer) + ref.name));
        if (!found) {
            std::fprintf(stderr, "assetgen: %s refers to %s, which is not generated; add it or fix the name\n",
                         ref.referrer.c_str(), ref.name.c_str());
            ++errors_;
        }
    }

    // Files of an earlier run that this run no longer makes would linger in the package.
    std::ifstream previous(root_ / kManifest);
    // This has to run before the manifest is rewritten, since it reads the earlier run's list.
    // With no manifest yet the loop ends at once. Lines holding ".." are skipped, as they could
    // lead above the root.
    for (std::string line; std::getline(previous, line);) {
        if (!line.empty() && !contains(line) && line.find("..") == std::string::npos) fs::remove(root_ / line);
    }

    std::ostringstream manifest;
    // The set is sorted, so the manifest's order does not depend on the order of the writes.
    for (const std::string& file : files_) manifest << file << '\n';
    std::string text = manifest.str();
    std::ofstream out(root_ / kManifest, std::ios::trunc);
    out << text;
    return errors_;
}

}  // namespace assetgen
