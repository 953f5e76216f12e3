// Pictures decoded ahead on worker threads: the decoded pixels are exactly what loading the file
// gives, files not asked for or broken fall back to the ordinary load, dropped pictures are
// freed (all, or all but some kept for their take); the texture cache takes decoded pictures
// and notes what was asked of it; a scene file lists the pictures its tree shows.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/media/picture_prefetch.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "engine/scene/scene_reader.h"
#include "tests/engine-scene/scene_fixture.h"

namespace eng {
namespace {

// Tests two levels: PicturePrefetch on its own, asked with the full paths that writePattern
// returns, and the engine's TextureCache, which also takes names relative to the asset root.
class PicturePrefetchTest : public testing::AssetTest {
protected:
    /// A picture whose every pixel differs from its neighbours, saved under the asset root.
    std::string writePattern(const std::string& name, int width, int height) const {
        Image image = Image::blank(width, height);
        // The byte value wraps at 256 and the i / 5 term shifts the steps of 7: bytes 0 to 5 are
        // 0, 7, 14, 21, 28, 36. Shifted or swapped rows would therefore show up in a pixel
        // comparison, which a picture of one colour would let pass.
        for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = uint8_t(i * 7 + i / 5);
        std::string path = (root_ / name).string();
        std::filesystem::create_directories((root_ / name).parent_path());
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(savePng(image, path));
        return path;
    }
};

TEST_F(PicturePrefetchTest, DecodedAheadIsExactlyWhatLoadingGivesAndUnknownOrBrokenFilesFallBack) {
    std::vector<std::string> paths;
    paths.reserve(9);
    // The widths run from 40 to 47, so a picture handed out under another file's path fails the
    // width check too.
    for (int i = 0; i < 8; ++i) paths.push_back(writePattern("p" + std::to_string(i) + ".png", 40 + i, 30));
    writeFile("broken.png", "\x89PNG\r\n\x1a\n not really");
    paths.push_back((root_ / "broken.png").string());

    PicturePrefetch prefetch(3);
    prefetch.request(paths);
    prefetch.request(paths);  // asking twice queues nothing more
    // Counts requests not yet taken, whether decoded or not; otherwise the number would depend on
    // how far the three workers have got.
    EXPECT_EQ(prefetch.pending(), paths.size());
    // Stops one short of the end, since the last path is the broken file.
    for (size_t i = 0; i + 1 < paths.size(); ++i) {
        // Comes right after the request, so the worker may not be done; take still has to give the
        // picture and not an empty result.
        std::optional<Image> early = prefetch.take(paths[i]);
        ASSERT_TRUE(early) << paths[i];
        const Image loaded = loadImage(paths[i]);
        EXPECT_EQ(early->width, loaded.width);
        EXPECT_EQ(early->pixels, loaded.pixels) << paths[i];
        EXPECT_FALSE(prefetch.take(paths[i])) << "a picture is taken once";
    }
    EXPECT_FALSE(prefetch.take(paths.back())) << "a broken file is left to the ordinary load, which reports it";
    EXPECT_FALSE(prefetch.take((root_ / "never-asked.png").string()));
    // The failed take of the broken file used up its entry as well, and the path never asked for
    // added none.
    EXPECT_EQ(prefetch.pending(), 0u);
}

TEST_F(PicturePrefetchTest, DroppedPicturesAreFreedAndAskingAgainDecodesThemAgain) {
    std::vector<std::string> paths;
    paths.reserve(12);
    // Twelve larger pictures for two workers make it likely that some are still queued or being
    // decoded when they are dropped.
    for (int i = 0; i < 12; ++i) paths.push_back(writePattern("d" + std::to_string(i) + ".png", 200, 200));
    {
        // The inner scope ends the prefetch, and with it the work on these files, before TearDown
        // deletes the folder.
        PicturePrefetch prefetch(2);
        prefetch.request(paths);
        prefetch.dropAll();
        for (const std::string& path : paths) EXPECT_FALSE(prefetch.take(path)) << "dropped";
        // A drop must not leave a mark on the path: the same file can be requested again and is
        // decoded afresh.
        prefetch.request({paths[0]});
        std::optional<Image> again = prefetch.take(paths[0]);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->pixels, loadImage(paths[0]).pixels);
        prefetch.request(paths);  // left in work: the destructor must not hang or leak
    }
}

TEST_F(PicturePrefetchTest, DroppingAllButSomeKeepsThoseForTheirTake) {
    std::vector<std::string> paths;
    paths.reserve(8);
    for (int i = 0; i < 8; ++i) paths.push_back(writePattern("k" + std::to_string(i) + ".png", 120, 120));
    {
        PicturePrefetch prefetch(2);
        prefetch.request(paths);
        // Keeps one path near the front of the queue and one near the end, so both early and late
        // work has to survive the drop.
        prefetch.dropAllBut({paths[1], paths[6]});
        EXPECT_EQ(prefetch.pending(), 2u);
        for (size_t i = 0; i < paths.size(); ++i) {
            std::optional<Image> early = prefetch.take(paths[i]);
            // Exactly the two kept paths give a picture; the six others are empty, as if never
            // requested.
            EXPECT_EQ(bool(early), i == 1 || i == 6) << paths[i];
            if (early) {
                EXPECT_EQ(early->pixels, loadImage(paths[i]).pixels) << paths[i];
            }
        }
    }
    // The texture cache keeps by the paths its callers use.
    writePattern("sub/kept.png", 9, 9);
    TextureCache& cache = Engine::current()->textures();
    // One full path and one relative name. The drop below names the kept picture in the same
    // relative form it was requested in, and the cache has to match the two.
    cache.prefetch({paths[0], "sub/kept.png"});
    cache.dropPrefetched({"sub/kept.png"});
    EXPECT_EQ(cache.prefetchedCount(), 1u);
    ASSERT_NE(cache.addImage("sub/kept.png"), nullptr);
    // Building the texture took the decoded picture out of the prefetch.
    EXPECT_EQ(cache.prefetchedCount(), 0u);
}

TEST_F(PicturePrefetchTest, TheTextureCacheBuildsTexturesFromDecodedPicturesAndNotesWhatWasAsked) {
    writePattern("a.png", 33, 17);
    writePattern("sub/b.png", 5, 9);
    TextureCache& cache = Engine::current()->textures();
    Texture2D* shown = cache.addImage("a.png");
    ASSERT_NE(shown, nullptr);
    const Image reference = shown->getImage();
    // Without this the next addImage would return the texture already loaded, and the decoded
    // picture would never be used.
    cache.removeTextureForKey("a.png");

    cache.prefetch({"a.png", "sub/b.png", "missing.png", ""});
    EXPECT_EQ(cache.prefetchedCount(), 2u) << "missing files are not queued";
    cache.startNoting();
    Texture2D* early = cache.addImage("a.png");
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early->getImage().pixels, reference.pixels);
    EXPECT_EQ(cache.addImage("a.png"), early);
    cache.addImage("missing.png");
    // A name is noted once though a.png was asked for twice, in order of first request, and also
    // when the load fails, as for missing.png.
    EXPECT_EQ(cache.stopNoting(), (std::vector<std::string>{"a.png", "missing.png"}));
    // Only sub/b.png is left, since a.png was taken by addImage.
    EXPECT_EQ(cache.prefetchedCount(), 1u);
    cache.prefetch({"a.png"});
    EXPECT_EQ(cache.prefetchedCount(), 1u) << "a loaded picture is not decoded again";
    cache.dropPrefetched();
    EXPECT_EQ(cache.prefetchedCount(), 0u);
    ASSERT_NE(cache.addImage("sub/b.png"), nullptr) << "a dropped picture still loads the ordinary way";
}

