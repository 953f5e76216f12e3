/*
 * Checks that a KeyValueStore keeps its settings on disk through reopening, damaged files, kills
 * in the middle of a save and a full disk. The tests share a fixture that gives each of them a
 * fresh directory, with path_ as the settings file, and the store puts its backup, temporary and
 * set-aside files beside it. A typical test saves through one store, changes what is on disk and
 * opens a second store on the same path, because only a fresh open shows what was really saved.
 * Error output is captured around an operation and its error lines are counted, so how often the
 * store complains is tested as strictly as the values it returns.
 */
#include "engine/platform/store.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "tests/support/file_size_limit.h"

namespace eng {
namespace {
namespace fs = std::filesystem;

// Binary mode keeps every byte, so line ends compare exactly. A file that is missing reads as an
// empty string rather than as a failure.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Searching backwards from position 0 can match only at the start of a line, so "[error]" inside a
// message is not counted. A log of "[error] a" and "[warning] b" on two lines gives 1.
int countErrorLines(const std::string& log) {
    std::istringstream lines(log);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.rfind("[error]", 0) == 0;
    return count;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters inside the buffer it is given, so the pattern has
        // to be a string of its own, and it holds the real directory name afterwards.
        std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/settings.txt";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs body with stderr captured and returns the number of error lines it logged.
    int errorLinesDuring(const std::function<void()>& body) {
        ::testing::internal::CaptureStderr();
        body();
        std::string log = ::testing::internal::GetCapturedStderr();
        // Kept for the caller, which searches the text or prints it when an expectation fails. The
        // next call replaces it, so it has to be examined before then.
        lastLog_ = log;
        return countErrorLines(log);
    }

    // Two generations on disk: the file holds {coin 20, map2_open true}, the backup {coin 20}.
    void writeTwoGenerations() {
        KeyValueStore store;
        store.open(path_);
        // Outside a batch a changed value is saved at once. The first call creates the file with
        // no backup, and the second turns that file into the backup, so map2_open tells the two
        // generations apart: only the main file has it.
        store.setIntegerForKey("coin", 20);
        store.setBoolForKey("map2_open", true);
    }

    // Runs saves in a child process, which reports each finished save's number through its
    // ack; once a number of at least atLeast is reported and pause has passed, kills it with
    // SIGKILL. The last number it reported (-1 for none).
    using Ack = std::function<bool(int)>;
    // The pipe carries one int for each finished save. Anything reported before the kill must be
    // found on disk later, while the save after it may or may not have arrived. The callers
    // compare the reopened store with the returned number on that basis.
    static int killWhileSaving(const std::function<void(const Ack&)>& saves, int atLeast, useconds_t pause) {
        int acks[2];
        if (pipe(acks) != 0) return -1;
        pid_t child = fork();
        if (child == 0) {
            close(acks[0]);
            saves([&](int n) { return write(acks[1], &n, sizeof n) == sizeof n; });
            // Leaves without the exit handlers and stream buffers copied from the test process,
            // which would otherwise run or be flushed a second time.
            _exit(0);
        }
        // The parent must give up its own write end, or the reads below would never see end of
        // file once the child is gone.
        close(acks[1]);
        int acknowledged = -1;
        // Ends early if the child exits before reaching atLeast, since read then returns 0; the
        // caller sees the smaller number.
        for (int n; acknowledged < atLeast && read(acks[0], &n, sizeof n) == sizeof n;) acknowledged = n;
        usleep(pause);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // Bytes already in the pipe outlive the child. Without reading them the result could be
        // too low: with 40 seen before the pause and 41 to 45 still queued, it has to be 45.
        for (int n; read(acks[0], &n, sizeof n) == sizeof n;) acknowledged = n;  // sent before the kill
        close(acks[0]);
        return acknowledged;
    }

    std::string dir_;
    std::string path_;
    std::string lastLog_;
};

TEST_F(StoreTest, ValuesSurviveReopen) {
    {
        KeyValueStore store;
        store.open(path_);
        store.setIntegerForKey("coin", 120);
        store.setIntegerForKey("trophy5_x", -40);
        store.setIntegerForKey("max", INT_MAX);
        // The two int limits make sure that the text form loses neither the sign nor the last
        // digit, INT_MIN being the value whose magnitude does not fit in an int.
        store.setIntegerForKey("min", INT_MIN);
        store.setBoolForKey("map3_open", true);
        store.setBoolForKey("map4_open", false);
    }
    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 0) << lastLog_;
    EXPECT_EQ(store.getIntegerForKey("coin"), 120);
    EXPECT_EQ(store.getIntegerForKey("trophy5_x"), -40);
    EXPECT_EQ(store.getIntegerForKey("max"), INT_MAX);
    EXPECT_EQ(store.getIntegerForKey("min"), INT_MIN);
    EXPECT_TRUE(store.getBoolForKey("map3_open"));
    // The default is the opposite of the stored value, so a lost key would read as true and fail
    // here.
    EXPECT_FALSE(store.getBoolForKey("map4_open", true));
    EXPECT_TRUE(store.hasKey("map4_open"));
    EXPECT_EQ(store.values().size(), 6u);
    EXPECT_EQ(readFile(path_).rfind("tessaluna-store 1\n", 0), 0u);
}

// The example of docs/store-format.md, byte for byte: reading it and writing it back agree.
TEST_F(StoreTest, ReadsAndWritesTheDocumentedFormat) {
    // The value lines stand in key order, and the 3 in the end line matches their number. A change
    // to the layout, the order or the end line breaks this test and the documented example with
    // it.
    const std::string documented =
        "tessaluna-store 1\n"
        "i coin 120\n"
        "b map2_open true\n"
        "i trophy5_x -40\n"
        "end 3 3ceb140d\n";
    writeFile(path_, documented);
    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 0) << lastLog_;
    EXPECT_EQ(store.getIntegerForKey("coin"), 120);
    EXPECT_TRUE(store.getBoolForKey("map2_open"));
    EXPECT_EQ(store.getIntegerForKey("trophy5_x"), -40);

