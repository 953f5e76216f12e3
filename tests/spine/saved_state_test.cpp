// The saved state: what a fresh install reads, the rules of the map flags, and that every value
// written is on disk at once (a crash loses nothing written before it).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "state/collection_manager.h"
#include "state/map_manager.h"
#include "state/mivo_data.h"
#include "state/mivo_local_manager.h"
#include "state/trophy_manager.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

// Changes the game's record, maps, trophies and collection cards, then opens the store file a
// second time to see what really reached the disk. Values live in memory until something writes:
// onWriteLocal() stores the whole state, and some manager calls, such as opening a map or moving a
// trophy, write by themselves. The tests use that difference, changing the coin count in memory
// and looking in the file to learn whether a later call wrote. Restarting the game shows what a
// new run makes of the stored values.
class SavedStateTest : public GameTest {
protected:
    std::string storePath() const { return (dataDir() / "tessaluna.store").string(); }
    /// What a new process would read from the store file right now.
    eng::KeyValueStore reopened() const {
        // A separate store object read from the file, so values that exist only in the running
        // game's memory do not show up here.
        eng::KeyValueStore store;
        store.open(storePath());
        return store;
    }
};

TEST_F(SavedStateTest, FreshInstallStartsWithDefaults) {
    launch();
    MivoData* data = MivoData::getInstance();
    EXPECT_EQ(data->getCoinNum(), 0);
    EXPECT_EQ(data->getRewardVideoStepNum(), 0);
    // The makeup and wardrobe choices of a new game.
    EXPECT_EQ(data->getMeiMao1(), 2);
    EXPECT_EQ(data->getYanXian(), 2);
    EXPECT_EQ(data->getJieMao1(), 1);
    EXPECT_EQ(data->getYanYing(), 1);
    EXPECT_EQ(data->getSaiHong(), 1);
    EXPECT_EQ(data->getKouHong(), 2);
    EXPECT_EQ(data->getYanJing(), 12);
    EXPECT_EQ(data->getTouFa(), 1);
    EXPECT_EQ(data->getLianYiQun(), 1);
    EXPECT_EQ(data->getShoe(), 1);
    for (int item : {data->getXiangLian(), data->getErHuan(), data->getShouChi(), data->getShangYi(),
                     data->getXiaYi(), data->getDressYanJing(), data->getWaZi()}) {
        EXPECT_EQ(item, 0);
    }
    for (int id = 1; id <= 6; ++id) {
        // Being open and being bought are two flags: on a fresh install only map 1 is open, while
        // all six read as bought.
        EXPECT_EQ(MapManager::getInstance()->getMap(id).open, id == 1) << "map " << id;
        EXPECT_TRUE(MapManager::getInstance()->getMap(id).buyOpen) << "map " << id;
    }
    for (int id = 1; id <= 12; ++id) EXPECT_FALSE(CollectionManager::getInstance()->getCollect(id).open);
    for (int type = 1; type <= 5; ++type) {
        const TROPHY_TYPE trophy = TrophyManager::getInstance()->getTrophy(type);
        EXPECT_FALSE(trophy.open);
        EXPECT_EQ(trophy.x, 0);
        EXPECT_EQ(trophy.y, 0);
    }
    // The defaults come from the reading code and are not put into the file, so the store stays
    // empty until the first write.
    EXPECT_TRUE(reopened().values().empty()) << "reading writes nothing";
}

