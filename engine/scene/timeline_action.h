// Plays a scene file's key frames on a tree built from that file. Run it on the tree's root
// (the node createNode returned): when it starts, it finds each animated node by its path from
// the root, one step a level (NodePathStep). At each level it takes the n-th child carrying the
// node's name, n being the node's rank among its namesakes in the file, so children the game
// added under other names do not throw it off. Only when the number of children of that name
// differs from the file's does it take the child at the node's place in drawing order (z, then
// file order), if that child has the name. Give animated nodes names when the game adds
// children beside them. Nodes it cannot find are left out.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/node.h"

namespace eng {

struct NodeTimeline;
struct SceneFileData;

class TimelineAction : public Action {
public:
    static constexpr double kFramesPerSecond = 60.0;

    /// A timeline of a parsed file (with a duration > 0), looping or played once.
    static TimelineAction* create(std::shared_ptr<const SceneFileData> data, bool loop) {
        return make<TimelineAction>(std::move(data), loop);
    }
    TimelineAction(std::shared_ptr<const SceneFileData> data, bool loop);

    /// Finds the animated nodes under target and shows frame 0.
    void startWithTarget(Node* target) override;
    void stop() override;
    /// Advances dt * 60 frames and shows the frame reached (wrapping when looping).
    void step(float dt) override;
    /// A one-shot timeline is done on its last frame, which it keeps showing; a loop never is.
    bool isDone() const override;

    /// Seconds from frame 0 to the last frame (frames / 60).
    float getDuration() const;
    int getDurationInFrames() const;
    /// Jumps to a frame and applies it (needs a target).
    void gotoFrame(int frame);
    /// The whole frame being shown.
    int getCurrentFrame() const;
    bool isLoop() const { return loop_; }
    /// How many animated nodes were found in the tree it runs on.
    size_t getBoundNodeCount() const { return bindings_.size(); }

private:
    struct Binding {
        RefPtr<Node> node;
        const NodeTimeline* timeline;
        int pictureKey = -1;  // key whose picture the sprite shows
    };
    void bind(Node* root);
    void apply(double frame);
    void applyTo(Binding& binding, double frame);

    std::shared_ptr<const SceneFileData> data_;
    bool loop_;
    double frame_ = 0;  // fractional frame being shown
    bool stepped_ = false;
    std::vector<Binding> bindings_;
};

}  // namespace eng
