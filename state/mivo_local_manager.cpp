#include "state/mivo_local_manager.h"

#include <string>
#include <variant>
#include <vector>

#include "engine/platform/store.h"
#include "engine/platform/log.h"
#include "state/collection_manager.h"
#include "state/map_manager.h"
#include "state/mivo_data.h"
#include "state/mivo_lock_manager.h"
#include "state/trophy_manager.h"

namespace {
// Progress towards the next collection card (uses of tools and list items).
constexpr const char* kCollectUsesKey = "collectUses";


// The id sits between the two parts without a separator: key("map", 3, "_open") gives "map3_open".
// Changing this form would leave values saved under the old keys unread.
std::string key(const char* prefix, int id, const char* suffix) {
    return prefix + std::to_string(id) + suffix;
}

/// An item's purchase flag. The number has a separator of its own, since some item names end in
/// digits ("icon_jiemao1" item 2 must not read as "icon_jiemao" item 12).
std::string boughtKey(const LOCK_TYPE& item) { return item.iconName + "_" + std::to_string(item.iconNum) + "_buy_open"; }

/// Whether the store holds the item as bought. A flag of the wrong type (a damaged or edited
/// file) reads as not bought: the child sees the lock again rather than a crash.
bool readBought(eng::KeyValueStore& store, const LOCK_TYPE& item) {
    const std::string flag = boughtKey(item);
    if (!store.hasKey(flag)) return false;
    const auto& value = store.values().at(flag);
    if (std::holds_alternative<bool>(value)) return std::get<bool>(value);
    ENG_LOG_ERROR("state", "the saved purchase \"%s\" is not a yes/no flag; the item stays locked", flag.c_str());
    return false;
}
}  // namespace

MivoLocalManager* MivoLocalManager::getInstance() { return instance(); }

void MivoLocalManager::readPurchases() {
    // A copy: every purchase found leaves the table being walked.
    const std::vector<LOCK_TYPE> table = locks_.getLocks();
    for (const LOCK_TYPE& item : table) {
        if (readBought(store_, item)) locks_.restoreBought(item);
    }
}

void MivoLocalManager::onReadLocal() {
    data_.load(store_);

    for (MAP_TYPE& map : maps_.getMaps()) {
        map.open = map.id == 1 || store_.getBoolForKey(key("map", map.id, "_open"), false);
        map.buyOpen = true;
    }
    for (COLLECT_TYPE& card : collection_.getCollects()) {
        card.open = store_.getBoolForKey(key("collection", card.id, "_open"), false);
    }
    collection_.setUseCount(store_.getIntegerForKey(kCollectUsesKey, 0));
    for (TROPHY_TYPE& trophy : trophies_.getTrophies()) {
        trophy.x = store_.getIntegerForKey(key("trophy", trophy.type, "_x"), 0);
        trophy.y = store_.getIntegerForKey(key("trophy", trophy.type, "_y"), 0);
        trophy.open = store_.getBoolForKey(key("trophy", trophy.type, "_open"), false);
    }
    readPurchases();
    if (afterRead_) afterRead_();
}

void MivoLocalManager::onWriteLocal() {
    // All keys in one write: a crash leaves this save or the previous one, never a mix.
    eng::KeyValueStore::Batch oneWrite(store_);
    data_.save(store_);

    for (const MAP_TYPE& map : maps_.getMaps()) {
        store_.setBoolForKey(key("map", map.id, "_open"), map.open);
        store_.setBoolForKey(key("map", map.id, "_buy_open"), map.buyOpen);
    }
    for (const COLLECT_TYPE& card : collection_.getCollects()) {
        store_.setBoolForKey(key("collection", card.id, "_open"), card.open);
    }
    store_.setIntegerForKey(kCollectUsesKey, collection_.getUseCount());
    for (const TROPHY_TYPE& trophy : trophies_.getTrophies()) {
        store_.setIntegerForKey(key("trophy", trophy.type, "_x"), trophy.x);
        store_.setIntegerForKey(key("trophy", trophy.type, "_y"), trophy.y);
        store_.setBoolForKey(key("trophy", trophy.type, "_open"), trophy.open);
    }
    for (const LOCK_TYPE& item : locks_.getBought()) store_.setBoolForKey(boughtKey(item), true);
}

void MivoLocalManager::onWriteTogether(const std::function<void()>& change) {
    // Nested batches write once, when the outer one ends.
    eng::KeyValueStore::Batch oneWrite(store_);
    change();
    onWriteLocal();
}
