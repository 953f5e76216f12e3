#include "minigames/rong_ping_zi_pieces.h"

#include "app/mivo_screen_manager.h"
#include "engine/core/director.h"
#include "engine/media/sprite.h"
#include "minigames/rong_ping_zi_data.h"

namespace {
constexpr int kPlankShapes = 3;
}

eng::Size RongPingZiPiece::getScaledSize() const {
    const eng::Size size = getContentSize();
    return {size.width * getScaleX(), size.height * getScaleY()};
}

void RongPingZiPiece::showPicture(const std::string& file) {
    setAnchorPoint({0.5f, 0.5f});
    setScale(screenScale().getScreenSmallScale680_1024());
    eng::Sprite* sprite = eng::Sprite::create(file);
    if (!sprite) return;
    const eng::Size size = sprite->getContentSize();
    setContentSize(size);
    sprite->setPosition(size.width / 2, size.height / 2);
    addChild(sprite);
}

void PingZiView::onRun() { showPicture("minigame/rongpingzi/pingzi" + std::to_string(picture_) + ".png"); }

void QiaoView::onRun() {
    RongPingZiData* data = game().bottleGame;
    const int shape = director().getRandom().next() % kPlankShapes + 1;
    showPicture("minigame/rongpingzi/tiaoban" + std::to_string(shape) + "_" + std::to_string(data->getUiStyle()) + ".png");
    data->addQiao(this);
}
