// Asset lookup. Relative asset paths are tried against the search paths in the order they
// were added (the asset root itself first), as a game addresses "common/hui.png" or just
// "click_btn.mp3" once "sound" is a search path.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/status.h"

namespace eng {

class FileUtils {
public:
    FileUtils() = default;
    FileUtils(FileUtils&& other) noexcept;
    FileUtils& operator=(FileUtils&& other) noexcept;

    /// Sets the asset root (made absolute); search paths given later are relative to it. Clears
    /// the search paths.
    void setAssetRoot(const std::string& root);
    const std::string& getAssetRoot() const { return root_; }
    /// Appends a search path (relative to the asset root, or absolute) at the end of the list.
    void addSearchPath(const std::string& path);
    /// The search paths as full directories, in lookup order (the root comes first).
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    /// The full path of an existing file, or "" when no search path holds it.
    /// Absolute paths are returned as they are when the file exists.
    std::string fullPathForFilename(const std::string& name) const { return resolvePath(name); }
    /// The same without a copy. An asset name found once is remembered (the package does not
    /// change under a running game), so a picture or a sound asked for again costs no look at
    /// the disk and no allocation; names not found, and absolute paths, are looked up each time.
    /// The reference lasts until the search paths change; for an absolute path it is name itself.
    const std::string& resolvePath(const std::string& name) const;
    /// Forgets the names found so far, for a package whose files change while it is read (a
    /// tool or a test writing assets); changing the search paths does it too.
    void forgetFound();
    /// True when the asset can be found.
    bool isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }
    /// Reads a whole file (asset name or absolute path); nullopt when it cannot be read.
    std::optional<std::vector<uint8_t>> readBytes(const std::string& name) const;
    /// Reads a whole file as text; nullopt when it cannot be read.
    std::optional<std::string> readText(const std::string& name) const;

    /// The directory for saved state and pictures (created on demand by the host).
    void setWritablePath(const std::string& dir) { writablePath_ = dir; }
    const std::string& getWritablePath() const { return writablePath_; }

private:
    /// Where name is found, or "" (the disk is asked).
    std::string lookUp(const std::string& name) const;

    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    // Asset names already found, and their full paths. Picture decoders on worker threads
    // resolve names too, hence the lock.
    mutable std::mutex foundLock_;
    mutable std::unordered_map<std::string, std::string> found_;
};

/// Writes bytes to a file atomically and durably: a temporary file of a fresh name beside it
/// (created with O_EXCL|O_NOFOLLOW, so nothing planted there is followed or opened), fsync,
/// rename over the target, fsync of the directory. False (and the old file untouched) on any
/// failure, logged.
bool writeFileAtomically(const std::string& path, const void* data, size_t size);

/// The same write without logging, saying why it failed. With keepPreviousAs, the file being
/// replaced is first linked under that name (no copy; atomically replacing what was there),
/// so it survives as a backup. A crash at any moment leaves the old or the new file in place.
Status replaceFileAtomically(const std::string& path, const void* data, size_t size,
                             const std::string& keepPreviousAs = {});
/// Writes bytes to a new file that must not exist yet, atomically and durably: a temporary file
/// of a fresh name beside it, fsync, a rename that never replaces anything, fsync of the folder.
/// On failure nothing is left behind, the status says why and `error` holds the errno (EEXIST
/// when the name is taken, ENOSPC when the disk is full).
Status createFileAtomically(const std::string& path, const void* data, size_t size, int& error);
/// Removes the temporaries a write of path (or of its ".bak") left when it was cut short, and
/// whatever lies under their names: files, links (not what they point at), FIFOs, empty
/// folders. Answers how many went; call it before the first write.
int removeStaleTemporaries(const std::string& path);

}  // namespace eng
