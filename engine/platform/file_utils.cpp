#include "engine/platform/file_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}
std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}
}  // namespace

void FileUtils::setAssetRoot(const std::string& root) {
    root_ = root;
    searchPaths_.assign(1, root);
}

void FileUtils::addSearchPath(const std::string& path) {
    std::string full = (!path.empty() && path[0] == '/') ? path : joinPath(root_, path);
    searchPaths_.push_back(full);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name[0] == '/') return isRegularFile(name) ? name : std::string();
    for (const std::string& dir : searchPaths_) {
        std::string candidate = joinPath(dir, name);
        if (isRegularFile(candidate)) return candidate;
    }
    if (searchPaths_.empty() && isRegularFile(name)) return name;
    return {};
}

std::optional<std::vector<uint8_t>> FileUtils::readBytes(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool writeFileAtomically(const std::string& path, const void* data, size_t size) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        ENG_LOG_ERROR("files", "cannot create %s: check that the directory exists and is writable", tmp.c_str());
        return false;
    }
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) { ok = false; break; }
        p += n;
        left -= static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ENG_LOG_ERROR("files", "cannot write %s (disk full or read-only?); the previous file is kept", path.c_str());
        ::unlink(tmp.c_str());
        return false;
    }
    std::string dir = fs::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace eng
