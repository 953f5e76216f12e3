#include "app/more_games_btn_view.h"

#include <cmath>

#include "app/mivo_layout.h"
#include "app/mivo_reader_manager.h"
#include "engine/media/sprite.h"

namespace {
// The button is drawn for a 4:3 screen; the 680 x 1024 canvas is taller, so it grows a little.
constexpr float kButtonScale = 0.7f;
const float kAspectGrowth = 1.0f + 0.75f * std::fabs(1024.0f / 680.0f - 4.0f / 3.0f);
}  // namespace

void MoreGamesBtnView::onRun() {
    eng::Node* ui =
        MivoReaderManager::getActionNodeFromStudio680_1024("moregames/moregames_btn.csb", ALIGN_NONE, SCALE_SMALL, true);
    if (!ui) return;
    setUINode(ui);
    addChild(ui);
    if (auto* sprite = dynamic_cast<eng::Sprite*>(badge())) sprite->setTexture("moregames/moregame_yingyu.png");
    setScale(getScaleX() * kButtonScale, getScaleY() * kButtonScale);
    setScale(getScaleX() * kAspectGrowth, getScaleY() * kAspectGrowth);
    addAction();
}
