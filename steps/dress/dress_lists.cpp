/*
 * Answers which list belongs to a kind or to a tapped button by walking one constant table from
 * the top. The bar looks a row up by button name and passes its kind on. Both lookups hand out
 * pointers into the table, so callers neither free nor change a row, and must expect null.
 */
#include "steps/dress/dress_lists.h"

#include "state/mivo_data.h"

namespace {
using D = MivoData;
using S = DressUpSlot;

// With 9 items the hair row covers icons 0 to 8, so its pictures run from "3/2/toufa_ui0.png" to
// "3/2/toufa_ui8.png".
const DressListKind kLists[] = {
    {DRESS_LIST_TOUFA, "toufa", "toufa", 9, "3/2/toufa_ui", &D::setTouFa, 1, S::HalfHair},
    {DRESS_LIST_ERHUAN, "erhuan", "erhuan", 9, "3/2/erhuan_ui", &D::setErHuan, 0, S::HalfEarrings},
    {DRESS_LIST_LIANYIQUN, "lianyiqun", "yifu", 11, "3/2/quanshen_ui", &D::setLianYiQun, 1, S::Dress},
    {DRESS_LIST_XIANGLIAN, "xianglian", "xianglian", 9, "3/2/xianglian_ui", &D::setXiangLian, 0, S::HalfNecklace},
    {DRESS_LIST_SHOUCHI, "shouchi", "shouchi", 9, "3/2/shouchi_ui", &D::setShouChi, 0, S::HandItem},
    {DRESS_LIST_XIE, "xie", "xie", 9, "3/2/xie_ui", &D::setShoe, 1, S::Shoes},
    {DRESS_LIST_SHANGYI, "shangyi", "shangyi", 11, "3/2/shangyi_ui", &D::setShangYi, 1, S::Top},
    {DRESS_LIST_XIAYI, "xiayi", "xiayi", 11, "3/2/xiayi_ui", &D::setXiaYi, 1, S::Bottom},
    {DRESS_LIST_WAZI, "wazi", "wazi", 9, "3/2/wazi_ui", &D::setWaZi, 0, S::Socks},
    {DRESS_LIST_YANJING, "yanjing", "yanjing", 9, "3/2/yanjing_ui", &D::setDressYanJing, 0, S::HalfGlasses},
};
}  // namespace

const DressListKind* dressListOf(int kind) {
    for (const DressListKind& list : kLists) {
        if (list.kind == kind) return &list;
    }
    return nullptr;
}

const DressListKind* dressListOfButton(const std::string& buttonName) {
    for (const DressListKind& list : kLists) {
        // Compares text, not addresses, and only the button column: "lianyiqun" finds kind 4,
        // while its icon name "yifu" finds nothing.
        if (buttonName == list.button) return &list;
    }
    return nullptr;
}
