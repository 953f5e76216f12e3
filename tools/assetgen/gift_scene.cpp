// The gift story's scene files: the evening garden ("4_bj.csb"), the story itself with every part
// the game addresses ("4.csb"), the envelope flying out of the box ("4_0.csb") and the knife
// slitting the letter ("action.csb"); plus its two particle files and its sounds.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/gift_props.h"
#include "tools/assetgen/mp3.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/particle.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"
#include "tools/assetgen/synth.h"

#include <cmath>
#include <string>

namespace assetgen {

using namespace palette;
using namespace gift;
namespace d = draw;

namespace {

// --- the garden ----------------------------------------------------------------------------

void paintArch(cairo_t* cr, double cx, double base, double w, double h) {
    for (double side : {-1.0, 1.0}) {
        d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx + side * w / 2 - 14, base - h, 28, h, 10); }, d::Style{.fill = cream, .outline = 4, .shadow = 0});
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, base - h, w / 2, M_PI, 2 * M_PI);
    d::line(cr, plum, 34);
    cairo_new_path(cr);
    cairo_arc(cr, cx, base - h, w / 2, M_PI, 2 * M_PI);
    d::line(cr, cream, 26);
    for (int i = 0; i <= 12; ++i) {  // roses climbing the arch
        const double a = M_PI + i * M_PI / 12;
        const double x = cx + w / 2 * std::cos(a), y = base - h + w / 2 * std::sin(a);
        d::paint(cr, [&](cairo_t* k) { d::circle(k, x, y, 13); }, d::Style{.fill = i % 2 ? rose.lighter(0.2) : blush, .outline = 3, .shadow = 0});
        d::softDot(cr, x - 3, y - 3, 4, cream);
    }
}

void writeGarden(Package& pkg) {
    Canvas c(768, 1024);
    cairo_t* cr = c.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 700);
    const Rgb stops[] = {lavender.lighter(0.1), blush.lighter(0.3), peach.lighter(0.5)};
    for (int i = 0; i < 3; ++i) cairo_pattern_add_color_stop_rgb(sky, i / 2.0, stops[i].r, stops[i].g, stops[i].b);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // Fairy lights hung across the sky.
    cairo_new_path(cr);
    cairo_move_to(cr, -10, 150);
    cairo_curve_to(cr, 250, 260, 520, 260, 778, 150);
    d::line(cr, plum, 3);
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0, x = -10 + 788 * t, y = 150 + 4 * 82 * t * (1 - t);
        d::softDot(cr, x, y + 10, 20, butter.lighter(0.3), 0.7);
        d::paint(cr, [&](cairo_t* k) { d::circle(k, x, y + 10, 7); }, d::Style{.fill = i % 3 ? butter : blush, .outline = 2.5, .shadow = 0});
    }
    // The lawn, hedges with heart-shaped bushes, and the rose arch the story stands under.
    d::paint(cr, [](cairo_t* k) {
        cairo_new_sub_path(k);
        cairo_move_to(k, -20, 640);
        cairo_curve_to(k, 250, 600, 520, 610, 790, 630);
        cairo_line_to(k, 790, 1044);
        cairo_line_to(k, -20, 1044);
        cairo_close_path(k);
    }, d::Style{.fill = mint.lighter(0.2), .outline = 5, .shadow = 0});
    for (double x : {70.0, 698.0}) {
        d::paint(cr, [&](cairo_t* k) { d::heart(k, x, 560, 170); }, d::Style{.fill = mint.darker(0.1), .outline = 5, .shadow = 4, .gloss = true});
        for (int i = 0; i < 4; ++i) d::softDot(cr, x - 40 + i * 26, 530 + (i % 2) * 30, 8, blush, 0.9);
    }
    paintArch(cr, 384, 660, 520, 300);
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, 384, 860, 330, 70); }, d::Style{.fill = peach.lighter(0.45), .outline = 4, .shadow = 0});
    for (int i = 0; i < 26; ++i) {  // petals on the lawn, on a fixed pattern
        const double x = std::fmod(i * 151.3 + 29, 768), y = 690 + std::fmod(i * 67.7, 320);
        d::paint(cr, [&](cairo_t* k) { d::heart(k, x, y, 14); }, d::Style{.fill = i % 2 ? blush : rose.lighter(0.3), .outline = 0, .shadow = 0, .alpha = 0.8});
    }
    pkg.writePng("4/1/bj.png", c);

    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("bg", "4/1/bj.png").at(384, 512));
    writeScene(pkg, "4_bj.csb", root);
}

// --- the story -----------------------------------------------------------------------------

SceneNode sprite(const char* name, const std::string& picture, double x, double y) {
    return SceneNode::sprite(name, "4/1/" + picture + ".png").at(x, y);
}

