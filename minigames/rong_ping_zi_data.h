// The bottle game's shared record: the art set, the score, the four flags of a jump and the
// planks alive (oldest first; the last is the top plank, the landing target). A new game resets
// it, so no game ever sees the planks of an earlier one. One per run of the game.
#pragma once

#include <vector>

#include "engine/core/current_instance.h"
#include "engine/core/ref.h"

class QiaoView;

class RongPingZiData : public eng::CurrentInstance<RongPingZiData> {
public:
    /// The record of the current game run (the Game owns it).
    static RongPingZiData* getInstance();
    RongPingZiData() = default;

    /// Back to a fresh game: score 0, no planks, every flag clear, the given art set.
    void reset(int uiStyle);

    int getUiStyle() const { return UiStyle; }
    void setUiStyle(int style) { UiStyle = style; }
    int getScore() const { return Score; }
    void setScore(int score) { Score = score; }
    /// The scene is scrolling: physics and input stand still.
    bool getIsPause() const { return IsPause; }
    void setIsPause(bool on) { IsPause = on; }
    /// The game is over.
    bool getIsEnd() const { return IsEnd; }
    void setIsEnd(bool on) { IsEnd = on; }
    /// The top plank has been made solid during this jump.
    bool getIsFall() const { return IsFall; }
    void setIsFall(bool on) { IsFall = on; }
    /// A jump is in the air.
    bool getIsStart() const { return IsStart; }
    void setIsStart(bool on) { IsStart = on; }

    /// The planks alive, oldest first (gone ones are skipped).
    std::vector<QiaoView*> getQiaos() const;
    /// The same without a copy (entries of planks already gone are null).
    const std::vector<eng::NodeRef<QiaoView>>& getQiaoRefs() const { return qiaos_; }
    /// The top plank, or null.
    QiaoView* getTopQiao() const;
    void addQiao(QiaoView* plank);
    void removeQiao(const QiaoView* plank);
    /// Whether the node is a live plank of the list.
    bool isQiao(const void* node) const;

private:
    int UiStyle = 1;
    int Score = 0;
    bool IsPause = false;
    bool IsEnd = false;
    bool IsFall = false;
    bool IsStart = false;
    std::vector<eng::NodeRef<QiaoView>> qiaos_;
};
