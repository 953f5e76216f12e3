// The makeup salon: the girl's face close up, a paged bar of brushes, pencils and boxes at the
// bottom (MakeUpToolView) and a colour list that slides in from the right (MakeUpListView).
// Choosing a colour stores it in the game record; the lenses change at once, the six other
// features are painted on with their tool. A pot of hand cream on the girl's hand spreads
// under the finger and fades away. The face starts bare at every visit; leaving the salon
// stores the made-up face (SaveFaceView::onSaveFace, through the scene switcher).
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "steps/portrait/save_face_view.h"
#include "steps/makeup/make_up_features.h"

class MakeUpListView;
class MakeUpToolView;
class MivoDrawManager;
class MivoViewFactory;

class MakeUpView : public SaveFaceView {
public:
    /// A new salon with its face, hair, tool bar and (hidden) list; null when it cannot be built.
    static MakeUpView* create(SavedFaces& faces, MivoDrawManager& painter);
    /// A salon wearing the game's saved faces and painting with its painter.
    MakeUpView(SavedFaces& faces, MivoDrawManager& painter) : SaveFaceView(faces), painter_(painter) {}
    /// The salon on stage, or null.
    static MakeUpView* getInstance() { return MakeUpViewInstance.get(); }
    /// Registers the salon with the scene switcher's view builders.
    static void registerView(MivoViewFactory& factory, SavedFaces& faces, MivoDrawManager& painter);

    /// Loads the room and the girl, shows her hair and adds the bar and the list.
    void onRun() override;
    /// Forgets the salon instance as the view leaves the stage.
    void onExit() override;
    /// Shows the hair the salon always shows: style 1 as a skeleton on "ren"/"toufa".
    void addTouFa();
    /// Shows a list unless it is the one shown already.
    void onAddList(MAKE_UP_LIST list);
    /// Puts the list shown away (nothing when none is shown).
    void hideList();
    /// The MAKE_UP_LIST shown, -1 for none.
    virtual int getCurrentList() const { return currentList; }
    virtual void setCurrentList(int list) { currentList = list; }

    /// Shows the chosen lenses (and celebrates them); value 0 brings back the bare eyes.
    void addEye();
    // Each brings the bare feature back when its value is below 1; colours are painted on.
    void addMeiMao1();
    void addJieMao1();
    void addSaiHong();
    void addKouhong();
    void addYanXian();
    void addYanYing();
    /// Applies the chosen value of any feature (the operation above for its list).
    void applyFeature(const MakeUpFeature& feature);
    /// Shows the closed eyes (true) or the open ones.
    void onCloseEye(bool closed);
    /// Whether the girl's eyes are shown closed.
    bool getEyesClosed() const { return eyesClosed; }

    /// Takes every touch that reaches the salon (the bar and the list see theirs first).
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Rubbing over the hand cream spreads it; once doubled it fades away.
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;

    /// A node below "ren"/"face" by name, or null.
    eng::Node* getFacePart(const std::string& name) const;
    /// A node of the salon's own file by name, or null.
    eng::Node* getScenePart(const std::string& name) const;
    MakeUpToolView* getToolView() const { return toolView.get(); }
    MakeUpListView* getListView() const { return listView.get(); }

private:
    /// Makes the bare picture of a painted feature show again and reloads its canvas.
    void restoreBareFeature(const MakeUpFeature& feature);
    /// One rub on the hand cream (a hit node): it grows, and at full size fades and resets.
    void rubHandCream(eng::Node* cream);

    static eng::NodeRef<MakeUpView> MakeUpViewInstance;

    bool eyesClosed = false;
    eng::NodeRef<MakeUpToolView> toolView;  // child
    eng::NodeRef<MakeUpListView> listView;  // child
    int currentList = -1;
    MivoDrawManager& painter_;
};
