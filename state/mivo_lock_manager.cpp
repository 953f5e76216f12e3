/*
 * Keeps the table of locked items and carries a tap on one through to its unlock. onClickLock
 * either records the item as the open lock and asks for the video, or hands it to the coin offer.
 * onRewardVideoClose and onUnlockByCoins then meet in completeUnlock, which removes the entry,
 * celebrates and saves. The table decides what is locked, so purchases have to be restored before
 * icons ask for their badges.
 */
#include "state/mivo_lock_manager.h"

#include <algorithm>

#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/platform/assert.h"
#include "engine/platform/log.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_icon.h"

namespace {
constexpr float kUnlockDelay = 0.2f;

// A cross-cast: MivoLockIcon has no node base of its own, so only the run-time type can lead to
// the node. A null icon, or one that is not a node, gives null.
eng::Node* asNode(MivoLockIcon* icon) { return dynamic_cast<eng::Node*>(icon); }

/// The table entry an item answers to: a list icon's name and number, a plain node's name and tag.
LOCK_TYPE entryOf(eng::Node* item) {
    if (auto* icon = dynamic_cast<MivoLockIcon*>(item)) return LOCK_TYPE{icon->getIconName(), icon->getIconNum()};
    return LOCK_TYPE{item->getName(), item->getTag()};
}
}  // namespace

MivoLockManager* MivoLockManager::getInstance() { return instance(); }

MivoLockManager::MivoLockManager(const MivoData& data, SaveAll saveAll) : data_(data), saveAll_(std::move(saveAll)) {
    onInitLock();
}

// The four groups share no name, so each pair of name and number enters once: 57 + 16 + 50 + 42 =
// 165 entries. Removing a single entry is therefore enough to open an item. Odd numbers are never
// locked.
void MivoLockManager::onInitLock() {
    locks_.clear();
    // Prince lists and the numbered makeup lists: items 2, 4, 6.
    for (int num = 2; num <= 6; num += 2) {
        for (const char* name : {"icon_prince_toufa", "icon_prince_toushi", "icon_prince_shouchi"}) add(name, num);
        for (int n = 1; n <= 4; ++n) {
            for (const char* name : {"icon_jiemao", "icon_meimao", "icon_prince_jiemao", "icon_prince_meimao"}) {
                // The digit n becomes part of the list's name, as in "icon_jiemao3", while num
                // stays the item within that list.
                add(name + std::to_string(n), num);
            }
        }
    }
    for (int num = 2; num <= 8; num += 2) {
        for (const char* name : {"icon_qunzi", "icon_weiba", "icon_prince_yifu", "icon_prince_weiba"}) add(name, num);
    }
    // The wardrobe lists: items 2 to 10.
    for (int num = 2; num <= 10; num += 2) {
        for (const char* name : {"toufa", "xianglian", "erhuan", "yifu", "xie", "shangyi", "xiayi", "yanjing",
                                 "shouchi", "wazi"}) {
            add(name, num);
        }
    }
    // The makeup lists: items 2 to 12.
    for (int num = 2; num <= 12; num += 2) {
        for (const char* name : {"meimao", "tongkong", "yanxian", "jiemao", "yanying", "saihong", "kouhong_icon"}) {
            add(name, num);
        }
    }
}

bool MivoLockManager::isVideoReady() const { return data_.getRewardVideoSuccess(); }

std::vector<LOCK_TYPE>::const_iterator MivoLockManager::findEntry(const std::string& name, int num) const {
    return std::find_if(locks_.begin(), locks_.end(),
                        [&](const LOCK_TYPE& lock) { return lock.iconName == name && lock.iconNum == num; });
}

void MivoLockManager::removeEntry(const std::string& name, int num) {
    auto it = findEntry(name, num);
    // Erasing moves the later entries and invalidates iterators into the table, so callers must
    // not remove entries while walking it. A pair that is not there changes nothing.
    if (it != locks_.end()) locks_.erase(it);
}

void MivoLockManager::addIconLock(MivoLockIcon* icon) {
    eng::Node* node = asNode(icon);
    ENG_FAIL_IF(!node, "addIconLock needs a list icon (a node)");
    if (!isLocked(icon->getIconName(), icon->getIconNum())) return;
    icon->setIsLock(true);
    // The flag is set before the badge is made, so without a badge hook the icon still counts as
    // locked.
    eng::Node* badge = hooks_.makeBadge ? hooks_.makeBadge() : nullptr;
    if (!badge) return;
    const eng::Size size = node->getContentSize();
    // A 100 by 200 icon gets its badge at (50, 80).
    badge->setPosition(size.width * 0.5f, size.height * 0.4f);
    node->addChild(badge);
}

void MivoLockManager::removeIconLock(MivoLockIcon* icon) {
    ENG_FAIL_IF(!icon, "removeIconLock needs the icon to unlock");
    removeEntry(icon->getIconName(), icon->getIconNum());
    icon->setIsLock(false);
    // Relies on the name the makeBadge hook gives its node; under another name the badge would
    // stay on the opened icon.
    if (eng::Node* node = asNode(icon)) node->removeChildByName("lock_ad_buy");
}