TEST_F(SavedStateTest, WritesAllKeysAndReadsThemBackAfterARestart) {
    launch();
    MivoData::getInstance()->setCoinNum(-3);  // stored as it is, read back as 0 (below)
    MivoData::getInstance()->setRewardVideoStepNum(7);
    MapManager::getInstance()->onOpenMap(4);
    TrophyManager::getInstance()->onOpenTrophy(2);
    TrophyManager::getInstance()->changeTrophyPosition(2, 120, -40);
    // The list counts from 0 and the cards from 1, so index 2 is card 3, the one read back after
    // the restart. Setting the flag directly writes nothing; onWriteLocal() below stores it.
    CollectionManager::getInstance()->getCollects()[2].open = true;
    CollectionManager::getInstance()->setUseCount(9);
    MivoLocalManager::getInstance()->onWriteLocal();
    EXPECT_EQ(reopened().values().size(), 43u) << "the 42 keys of the record and managers, and collectUses";
    EXPECT_EQ(reopened().getIntegerForKey("coin"), -3);

    ::testing::internal::CaptureStderr();
    // The capture has to begin before this call, since the saved record is read, and the message
    // logged, while the new game starts.
    restart();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the saved coin count -3 is negative; starting with 0 coins"), std::string::npos) << log;
    // The negative count is corrected on reading, not on writing: the file held -3 and the game
    // starts with 0.
    EXPECT_EQ(MivoData::getInstance()->getCoinNum(), 0);
    EXPECT_EQ(MivoData::getInstance()->getRewardVideoStepNum(), 7);
    EXPECT_TRUE(MapManager::getInstance()->getMap(4).open);
    // The neighbour of the opened map stays closed, so each flag went back to its own map.
    EXPECT_FALSE(MapManager::getInstance()->getMap(3).open);
    EXPECT_TRUE(CollectionManager::getInstance()->getCollect(3).open);
    EXPECT_EQ(CollectionManager::getInstance()->getUseCount(), 9) << "progress towards the next card survives";
    const TROPHY_TYPE trophy = TrophyManager::getInstance()->getTrophy(2);
    EXPECT_TRUE(trophy.open);
    EXPECT_EQ(trophy.x, 120);
    EXPECT_EQ(trophy.y, -40);
    EXPECT_EQ(TrophyManager::getInstance()->getNewOpenTrophy(), 0) << "the announcement is not saved";
}

TEST_F(SavedStateTest, MapOneIsOpenWhateverTheStoreSaysAndEveryMapReadsAsBought) {
    {
        // This store lives in its own block so that it is gone before the game opens the same file
        // at launch.
        eng::KeyValueStore store;
        store.open(storePath());
        store.setBoolForKey("map1_open", false);
        store.setBoolForKey("map2_buy_open", false);
        store.setBoolForKey("map3_open", true);
    }
    launch();
    EXPECT_TRUE(MapManager::getInstance()->getMap(1).open);
    EXPECT_TRUE(MapManager::getInstance()->getMap(3).open);
    // Map 2 is closed although it reads as bought; the one flag does not bring the other.
    EXPECT_FALSE(MapManager::getInstance()->getMap(2).open);

    MivoData::getInstance()->setCoinNum(5);
    // The full write replaces the false values put in above for map1_open and map2_buy_open by
    // true, so the file now agrees with what the game reads.
    MivoLocalManager::getInstance()->onWriteLocal();
    const eng::KeyValueStore store = reopened();
    EXPECT_TRUE(store.getBoolForKey("map1_open"));
    for (int id = 1; id <= 6; ++id) {
        EXPECT_TRUE(store.getBoolForKey("map" + std::to_string(id) + "_buy_open")) << "map " << id;
    }
}

TEST_F(SavedStateTest, EveryWriteIsOnDiskBeforeTheNextOneStarts) {
    launch();
    MivoData::getInstance()->setCoinNum(25);
    MivoLocalManager::getInstance()->onWriteLocal();
    // A crash here: a new process reads the file as it is on disk.
    EXPECT_EQ(reopened().getIntegerForKey("coin"), 25);

    TrophyManager::getInstance()->changeTrophyPosition(5, 33, 44);  // writes by itself
    eng::KeyValueStore afterCrash = reopened();
    EXPECT_EQ(afterCrash.getIntegerForKey("trophy5_x"), 33);
    EXPECT_EQ(afterCrash.getIntegerForKey("trophy5_y"), 44);
    // The trophy's own write must keep the coin count saved before it.
    EXPECT_EQ(afterCrash.getIntegerForKey("coin"), 25);

    const auto before = reopened().values();
    MivoLocalManager::getInstance()->onWriteLocal();
    EXPECT_EQ(reopened().values(), before) << "writing again without a change stores the same values";
}

