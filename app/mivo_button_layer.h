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
class MoreGamesBtnView;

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
    eng::MenuItemImage* getCollectButton() const { return collect_; }
    eng::MenuItemImage* getNextButton() const { return next_; }
    eng::MenuItemImage* getMapButton() const { return map_; }
    eng::MenuItemImage* getSetOnButton() const { return setOn_; }
    eng::MenuItemImage* getSetOffButton() const { return setOff_; }
    eng::MenuItemImage* getHomeButton() const { return home_; }
    eng::MenuItemImage* getMusicOnButton() const { return musicOn_; }
    eng::MenuItemImage* getMusicOffButton() const { return musicOff_; }
    eng::MenuItemImage* getSaveButton() const { return save_; }
    eng::MenuItemImage* getCommonButton() const { return common_; }
    MoreGamesBtnView* getMoreGamesButton() const { return moreGames_; }
    eng::Menu* getMainMenu() const { return mainMenu_; }

    void onEnter() override;

private:
    using Handler = void (MivoButtonLayer::*)(eng::Node*);
    eng::MenuItemImage* makeButton(const char* picture, Handler handler);
    /// One fold or unfold step of a button: stop, move (and turn) there in 0.3 s, turn back.
    void moveButton(eng::Node* button, eng::Vec2 target, float angle, bool unfold, bool hideAtEnd);
    /// Where the more-games button rests: `steps` button steps below the toggle.
    eng::Vec2 moreGamesTarget(int steps) const;
    void showMusicButtons();
    void releaseBalloons();

    eng::MenuItemImage* collect_ = nullptr;  // children of the menus, not owned
    eng::MenuItemImage* next_ = nullptr;
    eng::MenuItemImage* map_ = nullptr;
    eng::MenuItemImage* setOn_ = nullptr;
    eng::MenuItemImage* setOff_ = nullptr;
    eng::MenuItemImage* home_ = nullptr;
    eng::MenuItemImage* musicOn_ = nullptr;
    eng::MenuItemImage* musicOff_ = nullptr;
    eng::MenuItemImage* save_ = nullptr;
    MoreGamesBtnView* moreGames_ = nullptr;
    eng::MenuItemImage* common_ = nullptr;
    eng::Menu* mainMenu_ = nullptr;
    float margin = 10.0f;
    bool touchWired_ = false;
};