/// The boy kneeling with the gift in his hands, and his closed eyes for blinking.
SceneNode kneelingBoy() {
    SceneNode boy = sprite("nan_zuo", "nan_zuo", 215, 360);
    boy.add(sprite("liwu", "liwu", 262, 215));
    boy.add(sprite("biyan", "biyan", kBoyKneelingW / 2.0, kBoyKneelingH / 2.0));
    return boy;
}

SceneNode girl(const char* name, const char* picture) {
    SceneNode g = sprite(name, picture, 560, 430);
    g.add(sprite("haixiu", "haixiu", kGirlW / 2.0, kGirlH / 2.0));
    return g;
}

/// The close-up of the gift box: frame, box in parts, ribbons and their cut lines, the letter.
SceneNode closeUp() {
    SceneNode frame = SceneNode::node("liwukuang").size(kFrameW, kFrameH).anchor(0.5, 0.5).at(384, 540);
    frame.add(sprite("kuang", "kuang", kFrameW / 2.0, kFrameH / 2.0));
    SceneNode box = SceneNode::node("liwu").size(kBoxAreaW, kBoxAreaH).at(48, 60);
    const double cx = kBoxAreaW / 2.0, knotY = 180;
    const double left = cx - kArmLength / 2.0, right = cx + kArmLength / 2.0;
    const double up = knotY + kArmUpLength / 2.0, down = knotY - kArmUpLength / 2.0;
    box.add(sprite("hezi3", "hezi3", cx - kBodyHalfW / 2.0, knotY));
    box.add(sprite("hezi2", "hezi2", cx + kBodyHalfW / 2.0, knotY));
    box.add(sprite("hezi5", "hezi5", 452, 270));
    box.add(sprite("sidai1_", "sidai_h", left, knotY));
    box.add(sprite("sidai2_", "sidai_h", right, knotY));
    box.add(sprite("sidai9_", "sidai_v", cx, up));
    box.add(sprite("sidai10_", "sidai_v", cx, down));
    box.add(sprite("sidai1", "sidai_h_cut", left, knotY));
    box.add(sprite("sidai2", "sidai_h_cut", right, knotY));
    box.add(sprite("sidai9", "sidai_v_cut", cx, up));
    box.add(sprite("sidai10", "sidai_v_cut", cx, down));
    box.add(sprite("sidai3", "sidai3", 420, 80));
    box.add(sprite("hezi4", "hezi4", cx, knotY));
    box.add(sprite("tishixian1", "tishixian_v", left, knotY));
    box.add(sprite("tishixian2", "tishixian_h", cx, down));
    box.add(sprite("tishixian3", "tishixian_h", cx, up));
    box.add(sprite("tishixian4", "tishixian_v", right, knotY));
    box.add(sprite("hezi1", "hezi1", cx, 340));
    box.add(sprite("sidai4", "sidai4", cx, 392));
    SceneNode letter = sprite("xin2", "xin2", cx, 200);
    letter.add(sprite("xin1", "jiantou", 190, 36));
    box.add(letter);
    frame.add(box);
    return frame;
}

/// The big letter: sealed, slit open, the line to slit along and the seal the knife goes to.
SceneNode bigLetter() {
    SceneNode letter = SceneNode::node("xin").size(kLetterW, kLetterH).anchor(0.5, 0.5).at(384, 540);
    letter.add(sprite("xin3", "xin3", kLetterW / 2.0, kLetterH / 2.0));
    letter.add(sprite("xin6", "xin6", kLetterW / 2.0, kOpenLetterH / 2.0));
    letter.add(sprite("tishi3", "qiexian", kLetterW / 2.0, 282));
    letter.add(sprite("xin4", "xin4", 410, 282));
    return letter;
}