bool MivoLockManager::getNodeIsLock(eng::Node* node) const {
    return node && isLocked(node->getName(), node->getTag());
}

void MivoLockManager::removeNodeLock(eng::Node* node) {
    ENG_FAIL_IF(!node, "removeNodeLock needs the node to unlock");
    removeEntry(node->getName(), node->getTag());
    node->removeChildByName("lock_ad_buy");
}

void MivoLockManager::onClickIconLock(MivoLockIcon* icon) {
    if (eng::Node* node = asNode(icon)) onClickLock(node);
}

void MivoLockManager::onClickNodeLock(eng::Node* node) {
    if (node) onClickLock(node);
}

void MivoLockManager::onClickLock(eng::Node* item) {
    if (isVideoReady()) {
        if (hooks_.openVideoDialog) {
            hooks_.openVideoDialog();
        } else {
            ENG_LOG_DEBUG("lock", "no video-loading dialog hook installed; asking the host for the video");
        }
        // Recorded before the host is asked, since a close reported during that call would
        // otherwise find no item to open. Only one item can wait: a later tap replaces it.
        setOpenLock(item);
        if (hooks_.showVideo) hooks_.showVideo();
        return;
    }
    // The buy dialog runs onUnlockByCoins(item) after a confirmed payment.
    if (hooks_.offerCoins) {
        hooks_.offerCoins(item);
        return;
    }
    ENG_LOG_DEBUG("lock", "no buy dialog hook installed; \"%s\" %d stays locked", item->getName().c_str(),
                  item->getTag());
}

void MivoLockManager::unlockItem(eng::Node* item) {
    ENG_FAIL_IF(!item, "unlockItem needs the item that was unlocked");
    // An icon also has a lock flag to clear, which the plain node's path knows nothing about.
    if (auto* icon = dynamic_cast<MivoLockIcon*>(item)) {
        removeIconLock(icon);
    } else {
        removeNodeLock(item);
    }
}

void MivoLockManager::celebrateUnlock(eng::Node* item) {
    if (hooks_.celebrate) hooks_.celebrate(item);
}

void MivoLockManager::completeUnlock(eng::Node* item) {
    unlockItem(item);
    celebrateUnlock(item);
    // Within the 0.2 s before a video's unlock another item may already wait for the next video.
    if (getOpenLock() == item) setOpenLock(nullptr);
    // An item opened by video is not in the bought list, so this save writes no purchase flag for
    // it.
    saveAll_();
}

void MivoLockManager::onUnlockByCoins(eng::Node* item) {
    ENG_FAIL_IF(!item, "onUnlockByCoins needs the item that was paid for");
    // Marked before the unlock's save, so the coins and the purchase reach the disk together.
    LOCK_TYPE entry = entryOf(item);
    // Has to be asked before completeUnlock, which removes the entry. An item already open is not
    // listed a second time.
    if (isLocked(entry.iconName, entry.iconNum)) bought_.push_back(std::move(entry));
    completeUnlock(item);
}

void MivoLockManager::restoreBought(const LOCK_TYPE& item) {
    // A pair the table does not hold, or one restored already, is ignored and so never enters the
    // bought list twice.
    if (!isLocked(item.iconName, item.iconNum)) return;
    removeEntry(item.iconName, item.iconNum);
    bought_.push_back(item);
}

void MivoLockManager::onRewardVideoClose() {
    if (hooks_.closeVideoDialog) hooks_.closeVideoDialog();
    eng::Node* item = getOpenLock();
    if (!item) return;
    // The action runs on the item and ends with it; the handle keeps the callback honest.
    item->runAction(eng::Sequence::create({
        eng::DelayTime::create(kUnlockDelay),
        eng::CallFunc::create([this, ref = eng::NodeRef<eng::Node>(item)] {
            eng::Node* live = ref.get();
            if (!live) return;
            completeUnlock(live);
            // This adds a delay of its own, so the remaining badges change about 0.4 s after the
            // video closed.
            changeLockIcon();
        }),
    }));
}

void MivoLockManager::changeLockIcon() {
    if (badges_.empty()) return;
    // The front badge only carries the timer; the callback goes through the whole list.
    badges_.front()->runAction(eng::Sequence::create({
        eng::DelayTime::create(kUnlockDelay),
        eng::CallFunc::create([this] {
            // Re-picking changes only the badges' own children, never the live list.
            for (const eng::NodeRef<eng::Node>& badge : badges_) {
                // A badge freed in the meantime reads as null, and the cast then skips it.
                if (auto* lockBadge = dynamic_cast<MivoLockBadge*>(badge.get())) lockBadge->changeLockPng();
            }
        }),
    }));
}

void MivoLockManager::addLiveBadge(eng::Node* badge) { badges_.emplace_back(badge); }

void MivoLockManager::removeLiveBadge(eng::Node* badge) {
    auto it = std::find_if(badges_.begin(), badges_.end(), [&](const auto& held) { return held == badge; });
    if (it != badges_.end()) badges_.erase(it);
}
