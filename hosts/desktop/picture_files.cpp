#include "hosts/desktop/picture_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/platform/file_utils.h"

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

/// A value as the user-dirs format writes it: inside double quotes, where a backslash makes the
/// next character (a quote, a backslash, a "$") stand for itself. A value without quotes is
/// taken as it is.
std::string unquoted(const std::string& value) {
    if (value.empty() || value.front() != '"') return value;
    std::string out;
    for (size_t i = 1; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '"') break;
        if (c == '\\' && i + 1 < value.size()) {
            out += value[++i];
            continue;
        }
        out += c;
    }
    return out;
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
        const std::string value = unquoted(trimmed(line.substr(eq + 1)));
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
    std::ifstream in(picture, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) return eng::Status(eng::StatusCode::IoError, "cannot read the picture at " + picture.string());
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        return eng::Status(eng::StatusCode::IoError,
                           (ec ? ec.message() : std::string("not a folder")) + " (cannot create the folder " + folder.string() + ")");
    }
    for (int n = 1; n <= kMostPictures; ++n) {
        const fs::path target = folder / numberedName(n);
        if (nameTaken(target)) continue;
        // Written whole under a temporary name and only then named: a file that appeared in
        // between is never replaced (the next number is tried), and a full disk leaves nothing.
        int error = 0;
        const eng::Status written = eng::createFileAtomically(target.string(), bytes.data(), bytes.size(), error);
        if (written) return target;
        if (error != EEXIST) return eng::Status(eng::StatusCode::IoError, std::strerror(error) + (" (" + written.message() + ")"));
    }
    return eng::Status(eng::StatusCode::LimitExceeded, "no free picture name left in " + folder.string());
}

}  // namespace desktop
