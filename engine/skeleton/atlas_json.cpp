/*
 * Turns atlas JSON into a TextureAtlasData and finds its pictures by name. Loading reads the
 * file's text and hands it to the parser, which builds the JSON tree, then fills the top-level
 * fields and after them the picture entries. Failures travel back as a Status that carries the
 * source name; a bad picture entry is logged and passed over instead.
 */
#include "engine/skeleton/atlas_json.h"

#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"
#include "engine/skeleton/json_fields.h"

namespace eng {
namespace {

using namespace json_fields;

constexpr const char* kTag = "skeleton";

SubTexture readSubTexture(const Json& s) {
    SubTexture sub;
    sub.name = text(s, "name");
    sub.x = number(s, "x", 0);
    sub.y = number(s, "y", 0);
    sub.width = number(s, "width", 0);
    sub.height = number(s, "height", 0);
    // Untrimmed pictures carry no frame keys: their frame is the stored rectangle.
    sub.frameX = number(s, "frameX", 0);
    sub.frameY = number(s, "frameY", 0);
    // Must come after width and height are read, as they are the fallbacks: an entry 30 wide
    // without frameWidth gets a frame 30 wide.
    sub.frameWidth = number(s, "frameWidth", sub.width);
    sub.frameHeight = number(s, "frameHeight", sub.height);
    sub.rotated = flag(s, "rotated", false);
    return sub;
}

Status malformed(std::string message) { return {StatusCode::Malformed, std::move(message)}; }

Status readAtlas(const Json& root, const std::string& source, TextureAtlasData& out) {
    if (!root.is_object()) return malformed("the top level is not a JSON object; export the atlas as DragonBones JSON");
    out.name = text(root, "name");
    out.imagePath = text(root, "imagePath");
    out.width = number(root, "width", 0);
    out.height = number(root, "height", 0);
    if (out.imagePath.empty()) return malformed("no \"imagePath\"; name the atlas picture that lies beside this file");
    const Json* subs = array(root, "SubTexture");
    if (!subs) return malformed("no \"SubTexture\" list; the atlas must list its pictures");
    for (const Json& s : *subs) {
        SubTexture sub = readSubTexture(s);
        // A missing or non-numeric size has become 0 by now, so a width written as the string "32"
        // is skipped too.
        if (sub.name.empty() || sub.width <= 0 || sub.height <= 0) {
            // One bad entry costs only its own picture.
            ENG_LOG_ERROR(kTag, "%s: SubTexture \"%s\" lacks a name or a positive width and height; skipping it",
                          source.c_str(), sub.name.c_str());
            continue;
        }
        out.subTextures.push_back(std::move(sub));
    }
    return Status::ok();
}

}  // namespace

const SubTexture* TextureAtlasData::find(const std::string& wanted) const {
    // With duplicate names the first entry wins. The pointer aims into subTextures, so it holds
    // only until that vector changes or is destroyed.
    for (const SubTexture& sub : subTextures) {
        if (sub.name == wanted) return &sub;
    }
    return nullptr;
}

Result<TextureAtlasData> parseTextureAtlasData(std::string_view json, const std::string& source) {
    Result<Json> root = json_fields::parse(json);
    if (!root) return Status(root.status().code(), source + ": " + root.status().message());
    TextureAtlasData data;
    // readAtlas may fail with data half filled; returning the status drops it, so callers get a
    // complete atlas or none.
    if (Status read = readAtlas(*root, source, data); !read) return Status(read.code(), source + ": " + read.message());
    return data;
}

Result<TextureAtlasData> loadTextureAtlasData(const FileUtils& files, const std::string& path) {
    std::optional<std::string> text = files.readText(path);
    if (!text) {
        return Status(StatusCode::NotFound,
                      path + ": cannot read the atlas file; check the name and the asset search paths");
    }
    return parseTextureAtlasData(*text, path);
}

}  // namespace eng
