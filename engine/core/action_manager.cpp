/*
 * Steps the actions running on each node and keeps both alive meanwhile. entries_ has one record
 * per target and index_ maps a node to its position there. A removed action leaves a null slot;
 * compact() later squeezes these out, drops empty entries and releases their nodes. While
 * updating_ is set compaction waits, so positions hold still for the loops that use them.
 */
#include "engine/core/action_manager.h"

#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/node.h"
#include "engine/platform/assert.h"

namespace eng {

ActionManager::~ActionManager() { removeAllActions(); }

// The pointer goes stale when entries_ grows or is compacted, so look it up again after anything
// that may do either.
ActionManager::Entry* ActionManager::entryFor(const Node* target) {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

const ActionManager::Entry* ActionManager::entryFor(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENG_FAIL_IF(!action, "addAction: the action is null");
    ENG_FAIL_IF(!target, "addAction: the target is null");
    Entry* entry = entryFor(target);
    ENG_FAIL_IF(entry && std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end(),
                "addAction: the action already runs on this target");
    // paused counts only for a new entry; a target that already has one keeps its own state.
    if (!entry) {
        addEntry(target, paused);
        entry = &entries_.back();
    }
    action->retain();
    entry->actions.push_back(action);
    // Comes last, with the action already owned and listed. entry is not used afterwards, so an
    // override that adds targets and moves the storage does no harm.
    action->startWithTarget(target);
}

void ActionManager::addEntry(Node* target, bool paused) {
    target->retain();
    dirty_ = true;
    spareIndexNodes_.insert(index_, target, entries_.size());
    // A list left over from a finished entry brings its capacity along and can save an allocation.
    std::vector<Action*> actions;
    if (!spareLists_.empty()) {
        actions = std::move(spareLists_.back());
        spareLists_.pop_back();
    }
    entries_.push_back(Entry{target, std::move(actions), paused});
}

void ActionManager::removeAt(Entry& entry, size_t index) {
    Action* action = entry.actions[index];
    if (!action) return;
    // Emptied before stop() and release(), as either may lead back here; a second removal then
    // finds null and returns.
    entry.actions[index] = nullptr;
    dirty_ = true;
    action->stop();
    action->release();
    // This may move or drop the entry, so the reference must not be used after it.
    if (!updating_) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->getTarget()) return;
    Entry* entry = entryFor(action->getTarget());
    if (!entry) return;
    auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
    if (it != entry->actions.end()) removeAt(*entry, size_t(it - entry->actions.begin()));
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = entryFor(target);
    if (!entry) return;
    // Only the first match goes, in the order of adding; others with the same tag keep running.
    for (size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) return removeAt(*entry, i);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!entryFor(target)) return;
    bool wasUpdating = updating_;
    updating_ = true;  // compact once, after every slot is cleared
    // Entry and size are read anew on each pass: stopping an action may move entries_, and an
    // action added meanwhile is removed too.
    for (size_t i = 0; i < entryFor(target)->actions.size(); ++i) removeAt(*entryFor(target), i);
    updating_ = wasUpdating;
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    // Copied first, because each removal below may compact entries_ and upset a loop over it.
    std::vector<Node*> targets;
    for (const Entry& e : entries_) targets.push_back(e.target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* entry = entryFor(target);
    if (!entry) return nullptr;
    for (Action* a : entry->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = entryFor(target);
    if (!entry) return 0;
    // An instant action sets done_ before it applies itself, so a count taken from within its
    // update leaves it out.
    return size_t(std::count_if(entry->actions.begin(), entry->actions.end(),
                                [](Action* a) { return a && !a->isDone(); }));
}

void ActionManager::pauseTarget(Node* target) {
    // Without an entry nothing is remembered: a later addAction goes by its own paused argument.
    if (Entry* entry = entryFor(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = entryFor(target)) entry->paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Both counts are taken beforehand, so targets and actions added during the pass take their
    // first step in the next update.
    const size_t entryCount = entries_.size();
    for (size_t i = 0; i < entryCount; ++i) {
        if (entries_[i].paused) continue;
        const size_t actionCount = entries_[i].actions.size();
        for (size_t j = 0; j < actionCount; ++j) {
            // Re-read each time: a step may add targets or actions and move the storage.
            Action* action = entries_[i].actions[j];
            // Paused is checked again because a step may pause its own target, whose remaining
            // actions then wait.
            if (!action || entries_[i].paused) continue;
            action->retain();  // a step may remove (and so release) its own action
            action->step(dt);
            // If the step removed its own action the slot no longer matches, and stop() must not
            // run twice.
            if (entries_[i].actions[j] == action && action->isDone()) removeAt(entries_[i], j);
            action->release();
        }
    }
    // Cleared first, so removals set off by the releases in compact() are compacted at once.
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (!dirty_) return;  // nothing changed: an idle frame allocates nothing
    dirty_ = false;
    // The tables are fixed up in place (released targets leave the index, kept ones are
    // renumbered), so a frame that ends an action allocates nothing.
    std::vector<Node*> released;
    // Swapping leaves released_ empty, so a nested compact() from a node's destructor works on a
    // list of its own.
    released.swap(released_);
    size_t kept = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        e.actions.erase(std::remove(e.actions.begin(), e.actions.end(), nullptr), e.actions.end());
        if (e.actions.empty()) {
            released.push_back(e.target);
            spareIndexNodes_.erase(index_, e.target);
            if (spareLists_.size() < kSpares) spareLists_.push_back(std::move(e.actions));
            continue;
        }
        // With three entries and the middle one empty, the third moves from 2 to 1 and index_
        // follows. The test also avoids moving an entry onto itself.
        if (kept != i) {
            entries_[kept] = std::move(e);
            index_[entries_[kept].target] = kept;
        }
        ++kept;
    }
    entries_.erase(entries_.begin() + std::ptrdiff_t(kept), entries_.end());
    // Releasing may destroy a node, whose destructor asks us to drop its actions: the tables
    // are consistent by now.
    for (Node* n : released) n->release();
    released.clear();
    if (released_.empty()) released_.swap(released);
}

}  // namespace eng
