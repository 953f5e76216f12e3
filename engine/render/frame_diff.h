// What changed between two frames' draw lists, as regions of the picture. Each draw call is
// paired with the last frame's call of the same node (its n-th call); a region is dirty where
// a call changed (its texture, its texture's pixels, its blend or vertices), appeared or went
// away, so pixels outside every region come out of the same calls in the same order and keep
// their last values. When the calls the two frames share were reordered, everything is dirty.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace eng {

class FrameDiff {
public:
    /// Compares the frame with the last one compared and remembers it for the next time.
    /// Returns false when the whole picture must be redrawn; otherwise `dirty` holds the
    /// regions (world points) to redraw, none when nothing changed.
    bool compare(const std::vector<DrawRecord>& frame, std::vector<Rect>& dirty);
    /// Forgets the last frame: the next comparison redraws everything.
    void reset() { hasLast_ = false; }

private:
    struct Kept {
        const Node* source = nullptr;
        uint32_t call = 0;
        uint64_t hash = 0;
        Rect bounds;
        uint32_t order = 0;  // position in its frame
        bool operator<(const Kept& o) const { return source != o.source ? source < o.source : call < o.call; }
    };
    bool sameKeys(const std::vector<DrawRecord>& frame) const;
    bool compareByKey(const std::vector<DrawRecord>& frame, std::vector<Rect>& dirty);
    void keep(const std::vector<DrawRecord>& frame);

    std::vector<Kept> last_;
    std::vector<Kept> sorted_;  // last_ ordered by key, for pairing
    std::vector<bool> matched_;
    bool hasLast_ = false;
};

}  // namespace eng
