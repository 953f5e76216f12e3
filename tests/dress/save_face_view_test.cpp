// The portrait composer on a small fixture figure: the outfit rules, pictures against skeletons,
// the icon flight, and the face captured when the makeup salon is left and worn by the figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/dragon_bones_view.h"
#include "app/mivo_main_layer.h"
#include "app/mivo_screen_manager.h"
#include "engine/media/sprite.h"
#include "engine/render/render_texture.h"
#include "engine/skeleton/armature_display.h"
#include "state/mivo_data.h"
#include "steps/portrait/save_face_view.h"
#include "tests/support/game_fixture.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/mivo_list_icon_view.h"

namespace {

using tessaluna::testing::GameTest;

// Checks how SaveFaceView dresses two figures and captures the salon's face, on small node trees
// with holders of known size. FigureView builds those trees, and SetUp registers it for three
// scenes, so the real screen manager creates and leaves it. A test writes an item number to
// MivoData, calls an addDressUp method and reads the holder's children. Without an icon the item
// is drawn during the call; with one it is drawn once a copy of the icon has landed.
eng::Node* addHolder(eng::Node* parent, const std::string& name, eng::Vec2 at, eng::Size size = {100, 120}) {
    eng::Node* holder = eng::Node::create();
    holder->setName(name);
    holder->setContentSize(size);
    holder->setAnchorPoint({0.5f, 0.5f});
    holder->setPosition(at);
    parent->addChild(holder);
    return holder;
}

/// Both girl figures and the salon's face, built by hand the way the studio files lay them out.
class FigureView : public SaveFaceView {
public:
    static FigureView* create(SavedFaces& faces) { return eng::make<FigureView>(faces); }
    explicit FigureView(SavedFaces& faces) : SaveFaceView(faces) {}
    // The node names matter: holders and figures are found by them, so a renamed node would be
    // missing from the lookups.
    void onRun() override {
        eng::Node* ui = eng::Node::create();
        setUINode(ui);
        addChild(ui);
        // A parent of size zero at the origin adds no offset, so the face's middle at (300, 600)
        // is also its window position. The capture test reads that very pixel.
        eng::Node* ren = addHolder(ui, "ren", {0, 0}, {0, 0});
        eng::Node* face = addHolder(ren, "face", {300, 600}, {200, 240});
        eng::Sprite* skin = eng::Sprite::create("skin.png");
        skin->setPosition(100, 120);
        face->addChild(skin);

        eng::Node* half = addHolder(ui, "banshen", {200, 300}, {300, 400});
        for (const char* name : {"face", "b_toufa", "b_erhuan", "b_xianglian", "b_yanjing"}) {
            addHolder(half, name, {150, 250});
        }
        eng::Node* role = addHolder(ui, "role", {550, 400}, {300, 800});
        eng::Node* body = addHolder(role, "quanshen", {150, 400}, {300, 800});
        for (const char* name : {"face", "toufa_qian", "toufa_hou", "erhuan", "xianglian", "yanjing", "lianyi",
                                 "shangyi", "xiayi", "xie", "shouchi", "wazi"}) {
            // At 60 by 80 a holder's middle is (30, 40). The proportions differ from the 200 by
            // 240 face, so the capture needs a different scale on each axis.
            addHolder(body, name, {150, 500}, {60, 80});
        }
    }
};

class SaveFaceViewTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* prefix : {"b_toufa", "b_erhuan", "b_xianglian", "b_yanjing", "toufa_qian", "toufa_hou",
                                   "erhuan", "xianglian", "yanjing", "lianyi", "shangyi", "xiayi", "xie",
                                   "shouchi", "wazi"}) {
            // Skeletal numbers get a picture too, so an item that shows as a skeleton was chosen
            // as one and not for want of a picture.
            for (int n = 1; n <= 12; ++n) writePicture("3/1/" + std::string(prefix) + std::to_string(n) + ".png", 8, 8);
        }
        writePicture("skin.png", 200, 240);
        writePicture("icon.png", 40, 40);
        launch();
        frames(1);
        MivoScreenManager* screens = MivoScreenManager::getInstance();
        // The builders go in before open, which creates the first view. Each asks for the saved
        // faces when it runs, so the three scenes share one store and a face captured in one is
        // found by the next.
        screens->getViewFactory().setBuilder("MakeUpView", [this] { return static_cast<MivoBaseView*>(FigureView::create(game().savedFaces())); });
        screens->getViewFactory().setBuilder("DressView", [this] { return static_cast<MivoBaseView*>(FigureView::create(game().savedFaces())); });
        screens->getViewFactory().setBuilder("ShowView", [this] { return static_cast<MivoBaseView*>(FigureView::create(game().savedFaces())); });
        open(SCENE_DRESS);
    }

    /// Copies a real skeleton of the demo package to where item N of a category is looked up.
    void installSkeleton(const std::string& stem, int n) const {
        const std::string source = std::string(TESSALUNA_BINARY_DIR) + "/assets/dragonbones/dressup/b_toufa1/";
        const std::string name = stem + std::to_string(n);
        const std::filesystem::path dir = assetsDir() / "dragonbones/dressup" / name;
        std::filesystem::create_directories(dir);
        // Both JSON files take the new item's name, by which they are looked up, while the picture
        // keeps its old name, as the copied atlas still refers to it. copy_file throws when the
        // target exists, so an item can be installed once per assets folder.
        std::filesystem::copy_file(source + "b_toufa1_ske.json", dir / (name + "_ske.json"));
        std::filesystem::copy_file(source + "b_toufa1_tex.json", dir / (name + "_tex.json"));
        std::filesystem::copy_file(source + "b_toufa1_tex.png", dir / "b_toufa1_tex.png");
    }

    static void open(int scene) { MivoScreenManager::getInstance()->changeScene(scene, false); }
    // Null when the current view is not a FigureView, such as after a switch to the map.
    static FigureView* view() { return dynamic_cast<FigureView*>(MivoMainLayer::getInstance()->getUINode()); }
    static MivoData* data() { return MivoData::getInstance(); }
    static eng::Node* holder(DressUpSlot slot) { return view()->getDressUpHolder(slot); }
    /// The picture an item holder shows ("" when empty, "skeleton" for a skeleton).
    static std::string shownIn(eng::Node* holder) {
        if (!holder || holder->getChildrenCount() == 0) return "";
        eng::Node* item = holder->getChildren()[0];
        if (dynamic_cast<DragonBonesView*>(item)) return "skeleton";
        auto* sprite = dynamic_cast<eng::Sprite*>(item);
        return sprite ? sprite->getTextureFile() : "?";
    }
};

