// The maps of the step stations with their open and bought flags (saved by MivoLocalManager),
// and the map opened since the map screen was last shown.
#pragma once

#include <vector>

#include "engine/core/current_instance.h"
#include "state/save_all.h"

/// One map entry.
struct MAP_TYPE {
    int id = 0;
    bool open = false;
    bool buyOpen = false;
};

class MapManager : public eng::CurrentInstance<MapManager> {
public:
    /// The game's map manager, with its six maps (a member of the Game).
    static MapManager* getInstance();
    /// Built by the Game, once per run; saveAll writes the saved state.
    explicit MapManager(SaveAll saveAll);

    /// The id of a map opened since the map screen was last shown (0 = none).
    virtual int getNewOpenMap() const { return newOpenMap_; }
    virtual void setNewOpenMap(int id) { newOpenMap_ = id; }

    /// A copy of the map with that id; an unknown id reads closed and unbought.
    MAP_TYPE getMap(int id) const;
    /// Opens a closed map, remembers it as newly opened and writes the saved state.
    void onOpenMap(int id);
    /// Marks an open, unbought map as bought and writes the saved state.
    void onOpenBuyMap(int id);
    /// Every map in id order; the saved state reads and writes them in place.
    std::vector<MAP_TYPE>& getMaps() { return maps_; }

    virtual ~MapManager() = default;

private:
    void onInitMap();
    SaveAll saveAll_;
    MAP_TYPE* find(int id);

    int newOpenMap_ = 0;
    std::vector<MAP_TYPE> maps_;
};
