// The final show "5.csb": a round stage under two spotlights, the girl's full figure "role" (the
// wardrobe's, with every holder) and beside her the boy "nan2" in his best shirt and bow tie,
// holding a rose for her, behind a curtain that opens in the file's timeline. Its lights
// "5_deng.csb" loop: two beams sweeping over the stage, twinkling bulbs and falling confetti.
// The show's own music "sound/show.mp3" and the applause "sound/guzhang.mp3" come with it.
#include "tools/assetgen/dress_design.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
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
namespace d = draw;

namespace {

constexpr int kCanvasW = 768, kCanvasH = 1024;
constexpr int kBoyW = 300, kBoyH = 1000;
constexpr double kBoyMid = kBoyW / 2.0;

const Rgb kShirt = Rgb::hex(0x8CC3EA), kTrousers = Rgb::hex(0x4B5A9A), kHair = Rgb::hex(0x7A5236);
const Rgb kShoes = Rgb::hex(0x6B4A3A);

// The flat look shared by most of the boy's parts: a thin outline and no shadow, so that
// overlapping parts read as one figure.
d::Style plain(Rgb c) { return {.fill = c, .outline = 3, .shadow = 0}; }

void boyLegs(cairo_t* cr) {
    // Each part is drawn once per side; side flips the sign of the x offsets, which mirrors it
    // about kBoyMid.
    for (double side : {-1.0, 1.0}) {
        // The shoe comes before its trouser leg: it spans y 941 to 975, and the hem at 945 then
        // covers its upper edge.
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, kBoyMid + side * 30, 958, 28, 17); }, plain(kShoes));
        d::paint(cr, [&](cairo_t* k) {
            cairo_move_to(k, kBoyMid + side * 4, 500);
            cairo_line_to(k, kBoyMid + side * 62, 500);
            cairo_line_to(k, kBoyMid + side * 50, 945);
            cairo_line_to(k, kBoyMid + side * 12, 945);
            cairo_close_path(k);
        }, plain(kTrousers));
    }
}

void boyTorso(cairo_t* cr) {
    // Sleeves go first so that the shirt body painted later hides their shoulder ends. The hand
    // follows its sleeve and covers the cuff, since it starts at y 511 and the sleeve ends at 510
    // to 514.
    for (double side : {-1.0, 1.0}) {  // sleeves and hands
        d::paint(cr, [&](cairo_t* k) {
            cairo_move_to(k, kBoyMid + side * 60, 262);
            cairo_curve_to(k, kBoyMid + side * 96, 270, kBoyMid + side * 104, 420, kBoyMid + side * 112, 510);
            cairo_line_to(k, kBoyMid + side * 84, 514);
            cairo_curve_to(k, kBoyMid + side * 80, 430, kBoyMid + side * 70, 330, kBoyMid + side * 52, 300);
            cairo_close_path(k);
        }, plain(kShirt));
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, kBoyMid + side * 98, 528, 15, 17); }, plain(skin));
    }
    // The neck runs from y 200 to 270. The shirt, whose top edge dips to about 255 in the middle,
    // is painted over its lower end, and the head later covers its upper end.
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, kBoyMid - 16, 200, 32, 70, 10); }, plain(skin));
    d::paint(cr, [](cairo_t* k) {
        cairo_move_to(k, kBoyMid - 76, 270);
        cairo_curve_to(k, kBoyMid - 40, 250, kBoyMid + 40, 250, kBoyMid + 76, 270);
        cairo_line_to(k, kBoyMid + 64, 520);
        cairo_line_to(k, kBoyMid - 64, 520);
        cairo_close_path(k);
    }, plain(kShirt));
    // The buttons sit at y 310, 362, 414 and 466, which leaves the last one clear of the belt at
    // 496.
    for (int i = 0; i < 4; ++i) {  // buttons
        cairo_new_path(cr);
        d::circle(cr, kBoyMid, 310 + i * 52, 4.5);
        d::setColor(cr, cream);
        cairo_fill(cr);
    }
    d::setColor(cr, kTrousers.darker(0.3));  // the belt
    cairo_rectangle(cr, kBoyMid - 64, 496, 128, 14);
    cairo_fill(cr);
    // Each half of the collar and bow is a triangle with one corner on kBoyMid, so the mirrored
    // halves meet under the chin.
    for (double side : {-1.0, 1.0}) {  // collar and bow tie
        d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{kBoyMid, 272}, {kBoyMid + side * 34, 252}, {kBoyMid + side * 30, 284}}); }, plain(cream));
        d::paint(cr, [&](cairo_t* k) { d::polygon(k, {{kBoyMid, 280}, {kBoyMid + side * 24, 266}, {kBoyMid + side * 24, 294}}); },
                 d::Style{.fill = rose, .outline = 2.5, .shadow = 0, .gloss = true});
    }
}