    // Setting 120 directly would change nothing and so write nothing. Going to 0 and back forces
    // two saves, and the second must reproduce the original bytes.
    store.setIntegerForKey("coin", 0);
    store.setIntegerForKey("coin", 120);
    EXPECT_EQ(readFile(path_), documented);
}

TEST_F(StoreTest, AbsentKeysAndOtherTypesReadAsTheDefault) {
    KeyValueStore store;
    store.open(path_);
    EXPECT_EQ(store.getIntegerForKey("coin"), 0);
    EXPECT_EQ(store.getIntegerForKey("coin", 7), 7);
    EXPECT_FALSE(store.getBoolForKey("map2_open"));
    EXPECT_TRUE(store.getBoolForKey("map2_open", true));

    store.setBoolForKey("flag", true);
    store.setIntegerForKey("count", 1);
    // A stored value is not converted to the type asked for: flag holds true, yet it reads as the
    // default 7 and not as 1. Below, count is read with both defaults, so a conversion of 1 to
    // true could not go unnoticed.
    EXPECT_EQ(store.getIntegerForKey("flag", 7), 7);
    EXPECT_FALSE(store.getBoolForKey("count", false));
    EXPECT_TRUE(store.getBoolForKey("count", true));

    // Setting the other type replaces the value, and that is a change that is written.
    store.setIntegerForKey("flag", 1);
    KeyValueStore reopened;
    reopened.open(path_);
    EXPECT_EQ(reopened.getIntegerForKey("flag", 7), 1);
    EXPECT_TRUE(reopened.getBoolForKey("flag", true));
}