// One row of the outfit table: the numbers worn before, the item then chosen and the numbers
// wanted afterwards. 0 means nothing worn in that slot.
struct OutfitCase {
    const char* what;
    int dress, top, bottom;  // worn before
    DressUpSlot chosen;
    int item;
    int wantDress, wantTop, wantBottom;
};

TEST_F(SaveFaceViewTest, OutfitRulesKeepDressAndTwoPieceApart) {
    // A dress excludes top and bottom, and choosing one half of a two-piece fills a missing other
    // half with item 1. In the first row dress 2 with top 3 chosen becomes dress 0, top 3, bottom
    // 1.
    const OutfitCase cases[] = {
        {"top over a dress takes the dress off and adds bottom 1", 2, 0, 0, DressUpSlot::Top, 3, 0, 3, 1},
        {"bottom over a dress takes the dress off and adds top 1", 2, 0, 0, DressUpSlot::Bottom, 4, 0, 1, 4},
        {"dress over a two-piece takes both off", 0, 2, 3, DressUpSlot::Dress, 5, 5, 0, 0},
        {"dress over nothing changes nothing else", 0, 0, 0, DressUpSlot::Dress, 6, 6, 0, 0},
        {"a new top keeps the chosen bottom", 0, 2, 3, DressUpSlot::Top, 4, 0, 4, 3},
        {"a new bottom keeps the chosen top", 0, 2, 3, DressUpSlot::Bottom, 6, 0, 2, 6},
        {"an empty top draws nothing and runs no rule", 3, 0, 0, DressUpSlot::Top, 0, 3, 0, 0},
    };
    for (const OutfitCase& c : cases) {
        SCOPED_TRACE(c.what);
        data()->setLianYiQun(c.dress);
        data()->setShangYi(c.top);
        data()->setXiaYi(c.bottom);
        // Draws the starting outfit. A slot at 0 is emptied, which clears what the previous row
        // left: row one ends with top 3 and bottom 1, and row two starts with neither.
        for (DressUpSlot slot : {DressUpSlot::Dress, DressUpSlot::Top, DressUpSlot::Bottom}) {
            view()->addDressUp(slot, false, nullptr, {0, 0});
        }
        if (c.chosen == DressUpSlot::Top) data()->setShangYi(c.item);
        if (c.chosen == DressUpSlot::Bottom) data()->setXiaYi(c.item);
        if (c.chosen == DressUpSlot::Dress) data()->setLianYiQun(c.item);
        view()->addDressUp(c.chosen, false, nullptr, {0, 0});

        EXPECT_EQ(data()->getLianYiQun(), c.wantDress);
        EXPECT_EQ(data()->getShangYi(), c.wantTop);
        EXPECT_EQ(data()->getXiaYi(), c.wantBottom);
        // What the figure wears matches the record.
        EXPECT_EQ(holder(DressUpSlot::Dress)->getChildrenCount(), c.wantDress > 0 ? 1u : 0u);
        // The tops used here are pictures, so the file can be compared. Dresses and bottoms may be
        // skeletons, so for them the number of children is checked instead.
        EXPECT_EQ(shownIn(holder(DressUpSlot::Top)),
                  c.wantTop > 0 ? "3/1/shangyi" + std::to_string(c.wantTop) + ".png" : "");
        EXPECT_EQ(holder(DressUpSlot::Bottom)->getChildrenCount(), c.wantBottom > 0 ? 1u : 0u);
    }
}

