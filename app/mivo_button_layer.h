// The third root layer: the game's lasting controls. A settings toggle in the top-left corner
// unfolds a row (home, collection) and a column (music, save, common, map, more games) of
// buttons; a pulsing next button in the top-right corner ends the current step. A scene switch
// only changes which buttons are shown. While the bar is unfolded, a tap that no button takes
// folds it and goes no further.
#pragma once

#include "engine/core/current_instance.h"
#include "engine/core/event.h"
#include "engine/core/node.h"

namespace eng {
class Menu;
class MenuItemImage;
}  // namespace eng
class MivoScreenScale;
class MoreGamesBtnView;
struct ViewContext;

class MivoButtonLayer : public eng::Layer, public eng::CurrentInstance<MivoButtonLayer> {
public:
    /// The game's top bar layer (a member of the Game; its bar is built at the launch); null
    /// when no game runs.
    static MivoButtonLayer* getInstance();

    /// Builds the buttons and folds the bar.
    void onRun();
    /// Sets the bar for the current scene: hidden on the logo and home screens, no map or next
    /// button on the map, folded.
    void changeScene();
    /// Shows the map button (every scene switch starts with it shown).
    void showMapButton();

    // Tap handlers: `sender` is the tapped item, or null when called from code.
    void onSetOn(eng::Node* sender);
    void onSetOff(eng::Node* sender);
    void onHome(eng::Node* sender);
    void onCollect(eng::Node* sender);
    void onMusicOff(eng::Node* sender);
    void onMusicOn(eng::Node* sender);
    void onNext(eng::Node* sender);
    void onSave(eng::Node* sender);
    void onCommon(eng::Node* sender);
    void onMap(eng::Node* sender);

    // The buttons, for the games that hide the bar and for tests.
    eng::MenuItemImage* getCollectButton() const { return collect_.get(); }
    eng::MenuItemImage* getNextButton() const { return next_.get(); }
    eng::MenuItemImage* getMapButton() const { return map_.get(); }
    eng::MenuItemImage* getSetOnButton() const { return setOn_.get(); }
    eng::MenuItemImage* getSetOffButton() const { return setOff_.get(); }
    eng::MenuItemImage* getHomeButton() const { return home_.get(); }
    eng::MenuItemImage* getMusicOnButton() const { return musicOn_.get(); }
    eng::MenuItemImage* getMusicOffButton() const { return musicOff_.get(); }
    eng::MenuItemImage* getSaveButton() const { return save_.get(); }
    eng::MenuItemImage* getCommonButton() const { return common_.get(); }
    MoreGamesBtnView* getMoreGamesButton() const { return moreGames_.get(); }
    eng::Menu* getMainMenu() const { return mainMenu_.get(); }

    /// From the first entry on (once per layer), the unfolded bar takes every tap no button
    /// took and folds when it ends.
    void onEnter() override;

private:
    /// The game's switcher, sound, effects and layers, through this layer's engine.
    ViewContext& game() const;
    /// The design canvas's factors on this layer's window.
    MivoScreenScale scale() const;
    void playClick() const;

    using Handler = void (MivoButtonLayer::*)(eng::Node*);
    eng::MenuItemImage* makeButton(const char* picture, Handler handler);
    /// One fold or unfold step of a button: stop, move (and turn) there in 0.3 s, turn back.
    void moveButton(eng::Node* button, eng::Vec2 target, float angle, bool unfold, bool hideAtEnd);
    /// The distance from one button of the unfolded bar to the next.
    float buttonStep() const;
    /// Where the more-games button rests: `steps` button steps below the toggle.
    eng::Vec2 moreGamesTarget(int steps) const;
    void showMusicButtons();
    void releaseBalloons();

    eng::NodeRef<eng::MenuItemImage> collect_;  // children of the menus, not owned
    eng::NodeRef<eng::MenuItemImage> next_;
    eng::NodeRef<eng::MenuItemImage> map_;
    eng::NodeRef<eng::MenuItemImage> setOn_;
    eng::NodeRef<eng::MenuItemImage> setOff_;
    eng::NodeRef<eng::MenuItemImage> home_;
    eng::NodeRef<eng::MenuItemImage> musicOn_;
    eng::NodeRef<eng::MenuItemImage> musicOff_;
    eng::NodeRef<eng::MenuItemImage> save_;
    eng::NodeRef<MoreGamesBtnView> moreGames_;
    eng::NodeRef<eng::MenuItemImage> common_;
    eng::NodeRef<eng::Menu> mainMenu_;
    float margin = 10.0f;
    bool touchWired_ = false;
};
