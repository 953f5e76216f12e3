// The generated scene files hold the nodes the game looks up by name and tag.
#include <gtest/gtest.h>

#include "engine/scene/scene_file.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Holds the generated scene files and wardrobe pictures against fixed lists of node paths, tags,
// opacities and file numbers. Each scene test parses a file with loadRoot and walks it with find,
// whose pointers lead into the loaded tree, so the root must stay in a variable while they are
// used. There is no fixture that looks for the package first: without one, the tests fail on the
// missing nodes and files themselves. A node or picture renamed in the generator has to be renamed
// here too.
const fs::path kAssetsDir = fs::path(TESSALUNA_BINARY_DIR) / "assets";

// When the file doesn't parse, the failure is recorded and a default node comes back, so the
// lookups that follow fail by path instead of crashing here.
eng::SceneNodeDef loadRoot(const std::string& name) {
    std::ifstream in(kAssetsDir / name);
    std::stringstream text;
    text << in.rdbuf();
    auto scene = eng::parseSceneFile(text.str());
    EXPECT_TRUE(scene) << name << ": " << scene.status().message();
    return scene ? scene->root : eng::SceneNodeDef{};
}

/// The node at a "/"-separated path of child names (first match at each level), or null.
const eng::SceneNodeDef* find(const eng::SceneNodeDef& root, const std::string& path) {
    // The root's own name is not part of the path, and an empty path gives the root itself.
    // "ren/hufu/ximiannai" goes to the child "ren", then to its child "hufu", then to "ximiannai".
    // There is no stepping back: if two siblings are called "hufu", only the children of the first
    // are searched.
    const eng::SceneNodeDef* node = &root;
    std::stringstream parts(path);
    for (std::string name; std::getline(parts, name, '/');) {
        const eng::SceneNodeDef* next = nullptr;
        for (const eng::SceneNodeDef& child : node->children) {
            if (child.name == name) {
                next = &child;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

TEST(SceneContract, NamedNodesExist) {
    // Names are matched exactly, so "sidai1" and "sidai1_" are two separate nodes and both must be
    // there.
    const std::map<std::string, std::vector<std::string>> required = {
        {"1.csb", {"ren/hufu/ximiannai", "ren/yanshuang", "ren/lianshi", "ren/dou", "ren/hui1", "ren/hei1", "ren/hei2",
                   "ren/zamei", "ren/mianmo", "ren/hufu", "ren/shuiguo_left", "ren/shuiguo_right", "ren/biyan",
                   "ren/yan", "ren/toufa"}},
        {"1_ui.csb", {"bg", "tool/tool1", "tool/tool2", "tool/tool3", "tool/tool4", "tool/tool5",
                      "tool/tool2/xiaoduping/flag", "biao/biaozhen"}},
        {"frame_list.csb", {"quyu", "bg"}},
        {"yinsizhengce/yinsizhengce_shuping.csb", {"yinsizhengce"}},
        {"moregames/moregames.csb", {"moregames"}},
        {"moregames/moregames_btn.csb", {"moregames"}},
        {"4.csb", {"nan_zhan", "nan_zuo/liwu", "nan_zuo/biyan", "fangshou/xin", "fangshou/haixiu", "ren2/liwu1",
                   "ren2/liwu6", "ren2/haixiu", "tishi", "tishi1", "tishi2", "tishi3", "tishi4", "liwukuang/liwu/hezi1",
                   "liwukuang/liwu/hezi2", "liwukuang/liwu/hezi3", "liwukuang/liwu/hezi4", "liwukuang/liwu/hezi5",
                   "liwukuang/liwu/sidai4", "liwukuang/liwu/sidai1_", "liwukuang/liwu/sidai2_", "liwukuang/liwu/sidai9_",
                   "liwukuang/liwu/sidai10_", "liwukuang/liwu/sidai1", "liwukuang/liwu/sidai2", "liwukuang/liwu/sidai3",
                   "liwukuang/liwu/sidai9", "liwukuang/liwu/sidai10", "liwukuang/liwu/tishixian1",
                   "liwukuang/liwu/tishixian2", "liwukuang/liwu/tishixian3", "liwukuang/liwu/tishixian4",
                   "liwukuang/liwu/xin2/xin1", "jiandao", "hui", "xin/xin3", "xin/xin6", "xin/tishi3", "xin/xin4", "dao",
                   "xin5", "xin6", "xin_ui", "xin_", "liwu3", "liwu4", "x_", "qinwen", "Particle"}},
        {"4_bj.csb", {"bg"}},
        {"4_0.csb", {"xin"}},
        {"action.csb", {"dao", "qiekou"}},
        {"3.csb", {"banshen/face", "banshen/b_toufa", "banshen/b_erhuan", "banshen/b_xianglian", "banshen/b_yanjing",
                   "role/quanshen/face", "role/quanshen/toufa_qian", "role/quanshen/toufa_hou", "role/quanshen/erhuan",
                   "role/quanshen/xianglian", "role/quanshen/yanjing", "role/quanshen/lianyi", "role/quanshen/shangyi",
                   "role/quanshen/xiayi", "role/quanshen/xie", "role/quanshen/shouchi", "role/quanshen/wazi"}},
        {"3_ui.csb", {"bg", "up", "tool/tool1/toufa", "tool/tool1/erhuan", "tool/tool1/xianglian", "tool/tool1/yanjing",
                      "tool/tool2/lianyiqun", "tool/tool2/shangyi", "tool/tool2/xiayi", "tool/tool2/shouchi",
                      "tool/tool3/xie", "tool/tool3/wazi"}},
        {"3_bj.csb", {"bj"}},
        {"5.csb", {"role/quanshen/face", "role/quanshen/lianyi", "role/quanshen/toufa_qian", "nan2"}},
        {"printscreen/printscreen.csb", {"png", "core", "photo", "email", "close"}},
    };
    for (const auto& [file, paths] : required) {
        // Each file is parsed once, and EXPECT lets one run list all the paths it lacks.
        eng::SceneNodeDef root = loadRoot(file);
        for (const std::string& path : paths) EXPECT_TRUE(find(root, path)) << file << " lacks " << path;
    }
}

TEST(SceneContract, EveryWardrobeItemHasItsIconAndItsPictureOrSkeleton) {
    // The strings are path stems that a number is added to. The icon count includes icon 0, and
    // the set holds the item numbers that are skeletons instead of pictures.
    struct List { const char* icon; int icons; const char* picture; const char* skeleton; std::set<int> skeletal; };
    // In the first row, 9 icons mean toufa_ui0 to toufa_ui8 and items 1 to 8. Item 1 is in the
    // set, so it needs dragonbones/dressup/toufa_qian1/toufa_qian1_ske.json; item 2 is not, so it
    // needs 3/1/toufa_qian2.png.
    const List lists[] = {
        {"3/2/toufa_ui", 9, "3/1/toufa_qian", "toufa_qian", {1, 3, 4, 7, 8}},
        {"3/2/quanshen_ui", 11, "3/1/lianyi", "lianyi", {1, 2, 3, 4, 5, 6, 8, 9}},
        {"3/2/xiayi_ui", 11, "3/1/xiayi", "xiayi", {1, 3, 6, 7, 8, 9, 10}},
        {"3/2/shangyi_ui", 11, "3/1/shangyi", nullptr, {}}, {"3/2/xie_ui", 9, "3/1/xie", nullptr, {}},
        {"3/2/wazi_ui", 9, "3/1/wazi", nullptr, {}},        {"3/2/shouchi_ui", 9, "3/1/shouchi", nullptr, {}},
        {"3/2/erhuan_ui", 9, "3/1/b_erhuan", nullptr, {}},  {"3/2/xianglian_ui", 9, "3/1/b_xianglian", nullptr, {}},
        {"3/2/yanjing_ui", 9, "3/1/b_yanjing", nullptr, {}},
    };
    for (const List& list : lists) {
        for (int k = 0; k < list.icons; ++k) {
            EXPECT_TRUE(fs::exists(kAssetsDir / (list.icon + std::to_string(k) + ".png"))) << list.icon << k;
            // Number 0 has an icon but no item behind it.
            if (k == 0) continue;
            const std::string n = std::to_string(k);
            // Only the chosen branch is evaluated, so the null skeleton stem of a row is not
            // touched as long as its set is empty.
            const fs::path item = list.skeletal.count(k)
                                      ? kAssetsDir / "dragonbones/dressup" / (list.skeleton + n) / (list.skeleton + n + "_ske.json")
                                      : kAssetsDir / (list.picture + n + ".png");
            EXPECT_TRUE(fs::exists(item)) << item;
        }
    }
    for (int n = 1; n <= 8; ++n) {  // the back hair is a picture for every style
        EXPECT_TRUE(fs::exists(kAssetsDir / ("3/1/toufa_hou" + std::to_string(n) + ".png"))) << n;
    }
}

TEST(SceneContract, SpaFaceStartsWithCanvasesAndHiddenLayers) {
    eng::SceneNodeDef root = loadRoot("1.csb");
    const eng::SceneNodeDef* ren = find(root, "ren");
    // Fatal, because the lines below dereference the node.
    ASSERT_TRUE(ren);
    // These are the values of kFaceCanvas and kEyeCreamCanvas in steps/spa/spa_files.h; the code
    // and the scene file have to change together.
    EXPECT_EQ(find(*ren, "hufu/ximiannai")->picture, "1/2/lian0.png");
    EXPECT_EQ(find(*ren, "yanshuang")->picture, "1/2/yanshuang0.png");
    // Hidden means an opacity of exactly 1 here; a layer saved with 0 fails as well as a visible
    // one.
    EXPECT_EQ(find(*ren, "shuiguo_left")->opacity, 1);
    EXPECT_EQ(find(*ren, "shuiguo_right")->opacity, 1);

    // One of the patches must carry the same name as the group that holds it.
    bool drips = false;
    for (const eng::SceneNodeDef& patch : find(*ren, "lianshi")->children) {
        EXPECT_EQ(patch.opacity, 1);
        drips = drips || patch.name == "lianshi";
    }
    EXPECT_TRUE(drips) << "no wet patch drips";

    // Children named "dou1" are pimples and those with another name are marks. Comparing the tag
    // sets works both ways: pimples {1, 2} with marks {1} fail, and so does a mark without a
    // pimple.
    std::set<int> pimples, marks;
    for (const eng::SceneNodeDef& spot : find(*ren, "dou")->children) {
        (spot.name == "dou1" ? pimples : marks).insert(spot.tag);
    }
    // Two empty sets would be equal, so the next check alone would pass on a face without spots.
    EXPECT_FALSE(pimples.empty());
    EXPECT_EQ(pimples, marks) << "every pimple needs the mark with its tag";
}

TEST(SceneContract, SpaBarHoldsEveryToolOnceOverItsShadow) {
    const std::set<std::string> tools = {"ximiannai", "pentou", "maojin", "yanshuang", "qudoubi", "xiaoduping", "niezi",
                                         "zenglianqi", "mianmo", "shuiguo1", "shuiguo2", "hufushuang", "haimian"};
    eng::SceneNodeDef root = loadRoot("1_ui.csb");
    const eng::SceneNodeDef* bar = find(root, "tool");
    ASSERT_TRUE(bar);
    // A multiset keeps repeats, so a tool placed on two pages fails the final comparison, which a
    // plain set would hide.
    std::multiset<std::string> found;
    for (size_t page = 0; page < bar->children.size(); ++page) {
        const eng::SceneNodeDef& group = bar->children[page];
        EXPECT_EQ(group.name, "tool" + std::to_string(page + 1));
        // Pages stand side by side, 768 apart: tool1 at 0, tool2 at 768, tool5 at 3072.
        EXPECT_FLOAT_EQ(group.position.x, 768.0f * page) << group.name;
        for (const eng::SceneNodeDef& node : group.children) {
            // The shadows are skipped as tools and looked up below by tag, within the same page
            // only.
            if (node.name == "yingzi") continue;
            found.insert(node.name);
            bool shadowed = false;
            for (const eng::SceneNodeDef& other : group.children) {
                shadowed = shadowed || (other.name == "yingzi" && other.tag == node.tag);
            }
            EXPECT_TRUE(shadowed) << node.name << " has no shadow with tag " << node.tag;
        }
    }
    EXPECT_EQ(bar->children.size(), 5u);
    // An unknown name fails as surely as a missing tool, so a new node in a page must be a shadow
    // or be added to the list above.
    EXPECT_EQ(found, std::multiset<std::string>(tools.begin(), tools.end()));
}

TEST(SceneContract, PrivacyBadgeOffersTheLookWithTagTwo) {
    eng::SceneNodeDef root = loadRoot("yinsizhengce/yinsizhengce_shuping.csb");
    const eng::SceneNodeDef* badges = find(root, "yinsizhengce");
    ASSERT_TRUE(badges);
    bool tagTwo = false;
    // One badge with this tag is enough; the tags of the others don't matter.
    for (const eng::SceneNodeDef& badge : badges->children) tagTwo = tagTwo || badge.tag == 2;
    EXPECT_TRUE(tagTwo);
}

}  // namespace
