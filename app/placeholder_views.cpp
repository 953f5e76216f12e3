/*
 * Resets the new-trophy value, waits four seconds, then switches to the trophy shelf behind the
 * loading cover and removes itself.
 */
#include "app/placeholder_views.h"

#include "app/mivo_screen_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "state/trophy_manager.h"

namespace {
constexpr float kAnnouncementSeconds = 4.0f;
}

void TrophyOpenPlaceholderView::onRun() {
    // Named as the view it stands for, so a lookup by name finds it.
    setName("TrophyOpenView");
    TrophyManager::getInstance()->setNewOpenTrophy(0);
    runAction(eng::Sequence::create({
        eng::DelayTime::create(kAnnouncementSeconds),
        eng::CallFunc::create([] { MivoScreenManager::getInstance()->changeScene(SCENE_TROPHY, true); }),
        eng::RemoveSelf::create(),
    }));
}