TEST_F(SaveFaceViewTest, SkeletalItemsAreTheNamedNumbersAndLoadTheirOwnFiles) {
    installSkeleton("lianyi", 3);
    installSkeleton("toufa_qian", 7);
    // The setter pointer lets one loop serve all the categories. The numbers in skeletal must
    // appear as skeletons, the others up to 12 as pictures: dress 6 is a skeleton, dress 7 shows
    // 3/1/lianyi7.png.
    struct Case { DressUpSlot slot; int (MivoData::*get)() const; void (MivoData::*set)(int); const char* prefix; std::vector<int> skeletal; };
    const Case cases[] = {
        {DressUpSlot::Dress, &MivoData::getLianYiQun, &MivoData::setLianYiQun, "3/1/lianyi", {1, 2, 3, 4, 5, 6, 8, 9, 11, 12}},
        {DressUpSlot::Bottom, &MivoData::getXiaYi, &MivoData::setXiaYi, "3/1/xiayi", {1, 3, 6, 7, 8, 9, 10, 11, 12}},
        {DressUpSlot::HalfHair, &MivoData::getTouFa, &MivoData::setTouFa, "3/1/b_toufa", {1, 3, 4, 7, 8}},
        {DressUpSlot::FullHair, &MivoData::getTouFa, &MivoData::setTouFa, "3/1/toufa_qian", {1, 3, 4, 7, 8}},
        {DressUpSlot::Top, &MivoData::getShangYi, &MivoData::setShangYi, "3/1/shangyi", {}},
        {DressUpSlot::Shoes, &MivoData::getShoe, &MivoData::setShoe, "3/1/xie", {}},
    };
    for (const Case& c : cases) {
        for (int n = 1; n <= 12; ++n) {
            SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(n));
            // The outfit numbers start at 0 each round because the rules write to them: drawing a
            // top also sets the bottom to 1, which would otherwise carry over.
            data()->setLianYiQun(0);
            data()->setShangYi(0);
            data()->setXiaYi(0);
            (data()->*c.set)(n);
            view()->addDressUp(c.slot, false, nullptr, {0, 0});
            const bool skeletal = std::find(c.skeletal.begin(), c.skeletal.end(), n) != c.skeletal.end();
            EXPECT_EQ(shownIn(holder(c.slot)), skeletal ? "skeleton" : c.prefix + std::to_string(n) + ".png");
        }
    }
    // The installed files are found under the category's own name; the rest stay empty views.
    data()->setLianYiQun(3);
    view()->addDressUpLianYiQun(false, nullptr, {0, 0});
    auto* dress = dynamic_cast<DragonBonesView*>(holder(DressUpSlot::Dress)->getChildren()[0]);
    // The view exists for a skeletal number even without files, so a loaded armature is the proof
    // that those under lianyi3 were found.
    EXPECT_NE(dress->getArmatureDisplay(), nullptr);
    const eng::Size size = holder(DressUpSlot::Dress)->getContentSize();
    EXPECT_EQ(dress->getPosition(), eng::Vec2(size.width / 2, size.height / 2));
    data()->setTouFa(7);
    view()->addDressUpTouFaQuan(false, nullptr, {0, 0});
    // Full-body hair fills two holders in one call. The slot stands for the front one, so the back
    // one is looked up by name.
    eng::Node* back = view()->findFigure("toufa_hou");
    EXPECT_EQ(shownIn(back), "3/1/toufa_hou7.png") << "the back hair is always a picture";
    EXPECT_EQ(back->getChildren()[0]->getPosition(), eng::Vec2(0, 0)) << "hair pictures sit at the holder origin";
    EXPECT_NE(dynamic_cast<DragonBonesView*>(holder(DressUpSlot::FullHair)->getChildren()[0])->getArmatureDisplay(),
              nullptr);
}