TEST_F(StoreTest, SettingTheSameValueWritesNothing) {
    KeyValueStore store;
    store.open(path_);
    store.setIntegerForKey("coin", 5);
    store.setBoolForKey("map2_open", true);
    // Moves both files far into the past, so that a write shows even if it falls in the same
    // second as the save before it.
    const timespec old[2] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path_.c_str(), old, 0), 0);
    ASSERT_EQ(utimensat(AT_FDCWD, store.getBackupPath().c_str(), old, 0), 0);
    auto mtime = [](const std::string& p) { struct stat s {}; stat(p.c_str(), &s); return s.st_mtim.tv_sec; };
    // The backup is the replaced file itself (linked, not copied): a new backup is a new inode.
    auto inode = [](const std::string& p) { struct stat s {}; stat(p.c_str(), &s); return s.st_ino; };
    const auto backupBefore = inode(store.getBackupPath());

    store.setIntegerForKey("coin", 5);
    store.setBoolForKey("map2_open", true);
    EXPECT_EQ(mtime(path_), 1000);
    EXPECT_EQ(mtime(store.getBackupPath()), 1000);
    EXPECT_EQ(inode(store.getBackupPath()), backupBefore);

    store.setIntegerForKey("coin", 6);
    EXPECT_NE(mtime(path_), 1000);
    // The modification time could not show this: the new backup is the former main file, which
    // still carries the time 1000 set above. Only the inode tells that the backup has changed.
    EXPECT_NE(inode(store.getBackupPath()), backupBefore);
}

TEST_F(StoreTest, BackupHoldsThePreviousFile) {
    KeyValueStore store;
    store.open(path_);
    store.setIntegerForKey("coin", 1);
    EXPECT_FALSE(fs::exists(store.getBackupPath()));  // nothing good existed before
    // These bytes are the state with coin 1. The second save must leave exactly them in the
    // backup, not a fresh rendering of the new values.
    std::string first = readFile(path_);
    store.setIntegerForKey("coin", 2);
    EXPECT_EQ(readFile(store.getBackupPath()), first);
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

// Each case damages the good file; the store must notice, keep the bad file aside and
// fall back to the backup.
struct Damage {
    const char* name;
    // Takes the bytes of the good file and returns the damaged ones that are written in their
    // place.
    std::function<std::string(const std::string&)> apply;
};

TEST_F(StoreTest, DamagedFileFallsBackToBackupAndIsKeptAside) {
    // The cases range from plain truncation to damage that leaves valid lines. "value changed"
    // turns coin 20 into coin 90, which still parses, so the store has to hold the contents
    // against the end line. "line removed" cuts the 17 bytes of "b map2_open true" and its line
    // end, and "other version" swaps the 17 bytes of the header.
    const Damage cases[] = {
        {"cut in half", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"end line missing", [](const std::string& s) { return s.substr(0, s.rfind("end ")); }},
        {"last byte missing", [](const std::string& s) { return s.substr(0, s.size() - 1); }},
        {"value changed", [](const std::string& s) { std::string d = s; d[d.find("20")] = '9'; return d; }},
        {"line removed", [](const std::string& s) { std::string d = s; d.erase(d.find("b map2_open"), 17); return d; }},
        {"trailing junk", [](const std::string& s) { return s + "i extra 1\n"; }},
        {"other version", [](const std::string& s) { return "tessaluna-store 2" + s.substr(17); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"zero bytes", [](const std::string& s) { return std::string(s.size(), '\0'); }},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        // Every case needs an empty directory. A .corrupt file left by the case before would push
        // this one to a numbered name, and the check of .corrupt would read the wrong bytes.
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        writeTwoGenerations();
        std::string bad = damage.apply(readFile(path_));
        writeFile(path_, bad);

        KeyValueStore store;
        EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 1) << lastLog_;
        EXPECT_NE(lastLog_.find(".bak"), std::string::npos) << lastLog_;
        // Coin is 20 in both generations, so it is the absence of map2_open that proves the values
        // came from the backup.
        EXPECT_EQ(store.getIntegerForKey("coin"), 20);
        EXPECT_FALSE(store.hasKey("map2_open"));
        EXPECT_EQ(readFile(path_ + ".corrupt"), bad);

        // The backup was put back in place: the next launch is clean, and the store works.
        KeyValueStore next;
        EXPECT_EQ(errorLinesDuring([&] { next.open(path_); }), 0) << lastLog_;
        EXPECT_EQ(next.getIntegerForKey("coin"), 20);
        next.setIntegerForKey("coin", 11);
        KeyValueStore last;
        last.open(path_);
        EXPECT_EQ(last.getIntegerForKey("coin"), 11);
        EXPECT_EQ(readFile(path_ + ".corrupt"), bad);
    }
}

TEST_F(StoreTest, GarbageWithoutBackupStartsEmptyAndNeverOverwritesEarlierBadFiles) {
    writeFile(path_, "<xml>not ours</xml>\n");
    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 1) << lastLog_;
    EXPECT_NE(lastLog_.find("default"), std::string::npos) << lastLog_;
    EXPECT_TRUE(store.values().empty());
    EXPECT_EQ(readFile(path_ + ".corrupt"), "<xml>not ours</xml>\n");

    store.setIntegerForKey("coin", 3);
    KeyValueStore reopened;
    reopened.open(path_);
    EXPECT_EQ(reopened.getIntegerForKey("coin"), 3);

    // Now the file and its backup are both bad. The store still logs a single error line, starts
    // empty and sets each of the two aside under a name of its own. As .corrupt is taken, the main
    // file goes to .corrupt.2, while the backup's name is still free and needs no number.
    writeFile(path_, "second bad file");
    writeFile(reopened.getBackupPath(), "bad backup");
    KeyValueStore again;
    EXPECT_EQ(errorLinesDuring([&] { again.open(path_); }), 1) << lastLog_;
    EXPECT_TRUE(again.values().empty());
    EXPECT_EQ(readFile(path_ + ".corrupt"), "<xml>not ours</xml>\n");
    EXPECT_EQ(readFile(path_ + ".corrupt.2"), "second bad file");
    EXPECT_EQ(readFile(path_ + ".bak.corrupt"), "bad backup");
}