void writeStory(Package& pkg) {
    SceneNode root = SceneNode::node("root").size(768, 1024);
    // Invisible anchors of the two swipe hints: up from the lid, right along the letter. The
    // letter's hint starts on its handle "xin1" (399..489 x 401..451 on the canvas), where a swipe
    // must begin to pull the letter out.
    root.add(SceneNode::node("tishi1").at(384, 630));
    root.add(SceneNode::node("tishi2").at(384, 820));
    root.add(SceneNode::node("tishi3").at(415, 426));
    root.add(SceneNode::node("tishi4").at(640, 426));
    root.add(sprite("nan_zhan", "nan_zhan", -200, 419.91));
    root.add(kneelingBoy());
    SceneNode first = girl("fangshou", "fangshou");
    first.add(sprite("xin", "xin_heart", kGirlW / 2.0, 345));
    root.add(first);
    SceneNode second = girl("ren2", "ren2");
    second.add(SceneNode::sprite("liwu1", "4/1/xinka.png").at(kGirlW / 2.0, 292).scale(0.6));
    second.add(sprite("liwu6", "liwu", kGirlW / 2.0, 298));
    root.add(second);
    // The unpacked box lies on the lawn in front of the rug, below everyone's feet, so the kiss
    // tableau does not stand in it.
    root.add(sprite("liwu3", "liwu3", 395, 110));
    root.add(sprite("liwu4", "liwu4", 480, 88));
    root.add(sprite("tishi", "tishi", 320, 720));
    root.add(sprite("x_", "x_", 390, 600));
    root.add(SceneNode::node("hui").size(768, 1024));
    root.add(closeUp());
    root.add(bigLetter());
    root.add(sprite("xin5", "xin5", 384, 560));
    root.add(sprite("xin6", "zhixin", 384, 560));
    root.add(sprite("xin_ui", "xinka", 390, 790));
    root.add(sprite("xin_", "xinka", 390, 790).opacity(1));
    root.add(sprite("dao", "dao", 980, 457.74));
    root.add(SceneNode::sprite("jiandao", "4/2/jianzi2.png").at(980, 382.41));
    root.add(sprite("qinwen", "qinwen", 384, 460));
    root.add(SceneNode::particle("Particle", "particle/aixin.plist").at(384, 660));
    writeScene(pkg, "4.csb", root);
}

// --- the two animations --------------------------------------------------------------------

/// The letter flies up out of the box, turns once and lands, full size, where the big letter lies.
void writeEnvelopeFlight(Package& pkg) {
    constexpr int kFrames = 72;  // 1.2 s
    SceneNode root = SceneNode::node("root").size(768, 1024);
    for (int i = 0; i < 3; ++i) {  // hearts puffing out around it
        const double dx = (i - 1) * 170, dy = i == 1 ? 200 : 120;
        root.add(SceneNode::sprite("aixin", "4/1/xin_heart.png").at(384, 480).scale(0)
                     .key("position", 10, {384, 480}).key("position", 50, {384 + dx, 480 + dy})
                     .key("scale", 10, 0).key("scale", 40, 0.8)
                     .key("opacity", 40, 255).key("opacity", kFrames, 0));
    }
    root.add(SceneNode::sprite("xin", "4/1/xin3.png").at(384, 480)
                 .key("position", 0, {384, 480}).key("position", 36, {384, 700}).key("position", kFrames, {384, 540})
                 .key("scale", 0, 0.55).key("scale", kFrames, 1.0)
                 .key("rotation", 0, 0).key("rotation", 54, 360).key("rotation", kFrames, 360));
    writeScene(pkg, "4_0.csb", root, {.duration = kFrames});
}

/// The paper knife runs along the letter's top edge from right to left, leaving a slit behind
/// it and sparks where it cuts, then lifts away.
void writeLetterCutting(Package& pkg) {
    constexpr int kFrames = 168;  // 2.8 s
    constexpr double kSlitY = 672, kSlitRight = 584, kSlitLeft = 184;
    constexpr double kTipToCentre = 99;  // from the knife's point to the middle of its picture
    SceneNode root = SceneNode::node("root").size(768, 1024);
    root.add(SceneNode::sprite("qiekou", "4/1/qiekou.png").anchor(1, 0.5).at(kSlitRight, kSlitY)
                 .key("scale", 0, {0, 1}).key("scale", 12, {0, 1}).key("scale", 120, {1, 1}));
    for (int i = 0; i < 4; ++i) {
        const int at = 20 + i * 26;
        const double x = kSlitRight - (kSlitRight - kSlitLeft) * (at - 12) / 108.0;
        root.add(SceneNode::sprite("huaxing", "particle/par_star.png").color(butter).scale(0.7).opacity(0)
                     .key("position", at, {x, kSlitY}).key("position", at + 30, {x - 10, kSlitY - 50})
                     .key("opacity", at, 255).key("opacity", at + 30, 0));
    }
    root.add(SceneNode::sprite("dao", "4/1/dao.png")
                 .key("position", 0, {kSlitRight + 16 + kTipToCentre, kSlitY - 2})
                 .key("position", 12, {kSlitRight + kTipToCentre, kSlitY - 2})
                 .key("position", 120, {kSlitLeft + kTipToCentre, kSlitY - 2})
                 .key("position", 150, {kSlitLeft + kTipToCentre - 40, kSlitY + 60})
                 .key("rotation", 120, 0).key("rotation", 150, 20)
                 .key("opacity", 140, 255).key("opacity", kFrames, 0));
    writeScene(pkg, "action.csb", root, {.duration = kFrames});
}

