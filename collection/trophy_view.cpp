/*
 * Shows the trophy shelf and lets open trophies be dragged about, with their positions kept in the
 * TrophyManager. onRun settles what is visible, then placeTrophies puts each open trophy at its
 * stored position or stores the layout's position as its first. A drag is picked in onTouchBegan,
 * followed in onTouchMoved and stored in onTouchEnded. keepOnScreen limits both stored positions
 * and drags.
 */
#include "collection/trophy_view.h"

#include <algorithm>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_view_factory.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/director.h"
#include "engine/platform/assert.h"
#include "state/trophy_manager.h"
#include "toolkit/mivo_effect_layer.h"
#include "toolkit/view_context.h"

namespace {
/// How far inside the window edge a trophy's centre must stay, in window points, so that enough of
/// it shows to be grabbed again.
constexpr float kOnScreenMargin = 40;

bool isOpenTrophy(const eng::Node* node) {
    return node->getName() == "jiangbei" && ViewContext::of(node->engine()).trophies->getTrophy(node->getTag()).open;
}
}  // namespace

// The shelf lets a trophy go anywhere, but one dropped past the edge of the window (or stored on a
// taller screen than this one) could never be grabbed again; its centre is kept on screen.
void TrophyView::keepOnScreen(eng::Node* trophy) {
    const eng::Node* parent = trophy->getParent();
    ENG_FAIL_IF(!parent, "a trophy is kept on screen while it stands on the shelf");
    const eng::Size win = trophy->director().getWinSize();
    const eng::Rect box = trophy->getWorldBoundingBox();
    const eng::Vec2 centre{box.getMidX(), box.getMidY()};
    // In a window 680 wide the centre may lie between 40 and 640, so 700 becomes 640. The inner
    // max matters for a tiny window: at 60 wide the upper limit would be 20, below the lower one,
    // which std::clamp does not allow.
    const eng::Vec2 kept{std::clamp(centre.x, kOnScreenMargin, std::max(kOnScreenMargin, win.width - kOnScreenMargin)),
                         std::clamp(centre.y, kOnScreenMargin, std::max(kOnScreenMargin, win.height - kOnScreenMargin))};
    if (kept == centre) return;
    // Moves by the difference and not to the point itself, because the position need not be the
    // box's centre. Under a parent scaled to 0.5, 60 points back in the window are 120 in its
    // coordinates.
    trophy->setPosition(trophy->getPosition() + parent->convertToNodeSpace(kept) - parent->convertToNodeSpace(centre));
}

void TrophyView::registerView(MivoViewFactory& factory) {
    factory.setBuilder("TrophyView", [] { return static_cast<MivoBaseView*>(TrophyView::create()); });
}

void TrophyView::onRun() {
    if (eng::Node* bg = MivoReaderManager::getNodeFromStudio("jiangbei_bj.csb", ALIGN_CENTER, SCALE_BIG)) {
        setUIBgNode(bg);
        addChild(bg);
    }
    eng::Node* ui = MivoReaderManager::getNodeFromStudio("jiangbei.csb", ALIGN_CENTER, SCALE_SMALL);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    showOpenTrophy();
    placeTrophies();
}

void TrophyView::showOpenTrophy() {
    TrophyManager* trophies = game().trophies;
    for (eng::Node* child : UINode->getChildren()) {
        const bool open = trophies->getTrophy(child->getTag()).open;
        // "jiangbei" and "jiangbeihui" are shown in turn: for an open tag the first is visible,
        // for a closed one the second.
        if (child->getName() == "jiangbei") {
            child->setVisible(open);
            if (child->getTag() == trophies->getNewOpenTrophy()) {
                game().effectLayer->addParticle("xiaoxing.plist", child);
                game().sound->onPlayEffect("lingling.mp3");
            }
        } else if (child->getName() == "jiangbeihui") {
            child->setVisible(!open);
        }
    }
}

void TrophyView::placeTrophies() {
    TrophyManager* trophies = game().trophies;
    for (eng::Node* child : UINode->getChildren()) {
        if (!isOpenTrophy(child)) continue;
        const TROPHY_TYPE stored = trophies->getTrophy(child->getTag());
        // (0, 0) stands for a trophy not placed yet; (0, 35) counts as a position. A position
        // corrected here is not written back; only the end of a drag stores it.
        if (stored.x != 0 || stored.y != 0) {
            child->setPosition(float(stored.x), float(stored.y));
            keepOnScreen(child);
            continue;
        }
        if (stored.type == 1) {
            const eng::Size win = director().getWinSize();
            game().effectLayer->addMoveHead(child, eng::Vec2{win.width / 2, win.height / 2});
        }
        // Stored as whole numbers, so 123.7 becomes 123. On the next visit the branch above uses
        // this position, and trophy 1 no longer gets its addMoveHead.
        trophies->changeTrophyPosition(stored.type, int(child->getPositionX()), int(child->getPositionY()));
    }
}

bool TrophyView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    touchStart_ = lastTouch_ = touch->getLocation();
    setClickNode(nullptr);
    if (!UINode) return false;
    for (eng::Node* child : UINode->getChildren()) {
        if (child->getName() == "jiangbei" && getIsClickNode(child, touchStart_) && isOpenTrophy(child)) {
            setClickNode(child);
            game().effectLayer->removeMoveHead();
            return true;
        }
    }
    return false;
}

void TrophyView::onTouchMoved(eng::Touch* touch, eng::Event*) {
    eng::Node* trophy = ClickNode.get();
    if (!trophy || !trophy->getParent()) return;
    const eng::Vec2 now = touch->getLocation();
    const eng::Node* parent = trophy->getParent();
    // Adds the finger's step since the last event, so the trophy keeps the point it was grabbed by
    // instead of jumping to the finger.
    trophy->setPosition(trophy->getPosition() + parent->convertToNodeSpace(now) - parent->convertToNodeSpace(lastTouch_));
    keepOnScreen(trophy);
    // Advances even when keepOnScreen held the trophy back, so it moves again as soon as the
    // finger turns round.
    lastTouch_ = now;
}

void TrophyView::onTouchEnded(eng::Touch*, eng::Event*) {
    eng::Node* trophy = ClickNode.get();
    if (!trophy) return;
    game().trophies->changeTrophyPosition(trophy->getTag(), int(trophy->getPositionX()),
                                                       int(trophy->getPositionY()));
}

// Stores nothing: the trophy stays where the drag left it, but the manager keeps the earlier
// position.
void TrophyView::onTouchCancelled(eng::Touch*, eng::Event*) { setClickNode(nullptr); }