void boyHead(cairo_t* cr) {
    const double cy = 130;
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, kBoyMid, cy, 66, 80); }, plain(skin));
    for (double side : {-1.0, 1.0}) {
        d::paint(cr, [&](cairo_t* k) { d::ellipse(k, kBoyMid + side * 66, cy + 8, 11, 16); }, plain(skin));
        cairo_new_path(cr);  // eyes with a shine
        d::ellipse(cr, kBoyMid + side * 26, cy + 6, 9, 12);
        d::setColor(cr, plum);
        cairo_fill(cr);
        // The shine is shifted 3 to the left on both eyes and not mirrored, so the light seems to
        // come from one side.
        d::softDot(cr, kBoyMid + side * 26 - 3, cy + 2, 4, {1, 1, 1});
        cairo_new_path(cr);  // brows
        cairo_move_to(cr, kBoyMid + side * 14, cy - 18);
        cairo_line_to(cr, kBoyMid + side * 40, cy - 20);
        d::line(cr, kHair.darker(0.3), 5);
        d::softDot(cr, kBoyMid + side * 40, cy + 34, 14, blush.mix(rose, 0.3), 0.6);
    }
    cairo_new_path(cr);
    // Picture y grows downwards, so the angles between 0 and pi lie below the centre and the arc
    // curves as a smile.
    cairo_arc(cr, kBoyMid, cy + 34, 16, 0.15 * 3.14159, 0.85 * 3.14159);
    d::line(cr, plum, 4);
    // The hair is painted last to cover the top of the head. It is the one part of the head that
    // is not mirrored: the crown leans right and the fringe ends lower on the left.
    d::paint(cr, [&](cairo_t* k) {  // short hair swept to one side
        cairo_move_to(k, kBoyMid - 72, cy + 10);
        cairo_curve_to(k, kBoyMid - 84, cy - 80, kBoyMid - 30, cy - 104, kBoyMid + 10, cy - 98);
        cairo_curve_to(k, kBoyMid + 70, cy - 96, kBoyMid + 84, cy - 50, kBoyMid + 72, cy + 6);
        cairo_curve_to(k, kBoyMid + 62, cy - 30, kBoyMid + 40, cy - 44, kBoyMid + 10, cy - 44);
        cairo_curve_to(k, kBoyMid - 20, cy - 40, kBoyMid - 50, cy - 50, kBoyMid - 60, cy - 20);
        cairo_close_path(k);
    }, d::Style{.fill = kHair, .outline = 3.5, .shadow = 0, .gloss = true});
}

