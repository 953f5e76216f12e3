#include "hosts/desktop/picture_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace desktop {
namespace {
namespace fs = std::filesystem;

constexpr int kMostPictures = 100000;  // numbers tried before giving up on a folder
const char* const kPicturesKey = "XDG_PICTURES_DIR";
const char* const kHomePrefix = "$HOME";

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string envOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

/// A directory variable of the XDG rules: only an absolute path counts; anything else means the
/// default.
std::string xdgDirOr(const char* name, const std::string& fallback) {
    const std::string value = envOr(name, "");
    return !value.empty() && value[0] == '/' ? value : fallback;
}

/// Whether anything, a dangling link included, already holds this name.
bool nameTaken(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string numberedName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "tessaluna-%03d.png", n);
    return name;
}
}  // namespace

std::optional<fs::path> picturesDirFromUserDirs(const std::string& text, const std::string& home) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos || trimmed(line.substr(0, eq)) != kPicturesKey) continue;
        std::string value = trimmed(line.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // The file's own rule: a path under "$HOME" or an absolute one; anything else is ignored.
        if (value.rfind(kHomePrefix, 0) == 0) {
            const std::string rest = value.substr(std::string(kHomePrefix).size());
            if (home.empty() || (!rest.empty() && rest[0] != '/')) return std::nullopt;
            return fs::path(home + rest);
        }
        if (!value.empty() && value[0] == '/') return fs::path(value);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<fs::path> userPicturesDir() {
    const std::string home = envOr("HOME", "");
    if (home.empty()) return std::nullopt;
    const fs::path config = fs::path(xdgDirOr("XDG_CONFIG_HOME", home + "/.config")) / "user-dirs.dirs";
    std::ifstream in(config);
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        if (auto dir = picturesDirFromUserDirs(text.str(), home)) return dir;
    }
    return fs::path(home) / "Pictures";
}

eng::Result<fs::path> keepPicture(const fs::path& picture, const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_regular_file(picture, ec)) {
        return eng::Status(eng::StatusCode::NotFound, "there is no picture at " + picture.string());
    }
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        return eng::Status(eng::StatusCode::IoError, "cannot create the folder " + folder.string());
    }
    for (int n = 1; n <= kMostPictures; ++n) {
        const fs::path target = folder / numberedName(n);
        if (nameTaken(target)) continue;
        // copy_file without overwrite options refuses an existing target, so a file that
        // appeared in between is never replaced: the next number is tried instead.
        if (fs::copy_file(picture, target, fs::copy_options::none, ec)) return target;
        if (!nameTaken(target)) {
            return eng::Status(eng::StatusCode::IoError, "cannot copy the picture to " + target.string() + ": " + ec.message());
        }
    }
    return eng::Status(eng::StatusCode::LimitExceeded, "no free picture name left in " + folder.string());
}

}  // namespace desktop
