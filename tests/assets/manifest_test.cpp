// Every asset name the game asks for must exist in the generated demo package. The names come from
// the string literals of the game's sources, plus the names the game builds at run time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSourceDir = TESSALUNA_SOURCE_DIR;
const fs::path kAssetsDir = fs::path(TESSALUNA_BINARY_DIR) / "assets";

// Game folders whose code names assets.
const char* const kGameFolders[] = {"app", "state", "bridge", "toolkit", "painting", "steps", "scenes",
                                    "minigames", "collection"};
const char* const kAssetExtensions[] = {".png", ".jpg", ".csb", ".plist", ".mp3", ".json", ".fnt"};
// The game's asset search order.
const char* const kSearchPaths[] = {"", "common/", "sound/", "particle/"};

/// The contents of every string literal in C++ source text, comments skipped.
std::vector<std::string> stringLiterals(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            i = text.find('\n', i);
            if (i == std::string::npos) break;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            if (i == std::string::npos) break;
            ++i;
        } else if (c == '\'') {
            for (++i; i < text.size() && text[i] != '\''; ++i) {
                if (text[i] == '\\') ++i;
            }
        } else if (c == '"') {
            std::string literal;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size()) ++i;
                literal.push_back(text[i]);
            }
            out.push_back(literal);
        }
    }
    return out;
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// A literal that is a whole asset name, not a piece the code glues together (".png", "_ske.json",
/// "/b_toufa1_ske.json") or a format ("kouhong_ui%d.png").
bool isWholeAssetName(const std::string& s) {
    bool asset = false;
    for (const char* ext : kAssetExtensions) asset = asset || endsWith(s, ext);
    if (!asset || s.empty()) return false;
    if (s[0] == '.' || s[0] == '_' || s[0] == '/') return false;
    return s.find_first_of("%{} \t\n") == std::string::npos;
}

/// Asset names named by the game's sources, each with the file that names it.
std::vector<std::pair<std::string, std::string>> namesInSources() {
    std::vector<std::pair<std::string, std::string>> names;
    for (const char* folder : kGameFolders) {
        fs::path dir = kSourceDir / folder;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            for (const std::string& literal : stringLiterals(text.str())) {
                if (isWholeAssetName(literal)) {
                    names.emplace_back(literal, fs::relative(entry.path(), kSourceDir).string());
                }
            }
        }
    }
    return names;
}

/// Names the game builds from numbers at run time, so no literal holds them whole.
std::vector<std::string> namesBuiltAtRunTime() {
    std::vector<std::string> names;
    for (int i = 1; i <= 4; ++i) names.push_back("common/qiu" + std::to_string(i) + ".png");
    for (int i = 1; i <= 3; ++i) names.push_back("sanhua" + std::to_string(i) + ".plist");
    // The spa shows the hair skeleton of whatever hair number the dress-up list stored.
    for (int n = 0; n <= 10; ++n) {
        const std::string stem = "dragonbones/dressup/b_toufa" + std::to_string(n) + "/b_toufa" + std::to_string(n);
        names.push_back(stem + "_ske.json");
        names.push_back(stem + "_tex.json");
        names.push_back(stem + "_tex.png");
    }
    // A makeup tool's flag shows the colour number stored for it.
    for (const char* flag : {"meibi_j", "yanxian_j", "jiemao_j", "yanying_j", "saihong_j", "kouhong_j"}) {
        for (int n = 1; n <= 12; ++n) names.push_back("2/3/" + std::string(flag) + std::to_string(n) + ".png");
    }
    return names;
}

bool resolves(const std::string& name) {
    for (const char* prefix : kSearchPaths) {
        if (fs::is_regular_file(kAssetsDir / (prefix + name))) return true;
    }
    return false;
}

class AssetPackage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::is_regular_file(kAssetsDir / "manifest.txt"))
            << "no asset package in " << kAssetsDir << "; build the 'assets' target first";
    }
};

TEST(AssetNameScan, FindsWholeNamesOutsideComments) {
    const std::string source = R"(
        show("logo.png"); play("sound/bg.mp3");   // "commented.png"
        /* "blocked.csb" */ char q = '"'; load("1_ui.csb");
        pic("common/qiu" + std::to_string(n) + ".png"); fmt("kouhong_ui%d.png");
        skel(dir + "/b_toufa1_ske.json"); name("ren"); esc("a\"b.plist");
    )";
    std::vector<std::string> found;
    for (const std::string& s : stringLiterals(source)) {
        if (isWholeAssetName(s)) found.push_back(s);
    }
    EXPECT_EQ(found, (std::vector<std::string>{"logo.png", "sound/bg.mp3", "1_ui.csb", "a\"b.plist"}));
}

TEST_F(AssetPackage, HoldsEveryNameTheGameSourcesUse) {
    std::set<std::string> reported;
    for (const auto& [name, file] : namesInSources()) {
        if (!resolves(name) && reported.insert(name).second) {
            ADD_FAILURE() << file << " asks for \"" << name
                          << "\", which the demo package lacks; draw it in tools/assetgen";
        }
    }
}

TEST_F(AssetPackage, HoldsEveryNameBuiltAtRunTime) {
    for (const std::string& name : namesBuiltAtRunTime()) {
        EXPECT_TRUE(resolves(name)) << "the demo package lacks \"" << name << "\"";
    }
}

TEST_F(AssetPackage, ManifestListsExactlyTheGeneratedFiles) {
    std::ifstream in(kAssetsDir / "manifest.txt");
    std::vector<std::string> listed;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) listed.push_back(line);
    }
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    for (const std::string& file : listed) EXPECT_TRUE(fs::is_regular_file(kAssetsDir / file)) << file;
    size_t onDisk = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssetsDir)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && name != "manifest.txt" && name != "generated.stamp") ++onDisk;
    }
    EXPECT_EQ(onDisk, listed.size());
}

}  // namespace