TEST_F(StoreTest, UnreadableFileIsTreatedAsDamaged) {
    writeTwoGenerations();
    fs::remove(path_);
    // A directory cannot be read as a file, but it can be renamed, so it is set aside whole and
    // the backup takes its place as a regular file.
    fs::create_directory(path_);  // a directory where the file should be
    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 1) << lastLog_;
    EXPECT_FALSE(store.hasKey("map2_open"));  // the backup's values
    EXPECT_TRUE(fs::is_directory(path_ + ".corrupt"));
    EXPECT_TRUE(fs::is_regular_file(path_));
}

TEST_F(StoreTest, MissingFileWithBackupUsesTheBackup) {
    writeTwoGenerations();
    fs::remove(path_);
    KeyValueStore store;
    // A lost file counts as an error only because a backup shows that there once was one. A first
    // start, with neither of them on disk, logs nothing.
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 1) << lastLog_;
    EXPECT_FALSE(store.hasKey("map2_open"));  // the backup's values
    EXPECT_TRUE(fs::exists(path_));
}

TEST_F(StoreTest, StaleTemporaryFileFromACrashLosesNothing) {
    writeTwoGenerations();
    // The leftover has coin 99 but no end line. Reading 20 below shows that open did not take its
    // values from it.
    writeFile(path_ + ".tmp", "tessaluna-store 1\ni coin 99\n");  // a write cut short
    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 0) << lastLog_;
    EXPECT_EQ(store.getIntegerForKey("coin"), 20);
    EXPECT_TRUE(store.getBoolForKey("map2_open"));
    store.setIntegerForKey("coin", 21);
    KeyValueStore reopened;
    reopened.open(path_);
    EXPECT_EQ(reopened.getIntegerForKey("coin"), 21);
    EXPECT_FALSE(fs::exists(path_ + ".tmp"));
}

