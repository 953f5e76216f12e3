#include "engine/platform/file_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/durable_files.h"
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
    // Kept absolute: full paths found through the search paths are looked up again by the
    // readers, and a relative root would be joined onto them a second time.
    std::error_code ec;
    const fs::path absolute = root.empty() ? fs::path() : fs::absolute(root, ec);
    root_ = ec || root.empty() ? root : absolute.lexically_normal().string();
    searchPaths_.assign(1, root_);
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

namespace {
Status ioError(const std::string& what, const std::string& path) {
    return {StatusCode::IoError, "cannot " + what + " " + path + " (" + std::strerror(errno) + ")"};
}

/// Writes all bytes to a new file and flushes them to disk.
Status writeDurably(const std::string& path, const void* data, size_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return ioError("create", path);
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Status failed = ioError("write", path);
            ::close(fd);
            return failed;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        Status failed = ioError("flush", path);
        ::close(fd);
        return failed;
    }
    return ::close(fd) == 0 ? Status::ok() : ioError("close", path);
}

/// Links path under keepAs (replacing what was there); nothing to do when path is absent.
void keepPrevious(const std::string& path, const std::string& keepAs) {
    const std::string linkTmp = keepAs + ".tmp";
    ::unlink(linkTmp.c_str());
    if (::link(path.c_str(), linkTmp.c_str()) == 0) {
        if (std::rename(linkTmp.c_str(), keepAs.c_str()) != 0) ::unlink(linkTmp.c_str());
    } else if (errno != ENOENT) {
        // No hard links here: move it instead; until the new file is renamed in, only the
        // previous one (under keepAs) exists, which readers fall back to.
        std::rename(path.c_str(), keepAs.c_str());
    }
}

void syncDirectoryOf(const std::string& path) {
    std::string dir = fs::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}
}  // namespace

Status replaceFileAtomically(const std::string& path, const void* data, size_t size, const std::string& keepPreviousAs) {
    const std::string tmp = path + ".tmp";
    if (Status written = writeDurably(tmp, data, size); !written) {
        ::unlink(tmp.c_str());
        return written;
    }
    if (!keepPreviousAs.empty()) keepPrevious(path, keepPreviousAs);
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Status failed = ioError("rename a new file over", path);
        ::unlink(tmp.c_str());
        return failed;
    }
    syncDirectoryOf(path);
    return keepReplacedFile(path, keepPreviousAs);
}

bool writeFileAtomically(const std::string& path, const void* data, size_t size) {
    Status written = replaceFileAtomically(path, data, size);
    if (!written) ENG_LOG_ERROR("files", "%s: disk full or read-only? The previous file is kept", written.message().c_str());
    return written.isOk();
}

}  // namespace eng
