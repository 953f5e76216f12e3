// The portrait composer's dressing operations: each category draws the chosen item's picture or
// skeleton into its holder, and the outfit rules keep a dress and a two-piece apart.
#include <string>
#include <typeinfo>

#include "app/dragon_bones_view.h"
#include "app/mivo_dragon_bones_manager.h"
#include "app/mivo_layout.h"
#include "engine/media/sprite.h"
#include "engine/platform/log.h"
#include "state/mivo_data.h"
#include "steps/portrait/dress_up_rules.h"
#include "steps/portrait/save_face_view.h"
#include "toolkit/mivo_effect_manager.h"

namespace {
constexpr int kLoopForever = -1;

/// The holder's one child when it is a plain picture (a dress item drawn before), else null.
eng::Sprite* soleSprite(eng::Node* holder) {
    if (!holder || holder->getChildrenCount() != 1) return nullptr;
    eng::Node* child = holder->getChildren()[0];
    return typeid(*child) == typeid(eng::Sprite) ? static_cast<eng::Sprite*>(child) : nullptr;
}

/// The picture or skeleton of item N, placed in its holder as the rule says. A picture is
/// `shown` when one is handed (the holder's last, taken out as it was emptied) or a new sprite;
/// `name` is the buffer its file name is written into.
void addItemNode(eng::Node* holder, eng::Sprite* shown, std::string& name, const char* picture, const char* skeleton,
                 bool skeletal, bool centred, int item) {
    const eng::Size size = holder->getContentSize();
    if (skeletal) {
        const auto [ske, tex] = dressUpSkeletonFiles(skeleton, item);
        DragonBonesView* bones =
            MivoDragonBonesManager::getActionNodeFromDragonBones(ske, tex, ALIGN_NONE, SCALE_NONE, kLoopForever);
        if (!bones) return;
        bones->setPosition(size.width / 2, size.height / 2);  // skeletons always sit in the middle
        holder->addChild(bones);
        return;
    }
    name.assign(picture);
    name += std::to_string(item);
    name += ".png";
    eng::Sprite* sprite = shown;
    if (sprite) sprite->setTexture(name);
    else sprite = eng::Sprite::create(name);
    if (!sprite) return;
    sprite->setPosition(centred ? eng::Vec2(size.width / 2, size.height / 2) : eng::Vec2(0, 0));
    holder->addChild(sprite);
}
}  // namespace

void SaveFaceView::addDressUp(DressUpSlot slot, bool withEffect, MivoListIconView* icon, eng::Vec2 from) {
    if (icon) {
        addListIcon(getDressUpHolder(slot), icon, from, dressUpRuleOf(slot).flightKind);
        return;
    }
    drawItem(slot, withEffect);
}

void SaveFaceView::drawItem(DressUpSlot slot, bool withEffect) {
    const DressUpRule& rule = dressUpRuleOf(slot);
    eng::Node* holder = findHolder(rule.holder);
    eng::Node* back = rule.backHolder ? findHolder(rule.backHolder) : nullptr;
    if (!holder) {
        ENG_LOG_WARN("dress-up", "the figure has no holder \"%s\"; the item is not drawn", rule.holder);
        return;
    }
    const int item = (game().data->*rule.get)();
    const bool skeletal = rule.skeleton && rule.isSkeletal(item);
    // A picture drawn before shows the new item instead of a new sprite being made.
    const eng::RefPtr<eng::Sprite> shown = item >= 1 && !skeletal ? soleSprite(holder) : nullptr;
    const eng::RefPtr<eng::Sprite> shownBack = item >= 1 ? soleSprite(back) : nullptr;
    holder->removeAllChildren();
    if (back) back->removeAllChildren();
    if (item < 1) return;
    if (back) addItemNode(back, shownBack.get(), itemPicture_, rule.backPicture, nullptr, false, rule.centred, item);
    addItemNode(holder, shown.get(), itemPicture_, rule.picture, rule.skeleton, skeletal, rule.centred, item);
    if (withEffect) game().effects->addDressUpPar(holder);
    keepOutfitConsistent(slot);
}

void SaveFaceView::takeOff(DressUpSlot slot) {
    const DressUpRule& rule = dressUpRuleOf(slot);
    MivoData* data = game().data;
    if ((data->*rule.get)() <= 0) return;
    (data->*rule.set)(0);
    drawItem(slot, true);
}

void SaveFaceView::keepOutfitConsistent(DressUpSlot slot) {
    MivoData* data = game().data;
    // The other half of a two-piece: piece 1 goes on only when none is worn, so a chosen
    // piece is never swapped out and the two halves do not keep redrawing each other.
    auto completeWith = [&](DressUpSlot other) {
        const DressUpRule& rule = dressUpRuleOf(other);
        if ((data->*rule.get)() > 0) return;
        (data->*rule.set)(1);
        drawItem(other, true);
    };
    switch (slot) {
        case DressUpSlot::Dress:
            takeOff(DressUpSlot::Top);
            takeOff(DressUpSlot::Bottom);
            break;
        case DressUpSlot::Top:
            takeOff(DressUpSlot::Dress);
            completeWith(DressUpSlot::Bottom);
            break;
        case DressUpSlot::Bottom:
            takeOff(DressUpSlot::Dress);
            completeWith(DressUpSlot::Top);
            break;
        default: break;
    }
}

// clang-format off
void SaveFaceView::addDressUpTouFa(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::HalfHair, e, i, f); }
void SaveFaceView::addDressUpErHuan(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::HalfEarrings, e, i, f); }
void SaveFaceView::addDressUpXiangLian(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::HalfNecklace, e, i, f); }
void SaveFaceView::addDressUpYanJing(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::HalfGlasses, e, i, f); }
void SaveFaceView::addDressUpTouFaQuan(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::FullHair, e, i, f); }
void SaveFaceView::addDressUpErHuanQuan(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::FullEarrings, e, i, f); }
void SaveFaceView::addDressUpXiangLianQuan(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::FullNecklace, e, i, f); }
void SaveFaceView::addDressUpYanJingQuan(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::FullGlasses, e, i, f); }
void SaveFaceView::addDressUpLianYiQun(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::Dress, e, i, f); }
void SaveFaceView::addDressUpShangYi(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::Top, e, i, f); }
void SaveFaceView::addDressUpXiaYi(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::Bottom, e, i, f); }
void SaveFaceView::addDressUpXieZi(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::Shoes, e, i, f); }
void SaveFaceView::addDressUpShouChi(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::HandItem, e, i, f); }
void SaveFaceView::addDressUpWaZi(bool e, MivoListIconView* i, eng::Vec2 f) { addDressUp(DressUpSlot::Socks, e, i, f); }
// clang-format on
