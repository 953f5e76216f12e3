/*
 * Keeps the bottle game's planks in order of arrival: addQiao appends, so the newest plank is the
 * landing target, and the lookups step over references whose plank is gone.
 */
#include "minigames/rong_ping_zi_data.h"

#include <algorithm>

#include "minigames/rong_ping_zi_pieces.h"

RongPingZiData* RongPingZiData::getInstance() { return instance(); }

void RongPingZiData::reset(int uiStyle) {
    UiStyle = uiStyle;
    Score = 0;
    IsPause = IsEnd = IsFall = IsStart = false;
    qiaos_.clear();
}

std::vector<QiaoView*> RongPingZiData::getQiaos() const {
    std::vector<QiaoView*> out;
    for (const auto& plank : qiaos_) {
        if (plank) out.push_back(plank.get());
    }
    return out;
}

QiaoView* RongPingZiData::getTopQiao() const {
    for (auto it = qiaos_.rbegin(); it != qiaos_.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

void RongPingZiData::addQiao(QiaoView* plank) { qiaos_.emplace_back(plank); }

void RongPingZiData::removeQiao(const QiaoView* plank) {
    // Sweeps out dead entries along with the given plank, so they do not pile up over an endless
    // game.
    std::erase_if(qiaos_, [plank](const eng::NodeRef<QiaoView>& p) { return !p || p.get() == plank; });
}

bool RongPingZiData::isQiao(const void* node) const {
    return node && std::any_of(qiaos_.begin(), qiaos_.end(), [node](const auto& p) { return p && p.get() == node; });
}
