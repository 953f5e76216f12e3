/*
 * Reads particle property lists into ParticleConfig and finds the picture that belongs to them.
 * parseParticleConfig walks the key and value elements of the dict and applyKey stores each one,
 * using a table for the float fields and separate code for strings and integers. The picture comes
 * later and separately: loadParticleTexture tries the named file first, then the base64 data
 * embedded in the description. A bad number fails the whole parse, whereas a missing picture is
 * logged and gives an empty image.
 */
#include "engine/media/particle_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/media/picture_codec.h"
#include "engine/media/xml_tree.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/log.h"

namespace eng {
namespace {

using FloatField = float& (*)(ParticleConfig&);

// Pairs a file key with a function that returns a reference to its field. A function can reach
// nested members such as startColor.r, which a plain member pointer cannot, and lambdas without
// captures convert to it.
struct FloatKey {
    const char* key;
    FloatField field;
};

// The file's keys and where each lands. Integers (counts, blend numbers, the emitter type) are
// read as numbers too and rounded.
const FloatKey kFloatKeys[] = {
    {"duration", [](ParticleConfig& c) -> float& { return c.duration; }},
    {"particleLifespan", [](ParticleConfig& c) -> float& { return c.lifespan; }},
    {"particleLifespanVariance", [](ParticleConfig& c) -> float& { return c.lifespanVariance; }},
    {"angle", [](ParticleConfig& c) -> float& { return c.angle; }},
    {"angleVariance", [](ParticleConfig& c) -> float& { return c.angleVariance; }},
    {"sourcePositionVariancex", [](ParticleConfig& c) -> float& { return c.sourcePositionVariance.x; }},
    {"sourcePositionVariancey", [](ParticleConfig& c) -> float& { return c.sourcePositionVariance.y; }},
    {"startParticleSize", [](ParticleConfig& c) -> float& { return c.startSize; }},
    {"startParticleSizeVariance", [](ParticleConfig& c) -> float& { return c.startSizeVariance; }},
    {"finishParticleSize", [](ParticleConfig& c) -> float& { return c.finishSize; }},
    {"finishParticleSizeVariance", [](ParticleConfig& c) -> float& { return c.finishSizeVariance; }},
    {"rotationStart", [](ParticleConfig& c) -> float& { return c.rotationStart; }},
    {"rotationStartVariance", [](ParticleConfig& c) -> float& { return c.rotationStartVariance; }},
    {"rotationEnd", [](ParticleConfig& c) -> float& { return c.rotationEnd; }},
    {"rotationEndVariance", [](ParticleConfig& c) -> float& { return c.rotationEndVariance; }},
    {"startColorRed", [](ParticleConfig& c) -> float& { return c.startColor.r; }},
    {"startColorGreen", [](ParticleConfig& c) -> float& { return c.startColor.g; }},
    {"startColorBlue", [](ParticleConfig& c) -> float& { return c.startColor.b; }},
    {"startColorAlpha", [](ParticleConfig& c) -> float& { return c.startColor.a; }},
    {"startColorVarianceRed", [](ParticleConfig& c) -> float& { return c.startColorVariance.r; }},
    {"startColorVarianceGreen", [](ParticleConfig& c) -> float& { return c.startColorVariance.g; }},
    {"startColorVarianceBlue", [](ParticleConfig& c) -> float& { return c.startColorVariance.b; }},
    {"startColorVarianceAlpha", [](ParticleConfig& c) -> float& { return c.startColorVariance.a; }},
    {"finishColorRed", [](ParticleConfig& c) -> float& { return c.finishColor.r; }},
    {"finishColorGreen", [](ParticleConfig& c) -> float& { return c.finishColor.g; }},
    {"finishColorBlue", [](ParticleConfig& c) -> float& { return c.finishColor.b; }},
    {"finishColorAlpha", [](ParticleConfig& c) -> float& { return c.finishColor.a; }},
    {"finishColorVarianceRed", [](ParticleConfig& c) -> float& { return c.finishColorVariance.r; }},
    {"finishColorVarianceGreen", [](ParticleConfig& c) -> float& { return c.finishColorVariance.g; }},
    {"finishColorVarianceBlue", [](ParticleConfig& c) -> float& { return c.finishColorVariance.b; }},
    {"finishColorVarianceAlpha", [](ParticleConfig& c) -> float& { return c.finishColorVariance.a; }},
    {"speed", [](ParticleConfig& c) -> float& { return c.speed; }},
    {"speedVariance", [](ParticleConfig& c) -> float& { return c.speedVariance; }},
    {"gravityx", [](ParticleConfig& c) -> float& { return c.gravity.x; }},
    {"gravityy", [](ParticleConfig& c) -> float& { return c.gravity.y; }},
    {"radialAcceleration", [](ParticleConfig& c) -> float& { return c.radialAcceleration; }},
    {"radialAccelVariance", [](ParticleConfig& c) -> float& { return c.radialAccelVariance; }},
    {"tangentialAcceleration", [](ParticleConfig& c) -> float& { return c.tangentialAcceleration; }},
    {"tangentialAccelVariance", [](ParticleConfig& c) -> float& { return c.tangentialAccelVariance; }},
    {"maxRadius", [](ParticleConfig& c) -> float& { return c.maxRadius; }},
    {"maxRadiusVariance", [](ParticleConfig& c) -> float& { return c.maxRadiusVariance; }},
    {"minRadius", [](ParticleConfig& c) -> float& { return c.minRadius; }},
    {"rotatePerSecond", [](ParticleConfig& c) -> float& { return c.rotatePerSecond; }},
    {"rotatePerSecondVariance", [](ParticleConfig& c) -> float& { return c.rotatePerSecondVariance; }},
};

/// Keys in degrees (or degrees a second), held to a sane range so no turn overflows.
bool isAngleKey(std::string_view key) {
    // The prefixes take in the variances and both ends of a range: "angle" covers angleVariance
    // and "rotation" covers rotationEndVariance. rotatePerSecond needs its own test because it
    // does not begin with "rotation".
    return key.starts_with("angle") || key.starts_with("rotation") || key.starts_with("rotatePerSecond");
}

/// The number held by a <real>, <integer>, <string>, <true/> or <false/> element.
std::optional<double> numberOf(const XmlElement& value) {
    const std::string_view type = value.name;
    // Booleans carry their value in the element's name, so they are settled before the text is
    // looked at.
    if (type == "true") return 1.0;
    if (type == "false") return 0.0;
    // Containers and other types have no number; applyKey turns this into a failure when the key
    // is a listed one.
    if (type != "real" && type != "integer" && type != "string") return std::nullopt;
    std::string_view text = value.text;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // from_chars accepts neither leading spaces nor a plus sign, so both are removed beforehand.
    // Text that was just "+" is empty now and is refused next.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double number = 0;
#if __cpp_lib_to_chars >= 201611L
    // Parsing stops at the first character that does not belong to the number, so "12px" converts
    // but leaves end short of the text and is not whole.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool whole = ec == std::errc() && end == text.data() + text.size();
#else
    // A standard library without floating-point from_chars (the web build's): strtod on a
    // copy, in the "C" locale the program never leaves; hexadecimal is not a plist number.
    const std::string copy(text);
    char* end = nullptr;
    number = std::strtod(copy.c_str(), &end);
    // strtod skips leading spaces and reads hexadecimal, so both are ruled out by hand. A space
    // can still be in front here: "+ 5" is " 5" once its plus is gone.
    const bool whole = end == copy.c_str() + copy.size() && copy.find_first_of("xX") == std::string::npos &&
                       !std::isspace(static_cast<unsigned char>(copy.front()));
#endif
    // Both parsers understand "inf" and "nan", which pass as whole text and are stopped here.
    if (!whole || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// Stores one key's value; false when a listed key holds something that is not a number.
bool applyKey(ParticleConfig& config, std::string_view key, const XmlElement& value) {
    if (key == "textureFileName") {
        config.textureFileName = value.text;
        return true;
    }
    if (key == "textureImageData") {
        config.textureImageData = value.text;
        return true;
    }
    // These four do not live in float fields, so the table's float references cannot reach them.
    const bool isInteger = key == "emitterType" || key == "maxParticles" || key == "blendFuncSource" ||
                           key == "blendFuncDestination";
    const FloatKey* floatKey = nullptr;
    for (const FloatKey& k : kFloatKeys)
        if (key == k.key) floatKey = &k;
    // Leaves before the value is examined, so an unknown key may hold an array or a dict without
    // failing the file.
    if (!isInteger && !floatKey) return true;  // not ours

    std::optional<double> number = numberOf(value);
    if (!number) return false;
    if (floatKey) {
        // Limits the double before it is narrowed, as converting one outside the float range is
        // undefined: 1e300 is stored as the largest float.
        constexpr double kFloatMax = std::numeric_limits<float>::max();
        floatKey->field(config) =
            isAngleKey(key) ? clampAngleDegrees(*number) : float(std::clamp(*number, -kFloatMax, kFloatMax));
    } else {
        // The clamp keeps the rounded value inside a 32-bit int and a 32-bit long. Halves round
        // away from zero: 2.5 gives 3 and -2.5 gives -3.
        const int n = int(std::lround(std::clamp(*number, -1e9, 1e9)));
        // A value that rounds to 1 selects the radial emitter; other numbers fall back to gravity
        // rather than failing.
        if (key == "emitterType") config.emitterType = n == 1 ? ParticleEmitterType::Radial : ParticleEmitterType::Gravity;
        // A negative count becomes 0. The upper limit is not applied here but by capParticlePool.
        if (key == "maxParticles") config.maxParticles = std::max(n, 0);
        if (key == "blendFuncSource") config.blendFuncSource = n;
        if (key == "blendFuncDestination") config.blendFuncDestination = n;
    }
    return true;
}

// Returns false so that a caller can set the reason and leave in one statement; a null error
// pointer drops the message.
bool fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

/// Standard base64; whitespace is skipped and padding is optional.
bool decodeBase64(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    // Four digits make three bytes. Unpadded text may end with one or two bytes more than this,
    // which the vector grows to hold.
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int count = 0;
    bool padded = false;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (c == '=') {
            // Once padding is seen, further '=' and whitespace are accepted but another digit is
            // an error. The amount of padding is not counted, so "TQ", "TQ=" and "TQ==" decode
            // alike.
            padded = true;
            continue;
        }
        const int digit = base64Digit(c);
        if (digit < 0 || padded) return false;
        // Each digit adds six bits at the low end, and four of them fill 24 bits. "TWFu" has the
        // digits 19, 22, 5 and 46, giving 0x4D616E and the bytes 4D 61 6E.
        bits = (bits << 6) | uint32_t(digit);
        if (++count == 4) {
            out.push_back(uint8_t(bits >> 16));
            out.push_back(uint8_t(bits >> 8));
            out.push_back(uint8_t(bits));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover digit holds six bits, too few for a byte, so the text must have been cut
    // short.
    if (count == 1) return false;
    // Two digits hold 12 bits, of which the low four are filler: "TQ" gives 4D.
    if (count == 2) out.push_back(uint8_t(bits >> 4));
    // Three digits hold 18 bits, of which the low two are filler: "TWE" gives 4D 61.
    if (count == 3) {
        out.push_back(uint8_t(bits >> 10));
        out.push_back(uint8_t(bits >> 2));
    }
    return true;
}

bool isGzip(const std::vector<uint8_t>& b) { return b.size() >= 2 && b[0] == 0x1F && b[1] == 0x8B; }
// The low four bits of the first byte name the deflate method, and the two bytes read as one
// number must divide by 31: 78 9C is 30876, or 31 x 996. PNG and JPEG start with 89 and FF, whose
// low bits differ from 8, so a plain picture is not taken for zlib.
bool isZlib(const std::vector<uint8_t>& b) {
    return b.size() >= 2 && (b[0] & 0x0F) == 8 && ((b[0] << 8) | b[1]) % 31 == 0;
}

/// Decodes textureImageData: base64, then inflated when it carries a gzip or zlib header.
bool decodeEmbeddedTexture(const std::string& data, Image& out, std::string& why) {
    std::vector<uint8_t> bytes;
    if (!decodeBase64(data, bytes)) return fail(&why, "textureImageData is not valid base64");
    if (isGzip(bytes) || isZlib(bytes)) {
        std::vector<uint8_t> inflated;
        if (!codec::inflateWrapped(bytes, inflated, 64u << 20)) return fail(&why, "textureImageData is not valid gzip/zlib data");
        // From here on bytes holds the picture itself whether or not it came compressed, so one
        // decode call serves both cases.
        bytes = std::move(inflated);
    }
    Result<Image> image = decodeImage(bytes);
    if (!image) return fail(&why, "textureImageData: " + image.status().message());
    out = std::move(*image);
    return true;
}

// Answers false, without throwing, when the path is missing or cannot be queried.
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

Result<ParticleConfig> parseParticleConfig(const std::string& xml) {
    auto malformed = [](std::string why) { return Status(StatusCode::Malformed, std::move(why)); };
    Result<XmlElement> doc = parseXml(xml);
    if (!doc) return doc.status();
    const XmlElement* plist = doc->child("plist");
    const XmlElement* dict = plist ? plist->child("dict") : nullptr;
    // A dict directly at the top is accepted too, when there is no plist or the plist has no dict
    // in it.
    if (!dict) dict = doc->child("dict");
    if (!dict) return malformed("no <plist><dict> at the top: not a particle property list");
    // Keys missing from the file leave their fields at the values the struct starts with.
    ParticleConfig config;
    // A dict is a flat run of <key> elements, each followed by its value element.
    const std::vector<XmlElement>& entries = dict->children;
    // Comparing i + 1 keeps the value element in range and also handles an empty dict, where
    // size() - 1 would wrap round. A last key without a value is ignored.
    for (size_t i = 0; i + 1 < entries.size(); ++i) {
        const XmlElement& key = entries[i];
        const XmlElement& value = entries[i + 1];
        // Steps one element at a time instead of two, so the walk recovers from a missing value:
        // for key A, key B, 5 the first pair is skipped and B still gets 5.
        if (key.name != "key" || value.name == "key") continue;
        if (!applyKey(config, key.text, value)) {
            return malformed("key '" + key.text + "' has a <" + value.name + "> value that is not a number");
        }
    }
    return config;
}

std::string findParticleTextureFile(const ParticleConfig& config, const std::string& plistPath,
                                    const FileUtils* files) {
    namespace fs = std::filesystem;
    const std::string& name = config.textureFileName;
    if (name.empty()) return {};
    // A relative name is tried in the description's own folder first: "fx/fire.plist" with
    // "fire.png" looks for "fx/fire.png". The search paths come second.
    fs::path beside = fs::path(plistPath).parent_path() / name;
    if (fs::path(name).is_absolute()) beside = name;
    // Normalising removes "." and ".." steps from the text, so "fx/../img/a.png" is returned as
    // "img/a.png".
    if (isRegularFile(beside.string())) return beside.lexically_normal().string();
    // Without file utilities the search ends beside the description, and an empty string means not
    // found.
    return files ? files->fullPathForFilename(name) : std::string();
}

Image loadParticleTexture(const ParticleConfig& config, const std::string& plistPath, const FileUtils* files) {
    Image image;
    std::string why;
    if (std::string path = findParticleTextureFile(config, plistPath, files); !path.empty()) {
        Result<Image> picture = readPictureFile(path);
        if (picture) return std::move(*picture);
        // The failure is kept rather than returned, because embedded data may still supply the
        // picture.
        why = picture.status().message();
    } else {
        why = config.textureFileName.empty() ? "no textureFileName"
                                             : "'" + config.textureFileName + "' not found beside it or in the search paths";
    }
    // Reached both when no file was found and when the one found could not be read or decoded. If
    // the embedded data fails as well, its reason replaces the earlier one in the log line.
    if (!config.textureImageData.empty()) {
        if (decodeEmbeddedTexture(config.textureImageData, image, why)) return image;
    }
    ENG_LOG_ERROR("particles", "no particle picture for '%s': %s; the particles are drawn as nothing",
                  plistPath.c_str(), why.c_str());
    return {};
}

}  // namespace eng
