// Image buttons and the menu that routes touches to them. A menu takes a touch that starts on
// one of its visible, enabled items (and only while the menu and all its ancestors are
// visible), shows that item pressed while the finger stays on it, and activates it when the
// finger lifts on it. Items are placed in the menu's space.
#pragma once

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/node.h"

namespace eng {

class Sprite;

/// Something a menu can press: a node with a callback, an enabled flag and a pressed look.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    /// Runs the callback with this item as sender (nothing when disabled).
    virtual void activate();
    /// Shows the pressed look.
    virtual void selected() { selected_ = true; }
    /// Shows the normal look.
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    /// The item's rectangle in its parent's space (what a touch must hit).
    Rect getHitRect() const { return getBoundingBox(); }

protected:
    MenuItem();

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

/// A button of pictures: the normal one, one while pressed and one while disabled (either may
/// be "" to show the normal picture). Its size is the normal picture's; anchor at the centre.
class MenuItemImage : public MenuItem {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback callback);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback) {
        return create(normal, selected, "", std::move(callback));
    }

    const char* getTypeName() const override { return "menu-item"; }
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return selected_; }
    Sprite* getDisabledImage() const { return disabled_; }

    MenuItemImage() = default;

private:
    Sprite* addImage(const std::string& file);
    /// Shows the picture that fits the current state.
    void updateImages();

    Sprite* normal_ = nullptr;    // children
    Sprite* selected_ = nullptr;
    Sprite* disabled_ = nullptr;
};

/// A full-window layer holding menu items, with its own swallowing touch listener (scene-graph
/// priority, so menus drawn on top are asked first). It starts at (0, 0).
class Menu : public Layer {
public:
    static Menu* create() { return make<Menu>(); }
    bool init() override;
    const char* getTypeName() const override { return "menu"; }

    /// Whether the menu takes touches at all.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The item being pressed, or null.
    MenuItem* getPressedItem() const { return pressed_.get(); }
    EventListenerTouchOneByOne* getTouchListener() const { return listener_; }

    /// Touch phases (the menu's listener calls these; an owner may forward touches too).
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

    Menu() = default;

private:
    /// The top-most visible, enabled item under a world point, or null.
    MenuItem* itemAt(Vec2 worldPoint) const;
    bool isShownWithAncestors() const;
    bool isOver(const MenuItem* item, Vec2 worldPoint) const;

    EventListenerTouchOneByOne* listener_ = nullptr;  // held by the dispatcher
    RefPtr<MenuItem> pressed_;                        // the item the touch began on
    bool enabled_ = true;
};

}  // namespace eng
