// The maps of the step stations with their open and bought flags (saved by MivoLocalManager),
// and the map opened since the map screen was last shown.
#pragma once

#include <vector>

/// One map entry.
struct MAP_TYPE {
    int id = 0;
    bool open = false;
    bool buyOpen = false;
};

class MapManager {
public:
    /// The manager, created with its six closed maps on first use and never freed.
    static MapManager* getInstance();
    /// Tests only: forgets the manager so the next getInstance starts afresh.
    static void destroyInstance();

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

protected:
    MapManager() = default;

private:
    void onInitMap();
    MAP_TYPE* find(int id);

    int newOpenMap_ = 0;
    std::vector<MAP_TYPE> maps_;
};
