/*
 * Rewards a met goal once per station: its own trophy, then the next station's map, which station
 * 5 lacks.
 */
#include "state/station_goals.h"

#include "state/map_manager.h"
#include "state/trophy_manager.h"

void StationRewards::onGoalMet(int station) {
    if (station < STATION_SPA || station > STATION_SHOW || isWon(station)) return;
    trophies_.onOpenTrophy(station);
    if (station < STATION_SHOW) maps_.onOpenMap(station + 1);
}

bool StationRewards::isWon(int station) const { return trophies_.getTrophy(station).open; }