TEST_F(StoreTest, KilledWhileWritingLosesNothingSetBefore) {
    const int acknowledged = killWhileSaving(
        [&](const Ack& ack) {
            KeyValueStore store;
            store.open(path_);
            // The upper bound is far above the 40 saves waited for, so the kill lands while the
            // child is still saving. A failed acknowledgement ends the loop.
            for (int i = 0; i < 100000; ++i) {
                store.setIntegerForKey("k" + std::to_string(i), i);
                if (!ack(i)) break;
            }
        },
        40, 0);
    ASSERT_GE(acknowledged, 40);

    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 0) << lastLog_;
    // Checks every key up to the last reported one. A later key may exist too, if its save
    // finished but its number was never sent, and that is not an error.
    for (int i = 0; i <= acknowledged; ++i) EXPECT_EQ(store.getIntegerForKey("k" + std::to_string(i), -1), i);
}

TEST_F(StoreTest, BadKeysAreRefusedAndTheFileStaysGood) {
    KeyValueStore store;
    store.open(path_);
    store.setIntegerForKey("coin", 1);
    std::string before = readFile(path_);
    // A space or line end inside a key would break up the lines of the file, and an empty key
    // would leave a gap in one. Control characters, 0x7f and bytes outside ASCII are refused as
    // well.
    for (const char* key : {"", "two words", "tab\tkey", "line\nbreak", "caf\xc3\xa9", "bell\x07", "del\x7f"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(key)));
        EXPECT_EQ(errorLinesDuring([&] { store.setIntegerForKey(key, 5); }), 1) << lastLog_;
        EXPECT_EQ(errorLinesDuring([&] { store.setBoolForKey(key, true); }), 1) << lastLog_;
        EXPECT_FALSE(store.hasKey(key));
        // The first line end must also be the last character. Printed raw, "line\nbreak" would
        // split the message in two.
        EXPECT_EQ(lastLog_.find('\n'), lastLog_.size() - 1) << "the log line must stay one line";
    }
    EXPECT_EQ(readFile(path_), before);
}

TEST_F(StoreTest, FailedWriteKeepsTheValueInMemory) {
    std::string missingDir = dir_ + "/not-yet";
    KeyValueStore store;
    store.open(missingDir + "/settings.txt");
    EXPECT_EQ(errorLinesDuring([&] { store.setIntegerForKey("coin", 9); }), 1) << lastLog_;
    EXPECT_EQ(store.getIntegerForKey("coin"), 9);
    // An explicit flush tries the write again and reports its own failure, although the failed set
    // before it was already logged.
    EXPECT_EQ(errorLinesDuring([&] { EXPECT_FALSE(store.flush()); }), 1) << lastLog_;

    fs::create_directory(missingDir);
    // The value was never saved, so flush still has something to write once the directory exists,
    // without another set.
    EXPECT_TRUE(store.flush());
    KeyValueStore reopened;
    reopened.open(missingDir + "/settings.txt");
    EXPECT_EQ(reopened.getIntegerForKey("coin"), 9);
}

