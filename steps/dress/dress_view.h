// The wardrobe step: the girl twice over - a half-body close-up for head items and a full figure
// for clothes, shoes and things to hold, one shown at a time - with the category bar along the
// bottom and the item list on the right. She wears the face made up in the salon. The step has
// no end of its own: the top bar's next button hides the list and ends it.
#pragma once

#include "engine/core/ref.h"
#include "steps/dress/dress_list_view.h"
#include "steps/portrait/save_face_view.h"

class DressToolView;
class MivoViewFactory;

class DressView : public SaveFaceView {
public:
    /// A new wardrobe with the girl dressed as the game record says; null when it cannot be built.
    static DressView* create(SavedFaces& faces) { return eng::make<DressView>(faces); }
    explicit DressView(SavedFaces& faces) : SaveFaceView(faces) {}

    /// The wardrobe on stage, or null when there is none.
    static DressView* getInstance() { return DressViewInstance.get(); }

    /// Loads the room and the girl, adds the bar and the (hidden) list, and dresses her.
    void onRun() override;
    /// Leaves the stage; from then on there is no wardrobe on stage.
    void onExit() override;
    /// Opens the item list of a DRESS_LIST kind.
    void onAddList(int kind);

    /// The item list (a child of the view), or null.
    DressListView* getDressList() const { return dressList.get(); }
    /// The category bar (a child of the view), or null.
    DressToolView* getToolView() const { return toolView.get(); }

    /// Registers the wardrobe with the view builders, and hides its list when next ends the step.
    static void registerView(MivoViewFactory& factory, SavedFaces& faces);

private:
    /// Draws the stored clothes, shoes, socks and hair; the other accessories wait for a pick.
    void dressFromRecord();

    static eng::NodeRef<DressView> DressViewInstance;
    eng::NodeRef<DressListView> dressList;
    eng::NodeRef<DressToolView> toolView;
};
