// What each category of the portrait composer draws: the figure holder it fills, the choice in
// the game record it reads, the picture or skeleton of item N, and the kind of its icon flight.
#pragma once

#include <optional>
#include <string>

#include "steps/portrait/save_face_view.h"

class MivoData;

struct DressUpRule {
    DressUpSlot slot;
    const char* holder;      // path below the view: figure, then holders ("role/quanshen/lianyi")
    const char* backHolder;  // the full figure's back hair, drawn first; null elsewhere
    int (MivoData::*get)() const;
    void (MivoData::*set)(int);
    const char* picture;      // picture prefix: prefix + N + ".png"
    const char* backPicture;  // the back hair's picture prefix; null elsewhere
    const char* skeleton;     // skeleton stem under "dragonbones/dressup/"; null: never skeletal
    bool (*isSkeletal)(int item);
    bool centred;             // placed at the holder's middle (else at its origin)
    const char* flightKind;
};

/// The rule of a category.
const DressUpRule& dressUpRuleOf(DressUpSlot slot);
/// The category a flight of this kind lands in (head items land on the half body), if any.
std::optional<DressUpSlot> dressUpSlotOfFlight(const std::string& kind);
/// The skeleton file pair of item N of a skeletal category: {"..._ske.json", "..._tex.json"}.
std::pair<std::string, std::string> dressUpSkeletonFiles(const char* stem, int item);
