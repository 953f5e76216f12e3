/*
 * Routes one touch at a time from a menu to its items and keeps each button's picture in step with
 * its state. onTouchBegan stores the item it hits in pressed_, onTouchMoved switches its look as
 * the finger leaves and returns, and onTouchEnded or onTouchCancelled clears pressed_. Only
 * onTouchEnded activates the item. pressed_ holds a reference, so an item removed during the touch
 * stays alive until then.
 */
#include "engine/ui/menu.h"

#include "engine/core/director.h"
#include "engine/media/sprite.h"

namespace eng {

// --- MenuItem --------------------------------------------------------------------------------

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    RefPtr<MenuItem> keep(this);  // the callback may remove the item
    // Runs a copy, because the callback may call setCallback on this item and so destroy the
    // function being run.
    Callback callback = callback_;
    callback(this);
}

// --- MenuItemImage ---------------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Callback callback) {
    MenuItemImage* item = make<MenuItemImage>();
    if (!item) return nullptr;
    item->setCallback(std::move(callback));
    item->normal_ = item->addImage(normal);
    item->selected_ = item->addImage(selected);
    item->disabled_ = item->addImage(disabled);
    // Without a normal picture the size is left as it was, even if the other pictures load.
    if (item->normal_) item->setContentSize(item->normal_->getContentSize());
    item->updateImages();
    return item;
}

Sprite* MenuItemImage::addImage(const std::string& file) {
    if (file.empty()) return nullptr;
    Sprite* image = Sprite::create(file);
    if (!image) return nullptr;
    image->setAnchorPoint({0, 0});
    addChild(image);
    return image;
}

// The base call comes first because updateImages reads the flag it sets; the same holds for the
// two methods below.
void MenuItemImage::selected() {
    MenuItem::selected();
    updateImages();
}

void MenuItemImage::unselected() {
    MenuItem::unselected();
    updateImages();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}

// Disabled goes before pressed: a disabled item shows its disabled picture, or the normal one if
// it has none, even while selected.
void MenuItemImage::updateImages() {
    Sprite* shown = normal_;
    if (!isEnabled() && disabled_) shown = disabled_;
    else if (isEnabled() && isSelected() && selected_) shown = selected_;
    for (Sprite* image : {normal_, selected_, disabled_})
        if (image) image->setVisible(image == shown);
}

// --- Menu ------------------------------------------------------------------------------------

bool Menu::init() {
    if (!Layer::init()) return false;
    listener_ = makeTouchForwarder(this);
    if (!listener_) return false;
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

// A hidden ancestor leaves the menu's own visible flag set, so the whole chain up to the root is
// checked.
bool Menu::isShownWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The parent check makes an item that was taken out of the menu mid-touch count as missed.
bool Menu::isOver(const MenuItem* item, Vec2 worldPoint) const {
    return item->getParent() == this && item->getHitRect().containsPoint(convertToNodeSpace(worldPoint));
}

// Hidden and disabled items are passed over, so they do not block an item beneath them.
MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {  // top-most first
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && isOver(item, worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // A second finger is refused while the first still holds an item.
    if (!enabled_ || pressed_ || !isRunning() || !isShownWithAncestors()) return false;
    MenuItem* item = itemAt(touch->getLocation());
    if (!item) return false;
    pressed_ = item;
    item->selected();
    return true;
}

// The look changes only when the finger crosses the item's edge. Sliding off keeps the item in
// pressed_, so sliding back presses it again.
void Menu::onTouchMoved(Touch* touch, Event*) {
    if (!pressed_) return;
    const bool over = pressed_->isVisible() && pressed_->isEnabled() && isOver(pressed_.get(), touch->getLocation());
    if (over && !pressed_->isSelected()) pressed_->selected();
    if (!over && pressed_->isSelected()) pressed_->unselected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    RefPtr<MenuItem> item = std::move(pressed_);  // leaves nothing pressed
    if (!item) return;
    const bool over = item->isVisible() && item->isEnabled() && isOver(item.get(), touch->getLocation());
    // The normal look returns before the callback runs, as the callback may remove the item or the
    // menu.
    item->unselected();
    if (over) {
        RefPtr<Menu> keep(this);  // the callback may remove the menu
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch*, Event*) {
    RefPtr<MenuItem> item = std::move(pressed_);  // leaves nothing pressed
    if (item) item->unselected();
}

}  // namespace eng