TEST_F(SaveFaceViewTest, PicturesAreCentredAndAnEmptyChoiceEmptiesTheHolder) {
    data()->setErHuan(4);
    view()->addDressUpErHuanQuan(true, nullptr, {0, 0});
    eng::Node* earrings = holder(DressUpSlot::FullEarrings);
    ASSERT_EQ(shownIn(earrings), "3/1/erhuan4.png");
    EXPECT_EQ(earrings->getChildren()[0]->getPosition(), eng::Vec2(30, 40));
    data()->setErHuan(0);
    view()->addDressUpErHuanQuan(true, nullptr, {0, 0});
    EXPECT_EQ(earrings->getChildrenCount(), 0u);
}

// Drawn over a picture, an item shows in that same picture: the new one whole, placed as the
// rule says.
TEST_F(SaveFaceViewTest, AnItemDrawnOverAPictureShowsInItWhole) {
    // Replaces the 8 by 8 picture from SetUp with one of 16 by 12, so that a node which kept its
    // old size or shape would be noticed.
    writePicture("3/1/erhuan5.png", 16, 12);
    data()->setErHuan(4);
    view()->addDressUpErHuanQuan(true, nullptr, {0, 0});
    eng::Node* earrings = holder(DressUpSlot::FullEarrings);
    ASSERT_EQ(earrings->getChildrenCount(), 1u);
    eng::Node* first = earrings->getChildren()[0];
    data()->setErHuan(5);
    view()->addDressUpErHuanQuan(true, nullptr, {0, 0});
    ASSERT_EQ(earrings->getChildrenCount(), 1u);
    // The sprite is reused: same node, new file. Its content size has to follow the new picture
    // while it stays at the holder's middle.
    EXPECT_EQ(earrings->getChildren()[0], first);
    EXPECT_EQ(shownIn(earrings), "3/1/erhuan5.png");
    EXPECT_EQ(first->getContentSize(), eng::Size(16, 12));
    EXPECT_EQ(first->getPosition(), eng::Vec2(30, 40));
}

