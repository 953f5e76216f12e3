/*
 * Shows one badge of a loaded layout and turns a tap on it into a sound and a call to
 * MivoSDKManager. Loading the layout also picks the badge to show. The two touch handlers share
 * the click node: the press stores the badge it hit, and the release acts only if it ends on that
 * same badge.
 */
#include "app/yin_si_zheng_ce_shu_ping_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "bridge/mivo_sdk_manager.h"
#include "bridge/mivo_sound_manager.h"

namespace {
constexpr int kShownBadgeTag = 2;
}

void YinSiZhengCeShuPingView::onRun() {
    eng::Node* ui = MivoReaderManager::getNodeFromStudio680_1024("yinsizhengce/yinsizhengce_shuping.csb",
                                                                 ALIGN_BOTTOM_CENTER, SCALE_SMALL);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    addAction();
}

eng::Node* YinSiZhengCeShuPingView::badges() const {
    return getUIPart("yinsizhengce");
}

void YinSiZhengCeShuPingView::addAction() {
    eng::Node* container = badges();
    if (!container) return;
    // Hides all of them first, so if no child has the tag, none is shown.
    for (eng::Node* badge : container->getChildren()) badge->setVisible(false);
    if (eng::Node* shown = container->getChildByTag(kShownBadgeTag)) shown->setVisible(true);
}

bool YinSiZhengCeShuPingView::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // Forgets the badge of an earlier press, so a miss cannot leave it behind for the release.
    setClickNode(nullptr);
    eng::Node* container = badges();
    if (!container) return false;
    for (eng::Node* badge : container->getChildren()) {
        if (getIsClickNode(badge, touch->getLocation())) {
            setClickNode(badge);
            return true;
        }
    }
    return false;
}

void YinSiZhengCeShuPingView::onTouchEnded(eng::Touch* touch, eng::Event*) {
    eng::Node* badge = getClickNode();
    if (!badge || !getIsClickNode(badge, touch->getLocation())) return;
    game().sound->onPlayEffect("doudou.mp3");
    MivoSDKManager::onYinSiZhengCe();
}