TEST_F(StoreTest, InMemoryStoreWritesNothing) {
    KeyValueStore store;
    store.open(path_);
    // Cuts the store off from the path opened just before. The two saves that follow would
    // otherwise leave a file and a backup, and the directory must stay empty.
    store.openInMemory();
    store.setIntegerForKey("coin", 4);
    store.setIntegerForKey("coin", 5);
    EXPECT_EQ(store.getIntegerForKey("coin"), 5);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// Adds nothing to the fixture; it only gives the tests below a suite name of their own.
class StoreFaultTest : public StoreTest {};

TEST_F(StoreFaultTest, ABatchWritesTheFileOnceAndKeepsThePreviousFileAsBackup) {
    writeTwoGenerations();
    const std::string before = readFile(path_);
    KeyValueStore store;
    store.open(path_);
    auto inode = [](const std::string& p) { struct stat s {}; stat(p.c_str(), &s); return s.st_ino; };
    const auto fileBefore = inode(path_);
    {
        // The save happens when the batch goes out of scope, which is why the file is examined
        // both inside and after this block.
        KeyValueStore::Batch batch(store);
        for (int i = 0; i < 40; ++i) store.setIntegerForKey("k" + std::to_string(i), i);
        EXPECT_EQ(store.getIntegerForKey("k39"), 39);  // reads see the batch at once
        EXPECT_EQ(readFile(path_), before);            // the file does not, yet
        EXPECT_EQ(inode(path_), fileBefore);
    }
    // Had each of the 40 sets saved on its own, the backup would hold the state just before the
    // last one, with k0 to k38 in it, and not the file from before the batch.
    EXPECT_EQ(readFile(store.getBackupPath()), before);
    KeyValueStore reopened;
    reopened.open(path_);
    // The 40 new keys plus coin and map2_open.
    EXPECT_EQ(reopened.values().size(), 42u);
    const auto fileAfter = inode(path_);
    { KeyValueStore::Batch unchanged(store); store.setIntegerForKey("k1", 1); }
    EXPECT_EQ(inode(path_), fileAfter);  // nothing changed: nothing written
}

TEST_F(StoreFaultTest, KilledWhileSavingBatchesLeavesThePreviousOrTheNewWholeState) {
    constexpr int kKeys = 41, kKills = 200;
    // A fixed seed repeats the same sequence of pauses in each run, though the exact point of a
    // kill still depends on scheduling.
    unsigned seed = 12345;
    for (int round = 0; round < kKills; ++round) {
        const auto saveGenerations = [&](const Ack& ack) {
            KeyValueStore store;
            store.open(path_);
            // Goes on from the generation the last round left on disk; an absent k0 reads as 0, so
            // the very first one is 1. The loop has no end of its own and runs until the kill or a
            // failed acknowledgement.
            for (int generation = store.getIntegerForKey("k0") + 1;; ++generation) {
                {
                    KeyValueStore::Batch batch(store);
                    for (int k = 0; k < kKeys; ++k) store.setIntegerForKey("k" + std::to_string(k), generation);
                }
                if (!ack(generation)) break;
            }
        };
        // After the first save, somewhere in a later one.
        const int acknowledged = killWhileSaving(saveGenerations, 0, rand_r(&seed) % 3000);

        KeyValueStore store;
        ASSERT_EQ(errorLinesDuring([&] { store.open(path_); }), 0) << "round " << round << ": " << lastLog_;
        const int generation = store.getIntegerForKey("k0", -1);
        // The kill can fall between a finished save and its report. After 7 was acknowledged, 7
        // and 8 are both right; 6 would mean a reported save was lost.
        ASSERT_TRUE(generation == acknowledged || generation == acknowledged + 1)
            << "round " << round << ": generation " << generation << " after " << acknowledged << " acknowledged";
        // All 41 keys were set to one number in one batch, so a key that differs from k0 would
        // show a half-saved state.
        for (int k = 1; k < kKeys; ++k)
            ASSERT_EQ(store.getIntegerForKey("k" + std::to_string(k), -1), generation) << "round " << round << ", key " << k;
    }
}

TEST_F(StoreFaultTest, AFifoOrDirectoryInPlaceOfTheFileIsSetAsideWithoutWaiting) {
    writeTwoGenerations();
    fs::remove(path_);
    // Opening a FIFO for reading normally waits for a writer, and there is none here. A store that
    // opened it that way would hang this test instead of failing it.
    ASSERT_EQ(mkfifo(path_.c_str(), 0644), 0);
    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 1) << lastLog_;
    EXPECT_NE(lastLog_.find("not a regular file"), std::string::npos) << lastLog_;
    EXPECT_EQ(store.getIntegerForKey("coin"), 20);  // the backup's values
    EXPECT_TRUE(fs::is_fifo(path_ + ".corrupt"));
    EXPECT_TRUE(fs::is_regular_file(path_));
}