// --- particles and sounds ------------------------------------------------------------------

void writeParticles(Package& pkg) {
    // Hearts and sparks bursting out of the box and out of the tapped heart.
    writeParticle(pkg, "particle/chupengxin.plist",
                  ParticleDef{.maxParticles = 46, .duration = 0.3, .lifespan = 1.1, .angleVariance = 180,
                              .startSize = 34, .startSizeVariance = 10, .finishSize = 12, .rotationStartVariance = 40,
                              .startColor = ParticleColor::of(rose.lighter(0.2)), .startColorVariance = {0.1, 0.2, 0.2, 0},
                              .finishColor = ParticleColor::of(butter, 0), .blendDestination = 771, .speed = 260,
                              .speedVariance = 90, .gravityY = -120, .textureFileName = "par_heart.png", .embeddedTexture = {}});
    // Hearts floating up around the kiss, for as long as it lasts.
    writeParticle(pkg, "particle/aixin.plist",
                  ParticleDef{.maxParticles = 36, .lifespan = 2.6, .lifespanVariance = 0.6, .angleVariance = 25,
                              .sourceVarianceX = 220, .sourceVarianceY = 60, .startSize = 30, .startSizeVariance = 10,
                              .finishSize = 18, .startColor = ParticleColor::of(rose.lighter(0.1)),
                              .startColorVariance = {0.05, 0.15, 0.15, 0}, .finishColor = ParticleColor::of(blush, 0),
                              .blendDestination = 771, .speed = 70, .speedVariance = 25, .textureFileName = "par_heart.png", .embeddedTexture = {}});
}

Pcm heartbeat() {  // lub-dub, loops cleanly
    Pcm p = Pcm::silence(0.9);
    for (double at : {0.0, 0.22}) {
        addSweep(p, at, 0.16, 95, 55, at == 0 ? 0.9 : 0.7, {.attack = 0.005, .decay = 0.05, .release = 0.02});
    }
    return p;
}

Pcm paperCutting() {  // the knife scratching through paper, loops cleanly
    Pcm p = Pcm::silence(0.8);
    for (int i = 0; i < 4; ++i) {
        addNoise(p, i * 0.2, 0.18, 0.55, {.attack = 0.02, .decay = 0.08, .release = 0.02}, 0.25, 301 + i);
    }
    return p;
}

Pcm envelopeRustle() {  // paper unfolding
    Pcm p = Pcm::silence(0.7);
    addNoise(p, 0, 0.25, 0.5, {.attack = 0.03, .decay = 0.08}, 0.5, 311);
    addNoise(p, 0.3, 0.3, 0.45, {.attack = 0.03, .decay = 0.1}, 0.45, 313);
    return p;
}

Pcm swoosh() {  // a quick swish
    Pcm p = Pcm::silence(0.4);
    addNoise(p, 0, 0.35, 0.7, {.attack = 0.12, .decay = 0.08, .release = 0.04}, 0.35, 317);
    addSweep(p, 0, 0.3, 500, 1400, 0.15, {.attack = 0.1, .decay = 0.1});
    return p;
}

Pcm giggle() {  // "hee-hee": two quick rising chirps
    Pcm p = Pcm::silence(0.7);
    for (int i = 0; i < 3; ++i) addSweep(p, i * 0.16, 0.12, 900, 1300, 0.6, {.attack = 0.01, .decay = 0.06});
    return p;
}

Pcm delighted() {  // "ooh!": a pleased voice rising and settling
    Pcm p = Pcm::silence(0.8);
    addSweep(p, 0, 0.35, 520, 820, 0.7, {.attack = 0.04, .decay = 0.3});
    addSweep(p, 0.32, 0.4, 820, 700, 0.5, {.attack = 0.02, .decay = 0.25});
    return p;
}

void writeSounds(Package& pkg) {
    const struct {
        const char* name;
        Pcm (*make)();
    } sounds[] = {{"heart", heartbeat}, {"qiezhi", paperCutting}, {"xinfeng", envelopeRustle},
                  {"xiu", swoosh},      {"girlxiao", giggle},     {"girl", delighted}};
    for (const auto& sound : sounds) {
        Pcm pcm = sound.make();
        normalize(pcm, 0.8);
        writeMp3(pkg, std::string("sound/") + sound.name + ".mp3", pcm, 96);
    }
}

}  // namespace

void generateGiftAssets(Package& pkg) {
    writeGiftPictures(pkg);
    writeGarden(pkg);
    writeStory(pkg);
    writeEnvelopeFlight(pkg);
    writeLetterCutting(pkg);
    writeParticles(pkg);
    writeSounds(pkg);
}

}  // namespace assetgen
