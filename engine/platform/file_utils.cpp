#include "engine/platform/file_utils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/platform/durable_files.h"
#include "engine/platform/log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {
constexpr const char* kTemporarySuffix = ".tmp.";
}  // namespace

namespace {
// The error_code form does not throw: a path that cannot be examined counts as no file.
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

FileUtils::FileUtils(FileUtils&& other) noexcept { *this = std::move(other); }

FileUtils& FileUtils::operator=(FileUtils&& other) noexcept {
    if (this == &other) return *this;
    std::scoped_lock lock(foundLock_, other.foundLock_);
    root_ = std::move(other.root_);
    searchPaths_ = std::move(other.searchPaths_);
    writablePath_ = std::move(other.writablePath_);
    found_ = std::move(other.found_);
    return *this;
}

void FileUtils::setAssetRoot(const std::string& root) {
    // Kept absolute: full paths found through the search paths are looked up again by the
    // readers, and a relative root would be joined onto them a second time.
    std::error_code ec;
    const fs::path absolute = root.empty() ? fs::path() : fs::absolute(root, ec);
    root_ = ec || root.empty() ? root : absolute.lexically_normal().string();
    searchPaths_.assign(1, root_);
    forgetFound();
}

void FileUtils::addSearchPath(const std::string& path) {
    std::string full = (!path.empty() && path[0] == '/') ? path : joinPath(root_, path);
    searchPaths_.push_back(full);
    forgetFound();
}

void FileUtils::forgetFound() {
    std::lock_guard<std::mutex> lock(foundLock_);
    found_.clear();
}

const std::string& FileUtils::resolvePath(const std::string& name) const {
    static const std::string kNone;
    if (name.empty()) return kNone;
    if (name[0] == '/') return isRegularFile(name) ? name : kNone;
    {
        std::lock_guard<std::mutex> lock(foundLock_);
        if (auto it = found_.find(name); it != found_.end()) return it->second;
    }
    std::string full = lookUp(name);
    if (full.empty()) return kNone;
    std::lock_guard<std::mutex> lock(foundLock_);
    return found_.try_emplace(name, std::move(full)).first->second;
}

std::string FileUtils::lookUp(const std::string& name) const {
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
    // An empty file gives an empty vector, which differs from nullopt.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> FileUtils::readText(const std::string& name) const {
    auto bytes = readBytes(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

namespace {
// Reads errno, so call it before close or unlink can overwrite the cause.
Status ioError(const std::string& what, const std::string& path) {
    return {StatusCode::IoError, "cannot " + what + " " + path + " (" + std::strerror(errno) + ")"};
}

/// Writes all bytes to the open file and flushes them to disk; closes it either way.
Status writeDurably(int fd, const std::string& path, const void* data, size_t size) {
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

/// A name no file has yet, beside path: "<path>.tmp.<12 hex digits>".
std::string freshTemporaryName(const std::string& path) {
    static std::mt19937_64 random{std::random_device{}()};
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%012llx", static_cast<unsigned long long>(random() & 0xffffffffffffULL));
    return path + kTemporarySuffix + suffix;
}

/// Creates a new file under a fresh name beside path. O_EXCL|O_NOFOLLOW: a file, link, FIFO or
/// folder planted under any name is never opened, followed or truncated. -1 on failure (errno).
int createTemporary(const std::string& path, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = freshTemporaryName(path);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

/// Links path under keepAs (replacing what was there); nothing to do when path is absent.
void keepPrevious(const std::string& path, const std::string& keepAs) {
    std::string linkTmp = freshTemporaryName(keepAs);
    int linked = -1;
    for (int attempt = 0; attempt < 100 && (linked = ::link(path.c_str(), linkTmp.c_str())) != 0 && errno == EEXIST;
         ++attempt)
        linkTmp = freshTemporaryName(keepAs);
    if (linked == 0) {
        if (std::rename(linkTmp.c_str(), keepAs.c_str()) != 0) ::unlink(linkTmp.c_str());
    } else if (errno != ENOENT) {
        // No hard links here: move it instead; until the new file is renamed in, only the
        // previous one (under keepAs) exists, which readers fall back to.
        std::rename(path.c_str(), keepAs.c_str());
    }
}

// Makes the rename itself last through a crash. This is best effort: failures here are not
// reported.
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
    std::string tmp;
    const int fd = createTemporary(path, tmp);
    if (fd < 0) return ioError("create a temporary file beside", path);
    if (Status written = writeDurably(fd, tmp, data, size); !written) {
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

Status createFileAtomically(const std::string& path, const void* data, size_t size, int& error) {
    error = 0;
    std::string tmp;
    const int fd = createTemporary(path, tmp);
    if (fd < 0) {
        error = errno;
        return ioError("create a temporary file beside", path);
    }
    if (Status written = writeDurably(fd, tmp, data, size); !written) {
        error = errno;
        ::unlink(tmp.c_str());
        return written;
    }
    // A rename that never replaces; where the file system lacks it, a hard link refuses a taken
    // name just the same.
#ifdef RENAME_NOREPLACE
    int named = ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
#else
    int named = -1;
    errno = ENOSYS;
#endif
    if (named != 0 && (errno == EINVAL || errno == ENOSYS)) {
        named = ::link(tmp.c_str(), path.c_str());
        if (named == 0) ::unlink(tmp.c_str());
    }
    if (named != 0) {
        error = errno;
        Status failed = ioError("name the new file", path);
        ::unlink(tmp.c_str());
        return failed;
    }
    syncDirectoryOf(path);
    return Status::ok();
}

int removeStaleTemporaries(const std::string& path) {
    const fs::path file(path);
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string name = file.filename().string();
    // This file's temporaries and its backup's ("<name>.tmp.*", "<name>.bak.tmp.*"), and the
    // fixed names earlier versions wrote ("<name>.tmp", "<name>.bak.tmp").
    auto isOurs = [&](const std::string& entry) {
        for (const std::string& stem : {name, name + ".bak"}) {
            if (entry == stem + ".tmp" || entry.rfind(stem + kTemporarySuffix, 0) == 0) return true;
        }
        return false;
    };
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (!isOurs(entry)) continue;
        // unlink removes a link itself, never what it points at; a folder goes only when empty.
        const bool gone = ::unlink(it->path().c_str()) == 0 || (errno == EISDIR && ::rmdir(it->path().c_str()) == 0);
        if (gone) ++removed;
        else ENG_LOG_WARN("files", "cannot remove the stale temporary %s (%s); it is left alone", it->path().c_str(), std::strerror(errno));
    }
    return removed;
}

bool writeFileAtomically(const std::string& path, const void* data, size_t size) {
    Status written = replaceFileAtomically(path, data, size);
    if (!written) ENG_LOG_ERROR("files", "%s: disk full or read-only? The previous file is kept", written.message().c_str());
    return written.isOk();
}

}  // namespace eng
