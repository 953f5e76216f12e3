// The portrait composer: the base of every screen that shows the girl with her make-over (the
// makeup salon, the wardrobe and the show). It stores the made-up face when the salon is left,
// puts that face onto the girl figures of later screens, and dresses the figures from the
// choices in the game record, one operation per clothing or accessory category.
//
// How a view derives from it: build the studio file in onRun as usual (setUINode / addChild).
// The figures are found by name anywhere below the view: a half body "banshen" with the holders
// "face", "b_toufa", "b_erhuan", "b_xianglian", "b_yanjing", and a full figure "role"/"quanshen"
// with "face", "toufa_qian", "toufa_hou", "erhuan", "xianglian", "yanjing", "lianyi", "shangyi",
// "xiayi", "xie", "shouchi", "wazi". Call addSaveFace and the addDressUp... operations with
// (false, nullptr, {0, 0}) to draw the figures at once; an icon list passes its icon and the
// icon's world position instead, and the icon flies to the figure before the item is drawn.
// The salon's face is "ren"/"face" under the UI node; the scene switcher's "leaveMakeUp" hook
// (registerFaceCapture) captures it into the game's SavedFaces, which every composer is built on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/mivo_base_view.h"
#include "engine/core/action.h"
#include "engine/core/actions_interval.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/media/sprite.h"
#include "steps/portrait/saved_faces.h"

class MivoListIconView;
class MivoViewFactory;

/// The composer's categories, one per addDressUp... operation.
enum class DressUpSlot {
    HalfHair,
    HalfEarrings,
    HalfNecklace,
    HalfGlasses,
    FullHair,
    FullEarrings,
    FullNecklace,
    FullGlasses,
    Dress,
    Top,
    Bottom,
    Shoes,
    HandItem,
    Socks,
};

class SaveFaceView : public MivoBaseView {
public:
    /// A composer wearing and capturing the game's faces.
    explicit SaveFaceView(SavedFaces& faces) : faces_(faces) {}

    /// Makes leaving the makeup salon store its face (the scene switcher's "leaveMakeUp" hook).
    static void registerFaceCapture(MivoViewFactory& factory);

    /// Captures "ren"/"face" into the two saved face pictures, releasing the old ones.
    void onSaveFace();
    /// Puts the captured face on the figures' "face" holders; without a capture nothing changes.
    void addSaveFace();
    /// Flies a copy of the icon from a world point to the target holder, then draws the item of
    /// the flight kind ("toufa", "erhuan", "xianglian", "yanjing", "lianyiqun", "shangyi",
    /// "xiayi", "xiezi", "shouchi", "wazi") on the half body or full figure.
    void addListIcon(eng::Node* target, MivoListIconView* icon, eng::Vec2 from, const std::string& kind);

    // --- the composer: with an icon the item flies in first, without one it is drawn at once --
    /// Half-body hair "banshen"/"b_toufa" from TouFa.
    void addDressUpTouFa(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// Half-body earrings "banshen"/"b_erhuan" from ErHuan.
    void addDressUpErHuan(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// Half-body necklace "banshen"/"b_xianglian" from XiangLian.
    void addDressUpXiangLian(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// Half-body glasses "banshen"/"b_yanjing" from DressYanJing.
    void addDressUpYanJing(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// Full-figure hair, back and front, from TouFa.
    void addDressUpTouFaQuan(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// Full-figure earrings from ErHuan.
    void addDressUpErHuanQuan(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// Full-figure necklace from XiangLian.
    void addDressUpXiangLianQuan(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// Full-figure glasses from DressYanJing.
    void addDressUpYanJingQuan(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// The dress from LianYiQun; a dress drawn takes off top and bottom.
    void addDressUpLianYiQun(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// The top from ShangYi; a top drawn takes off the dress and completes the two-piece.
    void addDressUpShangYi(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// The bottom from XiaYi; a bottom drawn takes off the dress and completes the two-piece.
    void addDressUpXiaYi(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// The shoes from Shoe.
    void addDressUpXieZi(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// The hand item from ShouChi.
    void addDressUpShouChi(bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// The socks from WaZi.
    void addDressUpWaZi(bool withEffect, MivoListIconView* icon, eng::Vec2 from);

    /// Any category by its slot: the operation the named ones above run.
    void addDressUp(DressUpSlot slot, bool withEffect, MivoListIconView* icon, eng::Vec2 from);
    /// The holder a category draws into (the front hair for the full figure's hair), or null.
    eng::Node* getDressUpHolder(DressUpSlot slot) const;
    /// The first node of that name below the view, searched depth first, or null.
    eng::Node* findFigure(std::string_view name) const;

private:
    /// Draws the chosen item of a category into its holder (no flight).
    void drawItem(DressUpSlot slot, bool withEffect);
    /// Keeps dress and two-piece apart after an item of `slot` was drawn.
    void keepOutfitConsistent(DressUpSlot slot);
    /// Takes one category off: its choice becomes 0 and its holder is emptied.
    void takeOff(DressUpSlot slot);
    /// Puts one of the captured faces on a "face" holder.
    static void placeFace(eng::Node* target, eng::Node* capture);
    /// A holder below a figure by slash-separated path ("role/quanshen/lianyi"), or null.
    eng::Node* findHolder(std::string_view path) const;

    /// A copy flying an icon onto the figure, kept with its spin and flight: once it has landed
    /// and left the effect layer it flies a later icon.
    struct Flight {
        eng::RefPtr<eng::Sprite> copy;
        eng::RefPtr<eng::MoveTo> move;
        eng::RefPtr<eng::Action> spinAndFly;
        DressUpSlot slot = DressUpSlot::Top;  // what it draws when it lands
    };
    /// A flight out of the tree showing the picture, made when every kept one flies; null on failure.
    Flight* freeFlight(const std::string& picture);

    SavedFaces& faces_;
    std::vector<Flight> flights_;
    std::string itemPicture_;  // the file name of the item being drawn, written in place
};
