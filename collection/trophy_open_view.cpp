/*
 * Announces a new trophy and then moves on to the trophy scene. onRun lets onJiangBei read which
 * trophy is new before resetting that value, so their order matters. turnRays hides the rays at
 * once, and the callback at the end of the trophy's growth shows them. The switch to the shelf is
 * timed on the view itself and happens even if the layout did not load.
 */
#include "collection/trophy_open_view.h"

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "app/mivo_screen_manager.h"
#include "app/mivo_view_factory.h"
#include "bridge/mivo_sound_manager.h"
#include "engine/core/actions_ease.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/media/particle_system.h"
#include "state/trophy_manager.h"
#include "toolkit/mivo_effect_manager.h"

namespace {
constexpr float kGrowSeconds = 0.5f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kRayHalfTurnSeconds = 1.0f;
}  // namespace

void TrophyOpenView::registerView(MivoViewFactory& factory) {
    factory.setBuilder("TrophyOpenView", [] { return static_cast<MivoBaseView*>(TrophyOpenView::create()); });
}

void TrophyOpenView::onRun() {
    addGrayLayer();
    if (eng::Node* ui = MivoReaderManager::getNodeFromStudio("jiangbei_open.csb", ALIGN_CENTER, SCALE_SMALL)) {
        setUINode(ui);
        addChild(ui);
        onJiangBei();
    }
    game().trophies->setNewOpenTrophy(0);
    if (UINode) turnRays();
    // The callback holds screens and not this, so it needs nothing of the view while the scene
    // changes; the pop-up removes itself afterwards.
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kAnnouncementSeconds),
        eng::CallFunc::create([screens = game().screens] { screens->changeScene(SCENE_TROPHY, true); }),
        eng::RemoveSelf::create(),
    }));
    game().sound->onPlayEffect("hecai.mp3");
}

void TrophyOpenView::onJiangBei() {
    const int fresh = game().trophies->getNewOpenTrophy();
    for (eng::Node* child : UINode->getChildren()) {
        if (child->getName() != "jiangbei") continue;
        if (child->getTag() != fresh) {
            child->setVisible(false);
            continue;
        }
        child->setVisible(true);
        game().sound->onPlayEffect("sanhua.mp3");
        if (eng::ParticleSystem* burst = eng::ParticleSystem::create("sanhua1.plist")) {
            // Added to UINode and not to the trophy, whose scale of 0 would shrink the burst to
            // nothing.
            burst->setPosition(child->getPosition());
            UINode->addChild(burst);
        }
        child->setScale(0);
        // The callback runs half a second later, so both nodes are held as NodeRefs and checked
        // again there.
        eng::NodeRef<eng::Node> rays(getUIPart("guang"));
        eng::NodeRef<eng::Node> trophy(child);
        child->runAction(eng::Sequence::create({
            eng::EaseBackOut::create(eng::ScaleTo::create(kGrowSeconds, 1.0f)),
            eng::CallFunc::create([rays, trophy] {
                if (eng::Node* r = rays.get()) r->setVisible(true);
                if (eng::Node* t = trophy.get()) {
                    // The pulse never ends, so it is started as an action of its own once the
                    // growth is done: up to 1.2, down to 0.8, one round a second.
                    t->runAction(eng::RepeatForever::create(eng::Sequence::create({
                        eng::EaseBackOut::create(eng::ScaleTo::create(kPulseSeconds, 1.2f)),
                        eng::EaseBackOut::create(eng::ScaleTo::create(kPulseSeconds, 0.8f)),
                    })));
                }
            }),
        }));
    }
}

void TrophyOpenView::turnRays() {
    eng::Node* rays = getUIPart("guang");
    if (!rays) return;
    rays->setVisible(false);
    // The turn starts while the rays are hidden, so they are already moving when they appear.
    rays->runAction(eng::RepeatForever::create(makeFullTurn(rays, kRayHalfTurnSeconds)));
}
