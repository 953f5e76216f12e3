/*
 * Looks maps up by id and raises their flags in order, open before bought, saving only when a flag
 * has changed.
 */
#include "state/map_manager.h"


namespace {
constexpr int kMapCount = 6;
}  // namespace

MapManager* MapManager::getInstance() { return instance(); }

MapManager::MapManager(SaveAll saveAll) : saveAll_(std::move(saveAll)) { onInitMap(); }

void MapManager::onInitMap() {
    maps_.clear();
    for (int id = 1; id <= kMapCount; ++id) maps_.push_back(MAP_TYPE{id, false, false});
}

// Points into maps_, so the result holds only until that vector is refilled or resized.
MAP_TYPE* MapManager::find(int id) {
    for (MAP_TYPE& map : maps_) {
        if (map.id == id) return &map;
    }
    return nullptr;
}

MAP_TYPE MapManager::getMap(int id) const {
    for (const MAP_TYPE& map : maps_) {
        if (map.id == id) return map;
    }
    return MAP_TYPE{id, false, false};
}

void MapManager::onOpenMap(int id) {
    MAP_TYPE* map = find(id);
    // An already open map returns here, so it is not marked as new again.
    if (!map || map->open) return;
    setNewOpenMap(id);
    map->open = true;
    saveAll_();
}

void MapManager::onOpenBuyMap(int id) {
    MAP_TYPE* map = find(id);
    if (!map || !map->open || map->buyOpen) return;
    map->buyOpen = true;
    saveAll_();
}
