/*
 * Turns float samples into MP3 bytes in memory with libmp3lame and hands them to the package. The
 * encoder is set up, fed in chunks, flushed and closed, in that order; if set-up fails the byte
 * vector comes back empty.
 */
#include "tools/assetgen/mp3.h"

#include "tools/assetgen/package.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

std::vector<uint8_t> encodeMp3(const Pcm& pcm, int kbps) {
    lame_global_flags* gf = lame_init();
    if (!gf) return {};
    lame_set_num_channels(gf, 1);
    lame_set_in_samplerate(gf, pcm.rate);
    lame_set_out_samplerate(gf, pcm.rate);
    lame_set_mode(gf, MONO);
    lame_set_brate(gf, kbps);
    lame_set_quality(gf, 5);
    lame_set_bWriteVbrTag(gf, 0);  // the Info frame would need a second pass to fill in
    std::vector<uint8_t> out;
    if (lame_init_params(gf) < 0) {
        std::fprintf(stderr, "assetgen: lame rejected %d Hz at %d kbps\n", pcm.rate, kbps);
        lame_close(gf);
        return out;
    }

    std::vector<short> samples(pcm.samples.size());
    // Clamping comes first so that loud samples still fit a short: 1.5 becomes 1.0 and then 32767,
    // and -1.0 becomes -32767.
    std::transform(pcm.samples.begin(), pcm.samples.end(), samples.begin(),
                   [](float s) { return short(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)); });

    const int chunk = 8192;
    // LAME's worst case for one call is 1.25 bytes per sample plus 7200, here 17440 bytes for 8192
    // samples.
    std::vector<unsigned char> buffer(size_t(1.25 * chunk + 7200));
    for (size_t at = 0; at < samples.size(); at += chunk) {
        int n = int(std::min<size_t>(chunk, samples.size() - at));
        int written = lame_encode_buffer(gf, samples.data() + at, samples.data() + at, n, buffer.data(),
                                         int(buffer.size()));
        if (written > 0) out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    // LAME holds samples back until a frame is full, so without the flush the end of the sound
    // would be lost.
    int written = lame_encode_flush(gf, buffer.data(), int(buffer.size()));
    if (written > 0) out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    lame_close(gf);
    return out;
}

void writeMp3(Package& pkg, const std::string& path, const Pcm& pcm, int kbps) {
    pkg.writeBytes(path, encodeMp3(pcm, kbps));
}

}  // namespace assetgen
