#include "engine/platform/store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/platform/checksum.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/platform/status.h"

namespace eng {
namespace {

constexpr const char* kTag = "store";
constexpr std::string_view kHeader = "tessaluna-store 1";
constexpr std::string_view kHeaderPrefix = "tessaluna-store ";

using Values = std::map<std::string, KeyValueStore::Value>;

uint32_t checksum(std::string_view bytes) { return crc32Of(bytes); }

std::string serialize(const Values& values) {
    std::string out;
    out.append(kHeader).push_back('\n');
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            out += "i " + key + ' ' + std::to_string(*number) + '\n';
        } else {
            out += "b " + key + (std::get<bool>(value) ? " true\n" : " false\n");
        }
    }
    char end[48];
    std::snprintf(end, sizeof end, "end %zu %08x\n", values.size(), checksum(out));
    return out + end;
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        size_t space = line.find(' ', start);
        fields.push_back(line.substr(start, space - start));
        if (space == std::string_view::npos) return fields;
        start = space + 1;
    }
}

template <typename T>
bool parseNumber(std::string_view text, T& out, int base = 10) {
    if (text.empty() || text[0] == '+') return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
    return error == std::errc() && end == text.data() + text.size();
}

Status malformed(std::string why) { return Status(StatusCode::Malformed, std::move(why)); }

// Reads one "i key 12" or "b key true" line into values, or says why it is bad.
Status parseEntry(std::string_view line, Values& values) {
    std::vector<std::string_view> fields = splitFields(line);
    if (fields.size() != 3) return malformed("malformed line");
    std::string key(fields[1]);
    if (!KeyValueStore::isValidKey(key)) return malformed("bad key");
    if (values.count(key)) return malformed("duplicate key \"" + key + "\"");
    if (fields[0] == "i") {
        int number = 0;
        if (!parseNumber(fields[2], number)) return malformed("bad integer for \"" + key + "\"");
        values.emplace(std::move(key), number);
    } else if (fields[0] == "b") {
        if (fields[2] != "true" && fields[2] != "false") return malformed("bad boolean for \"" + key + "\"");
        values.emplace(std::move(key), fields[2] == "true");
    } else {
        return malformed("unknown value type");
    }
    return Status::ok();
}

/// The text with every "\r\n" turned into "\n": a file whose line ends were converted on the
/// way (a copy through another system) reads as it was written.
std::string withUnixLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') out.push_back(text[i]);
    return out;
}

// Checks and reads a whole store file into values, or says why it cannot be used.
Status parseStore(std::string_view original, Values& values) {
    if (original.empty()) return malformed("empty file");
    const std::string unixText = original.find('\r') == std::string_view::npos ? std::string() : withUnixLineEnds(original);
    const std::string_view text = unixText.empty() ? original : std::string_view(unixText);
    if (text.substr(0, text.find('\n')) != kHeader) {
        if (text.substr(0, kHeaderPrefix.size()) == kHeaderPrefix) {
            return Status(StatusCode::Unsupported, "unsupported format version");
        }
        return malformed("not a store file");
    }
    if (text.back() != '\n') return malformed("no final line break, probably cut short");
    size_t endLineStart = text.rfind('\n', text.size() - 2) + 1;
    std::string_view body = text.substr(0, endLineStart);
    std::vector<std::string_view> end = splitFields(text.substr(endLineStart, text.size() - endLineStart - 1));
    size_t count = 0;
    uint32_t crc = 0;
    if (end.size() != 3 || end[0] != "end" || !parseNumber(end[1], count) || end[2].size() != 8 ||
        !parseNumber(end[2], crc, 16)) {
        return malformed("no valid end line, probably cut short");
    }
    if (crc != checksum(body)) return malformed("checksum mismatch");
    size_t lineStart = kHeader.size() + 1;
    for (int lineNumber = 2; lineStart < body.size(); ++lineNumber) {
        size_t lineEnd = body.find('\n', lineStart);
        Status entry = parseEntry(body.substr(lineStart, lineEnd - lineStart), values);
        if (!entry) return malformed(entry.message() + " on line " + std::to_string(lineNumber));
        lineStart = lineEnd + 1;
    }
    if (values.size() != count) return malformed("entry count mismatch");
    return Status::ok();
}