void boyRose(cairo_t* cr) {
    // This is the centre of the left hand in boyTorso (kBoyMid - 98, 528). Move both together, or
    // the rose floats beside the hand.
    const double hx = kBoyMid - 98, hy = 528;
    cairo_new_path(cr);
    cairo_move_to(cr, hx, hy + 10);
    cairo_line_to(cr, hx + 6, hy - 80);
    d::line(cr, mint.darker(0.35), 5);
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, hx + 14, hy - 50, 12, 6); }, plain(mint.darker(0.15)));
    d::paint(cr, [&](cairo_t* k) { d::circle(k, hx + 6, hy - 96, 20); }, d::Style{.fill = Rgb::hex(0xE04B55), .outline = 3, .shadow = 0, .gloss = true});
    cairo_new_path(cr);
    // An arc of 5 radians stops short of the full 6.28, and the open curl suggests folded petals.
    cairo_arc(cr, hx + 6, hy - 96, 10, 0, 5);
    d::line(cr, Rgb::hex(0xE04B55).darker(0.35), 2.5);
    // A second, slightly smaller hand ellipse goes over the stem, so the boy seems to grip it.
    d::paint(cr, [&](cairo_t* k) { d::ellipse(k, hx, hy, 14, 12); }, plain(skin));
}

// The order of the calls is the layering: the shirt covers the trouser tops from y 500 to 520, the
// chin covers the neck, and the rose lies over sleeve and hand.
void writeBoy(Package& pkg) {
    Canvas c(kBoyW, kBoyH);
    boyLegs(c.cr());
    boyTorso(c.cr());
    boyHead(c.cr());
    boyRose(c.cr());
    pkg.writePng("5/nan2.png", c);
}

void writeStage(Package& pkg) {
    Canvas c(kCanvasW, 360);
    cairo_t* cr = c.cr();
    for (double x : {160.0, 610.0}) {  // spotlight cones falling on the stage
        // The light fades in from clear at the top to 0.45 alpha at y 300, where the cone has
        // widened from 60 to 280 pixels.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 300);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.97, 0.85, 0.0);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.97, 0.85, 0.45);
        cairo_set_source(cr, p);
        cairo_move_to(cr, x - 30, 0);
        cairo_line_to(cr, x + 30, 0);
        cairo_line_to(cr, x + 140, 300);
        cairo_line_to(cr, x - 140, 300);
        cairo_close_path(cr);
        cairo_fill(cr);
        // The context keeps its own reference to the pattern, so dropping this one after the fill
        // frees it once the source is replaced.
        cairo_pattern_destroy(p);
    }
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, kCanvasW / 2.0, 290, 360, 62); }, d::Style{.fill = rose.lighter(0.2), .outline = 5, .shadow = 6});
    // The upper disc is smaller and 12 pixels higher than the base, which leaves a darker rim
    // visible as the stage's edge.
    d::paint(cr, [](cairo_t* k) { d::ellipse(k, kCanvasW / 2.0, 278, 330, 48); }, d::Style{.fill = blush.lighter(0.3), .outline = 3, .shadow = 0, .gloss = true});
    // Nine stars run from x 110 to 654 and alternate between y 318 and 326 along the front rim.
    for (int i = 0; i < 9; ++i) icons::star(cr, 110 + i * 68, 318 + (i % 2) * 8, 18, butter);
    pkg.writePng("5/stage.png", c);
}

/// One half of the stage curtain: deep rose velvet in soft folds, a gold fringe at the foot.
void writeCurtain(Package& pkg) {
    const int w = 420, h = 1024;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    for (int fold = 0; fold < 6; ++fold) {
        const double x = fold * w / 6.0;
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w / 6.0, 0);
        const Rgb deep = Rgb::hex(0xB8405E), light = Rgb::hex(0xE0708A);
        cairo_pattern_add_color_stop_rgb(p, 0, deep.r, deep.g, deep.b);
        cairo_pattern_add_color_stop_rgb(p, 0.5, light.r, light.g, light.b);
        cairo_pattern_add_color_stop_rgb(p, 1, deep.r, deep.g, deep.b);
        cairo_set_source(cr, p);
        cairo_rectangle(cr, x, 0, w / 6.0 + 1, h - 30);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    d::setColor(cr, butter);
    cairo_rectangle(cr, 0, h - 34, w, 16);
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) d::paint(cr, [&](cairo_t* k) { d::circle(k, 15 + i * 30, h - 12, 9); }, plain(butter));
    pkg.writePng("5/mu.png", c);

    Canvas top(kCanvasW, 120);  // the valance, scalloped
    d::paint(top.cr(), [](cairo_t* k) {
        cairo_move_to(k, 0, 0);
        cairo_line_to(k, kCanvasW, 0);
        cairo_line_to(k, kCanvasW, 80);
        for (int i = 8; i > 0; --i) cairo_curve_to(k, i * 96 - 20, 120, i * 96 - 76, 120, (i - 1) * 96, 80);
        cairo_close_path(k);
    }, d::Style{.fill = Rgb::hex(0xB8405E), .outline = 4, .shadow = 4, .gloss = true});
    pkg.writePng("5/mu_top.png", top);
}

