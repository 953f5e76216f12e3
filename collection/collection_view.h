// The card album ("collect/collection.csb"), opened by the top bar's collect button: twelve
// card slots showing each open card's picture or the common back, sparkles on up to two open
// cards, a count of the open cards, and a tap that enlarges an open card over a grey backdrop
// and a second tap that puts it back. "close" removes the album.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "toolkit/mivo_base_view.h"

class MivoViewFactory;

class CollectionView : public MivoBaseView {
public:
    /// A new album; null when it cannot be built.
    static CollectionView* create() { return eng::make<CollectionView>(); }
    /// Registers the album's builder with the view factory.
    static void registerView(MivoViewFactory& factory);
    CollectionView() { setName("CollectionView"); }
    /// Nothing under the album answers.
    bool coversScreen() const override { return true; }

    /// Dims the screen, loads the album and shows every card as it stands.
    void onRun() override;
    /// Picks "close" or an open card; while a card is enlarged the next release puts it back.
    /// Takes every touch.
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    /// Acts on what the touch picked: close, enlarge or put back.
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    /// A touch the system took back acts on nothing: a pick is forgotten, and an enlarged card
    /// stays picked so that the next release still puts it back.
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

private:
    /// Gives each slot its picture and collects the open cards.
    void showCards();
    /// Sparkles on the open card, on both of two, or on two picked at random of more.
    void addSparkles();
    /// Writes "open / 12" into the album's "count" label.
    void showOpenCount();
    /// Grows a copy of the card ("selectView") over a grey backdrop ("huiceng").
    void enlargeCard(eng::Node* card);
    /// Shrinks the copy back onto its slot, then removes copy and backdrop.
    void closeCard(eng::Node* card, eng::Node* copy);

    std::vector<eng::NodeRef<eng::Node>> openCards_;
};
