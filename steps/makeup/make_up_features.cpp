/*
 * Holds one table row per makeup feature and answers lookups from it, so the list, the bar and the
 * painter share the same names and record accessors. The painted subset points into that table and
 * repeats no data.
 */
#include "steps/makeup/make_up_features.h"

#include "state/mivo_data.h"

namespace {
using D = MivoData;

// kPainted below refers to these rows by position, so inserting or reordering rows means updating
// its indexes too.
const MakeUpFeature kFeatures[] = {
    {MAKEUP_LIST_LENS, "2/2/tongkong_ui", "tongkong", &D::getYanJing, &D::setYanJing, "tongkong",
     "2/1/tongkong1.png", nullptr},
    {MAKEUP_LIST_BROW, "2/2/meiamo_ui", "meimao", &D::getMeiMao1, &D::setMeiMao1, "meimao", "2/1/meimao1.png",
     "meibi"},
    {MAKEUP_LIST_SHADOW, "2/2/yanying_ui", "yanying", &D::getYanYing, &D::setYanYing, "yanying",
     "2/1/yanying0.png", "yanyingshua"},
    {MAKEUP_LIST_LINER, "2/2/yanxian_ui", "yanxian", &D::getYanXian, &D::setYanXian, "yanxian", "2/1/yanxian1.png",
     "yanxianbi"},
    {MAKEUP_LIST_LASH, "2/2/jiemao_ui", "jiemao", &D::getJieMao1, &D::setJieMao1, "yanjiemao",
     "2/1/yanjiemao0.png", "jiemaoshua"},
    {MAKEUP_LIST_BLUSH, "2/2/saihong_ui", "saihong", &D::getSaiHong, &D::setSaiHong, "saihong",
     "2/1/saihong0.png", "saihongshua"},
    {MAKEUP_LIST_LIP, "2/2/kouhong_ui", "kouhong_icon", &D::getKouHong, &D::setKouHong, "zui", "2/1/zui1.png",
     "kouhong"},
};

// Row 0, the lenses, is left out because it has no tool.
const MakeUpFeature* const kPainted[] = {&kFeatures[1], &kFeatures[2], &kFeatures[3],
                                                             &kFeatures[4], &kFeatures[5], &kFeatures[6]};
}  // namespace

// The list values have gaps (1, 2, 6, 7, 8, 11, 12), so they are compared and not used as indexes.
const MakeUpFeature* findMakeUpFeature(int list) {
    for (const MakeUpFeature& feature : kFeatures) {
        if (feature.list == list) return &feature;
    }
    return nullptr;
}

// For the lips and value 3 this gives "2/1/zui3.png". The value is not range-checked here.
std::string makeUpPicture(const MakeUpFeature& feature, int value) {
    return std::string("2/1/") + feature.faceSprite + std::to_string(value) + ".png";
}

std::span<const MakeUpFeature* const> paintedMakeUpFeatures() { return kPainted; }