TEST_F(PicturePrefetchTest, ASceneFileListsThePicturesItsTreeShowsEachOnce) {
    writeFile("s.csb", R"({"format": "tessaluna-scene", "version": 1, "duration": 10, "root": {"children": [
        {"type": "sprite", "picture": "bg.png"},
        {"type": "node", "children": [
            {"type": "sprite", "picture": "face.png", "timeline": {"picture": [{"frame": 5, "value": "later.png"}]}},
            {"type": "loadingbar", "picture": "bar.png"},
            {"type": "sprite", "picture": "bg.png"}]},
        {"type": "label", "font": "f.fnt", "text": "x"}]}})");
    // The order is that of the file, going into children as they come. The second bg.png is
    // skipped, and neither the timeline's later.png nor the label's font is listed. None of these
    // pictures exists on disk, so listing does not depend on them.
    EXPECT_EQ(Engine::current()->sceneReader().listPictures("s.csb"),
              (std::vector<std::string>{"bg.png", "face.png", "bar.png"}));
    testing::LogCapture log;
    // A scene that cannot be found gives an empty list and one error line.
    EXPECT_TRUE(Engine::current()->sceneReader().listPictures("nowhere.csb").empty());
    EXPECT_EQ(log.errorLines().size(), 1u);
}

}  // namespace
}  // namespace eng
