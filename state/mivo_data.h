// The in-memory record of the player's game, plain values: coins, the makeup and dress-up
// choices that carry from one step to the next and the flags that tie the advertising bridge to
// the unlock flow. Only the coins, the video-step counter and the music switch are saved (load/save, which
// MivoLocalManager calls); everything else starts from the defaults below at every launch.
// (The captured faces live with the portrait composer, the item waiting for a video with the
// lock manager.)
#pragma once

#include "engine/core/current_instance.h"

namespace eng {
class KeyValueStore;
}

// A plain field with a virtual getter and setter that only read and store it.
#define MIVO_DATA_FIELD(Type, Name, initial)            \
public:                                                 \
    virtual Type get##Name() const { return Name##_; }  \
    virtual void set##Name(Type value) { Name##_ = value; } \
                                                        \
private:                                                \
    Type Name##_ = initial;

class MivoData : public eng::CurrentInstance<MivoData> {
public:
    /// The game's record (a member of the Game).
    static MivoData* getInstance();
    /// Built by the Game, once per run.
    MivoData() = default;

    // Home visited since launch: the first visit starts the music, later ones show an interstitial.
    MIVO_DATA_FIELD(bool, FirstHome, false)
    // Back key pressed since launch: later presses ask the host for its exit dialog.
    MIVO_DATA_FIELD(bool, IsCommon, false)
    // Coins owned (saved as "coin").
    MIVO_DATA_FIELD(int, CoinNum, 0)
    // Makeup choices (item numbers of the makeup lists).
    MIVO_DATA_FIELD(int, MeiMao1, 2)
    MIVO_DATA_FIELD(int, YanXian, 2)
    MIVO_DATA_FIELD(int, JieMao1, 1)
    MIVO_DATA_FIELD(int, YanYing, 1)
    MIVO_DATA_FIELD(int, SaiHong, 1)
    MIVO_DATA_FIELD(int, KouHong, 2)
    MIVO_DATA_FIELD(int, YanJing, 12)
    // Dress-up choices (item numbers of the wardrobe lists).
    MIVO_DATA_FIELD(int, TouFa, 1)
    MIVO_DATA_FIELD(int, XiangLian, 0)
    MIVO_DATA_FIELD(int, ErHuan, 0)
    MIVO_DATA_FIELD(int, LianYiQun, 1)
    MIVO_DATA_FIELD(int, Shoe, 1)
    MIVO_DATA_FIELD(int, ShouChi, 0)
    MIVO_DATA_FIELD(int, ShangYi, 0)
    MIVO_DATA_FIELD(int, XiaYi, 0)
    MIVO_DATA_FIELD(int, DressYanJing, 0)
    MIVO_DATA_FIELD(int, WaZi, 0)
    // Whether the banner was last requested shown (not what the host did).
    MIVO_DATA_FIELD(bool, BannerVisible, false)
    // A counter carried through the saved state ("rewardVideoStepNum"); nothing changes it.
    MIVO_DATA_FIELD(int, RewardVideoStepNum, 0)
    // Whether the host has a rewarded video ready.
    MIVO_DATA_FIELD(bool, RewardVideoSuccess, false)
    // The top bar's music switch as the player last left it (saved as "musicOn").
    MIVO_DATA_FIELD(bool, MusicOn, true)

public:
    /// Reads the saved fields ("coin", "rewardVideoStepNum", "musicOn"); a missing key keeps its default,
    /// and a negative coin count (a damaged or edited file) reads as 0, with a log line.
    void load(const eng::KeyValueStore& store);
    /// Writes the saved fields.
    void save(eng::KeyValueStore& store) const;

    virtual ~MivoData() = default;

};

#undef MIVO_DATA_FIELD
