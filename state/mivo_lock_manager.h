// The table of locked list items and tools, and the two ways to open one: watching a rewarded
// video (when the host has one ready) or paying 10 coins. An item is locked exactly while the
// table holds an entry with its name and number; the table is rebuilt at every launch, and the
// items bought with coins (kept in the saved state) leave it again as it is read. A video opens
// an item for the session only. The
// manager is part of the model: the host, the dialogs, the badges and the effects it needs are
// reached through hooks the game installs at start-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/current_instance.h"
#include "state/save_all.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace eng {
class Node;
}
class MivoData;
class MivoLockIcon;

/// A lock badge on stage. The badge view implements it next to its node base, so the manager
/// and the lists can re-pick a badge's symbol without knowing the view.
class MivoLockBadge {
public:
    /// Replaces the symbol by the one for the current video readiness.
    virtual void changeLockPng() = 0;

protected:
    ~MivoLockBadge() = default;
};

/// What the lock manager asks of the layers above it. A hook left empty does nothing, so the
/// table works on its own in tests.
struct MivoLockHooks {
    /// Asks the host to play the rewarded video.
    std::function<void()> showVideo;
    /// Opens the video-loading dialog while the host prepares the video.
    std::function<void()> openVideoDialog;
    /// Closes the video-loading dialog, if it is open.
    std::function<void()> closeVideoDialog;
    /// Offers the coin purchase of a locked item (the buy dialog).
    std::function<void(eng::Node* item)> offerCoins;
    /// A new badge for a locked icon: a node named "lock_ad_buy" that is a MivoLockBadge.
    std::function<eng::Node*()> makeBadge;
    /// Sparkles and chimes over an item just opened.
    std::function<void(eng::Node* item)> celebrate;
};

/// One locked item: a list icon's name and item number, or a plain node's name and tag.
struct LOCK_TYPE {
    std::string iconName;
    int iconNum = 0;
};

class MivoLockManager : public eng::CurrentInstance<MivoLockManager> {
public:
    /// The game's lock manager, with the full lock table (a member of the Game).
    static MivoLockManager* getInstance();
    /// Built by the Game, once per run, on the game record (whose flags say whether a video is
    /// ready); saveAll writes the saved state.
    MivoLockManager(const MivoData& data, SaveAll saveAll);

    /// Installs what the manager asks of the host, the dialogs and the effects.
    void setHooks(MivoLockHooks hooks) { hooks_ = std::move(hooks); }
    /// Whether the host has reported a rewarded video ready.
    bool isVideoReady() const;

    /// Marks a list icon locked and gives it a badge when the table holds its name and number.
    /// Called by every list icon when its picture is set. `icon` must be a node.
    void addIconLock(MivoLockIcon* icon);
    /// Removes the icon's entry (the first match), clears its lock flag and drops its badge.
    void removeIconLock(MivoLockIcon* icon);
    /// Whether the table holds the node's name and tag (tools ask before they can be picked up).
    bool getNodeIsLock(eng::Node* node) const;
    /// Removes the node's entry (the first match) and its badge child "lock_ad_buy", if any.
    void removeNodeLock(eng::Node* node);
    /// A locked icon was tapped: offers the video when one is ready, else the coin purchase.
    void onClickIconLock(MivoLockIcon* icon);
    /// A locked tool or node was tapped (never null): the same choice as for an icon.
    void onClickNodeLock(eng::Node* node);
    /// Re-picks every live badge's symbol 0.2 s from now (video ready or not).
    void changeLockIcon();
    /// The host closed the rewarded video: drops the video-loading dialog and, 0.2 s later,
    /// opens the item that was waiting for it.
    void onRewardVideoClose();
    /// The unlock a successful coin purchase runs for the item (icon or node); the item is
    /// remembered as bought, so the save that takes the coins keeps it open for good.
    void onUnlockByCoins(eng::Node* item);
    /// At launch: an item bought in an earlier run leaves the table (no badge will come).
    void restoreBought(const LOCK_TYPE& item);
    /// The items bought with coins, in the order they were bought or restored.
    const std::vector<LOCK_TYPE>& getBought() const { return bought_; }

    /// The lock table, in insertion order.
    const std::vector<LOCK_TYPE>& getLocks() const { return locks_; }
    /// Badges currently on stage (they register themselves); each is a MivoLockBadge.
    const std::vector<eng::NodeRef<eng::Node>>& getLiveBadges() const { return badges_; }
    /// Registers a badge that came on stage.
    void addLiveBadge(eng::Node* badge);
    /// Forgets a badge that leaves the stage.
    void removeLiveBadge(eng::Node* badge);
    /// The locked icon or node waiting for a rewarded video to close, or null (a scene switch
    /// may free it while the video plays: the handle then reads null).
    eng::Node* getOpenLock() const { return openLock_.get(); }
    void setOpenLock(eng::Node* item) { openLock_ = item; }

    virtual ~MivoLockManager() = default;

private:
    void onInitLock();
    void add(const std::string& name, int num) { locks_.push_back(LOCK_TYPE{name, num}); }
    std::vector<LOCK_TYPE>::const_iterator findEntry(const std::string& name, int num) const;
    bool isLocked(const std::string& name, int num) const { return findEntry(name, num) != locks_.end(); }
    void removeEntry(const std::string& name, int num);
    void onClickLock(eng::Node* item);
    /// Opens an icon or a node, whichever the item is.
    void unlockItem(eng::Node* item);
    void celebrateUnlock(eng::Node* item);
    /// Opens the item, celebrates it, forgets it as the waiting item (if it is) and saves.
    void completeUnlock(eng::Node* item);

    const MivoData& data_;
    SaveAll saveAll_;
    std::vector<LOCK_TYPE> locks_;
    std::vector<LOCK_TYPE> bought_;
    MivoLockHooks hooks_;
    std::vector<eng::NodeRef<eng::Node>> badges_;
    eng::NodeRef<eng::Node> openLock_;
};
