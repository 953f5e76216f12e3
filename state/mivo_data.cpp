/*
 * Moves three fields of the game record to and from the key/value store; load and save share the
 * same key constants, so a value written in one run is found again in the next. A damaged value is
 * logged and replaced by a default, and loading goes on.
 */
#include "state/mivo_data.h"

#include <variant>

#include "engine/platform/log.h"
#include "engine/platform/store.h"

namespace {
constexpr const char* kCoinKey = "coin";
constexpr const char* kRewardVideoStepKey = "rewardVideoStepNum";
constexpr const char* kMusicOnKey = "musicOn";
}  // namespace

MivoData* MivoData::getInstance() { return instance(); }

void MivoData::load(const eng::KeyValueStore& store) {
    const int coins = store.getIntegerForKey(kCoinKey, 0);
    // A stored -3 is logged as -3 and then becomes 0; a stored 0 passes silently.
    if (coins < 0) ENG_LOG_ERROR("state", "the saved coin count %d is negative; starting with 0 coins", coins);
    setCoinNum(coins < 0 ? 0 : coins);
    setRewardVideoStepNum(store.getIntegerForKey(kRewardVideoStepKey, 0));
    // A damaged switch (not a yes/no value) reads as on, the first launch's default.
    if (store.hasKey(kMusicOnKey) && !std::holds_alternative<bool>(store.values().at(kMusicOnKey)))
        ENG_LOG_ERROR("state", "the saved music switch is not a yes/no flag; the music starts on");
    setMusicOn(store.getBoolForKey(kMusicOnKey, true));
}

void MivoData::save(eng::KeyValueStore& store) const {
    store.setIntegerForKey(kCoinKey, getCoinNum());
    store.setIntegerForKey(kRewardVideoStepKey, getRewardVideoStepNum());
    store.setBoolForKey(kMusicOnKey, getMusicOn());
}
