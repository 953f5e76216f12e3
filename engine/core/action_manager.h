// Runs actions. Each target node is retained while it has actions, so a node that removes
// itself from its parent in mid-action stays valid until the step returns. Actions added or
// removed during a step take effect safely; new actions get their first step next frame.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/spare_nodes.h"

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Starts action on target (both retained); paused targets keep it waiting.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    /// Actions of the target that have not finished.
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    /// Steps every running action by dt.
    void update(float dt);

private:
    struct Entry {
        Node* target;
        std::vector<Action*> actions;  // retained; null marks a removed slot
        bool paused = false;
    };
    using Index = std::unordered_map<const Node*, size_t>;
    static constexpr size_t kSpares = 256;

    Entry* entryFor(const Node* target);
    const Entry* entryFor(const Node* target) const;
    void addEntry(Node* target, bool paused);
    void removeAt(Entry& entry, size_t index);
    void compact();

    std::vector<Entry> entries_;
    Index index_;
    // What targets that ran out of actions leave behind, taken again by the next new target:
    // nodes that twinkle or pop up for a moment cost no allocation once these have grown.
    SpareNodes<Index> spareIndexNodes_{kSpares};
    std::vector<std::vector<Action*>> spareLists_;
    std::vector<Node*> released_;  // compact's list of targets to release, kept for its capacity
    bool updating_ = false;
    bool dirty_ = false;  // slots or entries changed since the last compaction
};

}  // namespace eng
