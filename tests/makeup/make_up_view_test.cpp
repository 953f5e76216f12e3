// The makeup salon through real touches: the colour lists and what their icons do to the face,
// the lenses, the hand cream, and the face stored when the salon is left.
#include <gtest/gtest.h>

#include "app/dragon_bones_view.h"
#include "app/mivo_ui_layer.h"
#include "engine/render/render_texture.h"
#include "tests/makeup/makeup_fixture.h"
#include "toolkit/mivo_effect_layer.h"

namespace makeup::testing {
namespace {

using MakeUpViewTest = MakeUpTest;

TEST_F(MakeUpViewTest, BuildsTheBareFaceTheHairTheBarAndAHiddenList) {
    ASSERT_NE(salon(), nullptr);
    ASSERT_NE(bar(), nullptr);
    ASSERT_NE(list(), nullptr);
    EXPECT_FALSE(list()->isVisible());
    EXPECT_EQ(salon()->getCurrentList(), -1);
    EXPECT_EQ(bar()->getMaxPage(), 3);
    // Icon 0 of each list brings these pictures back. Lenses, brows, lips and eyeliner have a bare
    // picture numbered 1, while lashes, blush and eyeshadow start from number 0, so the bare
    // number can't be assumed to be the same for every part.
    const std::pair<const char*, const char*> bare[] = {
        {"tongkong", "2/1/tongkong1.png"}, {"meimao", "2/1/meimao1.png"},   {"yanjiemao", "2/1/yanjiemao0.png"},
        {"saihong", "2/1/saihong0.png"},   {"zui", "2/1/zui1.png"},         {"yanxian", "2/1/yanxian1.png"},
        {"yanying", "2/1/yanying0.png"},
    };
    for (const auto& [sprite, picture] : bare) {
        ASSERT_NE(face(sprite), nullptr) << sprite;
        EXPECT_EQ(face(sprite)->getTextureFile(), picture);
        // Every coloured picture matches its canvas, so painting copies pixel for pixel.
        const eng::Image canvas = eng::loadImage(picture);
        // Numbers 1 to 12 are the colours a list offers besides icon 0, and a size mismatch in any
        // one of them fails here with its name.
        for (int n = 1; n <= 12; ++n) {
            const eng::Image target = eng::loadImage(std::string("2/1/") + sprite + std::to_string(n) + ".png");
            EXPECT_EQ(target.width, canvas.width) << sprite << n;
            EXPECT_EQ(target.height, canvas.height) << sprite << n;
        }
    }
    eng::Node* hair = salon()->getScenePart("ren")->getChildByName("toufa");
    ASSERT_EQ(hair->getChildrenCount(), 1u);
    auto* skeleton = dynamic_cast<DragonBonesView*>(hair->getChildren()[0]);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_NE(skeleton->getArmatureDisplay(), nullptr) << "hair 1 did not load";
}

TEST_F(MakeUpViewTest, TheBarClosesAndOpensTheGirlsEyesThroughTheSalon) {
    EXPECT_FALSE(face("biyan")->isVisible());
    // The bar's handler is called directly, without a touch. The checks then read the salon and
    // its face parts, so they prove the call travels from the bar to the salon.
    bar()->onCloseEye(true);
    EXPECT_TRUE(salon()->getEyesClosed());
    EXPECT_TRUE(face("biyan")->isVisible());
    EXPECT_FALSE(face("yanjing")->isVisible());
    bar()->onCloseEye(false);
    EXPECT_FALSE(face("biyan")->isVisible());
    EXPECT_TRUE(face("yanjing")->isVisible());
}

TEST_F(MakeUpViewTest, BrowIconZeroBringsBackTheBareBrowsAndStoresTheDefaultOnTheFlag) {
    // The tap alone stores the number and changes the flag. Nothing has been painted on the face
    // yet when the next checks run.
    choose("meibi", 5);
    EXPECT_EQ(data()->getMeiMao1(), 5);
    // The sprite is looked up once and read again after the second choice, so the bar has to
    // change this flag's picture rather than put a new flag in its place.
    auto* flag = dynamic_cast<eng::Sprite*>(tool("meibi")->getChildByName("flag"));
    EXPECT_EQ(flag->getTextureFile(), "2/3/meibi_j5.png");
    EXPECT_GT(tool("meibi")->getNumberOfRunningActions(), 0u) << "the pencil hops as a hint";
    paint("meibi", centreOf(face("meimao")));
    // The helper also answers true when no canvas exists, so false proves both that a canvas was
    // made and that its pixels differ from the file.
    EXPECT_FALSE(canvasIsPristine("2/1/meimao1.png"));

    choose("meibi", 0);
    EXPECT_EQ(data()->getMeiMao1(), 2) << "icon 0 stores the default";
    EXPECT_EQ(flag->getTextureFile(), "2/3/meibi_j2.png");
    EXPECT_EQ(face("meimao")->getTextureFile(), "2/1/meimao1.png");
    // The file name can't show whether strokes remain, so the pixels are compared too. A canvas
    // that has been dropped also counts as bare.
    EXPECT_TRUE(canvasIsPristine("2/1/meimao1.png"));
}

TEST_F(MakeUpViewTest, LensesApplyAtOnceWithABurstAndIconZeroTakesThemOutQuietly) {
    tapTool("meitong");
    EXPECT_EQ(salon()->getCurrentList(), MAKEUP_LIST_LENS);
    ASSERT_NE(icon(5), nullptr);
    EXPECT_EQ(icon(5)->getFileName(), "2/2/tongkong_ui5.png");
    // The sound counter keeps adding up, so the checks compare against the count before the tap
    // instead of a fixed number.
    const int bursts = played("lingling.mp3");
    tapIcon(5);
    EXPECT_EQ(data()->getYanJing(), 5);
    EXPECT_EQ(face("tongkong")->getTextureFile(), "2/1/tongkong5.png");
    EXPECT_EQ(played("lingling.mp3"), bursts + 1);

    tapIcon(0);
    // Unlike the brows, where icon 0 stores 2, the lenses store 0 itself although the picture
    // shown is number 1. Stored number and picture number must not be treated as one value here.
    EXPECT_EQ(data()->getYanJing(), 0);
    EXPECT_EQ(face("tongkong")->getTextureFile(), "2/1/tongkong1.png");
    EXPECT_EQ(played("lingling.mp3"), bursts + 1) << "no burst for bare eyes";
}

TEST_F(MakeUpViewTest, ALockedColourOffersItsUnlockAndChangesNothing) {
    tapTool("kouhong");
    ASSERT_TRUE(icon(4)->getIsLock());
    // The offer is noticed only as a higher child count of the shared dialog layer, so the count
    // has to be taken before the tap.
    const size_t dialogs = MivoUiLayer::getInstance()->getChildrenCount();
    tapIcon(4);
    EXPECT_EQ(data()->getKouHong(), 2);
    EXPECT_GT(MivoUiLayer::getInstance()->getChildrenCount(), dialogs) << "the unlock offer opens";
    MivoUiLayer::getInstance()->removeAllChildren();  // the player turns the offer down
    frames(1);
    // Lipstick 3 is the counterpart to 4: an open colour in the same list is stored at its tap,
    // which shows that the refusal came from the lock.
    EXPECT_FALSE(icon(3)->getIsLock());
    tapIcon(3);
    EXPECT_EQ(data()->getKouHong(), 3);
}

TEST_F(MakeUpViewTest, TheSameToolTwiceKeepsItsListAndAnotherToolReplacesIt) {
    tapTool("kouhong");
    ASSERT_EQ(salon()->getCurrentList(), MAKEUP_LIST_LIP);
    // Icon 0 plus the twelve colours make 13.
    ASSERT_EQ(list()->getIcons().size(), 13u);
    const MivoListIconView* first = icon(0);
    EXPECT_EQ(first->getIconName(), "kouhong_icon");
    EXPECT_TRUE(list()->isVisible());

    tapTool("kouhong");
    // Only the addresses are compared, so the check stays valid even if the first icon were
    // already gone.
    EXPECT_EQ(icon(0), first) << "the list was rebuilt";
    tapTool("saihonghe");
    EXPECT_EQ(salon()->getCurrentList(), MAKEUP_LIST_BLUSH);
    EXPECT_EQ(icon(0)->getIconName(), "saihong");
    EXPECT_EQ(icon(7)->getFileName(), "2/2/saihong_ui7.png");
}

TEST_F(MakeUpViewTest, HandCreamSpreadsWithEachMoveOverItAndFadesOnceDoubled) {
    eng::Node* cream = salon()->getScenePart("hushoushuang");
    eng::Node* spread = salon()->getScenePart("hushoushuangtumo");
    const eng::Vec2 on = centreOf(cream);
    // The press itself must not spread the cream: the scale is still 1 after it and after the move
    // elsewhere.
    press(on);
    moveTo(on + eng::Vec2(400, 300));  // elsewhere: nothing
    EXPECT_FLOAT_EQ(cream->getScale(), 1);
    for (int i = 1; i <= 9; ++i) {
        // The finger alternates between 1 and 0 points to the side, so each step is a real change
        // of place that stays on the cream. Nine moves take the scale from 1 to 1.9.
        moveTo(on + eng::Vec2(float(i % 2), 0));
        EXPECT_NEAR(cream->getScale(), 1 + 0.1 * i, 1e-4) << "move " << i;
        EXPECT_FLOAT_EQ(spread->getScale(), cream->getScale());
    }
    // The ninth move ended one point to the side, so returning to the centre is a tenth move: 1.9
    // + 0.1 = 2.
    moveTo(on);
    EXPECT_FLOAT_EQ(cream->getScale(), 2) << "the move that reaches 2 stops there";
    EXPECT_EQ(cream->getOpacity(), 255);
    release();
    advance(0.45);
    EXPECT_EQ(cream->getOpacity(), 255) << "the fade waits 0.5 s";
    // This makes 1.1 s since the doubling, enough for the wait and the fade. Both nodes end at
    // opacity 1, not 0, and back at scale 1.
    advance(0.65);
    EXPECT_EQ(cream->getOpacity(), 1);
    EXPECT_EQ(spread->getOpacity(), 1);
    EXPECT_FLOAT_EQ(cream->getScale(), 1);
    EXPECT_FLOAT_EQ(spread->getScale(), 1);
}

TEST_F(MakeUpViewTest, LeavingStoresThePaintedFaceAndLeavingAgainReplacesIt) {
    choose("kouhong", 3);
    // The point is taken while the salon is still open, because the face can't be asked for its
    // place after leaving.
    const eng::Vec2 lips = centreOf(face("zui"));
    paint("kouhong", lips);
    leaveTo(SCENE_MAP);
    // This reference does not keep the capture alive: it turns empty when the capture is
    // destroyed, which the later release check relies on.
    eng::NodeRef<eng::RenderTexture> first(game().savedFaces().getSaveFace());
    ASSERT_TRUE(first);
    ASSERT_NE(game().savedFaces().getSaveFace2(), nullptr);
    // The capture holds the painted lips where they stood on screen: the colour of lipstick 3.
    const eng::Image& picture = first->getImage();
    const eng::Image lip3 = eng::loadImage("2/1/zui3.png");
    // Window y counts up from the bottom and image rows count down from the top. In a picture 1024
    // high, y 300 is row 1024 - 1 - 300 = 723.
    const uint8_t* captured = picture.at(int(lips.x), picture.height - 1 - int(lips.y));
    const uint8_t* wanted = lip3.at(lip3.width / 2, lip3.height / 2 + 12);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(captured[c], wanted[c], 40) << "channel " << c;

    // Nothing is painted on this second visit, yet leaving still makes a new capture and replaces
    // the old one.
    openSalon();
    leaveTo(SCENE_MAP);
    EXPECT_FALSE(first) << "the old capture is released";
    // The saved faces hold the only references; the full figure's face also holds the picture it shows.
    EXPECT_EQ(game().savedFaces().getSaveFace()->getReferenceCount(), 2u);
    EXPECT_EQ(game().savedFaces().getSaveFace2()->getReferenceCount(), 1u);
}

TEST_F(MakeUpViewTest, ASwitchAwayBeforeTheSalonIsBuiltStoresNothing) {
    // A first proper exit puts a capture in store, so the final comparison has a real one that
    // could be wrongly replaced.
    leaveTo(SCENE_MAP);
    const eng::RenderTexture* stored = game().savedFaces().getSaveFace();
    // The second argument asks for the covered switch, which takes time. The fixture passes false
    // to switch at once, and that would leave no gap to interrupt.
    MivoScreenManager::getInstance()->changeScene(SCENE_MAKEUP, true);
    advance(0.5);  // under the cover: the map is gone, the salon not built yet
    MivoScreenManager::getInstance()->changeScene(SCENE_MAP, true);
    advance(1.5);
    EXPECT_EQ(MivoScreenManager::getInstance()->getCurrentScene(), SCENE_MAP);
    EXPECT_EQ(game().savedFaces().getSaveFace(), stored) << "only a salon on stage stores its face";
}

}  // namespace
}  // namespace makeup::testing