TEST_F(SaveFaceViewTest, APickedItemFliesToTheHalfBodyAndIsDrawnWhenItLands) {
    MivoListIconView* icon = MivoListIconView::create();
    icon->setFileName("icon.png");
    data()->setXiangLian(5);
    const size_t effectsBefore = MivoEffectLayer::getInstance()->getChildrenCount();
    // The call names the full figure, yet with an icon a head item lands on the half body. The
    // copy starts at the point passed in.
    view()->addDressUpXiangLianQuan(true, icon, {700, 100});
    EXPECT_EQ(holder(DressUpSlot::FullNecklace)->getChildrenCount(), 0u) << "nothing is drawn before the landing";
    ASSERT_EQ(MivoEffectLayer::getInstance()->getChildrenCount(), effectsBefore + 1);
    eng::Node* copy = MivoEffectLayer::getInstance()->getChildren().back();
    EXPECT_EQ(copy->getPosition(), eng::Vec2(700, 100));

    // At 0.3 s the copy is still on its way and at 0.65 s it has landed, so a change to the
    // flight's length must stay between the two.
    advance(0.3);
    EXPECT_EQ(holder(DressUpSlot::HalfNecklace)->getChildrenCount(), 0u);
    advance(0.35);
    EXPECT_EQ(shownIn(holder(DressUpSlot::HalfNecklace)), "3/1/b_xianglian5.png") << "head items land on the half body";
    EXPECT_EQ(holder(DressUpSlot::FullNecklace)->getChildrenCount(), 0u);
    EXPECT_EQ(audio().countEffectsPlayed("lingling.mp3"), 1) << "the landing celebrates";
    frames(2);
    // The copy must have left the layer. Pointers are compared without being followed, so the
    // check does not depend on the node still existing.
    for (eng::Node* child : MivoEffectLayer::getInstance()->getChildren()) EXPECT_NE(child, copy);
}

// A flight's copy is kept: one taken off mid-turn (as a screen switch clears the effect layer)
// flies the next icon upright from the next place, and only that flight draws its item.
TEST_F(SaveFaceViewTest, ACopyTakenOffMidFlightFliesTheNextIconAsANewOne) {
    MivoEffectLayer& effects = *ViewContext::of(view()->engine()).effectLayer.get();
    eng::RefPtr<MivoListIconView> icon = MivoListIconView::create();
    icon->setFileName("icon.png");
    data()->setXiangLian(5);
    view()->addDressUpXiangLianQuan(true, icon.get(), {700, 100});
    eng::Node* copy = effects.getChildren().back();
    advance(0.1);
    // The copy has to be taken off with a turn left on it; at rotation 0 the later check for an
    // upright start would prove nothing.
    ASSERT_NE(copy->getRotation(), 0) << "mid-turn";
    copy->removeFromParent();

    data()->setErHuan(3);
    view()->addDressUpErHuanQuan(true, icon.get(), {300, 200});
    // Because the node is reused, the turn, place and running actions left by the broken-off
    // flight have to be reset before it flies again.
    ASSERT_EQ(effects.getChildren().back(), copy) << "the kept copy flies again";
    EXPECT_EQ(copy->getRotation(), 0);
    EXPECT_EQ(copy->getPosition(), eng::Vec2(300, 200));
    // One action means the new flight runs alone. A second could be the old flight, which might
    // still land and draw necklace 5.
    EXPECT_EQ(copy->getNumberOfRunningActions(), 1u);
    advance(0.65);
    EXPECT_EQ(shownIn(holder(DressUpSlot::HalfEarrings)), "3/1/b_erhuan3.png");
    EXPECT_EQ(holder(DressUpSlot::HalfNecklace)->getChildrenCount(), 0u) << "the flight taken off never lands";
    EXPECT_EQ(copy->getParent(), nullptr);
}

