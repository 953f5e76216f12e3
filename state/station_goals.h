// The stations' rewards. A station whose goal the player meets opens its trophy, announced when
// the step ends (at the next scene switch), and the map flag of the station after it, whose
// sparkle plays when the map shows next. What each goal is belongs to its step's view (the
// README tells them all); this is what meeting one earns. The Game owns one and its builders
// hand it to the views whose goals it rewards.
#pragma once

class MapManager;
class TrophyManager;

/// The map's stations, which number their trophies and map flags alike.
enum STATION : int {
    STATION_SPA = 1,
    STATION_MAKEUP = 2,
    STATION_DRESS = 3,
    STATION_GIFT = 4,
    STATION_SHOW = 5,
};

class StationRewards {
public:
    StationRewards(TrophyManager& trophies, MapManager& maps) : trophies_(trophies), maps_(maps) {}

    /// Opens the station's trophy and the next station's map flag (each saved at once); a
    /// station already rewarded earns nothing more.
    void onGoalMet(int station);
    /// Whether the station's trophy is won.
    bool isWon(int station) const;

private:
    TrophyManager& trophies_;
    MapManager& maps_;
};
