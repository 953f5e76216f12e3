/*
 * Writes a particle definition as an XML property list. writeParticle passes the fields to a
 * PlistWriter, which gathers the entries in one buffer and adds the document's head and tail at
 * the end. The texture takes one of two ways: embedded bytes go through gzipBytes and base64 into
 * the file itself, otherwise the picture's name is queued with the package, to be checked when the
 * package is finished.
 */
#include "tools/assetgen/particle.h"

#include "tools/assetgen/package.h"

#include <zlib.h>

#include <cstdio>
#include <sstream>

namespace assetgen {

// Compresses everything in a single deflate call, which works because the output buffer is sized
// for the worst case beforehand. An empty result means failure, since even empty input yields a
// gzip header and trailer.
std::vector<uint8_t> gzipBytes(const std::vector<uint8_t>& data) {
    z_stream zs{};
    // windowBits 15 + 16 asks zlib for a gzip wrapper; its header carries time 0 unless one is set.
    if (deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // deflateBound needs the initialised stream, because the bound depends on the settings chosen
    // above.
    std::vector<uint8_t> out(deflateBound(&zs, uLong(data.size())) + 32);
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = uInt(data.size());
    zs.next_out = out.data();
    zs.avail_out = uInt(out.size());
    int status = deflate(&zs, Z_FINISH);
    // Cuts the buffer from its upper bound down to the bytes really produced.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    if (status != Z_STREAM_END) {
        std::fprintf(stderr, "assetgen: gzip compression failed (zlib status %d)\n", status);
        return {};
    }
    return out;
}

// Each group of three bytes becomes 24 bits, read out as four digits of 6 bits. A short last group
// is filled with zero bits and padded with "=", so the length is always a multiple of four.
std::string base64(const std::vector<uint8_t>& data) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 = 2 groups, so 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    for (size_t i = 0; i < data.size(); i += 3) {
        // For the two bytes "Ma" (0x4D, 0x61) v is 0x4D6100; its digits 19, 22 and 4 give "TWE",
        // and the missing third byte gives "=".
        uint32_t v = uint32_t(data[i]) << 16;
        if (i + 1 < data.size()) v |= uint32_t(data[i + 1]) << 8;
        if (i + 2 < data.size()) v |= data[i + 2];
        out.push_back(digits[(v >> 18) & 63]);
        out.push_back(digits[(v >> 12) & 63]);
        out.push_back(i + 1 < data.size() ? digits[(v >> 6) & 63] : '=');
        out.push_back(i + 2 < data.size() ? digits[v & 63] : '=');
    }
    return out;
}

namespace {

// Keeps entries in the order of the calls. Keys and values go in verbatim, so they must already be
// valid XML text.
class PlistWriter {
public:
    // Four fixed decimals: 0.3 is written as 0.3000, and anything smaller than 0.00005 in size
    // comes out as zero.
    void real(const char* key, double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.4f", v);
        entry(key, "real", buf);
    }
    void integer(const char* key, int v) { entry(key, "integer", std::to_string(v)); }
    void string(const char* key, const std::string& v) { entry(key, "string", v); }
    // One colour becomes four real entries: the prefix "startColor" gives "startColorRed",
    // "startColorGreen", "startColorBlue" and "startColorAlpha".
    void color(const char* prefix, const ParticleColor& c) {
        std::string p(prefix);
        real((p + "Red").c_str(), c.r);
        real((p + "Green").c_str(), c.g);
        real((p + "Blue").c_str(), c.b);
        real((p + "Alpha").c_str(), c.a);
    }
    std::string finish() {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
               "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n<dict>\n" +
               body_.str() + "</dict>\n</plist>\n";
    }

private:
    void entry(const char* key, const char* type, const std::string& value) {
        body_ << "\t<key>" << key << "</key>\n\t<" << type << '>' << value << "</" << type << ">\n";
    }
    std::ostringstream body_;
};

}  // namespace

void writeParticle(Package& pkg, const std::string& path, const ParticleDef& d) {
    PlistWriter w;
    w.integer("emitterType", d.emitterType);
    w.integer("maxParticles", d.maxParticles);
    w.real("duration", d.duration);
    w.real("particleLifespan", d.lifespan);
    w.real("particleLifespanVariance", d.lifespanVariance);
    w.real("angle", d.angle);
    w.real("angleVariance", d.angleVariance);
    w.real("sourcePositionVariancex", d.sourceVarianceX);
    w.real("sourcePositionVariancey", d.sourceVarianceY);
    w.real("startParticleSize", d.startSize);
    w.real("startParticleSizeVariance", d.startSizeVariance);
    w.real("finishParticleSize", d.finishSize);
    w.real("finishParticleSizeVariance", d.finishSizeVariance);
    w.real("rotationStart", d.rotationStart);
    w.real("rotationStartVariance", d.rotationStartVariance);
    w.real("rotationEnd", d.rotationEnd);
    w.real("rotationEndVariance", d.rotationEndVariance);
    w.color("startColor", d.startColor);
    w.color("startColorVariance", d.startColorVariance);
    w.color("finishColor", d.finishColor);
    w.color("finishColorVariance", d.finishColorVariance);
    w.integer("blendFuncSource", d.blendSource);
    w.integer("blendFuncDestination", d.blendDestination);
    w.real("speed", d.speed);
    w.real("speedVariance", d.speedVariance);
    w.real("gravityx", d.gravityX);
    w.real("gravityy", d.gravityY);
    w.real("radialAcceleration", d.radialAcceleration);
    w.real("radialAccelVariance", d.radialAccelVariance);
    w.real("tangentialAcceleration", d.tangentialAcceleration);
    w.real("tangentialAccelVariance", d.tangentialAccelVariance);
    w.real("maxRadius", d.maxRadius);
    w.real("maxRadiusVariance", d.maxRadiusVariance);
    w.real("minRadius", d.minRadius);
    w.real("rotatePerSecond", d.rotatePerSecond);
    w.real("rotatePerSecondVariance", d.rotatePerSecondVariance);
    w.string("textureFileName", d.textureFileName);
    // Compressed bytes cannot stand in XML as they are, so base64 has to come after gzip.
    if (!d.embeddedTexture.empty()) w.string("textureImageData", base64(gzipBytes(d.embeddedTexture)));
    pkg.writeText(path, w.finish());
    // Only a texture kept in its own file has to be found in the package. An embedded one needs no
    // such file, though its name is still written above.
    if (d.embeddedTexture.empty()) pkg.requireSibling(path, d.textureFileName);
}

}  // namespace assetgen