TEST_F(SaveFaceViewTest, LeavingTheSalonTwiceReplacesBothCapturesAndReleasesTheOldOnes) {
    EXPECT_EQ(game().savedFaces().getSaveFace(), nullptr);
    view()->addSaveFace();
    EXPECT_EQ(view()->findFigure("face")->getChildrenCount(), 1u) << "without a capture the studio face stays";

    open(SCENE_MAKEUP);
    open(SCENE_MAP);  // the switcher's hook captures the salon's face
    // These references do not keep the captures alive and turn false once the nodes are freed,
    // which is how the release is seen further down.
    eng::NodeRef<eng::RenderTexture> first(game().savedFaces().getSaveFace()), second(game().savedFaces().getSaveFace2());
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(second->getTexture(), first->getTexture()) << "one picture for both figures";
    EXPECT_EQ(first->getContentSize(), eng::Size(200, 240));
    EXPECT_EQ(second->getContentSize(), first->getContentSize());
    // The face sits where it stood on screen: its middle (300, 600) is skin, the corner is empty.
    const eng::Image& picture = first->getImage();
    EXPECT_EQ(picture.width, 768);
    // Image rows run from the top while window y runs up, so y 600 is row 1024 - 600 = 424. The
    // byte is (424 * 768 + 300) * 4 + 3 = 1303731, the alpha of the pixel at the face's middle.
    EXPECT_GT(picture.pixels[(size_t(1024 - 600) * 768 + 300) * 4 + 3], 0);
    EXPECT_EQ(picture.pixels[3], 0);

    open(SCENE_MAKEUP);
    open(SCENE_DRESS);
    frames(1);
    EXPECT_FALSE(first) << "the old capture is released";
    EXPECT_FALSE(second);
    ASSERT_NE(game().savedFaces().getSaveFace(), nullptr);
    // The saved faces hold the only references; the full figure's face also holds the picture it shows.
    EXPECT_EQ(game().savedFaces().getSaveFace()->getReferenceCount(), 2u);
    EXPECT_EQ(game().savedFaces().getSaveFace2()->getReferenceCount(), 1u);
}

TEST_F(SaveFaceViewTest, TheCaptureIsWornCentredAndScaledOnEachFaceHolder) {
    open(SCENE_MAKEUP);
    open(SCENE_DRESS);
    view()->addSaveFace();
    eng::Node* halfFace = view()->findFigure("banshen")->getChildByName("face");
    eng::Node* fullFace = view()->findFigure("quanshen")->getChildByName("face");
    ASSERT_EQ(halfFace->getChildrenCount(), 1u);
    ASSERT_EQ(fullFace->getChildrenCount(), 1u);
    EXPECT_EQ(halfFace->getChildren()[0], game().savedFaces().getSaveFace());
    EXPECT_EQ(fullFace->getChildren()[0], game().savedFaces().getSaveFace2());
    // The scale is holder size over capture size on each axis: 100 / 200 and 120 / 240 on the half
    // body, 60 / 200 and 80 / 240 on the full one. The face is stretched to fit and need not keep
    // its proportions.
    struct Case { eng::Node* target; eng::RenderTexture* face; float sx, sy; };
    for (const Case& c : {Case{halfFace, game().savedFaces().getSaveFace(), 0.5f, 0.5f},
                          Case{fullFace, game().savedFaces().getSaveFace2(), 0.3f, 80.0f / 240}}) {
        EXPECT_TRUE(c.face->isVisible());
        EXPECT_FLOAT_EQ(c.face->getScaleX(), c.sx);
        EXPECT_FLOAT_EQ(c.face->getScaleY(), c.sy);
        // The captured face's middle lands on the holder's middle.
        const eng::Vec2 faceMiddle = c.face->convertToWorldSpace(c.face->getSprite()->getPosition());
        // Both middles are turned into window points, since the capture and its holder measure
        // positions in different spaces. The tolerance of 0.01 leaves room for rounding.
        const eng::Size size = c.target->getContentSize();
        const eng::Vec2 holderMiddle = c.target->convertToWorldSpace({size.width / 2, size.height / 2});
        EXPECT_NEAR(faceMiddle.x, holderMiddle.x, 0.01);
        EXPECT_NEAR(faceMiddle.y, holderMiddle.y, 0.01);
    }
    view()->addSaveFace();  // a redraw wears the same pictures again
    EXPECT_EQ(halfFace->getChildren()[0], game().savedFaces().getSaveFace());

    open(SCENE_SHOW);
    view()->addSaveFace();
    // In the show the first capture, worn by the half body in the wardrobe, goes to the full
    // figure instead, and the half body's face holder stays empty.
    EXPECT_EQ(view()->findFigure("quanshen")->getChildByName("face")->getChildren()[0], game().savedFaces().getSaveFace())
        << "the show's full figure wears the first capture";
    EXPECT_EQ(view()->findFigure("banshen")->getChildByName("face")->getChildrenCount(), 0u);
}

}  // namespace