/// A soft cone of light hanging from its top (anchor at the top centre), and a stage bulb.
void writeLights(Package& pkg) {
    const int w = 360, h = 900;
    Canvas beam(w, h);
    cairo_t* cr = beam.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.98, 0.85, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.98, 0.85, 0.08);
    cairo_set_source(cr, p);
    cairo_move_to(cr, w / 2.0 - 22, 0);
    cairo_line_to(cr, w / 2.0 + 22, 0);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    pkg.writePng("5/deng.png", beam);

    Canvas bulb(40, 40);
    d::softDot(bulb.cr(), 20, 20, 19, butter.lighter(0.5), 0.9);
    d::paint(bulb.cr(), [](cairo_t* k) { d::circle(k, 20, 20, 8); }, d::Style{.fill = cream, .outline = 0, .shadow = 0});
    pkg.writePng("5/liang.png", bulb);

    ParticleDef confetti;  // falls from the whole top edge, for ever
    confetti.maxParticles = 60;
    confetti.lifespan = 5;
    confetti.lifespanVariance = 1;
    confetti.angle = 270;
    confetti.angleVariance = 15;
    confetti.speed = 150;
    confetti.speedVariance = 50;
    confetti.gravityY = -40;
    confetti.sourceVarianceX = 400;
    confetti.startSize = 26;
    confetti.startSizeVariance = 8;
    confetti.finishSize = 22;
    confetti.rotationStartVariance = 180;
    confetti.rotationEnd = 540;
    confetti.rotationEndVariance = 360;
    confetti.startColor = ParticleColor::of(rose);
    confetti.startColorVariance = {0.4, 0.4, 0.4, 0};
    confetti.finishColor = ParticleColor::of(butter, 0.4);
    confetti.blendSource = 770;
    confetti.blendDestination = 771;
    confetti.textureFileName = "par_confetti.png";
    writeParticle(pkg, "particle/caidai.plist", confetti);

    // Two beams sweeping across the stage and back, bulbs twinkling in turn: a 4-s loop.
    constexpr int kLoop = 240;
    SceneNode root = SceneNode::node("root").size(kCanvasW, kCanvasH);
    for (int side : {0, 1}) {
        const double sign = side == 0 ? 1 : -1;
        root.add(SceneNode::sprite("deng" + std::to_string(side + 1), "5/deng.png")
                     .anchor(0.5, 1).at(side == 0 ? 110 : 658, kCanvasH - 90)
                     .key("rotation", 0, -24 * sign).key("rotation", kLoop / 2, 14 * sign).key("rotation", kLoop, -24 * sign));
    }
    for (int i = 0; i < 9; ++i) {
        const int offset = (i % 3) * kLoop / 6;
        root.add(SceneNode::sprite("liang", "5/liang.png").at(64 + i * 80, kCanvasH - 104)
                     .key("opacity", 0, 255).key("opacity", offset + 20, 255).key("opacity", offset + 40, 90)
                     .key("opacity", offset + 60, 255).key("opacity", kLoop, 255));
    }
    root.add(SceneNode::particle("caidai", "particle/caidai.plist").at(kCanvasW / 2.0, kCanvasH + 20));
    writeScene(pkg, "5_deng.csb", root, {.duration = kLoop});
}