// Something planted where earlier versions wrote their temporary file: a link to a file the
// save must not overwrite, a FIFO (held open for reading, so a write into it would not block but
// land in the pipe) and a folder. Saves never open a name they did not just create.
enum class Planted { Symlink, Fifo, Directory };
// Lets GoogleTest print the parameter as its number instead of as raw bytes.
void PrintTo(Planted p, std::ostream* out) { *out << int(p); }

class StorePlantedTest : public StoreTest, public ::testing::WithParamInterface<Planted> {
protected:
    void plant(const std::string& at) {
        switch (GetParam()) {
            case Planted::Symlink: ASSERT_EQ(symlink(victim().c_str(), at.c_str()), 0); break;
            case Planted::Fifo:
                ASSERT_EQ(mkfifo(at.c_str(), 0644), 0);
                // Without O_NONBLOCK this open would itself wait for a writer. The descriptor
                // stays open until TearDown, so a reader is present during the saves.
                readers_.push_back(::open(at.c_str(), O_RDONLY | O_NONBLOCK));
                break;
            case Planted::Directory: ASSERT_TRUE(fs::create_directory(at)); break;
        }
    }
    void TearDown() override {
        for (int fd : readers_) ::close(fd);
        StoreTest::TearDown();
    }
    // The file a planted link points to. It has to exist with known contents before the store
    // runs, so that a write through the link would show.
    std::string victim() const { return dir_ + "/victim.txt"; }
    std::vector<int> readers_;
};

TEST_P(StorePlantedTest, ASaveNeverWritesThroughWhatIsPlantedBesideTheFile) {
    writeFile(victim(), "precious");
    plant(path_ + ".tmp");
    plant(path_ + ".bak.tmp");
    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] {
                  store.open(path_);
                  store.setIntegerForKey("coin", 5);
                  store.setIntegerForKey("coin", 6);  // a second save, with a backup to keep
              }),
              0)
        << lastLog_;
    EXPECT_EQ(readFile(victim()), "precious");
    // symlink_status looks at the name itself. Following links would take a link to a regular file
    // for the file the save should have put there.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path_)));
    Result<std::map<std::string, KeyValueStore::Value>> saved = KeyValueStore::readValues(path_);
    ASSERT_TRUE(saved) << saved.status().message();
    EXPECT_EQ(std::get<int>(saved->at("coin")), 6);
    // The trailing dot matters: the planted .tmp and .bak.tmp may remain, while a name such as
    // settings.txt.tmp.0123456789ab would be a leftover of the save.
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path() << " left behind";
}

TEST_P(StorePlantedTest, StaleTemporariesAreRemovedAtStartUpAndNothingTheyPointAt) {
    writeTwoGenerations();
    writeFile(victim(), "precious");
    plant(path_ + ".tmp.0123456789ab");  // as a save killed half-way leaves it
    writeFile(path_ + ".bak.tmp.ba9876543210", "cut short");
    // Has the same kind of ending but a different file name in front, so the clean-up must leave
    // it alone.
    writeFile(dir_ + "/other.tmp.0123456789ab", "not ours");
    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 0) << lastLog_;
    EXPECT_EQ(store.getIntegerForKey("coin"), 20);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path_ + ".tmp.0123456789ab")));
    EXPECT_FALSE(fs::exists(path_ + ".bak.tmp.ba9876543210"));
    EXPECT_TRUE(fs::exists(dir_ + "/other.tmp.0123456789ab"));
    EXPECT_EQ(readFile(victim()), "precious");
}

