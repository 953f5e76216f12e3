#include "state/mivo_local_manager.h"

#include <string>

#include "engine/core/director.h"
#include "state/collection_manager.h"
#include "state/map_manager.h"
#include "state/mivo_data.h"
#include "state/trophy_manager.h"

namespace {
// Progress towards the next collection card (uses of tools and list items).
constexpr const char* kCollectUsesKey = "collectUses";

eng::KeyValueStore& store() { return eng::Director::getInstance()->getStore(); }

std::string key(const char* prefix, int id, const char* suffix) {
    return prefix + std::to_string(id) + suffix;
}
}  // namespace

MivoLocalManager* MivoLocalManager::getInstance() { return instance(); }

void MivoLocalManager::onReadLocal() {
    MivoData::getInstance()->load(store());

    for (MAP_TYPE& map : MapManager::getInstance()->getMaps()) {
        map.open = map.id == 1 || store().getBoolForKey(key("map", map.id, "_open"), false);
        map.buyOpen = true;
    }
    CollectionManager* collection = CollectionManager::getInstance();
    for (COLLECT_TYPE& card : collection->getCollects()) {
        card.open = store().getBoolForKey(key("collection", card.id, "_open"), false);
    }
    collection->setUseCount(store().getIntegerForKey(kCollectUsesKey, 0));
    for (TROPHY_TYPE& trophy : TrophyManager::getInstance()->getTrophies()) {
        trophy.x = store().getIntegerForKey(key("trophy", trophy.type, "_x"), 0);
        trophy.y = store().getIntegerForKey(key("trophy", trophy.type, "_y"), 0);
        trophy.open = store().getBoolForKey(key("trophy", trophy.type, "_open"), false);
    }
}

void MivoLocalManager::onWriteLocal() {
    // All keys in one write: a crash leaves this save or the previous one, never a mix.
    eng::KeyValueStore::Batch oneWrite(store());
    MivoData::getInstance()->save(store());

    for (const MAP_TYPE& map : MapManager::getInstance()->getMaps()) {
        store().setBoolForKey(key("map", map.id, "_open"), map.open);
        store().setBoolForKey(key("map", map.id, "_buy_open"), map.buyOpen);
    }
    CollectionManager* collection = CollectionManager::getInstance();
    for (const COLLECT_TYPE& card : collection->getCollects()) {
        store().setBoolForKey(key("collection", card.id, "_open"), card.open);
    }
    store().setIntegerForKey(kCollectUsesKey, collection->getUseCount());
    for (const TROPHY_TYPE& trophy : TrophyManager::getInstance()->getTrophies()) {
        store().setIntegerForKey(key("trophy", trophy.type, "_x"), trophy.x);
        store().setIntegerForKey(key("trophy", trophy.type, "_y"), trophy.y);
        store().setBoolForKey(key("trophy", trophy.type, "_open"), trophy.open);
    }
}