/// A file's bytes; NotFound when there is none, IoError when it cannot be read.
using FileRead = Result<std::string>;

bool isMissing(const FileRead& file) { return file.status().code() == StatusCode::NotFound; }

FileRead readWholeFile(const std::string& path) {
    // Non-blocking, so a FIFO in the file's place is seen for what it is instead of waiting
    // for a writer for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return Status(errno == ENOENT ? StatusCode::NotFound : StatusCode::IoError, std::strerror(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Status(StatusCode::IoError, "not a regular file");
    }
    ::fcntl(fd, F_SETFL, 0);
    std::string bytes;
    char buffer[4096];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int failure = errno;
            ::close(fd);
            return Status(StatusCode::IoError, std::strerror(failure));
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

// Reads and checks a store file into values (left empty when it cannot be used).
Status loadStoreFile(const FileRead& file, Values& values) {
    if (!file) return Status(file.status().code(), "unreadable: " + file.status().message());
    Status parsed = parseStore(file.value(), values);
    if (!parsed) values.clear();
    return parsed;
}

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

std::string hex8(uint32_t n) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", n);
    return text;
}

// Renames a bad file to "<path>.corrupt" (or ".corrupt.2", ... when taken) so nothing
// overwrites it, and answers the new name. When the hundred numbered names are all taken it is
// named after its checksum: a file of that name holds the same bytes (or is another such copy),
// so replacing it loses nothing new.
Result<std::string> moveAside(const std::string& path, std::string_view bytes) {
    std::string target = path + ".corrupt";
    for (int n = 2; pathExists(target) && n <= 100; ++n) target = path + ".corrupt." + std::to_string(n);
    if (pathExists(target)) target = path + ".corrupt." + hex8(checksum(bytes));
    if (std::rename(path.c_str(), target.c_str()) != 0) return Status(StatusCode::IoError, std::strerror(errno));
    return target;
}

std::string keptAsText(const std::string& path, const Result<std::string>& aside) {
    return aside ? "it is kept as " + aside.value()
                 : "it could not be moved aside (read-only directory?) and stays as " + path;
}

