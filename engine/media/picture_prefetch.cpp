/*
 * Decodes picture files on worker threads before they are asked for. A requested path gets an
 * entry in entries_ and a place in queue_; a worker takes it off the queue, decodes it and stores
 * the result in the entry, where take collects it once. mutex_ guards all of this but is released
 * while a file is decoded, so a slow picture does not block other calls.
 */
#include "engine/media/picture_prefetch.h"

#include <algorithm>

#include "engine/platform/cpu_cores.h"

namespace eng {

PicturePrefetch::PicturePrefetch(unsigned workers) : workerCount_(workers) {}

PicturePrefetch::~PicturePrefetch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& t : workers_) t.join();
}

unsigned PicturePrefetch::defaultWorkers() {
#ifdef TESSALUNA_NO_THREADS
    // With no workers a requested path stays queued until take decodes it on the calling thread.
    return 0;
#else
    const unsigned cores = usableCores();
    // 1 or 2 cores give one worker, 3 give two, and 4 or more give three.
    return std::clamp(cores - 1, 1u, 3u);
#endif
}

void PicturePrefetch::request(const std::vector<std::string>& paths) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const std::string& path : paths) {
            if (path.empty()) continue;
            auto [it, added] = entries_.try_emplace(path);
            if (added) queue_.push_back(path);
            else it->second.dropped = false;  // wanted again while its worker is on it
        }
        while (workers_.size() < workerCount_ && workers_.size() < queue_.size())
            workers_.emplace_back([this] { work(); });
    }
    wake_.notify_all();
}

std::optional<Image> PicturePrefetch::take(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto it = entries_.find(path);
    if (it == entries_.end() || it->second.dropped) return std::nullopt;
    // Not started yet: decoding it here is as quick as waiting for a worker to get to it.
    if (auto queued = std::find(queue_.begin(), queue_.end(), path); queued != queue_.end()) {
        queue_.erase(queued);
        entries_.erase(it);
        lock.unlock();
        Result<Image> image = readPictureFile(path);
        if (!image) return std::nullopt;
        return std::move(*image);
    }
    // Here a worker has the path or is through with it; done is set after a failed decode too, so
    // a bad file also ends the wait.
    decoded_.wait(lock, [&] { return entries_.at(path).done; });
    it = entries_.find(path);
    std::optional<Image> result;
    if (it->second.ok) result = std::move(it->second.image);
    entries_.erase(it);
    return result;
}

void PicturePrefetch::dropAllBut(const std::vector<std::string>& kept) {
    const auto isKept = [&kept](const std::string& path) {
        return std::find(kept.begin(), kept.end(), path) != kept.end();
    };
    std::lock_guard<std::mutex> lock(mutex_);
    std::erase_if(queue_, [&](const std::string& path) { return !isKept(path); });
    // Pictures in work are left for their worker to finish; it finds their entry gone.
    std::erase_if(entries_, [&](const auto& entry) { return !entry.second.inWork && !isKept(entry.first); });
    // What remains and is not kept is in work: its entry stays, marked, for the worker to erase,
    // and a new request can still lift the mark.
    for (auto& [path, entry] : entries_)
        if (!isKept(path)) entry.dropped = true;
}

// Counts pictures queued, in work, or finished and not yet taken.
size_t PicturePrefetch::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e.second.dropped; }));
}

void PicturePrefetch::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const std::string path = std::move(queue_.front());
        queue_.pop_front();
        // Set under the same lock as the pop, so dropAllBut finds a path either queued or in work
        // and does not erase an entry whose decode is running.
        entries_.at(path).inWork = true;
        lock.unlock();
        Result<Image> image = readPictureFile(path);
        lock.lock();
        auto it = entries_.find(path);
        if (it == entries_.end()) continue;
        if (it->second.dropped) {
            entries_.erase(it);
            continue;
        }
        it->second.inWork = false;
        it->second.done = true;
        it->second.ok = image.isOk();
        if (image) it->second.image = std::move(*image);
        decoded_.notify_all();
    }
}

}  // namespace eng
