// Pictures of the next scene decoded under its loading cover: those of the scene files named for
// the view from the first visit on, and everything the view asked for once it has been built;
// the build takes them (same pixels as loading them) and what it did not take is freed.
#include <gtest/gtest.h>

#include "app/loading_view.h"
#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "engine/core/engine.h"
#include "engine/media/sprite.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"
#include "tests/spine/spine_helpers.h"

namespace tessaluna::testing {
namespace {

/// A view built from a scene file and one picture of its own code.
class PicturedView : public MivoBaseView {
public:
    static PicturedView* create() { return eng::make<PicturedView>(); }
    void onRun() override {
        addChild(MivoReaderManager::getNodeFromStudio("room.csb", ALIGN_CENTER, SCALE_BIG));
        if (eng::Sprite* own = eng::Sprite::create("own.png")) addChild(own, 0, "own");
    }
};

/// A view that shows one picture and lets go of another as soon as it is built, as a saved face
/// replaces the studio's face.
class ReplacingView : public MivoBaseView {
public:
    static ReplacingView* create() { return eng::make<ReplacingView>(); }
    void onRun() override {
        if (eng::Sprite* kept = eng::Sprite::create("own.png")) addChild(kept);
        if (eng::Sprite* replaced = eng::Sprite::create("wall.png")) {
            addChild(replaced);
            removeChild(replaced);
        }
    }
};

class ScenePrefetchTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        writePicture("wall.png", 300, 200);
        writePicture("own.png", 40, 30);
        writePicture("unused.png", 50, 50);
        writeAsset("room.csb", R"({"format": "tessaluna-scene", "version": 1, "root": {"children": [
            {"type": "sprite", "name": "wall", "picture": "wall.png"}]}})");
        usePlaceholderViews();
        MivoViewFactory& views = MivoScreenManager::getInstance()->getViewFactory();
        views.setBuilder("MaskView", []() -> MivoBaseView* { return PicturedView::create(); });
        views.setPrefetchFiles("MaskView", {"room.csb", "unused.png"});
        launch();
        advance(3.0);
        switchTo(SCENE_MAP);
    }
    static eng::TextureCache& textures() { return eng::Engine::current()->textures(); }

    // Switches to the spa, stopping between the cover's purge (0.6 s) and the build (1.1 s);
    // returns how many pictures were decoding ahead then.
    size_t switchAndCountAhead() {
        MivoScreenManager::getInstance()->changeScene(SCENE_MASK, true);
        advance(0.8);
        const size_t ahead = textures().prefetchedCount();
        advance(1.0);
        return ahead;
    }
};

TEST_F(ScenePrefetchTest, NamedFilesFirstThenWhatTheLastBuildAskedForAndNothingKeptAfter) {
    EXPECT_EQ(switchAndCountAhead(), 2u) << "the wall of the named scene file and the named picture";
    EXPECT_EQ(textures().prefetchedCount(), 0u) << "the unused picture is freed after the build";
    ASSERT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_MASK);
    ASSERT_NE(textures().getTextureForKey("own.png"), nullptr);
    const std::vector<uint8_t> own = textures().getTextureForKey("own.png")->getImage().pixels;

    switchTo(SCENE_MAP);
    EXPECT_EQ(switchAndCountAhead(), 3u) << "the view's own picture joins, learnt from its last build";
    EXPECT_EQ(textures().prefetchedCount(), 0u);
    eng::Texture2D* again = textures().getTextureForKey("own.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getImage().pixels, own) << "decoded ahead or not, the same pixels";
    EXPECT_EQ(textures().getTextureForKey("unused.png"), nullptr) << "never made into a texture";
}

TEST_F(ScenePrefetchTest, APictureTheBuildLetsGoIsNotCachedOnceTheCoverHasGone) {
    game().screens().getViewFactory().setBuilder("DressView", []() -> MivoBaseView* { return ReplacingView::create(); });
    switchTo(SCENE_DRESS);
    ASSERT_EQ(game().screens().getCurrentScene(), SCENE_DRESS);
    EXPECT_NE(textures().getTextureForKey("own.png"), nullptr);
    EXPECT_EQ(textures().getTextureForKey("wall.png"), nullptr) << "let go by the build";
    EXPECT_NE(textures().getTextureForKey(LoadingView::kPicture), nullptr) << "the cover stays for the next switch";
}

}  // namespace
}  // namespace tessaluna::testing