TEST_F(SavedStateTest, ASaveReplacesTheFileOnceWithTheWholeState) {
    launch();
    // Replacing a file by a new one gives the path a different inode, while rewriting it in place
    // would keep the old one. The struct starts zeroed, so a failed stat() yields 0.
    auto inode = [&] { struct stat s {}; stat(storePath().c_str(), &s); return s.st_ino; };
    MivoData::getInstance()->setCoinNum(30);
    MivoLocalManager::getInstance()->onWriteLocal();
    const auto firstSave = inode();
    // Read before the next save, to be compared with the backup that this save leaves behind.
    const eng::KeyValueStore previous = reopened();
    // Many keys change, the file is replaced once: the old file is the backup as it was.
    MivoData::getInstance()->setCoinNum(31);
    // These lists also count from 0: index 3 is map 4, and index 0 below is trophy 1, stored as
    // trophy1_x.
    MapManager::getInstance()->getMaps()[3].open = true;
    TrophyManager::getInstance()->getTrophies()[0].x = 77;
    MivoLocalManager::getInstance()->onWriteLocal();
    EXPECT_NE(inode(), firstSave);
    eng::KeyValueStore backup;
    backup.open(reopened().getBackupPath());
    // If the file were replaced once per changed key, the backup would already hold some of the
    // new values. Being equal to the state before the save shows that there was a single
    // replacement.
    EXPECT_EQ(backup.values(), previous.values());
    EXPECT_EQ(reopened().getIntegerForKey("coin"), 31);
    EXPECT_EQ(reopened().getIntegerForKey("trophy1_x"), 77);
}

TEST_F(SavedStateTest, OpeningTwiceWritesOnce) {
    launch();
    MapManager* maps = MapManager::getInstance();
    maps->onOpenMap(2);
    EXPECT_EQ(maps->getNewOpenMap(), 2);
    EXPECT_TRUE(reopened().getBoolForKey("map2_open"));

    // A change in memory that only a write would store shows whether one happened.
    MivoData::getInstance()->setCoinNum(9);
    // Clears the announcement, so that a repeated opening which wrongly announced the map again
    // would show as 2 instead of 0.
    maps->setNewOpenMap(0);
    maps->onOpenMap(2);
    // No map has this number, so the call must neither announce nor open one.
    maps->onOpenMap(99);
    maps->onOpenBuyMap(2);  // already bought by the read at launch
    TrophyManager::getInstance()->onOpenTrophy(1);
    EXPECT_EQ(TrophyManager::getInstance()->getNewOpenTrophy(), 1);
    // The coin count of 9 was set only in memory, so finding it in the file proves that opening
    // the trophy stored the whole state.
    EXPECT_EQ(reopened().getIntegerForKey("coin"), 9) << "opening a trophy writes";

    MivoData::getInstance()->setCoinNum(11);
    TrophyManager::getInstance()->setNewOpenTrophy(0);
    TrophyManager::getInstance()->onOpenTrophy(1);
    EXPECT_EQ(TrophyManager::getInstance()->getNewOpenTrophy(), 0);
    EXPECT_EQ(maps->getNewOpenMap(), 0);
    // Memory now holds 11 and the file still 9, so the second opening of trophy 1 did not write.
    EXPECT_EQ(reopened().getIntegerForKey("coin"), 9) << "opening what is open writes nothing";

    // An unknown number gives back a closed map carrying the number asked for.
    EXPECT_FALSE(maps->getMap(42).open);
    EXPECT_EQ(maps->getMap(42).id, 42);
}

}  // namespace
}  // namespace tessaluna::testing
