#include "state/station_goals.h"

#include "state/map_manager.h"
#include "state/trophy_manager.h"

void onStationGoalMet(int station) {
    if (station < STATION_SPA || station > STATION_SHOW) return;
    if (TrophyManager::getInstance()->getTrophy(station).open) return;
    TrophyManager::getInstance()->onOpenTrophy(station);
    if (station < STATION_SHOW) MapManager::getInstance()->onOpenMap(station + 1);
}
