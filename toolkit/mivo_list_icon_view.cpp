/*
 * Builds an icon from child sprites and sizes the icon to fit them. The child named "icon" is the
 * one later calls look up, both to lay further pictures over it and to tint it.
 */
#include "toolkit/mivo_list_icon_view.h"

#include "engine/media/sprite.h"
#include "state/mivo_lock_manager.h"

namespace {
constexpr int kBackgroundTag = 111;
constexpr float kIconMargin = 1.28f;  // the icon is this much bigger than its picture
const char* const kPictureName = "icon";
const eng::Color3B kSelectedGrey{166, 166, 166};
const eng::Color3B kWhite{255, 255, 255};

eng::Vec2 centreOf(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    return {size.width / 2, size.height / 2};
}
}  // namespace

void MivoListIconView::addBgFile(const std::string& file) {
    setAnchorPoint({0.5f, 0.5f});
    eng::Sprite* background = eng::Sprite::create(file);
    if (!background) return;
    addChild(background, 0, kBackgroundTag);
    setContentSize(background->getContentSize());
    background->setPosition(centreOf(this));
}

void MivoListIconView::addFile(const std::string& file) {
    fileName = file;
    eng::Sprite* picture = eng::Sprite::create(file);
    if (picture) {
        if (eng::Node* earlier = getChildByName(kPictureName)) {
            // Laid over the earlier picture, centred on it.
            earlier->addChild(picture);
            picture->setPosition(centreOf(earlier));
        } else {
            picture->setName(kPictureName);
            addChild(picture);
            setAnchorPoint({0.5f, 0.5f});
            // A 100 x 50 picture makes a 128 x 64 icon. The size must be set before the next line,
            // which centres the picture in it.
            setContentSize(picture->getContentSize() * kIconMargin);
            picture->setPosition(centreOf(this));
        }
    }
    // Runs last, when the icon has its size, and also when the picture failed to load.
    game().locks->addIconLock(this);
}

void MivoListIconView::onClickEffect(bool selected) {
    if (eng::Node* picture = getChildByName(kPictureName)) picture->setColor(selected ? kSelectedGrey : kWhite);
}