/// "sound/show.mp3": a bright 12-s loop, a march in G at 120 beats a minute; "sound/guzhang.mp3":
/// 3 s of applause, many hands clapping out of step, swelling and dying away.
void writeShowSounds(Package& pkg) {
    constexpr double kBeat = 0.5;
    Pcm music = Pcm::silence(24 * kBeat);
    const int melody[24] = {67, 71, 74, 79, 78, 74, 76, 72, 71, 74, 79, 83, 81, 79, 78, 74, 76, 79, 78, 74, 72, 71, 69, 67};
    const int bass[6] = {43, 50, 48, 50, 43, 38};
    const Envelope bell{.attack = 0.004, .decay = 0.35, .release = 0.08};
    for (int i = 0; i < 24; ++i) addTone(music, i * kBeat, 1.2, noteHz(melody[i]), 0.2, bell, Wave::Soft, true);
    for (int i = 0; i < 24; ++i)
        addTone(music, i * kBeat, 0.45, noteHz(bass[i / 4] + (i % 2) * 12), 0.14, {.attack = 0.01, .decay = 0.3}, Wave::Triangle, true);
    for (int i = 0; i < 48; ++i)
        addNoise(music, i * kBeat / 2, 0.05, i % 2 ? 0.02 : 0.035, {.attack = 0.002, .decay = 0.02}, 0.1, 900 + i);
    normalize(music, 0.7);
    writeMp3(pkg, "sound/show.mp3", music, 96);

    Pcm applause = Pcm::silence(3.0);
    for (int i = 0; i < 220; ++i) {
        const double at = std::fmod(i * 0.6180339887 * 3.0, 2.9);
        const double swell = std::sin(3.14159 * at / 3.0);
        addNoise(applause, at, 0.03, 0.25 * swell, {.attack = 0.001, .decay = 0.012}, 0.35, 4000 + i);
    }
    normalize(applause, 0.8);
    writeMp3(pkg, "sound/guzhang.mp3", applause, 96);
}

}  // namespace

void generateShowAssets(Package& pkg) {
    writeBoy(pkg);
    writeStage(pkg);
    writeCurtain(pkg);
    writeLights(pkg);
    writeShowSounds(pkg);
    SceneNode root = SceneNode::node("root").size(kCanvasW, kCanvasH);
    root.add(SceneNode::sprite("stage", "5/stage.png").at(kCanvasW / 2.0, 120));
    // Both stand at nine tenths of the wardrobe's size, feet on the stage and heads under the top
    // bar's row: on a 3:4 screen the scene fills the height and the bar's buttons would hide a face.
    // Her box is only as wide as her arms reach, so a tap on the boy's arm and rose is his.
    root.add(fullFigure(330, 470, 280).scale(0.9));
    root.add(SceneNode::sprite("nan2", "5/nan2.png").at(555, 470).scale(0.9));
    // The curtain opens in the first second and a half and stays drawn to the sides.
    constexpr int kOpened = 90;
    root.add(SceneNode::sprite("mu_left", "5/mu.png").at(190, kCanvasH / 2.0)
                 .key("position", 0, {190, kCanvasH / 2.0}).key("position", 15, {190, kCanvasH / 2.0})
                 .key("position", kOpened, {-150, kCanvasH / 2.0}));
    root.add(SceneNode::sprite("mu_right", "5/mu.png").at(578, kCanvasH / 2.0).scale(-1, 1)
                 .key("position", 0, {578, kCanvasH / 2.0}).key("position", 15, {578, kCanvasH / 2.0})
                 .key("position", kOpened, {918, kCanvasH / 2.0}));
    root.add(SceneNode::sprite("mu_top", "5/mu_top.png").at(kCanvasW / 2.0, kCanvasH - 60));
    writeScene(pkg, "5.csb", root, {.duration = kOpened});
}

}  // namespace assetgen
