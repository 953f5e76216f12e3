// Pictures decoded ahead of need on a few worker threads. The engine thread names the files it
// will soon load; workers read and decode them (pure work: no engine state, no logging); when
// the engine thread then loads one of them it takes the decoded pixels, waiting if the worker
// is not done yet. Taking waits rather than racing, so what is built, and when, never depends
// on the workers' speed: a run stays the same frame for frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/media/image.h"

namespace eng {

class PicturePrefetch {
public:
    /// A prefetcher with `workers` threads, started at the first request; with none, each
    /// picture is decoded when it is taken.
    explicit PicturePrefetch(unsigned workers = defaultWorkers());
    /// Waits for the picture being decoded, drops the rest and stops the workers.
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    /// Three workers, fewer where the process may use fewer cores (at least one); none in a build
    /// without threads (the web build).
    static unsigned defaultWorkers();

    /// Queues files (paths as the file system takes them) to decode; ones already queued stay.
    void request(const std::vector<std::string>& paths);
    /// The decoded picture of a queued file, waiting for it if need be; nullopt when the file
    /// was not queued or could not be decoded (the caller then loads it the ordinary way).
    std::optional<Image> take(const std::string& path);
    /// Forgets every queued or decoded picture not taken yet (frees their pixels).
    void dropAll() { dropAllBut({}); }
    /// The same, except for the files listed: they stay queued, in work or decoded.
    void dropAllBut(const std::vector<std::string>& kept);
    /// Files queued or decoded and not taken.
    size_t pending() const;

private:
    struct Entry {
        bool inWork = false;  // a worker is decoding it
        bool done = false;
        bool ok = false;
        bool dropped = false;  // in work when dropped: its worker throws the pixels away
        Image image;
    };
    void work();

    unsigned workerCount_;
    std::vector<std::thread> workers_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, decoded_;
    std::deque<std::string> queue_;                   // not started yet
    std::unordered_map<std::string, Entry> entries_;  // queued, in work or decoded
    bool stopping_ = false;
};

}  // namespace eng
