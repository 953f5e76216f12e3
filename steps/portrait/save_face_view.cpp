#include "steps/portrait/save_face_view.h"

#include <string_view>
#include <utility>

#include "app/mivo_screen_manager.h"
#include "app/mivo_view_factory.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "engine/platform/assert.h"
#include "engine/render/render_texture.h"
#include "state/mivo_data.h"
#include "steps/portrait/dress_up_rules.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/mivo_effect_manager.h"
#include "toolkit/mivo_list_icon_view.h"

namespace {
constexpr float kHalfTurnSeconds = 0.15f;
constexpr unsigned kTurns = 2;
constexpr float kFlightSeconds = 0.6f;

/// A window-sized picture of the face, as it stands on screen.
eng::RenderTexture* captureFace(eng::Node* face) {
    const eng::Size win = face->director().getWinSize();
    eng::RenderTexture* capture = eng::RenderTexture::create(int(win.width), int(win.height));
    if (!capture) return nullptr;
    capture->begin();
    capture->visit(face);
    capture->end();
    return capture;
}

/// Frames a window-sized capture so that scaling and placing it centres on the face.
void frameOnFace(eng::RenderTexture* capture, eng::Node* face) {
    const eng::Size win = face->director().getWinSize();
    const eng::Vec2 at = MivoScreenScale::getScreenNodeWorldPosition(face);
    const eng::Size size = face->getContentSize();
    const eng::Size onScreen(size.width * MivoScreenScale::getScreenNodeScaleX(face),
                             size.height * MivoScreenScale::getScreenNodeScaleY(face));
    capture->setContentSize(onScreen);
    // The face's point of the picture sits on the capture's anchor point.
    eng::Sprite* picture = capture->getSprite();
    picture->setAnchorPoint({win.width > 0 ? at.x / win.width : 0, win.height > 0 ? at.y / win.height : 0});
    picture->setPosition(onScreen.width * capture->getAnchorPoint().x, onScreen.height * capture->getAnchorPoint().y);
}
}  // namespace

void SaveFaceView::registerFaceCapture(MivoViewFactory& factory) {
    factory.addHook("leaveMakeUp", [](eng::Node* view) {
        if (auto* salon = dynamic_cast<SaveFaceView*>(view)) salon->onSaveFace();
    });
}

// --- the face ---------------------------------------------------------------------------------

void SaveFaceView::onSaveFace() {
    eng::Node* ren = getUIPart("ren");
    eng::Node* face = findPart(ren, "face");
    if (!face) return;  // the stored face is kept (the missing part is reported)
    faces_.release();
    // One picture for both figures: the full figure's face is a second node showing it.
    eng::RenderTexture* half = captureFace(face);
    eng::RenderTexture* full = eng::RenderTexture::createSharing(half);
    for (auto [set, capture] : {std::pair{&SavedFaces::setSaveFace, half}, std::pair{&SavedFaces::setSaveFace2, full}}) {
        if (!capture) continue;
        frameOnFace(capture, face);
        (faces_.*set)(capture);  // the saved faces keep their own reference
        // It leaves with this view; shown again when a figure wears it.
        capture->setVisible(false);
        addChild(capture);
    }
}

void SaveFaceView::addSaveFace() {
    if (!faces_.getSaveFace()) return;
    if (game().screens->getCurrentScene() == SCENE_SHOW) {
        placeFace(findHolder("role/quanshen/face"), faces_.getSaveFace());
        return;
    }
    placeFace(findHolder("banshen/face"), faces_.getSaveFace());
    placeFace(findHolder("role/quanshen/face"), faces_.getSaveFace2());
}

void SaveFaceView::placeFace(eng::Node* target, eng::Node* capture) {
    if (!target || !capture) return;
    eng::RefPtr<eng::Node> keep(capture);  // it may be a child of the target already
    target->removeAllChildren();
    capture->removeFromParent();
    const eng::Size size = target->getContentSize();
    const eng::Size face = capture->getContentSize();
    capture->setPosition(size.width / 2, size.height / 2);
    capture->setScale(face.width > 0 ? size.width / face.width : 1, face.height > 0 ? size.height / face.height : 1);
    capture->setVisible(true);
    target->addChild(capture);
}

// --- finding the figures ----------------------------------------------------------------------

namespace {
/// The first child of that name below node: its own children first, then each child's in turn.
eng::Node* findBelow(const eng::Node* node, std::string_view name) {
    for (eng::Node* child : node->getChildren())
        if (child->getName() == name) return child;
    for (eng::Node* child : node->getChildren())
        if (eng::Node* found = findBelow(child, name)) return found;
    return nullptr;
}
}  // namespace

eng::Node* SaveFaceView::findFigure(std::string_view name) const { return findBelow(this, name); }

eng::Node* SaveFaceView::findHolder(std::string_view path) const {
    const size_t slash = path.find('/');
    eng::Node* figure = findFigure(path.substr(0, slash));
    return slash == std::string_view::npos ? figure : findPart(figure, path.substr(slash + 1));
}

eng::Node* SaveFaceView::getDressUpHolder(DressUpSlot slot) const { return findHolder(dressUpRuleOf(slot).holder); }

// --- the flight -------------------------------------------------------------------------------

void SaveFaceView::addListIcon(eng::Node* target, MivoListIconView* icon, eng::Vec2 from, const std::string& kind) {
    if (!target || !icon) return;
    const std::optional<DressUpSlot> slot = dressUpSlotOfFlight(kind);
    ENG_FAIL_IF(!slot, "unknown dress-up flight kind");
    MivoEffectLayer* effects = game().effectLayer.get();
    Flight* flight = freeFlight(icon->getFileName());
    if (!flight) return;
    flight->slot = *slot;
    eng::Sprite* copy = flight->copy.get();
    copy->setPosition(effects->convertToNodeSpace(from));
    copy->setScale(screenScale().getScreenSmallScale());
    effects->addChild(copy);
    const eng::Vec2 landing = MivoScreenScale::getScreenNodeWorldPosition(target);
    flight->move->setEndPosition(effects->convertToNodeSpace(landing));
    copy->runAction(flight->spinAndFly.get());
}

SaveFaceView::Flight* SaveFaceView::freeFlight(const std::string& picture) {
    for (Flight& kept : flights_) {
        eng::Sprite* copy = kept.copy.get();
        if (copy->getParent()) continue;
        // As a new copy: upright (one taken off mid-turn stopped turned) and showing the picture whole.
        copy->stopAllActions();
        copy->setRotation(0);
        copy->setTexture(picture);
        return &kept;
    }
    Flight made{eng::Sprite::create(picture), eng::MoveTo::create(kFlightSeconds, {}), nullptr};
    if (!made.copy || !made.move) return nullptr;
    eng::NodeRef<SaveFaceView> self(this);
    const size_t index = flights_.size();
    auto spin = eng::Repeat::create(makeFullTurn(made.copy.get(), kHalfTurnSeconds), kTurns);
    auto fly = eng::Sequence::create({
        made.move.get(),
        eng::CallFunc::create([self, index] {
            if (SaveFaceView* view = self.get()) view->addDressUp(view->flights_[index].slot, true, nullptr, {0, 0});
        }),
        eng::RemoveSelf::create(),
    });
    made.spinAndFly = eng::Spawn::create({spin, fly});
    if (!made.spinAndFly) return nullptr;
    flights_.push_back(std::move(made));
    return &flights_.back();
}
