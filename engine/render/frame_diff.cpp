// Pairing a frame's draw calls with the last frame's, node by node, to find what changed.
#include "engine/render/frame_diff.h"

#include <algorithm>

namespace eng {

bool FrameDiff::compare(const std::vector<DrawRecord>& frame, std::vector<Rect>& dirty) {
    dirty.clear();
    bool partial = hasLast_;
    if (partial) {
        if (sameKeys(frame)) {
            // The usual frame: the same calls in the same order, a few of them changed.
            for (size_t i = 0; i < frame.size(); ++i) {
                if (frame[i].hash == last_[i].hash) continue;
                dirty.push_back(last_[i].bounds);
                dirty.push_back(frame[i].bounds);
            }
        } else {
            partial = compareByKey(frame, dirty);
        }
    }
    keep(frame);
    return partial;
}

bool FrameDiff::sameKeys(const std::vector<DrawRecord>& frame) const {
    if (frame.size() != last_.size()) return false;
    for (size_t i = 0; i < frame.size(); ++i)
        if (frame[i].source != last_[i].source || frame[i].sourceCall != last_[i].call) return false;
    return true;
}

bool FrameDiff::compareByKey(const std::vector<DrawRecord>& frame, std::vector<Rect>& dirty) {
    sorted_ = last_;
    std::sort(sorted_.begin(), sorted_.end());
    for (size_t i = 1; i < sorted_.size(); ++i)
        if (!(sorted_[i - 1] < sorted_[i])) return false;  // a node's calls were not consecutive
    matched_.assign(sorted_.size(), false);
    int64_t lastOrder = -1;
    Kept probe;
    for (const DrawRecord& r : frame) {
        probe.source = r.source;
        probe.call = r.sourceCall;
        auto it = std::lower_bound(sorted_.begin(), sorted_.end(), probe);
        if (it == sorted_.end() || it->source != r.source || it->call != r.sourceCall) {
            dirty.push_back(r.bounds);  // a new call
            continue;
        }
        const size_t index = size_t(it - sorted_.begin());
        if (matched_[index]) return false;  // the same key twice in this frame
        matched_[index] = true;
        if (int64_t(it->order) < lastOrder) return false;  // shared calls changed their order
        lastOrder = it->order;
        if (it->hash != r.hash) {
            dirty.push_back(it->bounds);
            dirty.push_back(r.bounds);
        }
    }
    for (size_t i = 0; i < sorted_.size(); ++i)
        if (!matched_[i]) dirty.push_back(sorted_[i].bounds);  // a call that went away
    return true;
}

void FrameDiff::keep(const std::vector<DrawRecord>& frame) {
    last_.resize(frame.size());
    for (size_t i = 0; i < frame.size(); ++i) {
        const DrawRecord& r = frame[i];
        last_[i] = {r.source, r.sourceCall, r.hash, r.bounds, uint32_t(i)};
    }
    hasLast_ = true;
}

}  // namespace eng