std::string printableKey(const std::string& key) {
    std::string out;
    for (unsigned char c : key) {
        if (c > 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}

}  // namespace

bool KeyValueStore::isValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (unsigned char c : key) {
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    return true;
}

Result<std::map<std::string, KeyValueStore::Value>> KeyValueStore::readValues(const std::string& path) {
    FileRead file = readWholeFile(path);
    if (isMissing(file)) return Status(StatusCode::NotFound, path + " does not exist");
    Values values;
    if (Status loaded = loadStoreFile(file, values); !loaded) return Status(loaded.code(), path + ": " + loaded.message());
    return values;
}

Result<std::map<std::string, KeyValueStore::Value>> KeyValueStore::parseValues(std::string_view bytes) {
    Values values;
    if (Status parsed = parseStore(bytes, values); !parsed) return parsed;
    return values;
}

std::string KeyValueStore::getBackupPath() const { return path_.empty() ? std::string() : path_ + ".bak"; }

void KeyValueStore::open(const std::string& path) {
    openInMemory();
    path_ = path;
    // What a save cut short left behind, or anything planted under those names, goes first.
    if (const int removed = removeStaleTemporaries(path_); removed > 0)
        ENG_LOG_INFO(kTag, "removed %d stale temporary file%s beside %s", removed, removed == 1 ? "" : "s", path_.c_str());
    FileRead main = readWholeFile(path_);
    if (isMissing(main)) {
        if (pathExists(getBackupPath())) recoverFromBackup("is missing");
        return;
    }
    const Status loaded = loadStoreFile(main, values_);
    if (loaded) {
        fileBytes_ = std::move(main.value());
        return;
    }
    const std::string bytes = main ? main.value() : std::string();
    const Result<std::string> aside = moveAside(path_, bytes);
    recoverFromBackup("is damaged (" + loaded.message() + "); " + keptAsText(path_, aside), aside.isOk());
}

// The main file is missing or was moved aside: take the backup if it is good and put it
// back in place, else start empty. Says what happened in one line.
void KeyValueStore::recoverFromBackup(const std::string& problem, bool mayReplaceMain) {
    std::string backupPath = getBackupPath();
    FileRead backup = readWholeFile(backupPath);
    if (isMissing(backup)) {
        ENG_LOG_ERROR(kTag, "%s %s; no backup, starting with default settings", path_.c_str(), problem.c_str());
        return;
    }
    const Status loaded = loadStoreFile(backup, values_);
    if (!loaded) {
        std::string kept = keptAsText(backupPath, moveAside(backupPath, backup ? backup.value() : std::string()));
        ENG_LOG_ERROR(kTag, "%s %s; its backup %s is damaged too (%s), %s; starting with default settings",
                      path_.c_str(), problem.c_str(), backupPath.c_str(), loaded.message().c_str(), kept.c_str());
        return;
    }
    ENG_LOG_ERROR(kTag, "%s %s; using the settings of its backup %s", path_.c_str(), problem.c_str(),
                  backupPath.c_str());
    // A damaged file that could not be moved aside stays where it is, as the line says.
    const std::string& bytes = backup.value();
    if (mayReplaceMain && replaceFileAtomically(path_, bytes.data(), bytes.size())) fileBytes_ = bytes;
}

void KeyValueStore::openInMemory() {
    path_.clear();
    values_.clear();
    fileBytes_.clear();
    dirty_ = false;
    writeFailing_ = false;
    batchDepth_ = 0;
}

int KeyValueStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const int* number = std::get_if<int>(&it->second);
    return number ? *number : defaultValue;
}

bool KeyValueStore::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const bool* flag = std::get_if<bool>(&it->second);
    return flag ? *flag : defaultValue;
}

void KeyValueStore::setIntegerForKey(const std::string& key, int value) { set(key, value); }
void KeyValueStore::setBoolForKey(const std::string& key, bool value) { set(key, value); }

void KeyValueStore::set(const std::string& key, Value value) {
    if (!isValidKey(key)) {
        ENG_LOG_ERROR(kTag, "ignored the value for key \"%s\": keys must be non-empty ASCII without spaces or control characters",
                      printableKey(key).c_str());
        return;
    }
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = value;
    }
    dirty_ = true;
    if (batchDepth_ == 0) persist();
}

bool KeyValueStore::flush() {
    writeFailing_ = false;  // an explicit retry always says how it went
    return !dirty_ || persist();
}

KeyValueStore::Batch::Batch(KeyValueStore& store) : store_(store) { ++store_.batchDepth_; }

KeyValueStore::Batch::~Batch() {
    if (--store_.batchDepth_ == 0 && store_.dirty_) store_.persist();
}

// Writes every value to the store file in one atomic replacement; the file it replaces (the
// last good one) becomes the backup.
bool KeyValueStore::persist() {
    if (path_.empty()) {
        dirty_ = false;
        return true;
    }
    std::string bytes = serialize(values_);
    const std::string keepAs = fileBytes_.empty() ? std::string() : getBackupPath();
    if (Status written = replaceFileAtomically(path_, bytes.data(), bytes.size(), keepAs); !written) {
        // One line per run of failed saves (a full or read-only disk fails every one); the values
        // stay in memory and the next save that succeeds stores them all.
        if (!writeFailing_)
            ENG_LOG_ERROR(kTag, "%s; the last good file is kept and the game goes on", written.message().c_str());
        writeFailing_ = true;
        dirty_ = true;
        return false;
    }
    if (writeFailing_) ENG_LOG_INFO(kTag, "%s is written again", path_.c_str());
    writeFailing_ = false;
    fileBytes_ = std::move(bytes);
    dirty_ = false;
    return true;
}

}  // namespace eng
