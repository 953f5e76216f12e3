/*
 * Holds the fixed table that tells the portrait composer how to draw each category, and answers
 * lookups on it. A row is fetched with the slot's enumerator value as the index, so table and enum
 * must keep the same order. An icon flight is matched by its kind through a shorter list of
 * landing slots. Skeleton file names are built from a stem and an item number alone.
 */
#include "steps/portrait/dress_up_rules.h"

#include "engine/platform/assert.h"
#include "state/mivo_data.h"

namespace {
// Stands in the rows whose skeleton stem is null, so isSkeletal can be called on a row without a
// null test.
bool never(int) { return false; }
// Shared by half-body and full-figure hair, which read the same choice: item 3 is a skeleton on
// both, item 2 a picture on both.
bool skeletalHair(int n) { return n == 1 || n == 3 || n == 4 || n == 7 || n == 8; }
// Works by exclusion, so 0 passes too; the answer does not tell whether an item is chosen.
bool skeletalDress(int n) { return n != 7 && n != 10; }
bool skeletalBottom(int n) { return n != 2 && n != 4 && n != 5; }

using D = MivoData;
using S = DressUpSlot;

// One row per slot, in the order of DressUpSlot.
const DressUpRule kRules[] = {
    {S::HalfHair, "banshen/b_toufa", nullptr, &D::getTouFa, &D::setTouFa, "3/1/b_toufa", nullptr, "b_toufa",
     skeletalHair, false, "toufa"},
    {S::HalfEarrings, "banshen/b_erhuan", nullptr, &D::getErHuan, &D::setErHuan, "3/1/b_erhuan", nullptr, nullptr,
     never, true, "erhuan"},
    {S::HalfNecklace, "banshen/b_xianglian", nullptr, &D::getXiangLian, &D::setXiangLian, "3/1/b_xianglian",
     nullptr, nullptr, never, true, "xianglian"},
    {S::HalfGlasses, "banshen/b_yanjing", nullptr, &D::getDressYanJing, &D::setDressYanJing, "3/1/b_yanjing",
     nullptr, nullptr, never, true, "yanjing"},
    {S::FullHair, "role/quanshen/toufa_qian", "role/quanshen/toufa_hou", &D::getTouFa, &D::setTouFa,
     "3/1/toufa_qian", "3/1/toufa_hou", "toufa_qian", skeletalHair, false, "toufa"},
    {S::FullEarrings, "role/quanshen/erhuan", nullptr, &D::getErHuan, &D::setErHuan, "3/1/erhuan", nullptr, nullptr,
     never, true, "erhuan"},
    {S::FullNecklace, "role/quanshen/xianglian", nullptr, &D::getXiangLian, &D::setXiangLian, "3/1/xianglian",
     nullptr, nullptr, never, true, "xianglian"},
    {S::FullGlasses, "role/quanshen/yanjing", nullptr, &D::getDressYanJing, &D::setDressYanJing, "3/1/yanjing",
     nullptr, nullptr, never, true, "yanjing"},
    {S::Dress, "role/quanshen/lianyi", nullptr, &D::getLianYiQun, &D::setLianYiQun, "3/1/lianyi", nullptr, "lianyi",
     skeletalDress, true, "lianyiqun"},
    {S::Top, "role/quanshen/shangyi", nullptr, &D::getShangYi, &D::setShangYi, "3/1/shangyi", nullptr, nullptr,
     never, true, "shangyi"},
    {S::Bottom, "role/quanshen/xiayi", nullptr, &D::getXiaYi, &D::setXiaYi, "3/1/xiayi", nullptr, "xiayi",
     skeletalBottom, true, "xiayi"},
    {S::Shoes, "role/quanshen/xie", nullptr, &D::getShoe, &D::setShoe, "3/1/xie", nullptr, nullptr, never, true,
     "xiezi"},
    {S::HandItem, "role/quanshen/shouchi", nullptr, &D::getShouChi, &D::setShouChi, "3/1/shouchi", nullptr, nullptr,
     never, true, "shouchi"},
    {S::Socks, "role/quanshen/wazi", nullptr, &D::getWaZi, &D::setWaZi, "3/1/wazi", nullptr, nullptr, never, true,
     "wazi"},
};

// Head items always fly to the half body; the full figure picks them up at its next redraw.
const DressUpSlot kFlightSlots[] = {S::HalfHair, S::HalfEarrings, S::HalfNecklace, S::Top,   S::Bottom,
                                    S::Shoes,    S::Dress,        S::HalfGlasses,  S::HandItem, S::Socks};
}  // namespace

const DressUpRule& dressUpRuleOf(DressUpSlot slot) {
    // Dress has the value 8 and sits in the ninth row. A slot added to the enum without a row at
    // the same place would shift the later ones.
    const DressUpRule& rule = kRules[size_t(slot)];
    ENG_ASSERT(rule.slot == slot);
    return rule;
}

std::optional<DressUpSlot> dressUpSlotOfFlight(const std::string& kind) {
    for (DressUpSlot slot : kFlightSlots) {
        // Two rows carry the kind "toufa"; going through the landing list finds HalfHair and
        // leaves FullHair out.
        if (kind == dressUpRuleOf(slot).flightKind) return slot;
    }
    return std::nullopt;
}

std::pair<std::string, std::string> dressUpSkeletonFiles(const char* stem, int item) {
    const std::string name = std::string(stem) + std::to_string(item);
    // Stem "b_toufa" and item 3 give "dragonbones/dressup/b_toufa3/b_toufa3_ske.json". The stem
    // must not be null, since a std::string is built from it.
    const std::string base = "dragonbones/dressup/" + name + "/" + name;
    return {base + "_ske.json", base + "_tex.json"};
}