INSTANTIATE_TEST_SUITE_P(Store, StorePlantedTest,
                         ::testing::Values(Planted::Symlink, Planted::Fifo, Planted::Directory),
                         [](const ::testing::TestParamInfo<Planted>& row) {
                             // Names the cases after what is planted; by default they would be
                             // called 0, 1 and 2.
                             return std::string(row.param == Planted::Symlink ? "Symlink"
                                                : row.param == Planted::Fifo  ? "Fifo"
                                                                               : "Directory");
                         });

TEST_F(StoreFaultTest, WindowsLineEndsReadAsTheFileWasWritten) {
    writeTwoGenerations();
    std::string text = readFile(path_), crlf;
    // The end line is still the one written for the text without \r, so the store must not let the
    // added characters count against it.
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    writeFile(path_, crlf);
    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 0) << lastLog_;
    EXPECT_EQ(store.getIntegerForKey("coin"), 20);
    EXPECT_TRUE(store.getBoolForKey("map2_open"));
}

TEST_F(StoreFaultTest, WhenEveryNumberedCorruptNameIsTakenTheDamagedFileIsStillKept) {
    writeTwoGenerations();
    writeFile(path_ + ".corrupt", "old");
    // Together with the plain .corrupt this takes 100 names, the last being .corrupt.100.
    for (int n = 2; n <= 100; ++n) writeFile(path_ + ".corrupt." + std::to_string(n), "old");
    writeFile(path_, "freshly damaged");
    KeyValueStore store;
    EXPECT_EQ(errorLinesDuring([&] { store.open(path_); }), 1) << lastLog_;
    const size_t kept = lastLog_.find("it is kept as ");
    ASSERT_NE(kept, std::string::npos) << lastLog_;
    // The 14 is the length of "it is kept as ", and the path runs from there to the next
    // semicolon. The test depends on this wording, because the name chosen after the numbered ones
    // is known only from the log.
    const std::string keptPath = lastLog_.substr(kept + 14, lastLog_.find(';', kept) - kept - 14);
    EXPECT_EQ(readFile(keptPath), "freshly damaged");
    EXPECT_EQ(readFile(path_ + ".corrupt.100"), "old");
    EXPECT_EQ(store.getIntegerForKey("coin"), 20);
}

TEST_F(StoreFaultTest, AFullDiskSaysSoOnceAndKeepsTheLastGoodFile) {
    writeTwoGenerations();
    KeyValueStore store;
    store.open(path_);
    {
        KeyValueStore::Batch batch(store);  // a file larger than the log, which is a file too
        // The 100 lines alone come to 10 * 9 + 90 * 11 = 1080 bytes, so the file is sure to exceed
        // the limit of 1024 set below.
        for (int key = 0; key < 100; ++key) store.setIntegerForKey("key" + std::to_string(key), key);
    }
    const std::string good = readFile(path_);
    {
        tessaluna::testing::FileSizeLimit full(1024);  // every save fails part-way, as on a full disk
        EXPECT_EQ(errorLinesDuring([&] {
                      for (int save = 0; save < 10; ++save) {
                          KeyValueStore::Batch batch(store);
                          store.setIntegerForKey("coin", 100 + save);
                      }
                  }),
                  1)
            << lastLog_;
    }
    EXPECT_NE(lastLog_.find("File too large"), std::string::npos) << lastLog_;
    // Memory has the last of the ten values, 100 + 9, while the file still has the state from
    // before the first failure.
    EXPECT_EQ(store.getIntegerForKey("coin"), 109);
    EXPECT_EQ(readFile(path_), good);
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path() << " left behind";
    // The limit ended with its block, so this flush can write what the failed saves could not.
    EXPECT_TRUE(store.flush());
    KeyValueStore reopened;
    reopened.open(path_);
    EXPECT_EQ(reopened.getIntegerForKey("coin"), 109);
}

}  // namespace
}  // namespace eng
