// The "keep a picture" dialog: a dimming backdrop and, on the 680 × 1024 canvas, an instant-photo
// frame whose paper area ("core") receives the capture ("png"), with big PHOTO and E-MAIL buttons
// under it and a round close button on the frame's corner.
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw.h"
#include "tools/assetgen/icons.h"
#include "tools/assetgen/package.h"
#include "tools/assetgen/parts.h"
#include "tools/assetgen/scene.h"

namespace assetgen {

using namespace palette;
namespace d = draw;

namespace {

constexpr int kCanvasW = 680, kCanvasH = 1024;
constexpr int kFrameW = 480, kFrameH = 720;        // the instant-photo frame
constexpr double kFrameX = 340, kFrameY = 560;     // its centre on the canvas (y up)
// The photo paper inside it, in the canvas's own proportions: the dialog stretches the canvas to
// the window, so the paper then has the window's shape and the capture shows undistorted.
constexpr int kCoreW = 398, kCoreH = 600;
constexpr double kCoreY = kFrameY + 30;            // the paper sits high, the frame's chin below

void writeBackdrop(Package& pkg) {
    Canvas c(kCanvasW, kCanvasH);
    cairo_set_source_rgba(c.cr(), plum.r, plum.g, plum.b, 0.55);
    cairo_paint(c.cr());
    pkg.writePng("printscreen/printscreen_alpha_bg.png", c);
}

void writeFrame(Package& pkg) {
    Canvas c(kFrameW + 20, kFrameH + 20);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 10, 6, kFrameW, kFrameH, 26); },
             d::Style{.fill = cream, .outline = 6, .shadow = 8});
    const double paperTop = 10 + (kFrameH - kCoreH) / 2.0 - 30;
    cairo_new_path(cr);
    d::roundRect(cr, 10 + (kFrameW - kCoreW) / 2.0 - 6, paperTop - 6, kCoreW + 12, kCoreH + 12, 10);
    d::line(cr, lavender, 4);
    // The chin of the frame: a little caption with hearts.
    d::label(cr, "my look", kFrameW / 2.0 + 10, kFrameH - 40, 30, rose, cream, 5);
    icons::heart(cr, 140, kFrameH - 42, 26, blush);
    icons::heart(cr, kFrameW - 120, kFrameH - 42, 26, blush);
    pkg.writePng("printscreen/printscreen_frame.png", c);

    Canvas paper(kCoreW, kCoreH);
    cairo_set_source_rgb(paper.cr(), lavender.lighter(0.6).r, lavender.lighter(0.6).g, lavender.lighter(0.6).b);
    cairo_paint(paper.cr());
    pkg.writePng("printscreen/printscreen_core.png", paper);
}

/// A wide pill button with an icon and a word.
Canvas pillButton(Rgb fill, const char* word, const icons::Icon& icon) {
    Canvas c(240, 110);
    cairo_t* cr = c.cr();
    d::paint(cr, [](cairo_t* k) { d::roundRect(k, 6, 6, 228, 94, 47); },
             d::Style{.fill = fill, .outline = 5, .shadow = 5, .gloss = true});
    icon(cr, 60, 52, 52);
    d::label(cr, word, 150, 54, 30, cream, plum, 6);
    return c;
}

void envelope(cairo_t* cr, double cx, double cy, double s) {
    const double w = s, h = s * 0.68;
    d::paint(cr, [&](cairo_t* k) { d::roundRect(k, cx - w / 2, cy - h / 2, w, h, 6); },
             d::Style{.fill = cream, .outline = 3.5, .shadow = 0});
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2 + 3, cy - h / 2 + 3);
    cairo_line_to(cr, cx, cy + h * 0.08);
    cairo_line_to(cr, cx + w / 2 - 3, cy - h / 2 + 3);
    d::line(cr, plum, 3.5);
    icons::heart(cr, cx, cy + h * 0.18, s * 0.26, rose);
}

void writeButtons(Package& pkg) {
    pkg.writePng("printscreen/printscreen_photo.png", pillButton(mint, "PHOTO", icons::camera));
    pkg.writePng("printscreen/printscreen_email.png", pillButton(sky, "E-MAIL", envelope));
    pkg.writePng("printscreen/printscreen_close.png", icons::roundButton(rose, "CLOSE", icons::cross));
}

void writeDialogScene(Package& pkg) {
    SceneNode root = SceneNode::node("root").size(kCanvasW, kCanvasH);
    root.add(SceneNode::sprite("frame", "printscreen/printscreen_frame.png").at(kFrameX, kFrameY));
    root.add(SceneNode::sprite("core", "printscreen/printscreen_core.png").at(kFrameX, kCoreY));
    // The capture's holder covers the paper exactly (a node's anchor is its bottom-left corner).
    root.add(SceneNode::node("png").size(kCoreW, kCoreH).at(kFrameX - kCoreW / 2.0, kCoreY - kCoreH / 2.0));
    root.add(SceneNode::sprite("photo", "printscreen/printscreen_photo.png").at(kFrameX - 135, 120));
    root.add(SceneNode::sprite("email", "printscreen/printscreen_email.png").at(kFrameX + 135, 120));
    root.add(SceneNode::sprite("close", "printscreen/printscreen_close.png")
                 .at(kFrameX + kFrameW / 2.0 - 14, kFrameY + kFrameH / 2.0 - 14));
    writeScene(pkg, "printscreen/printscreen.csb", root, {.canvasWidth = kCanvasW, .canvasHeight = kCanvasH});
}

}  // namespace

void generatePrintScreenAssets(Package& pkg) {
    writeBackdrop(pkg);
    writeFrame(pkg);
    writeButtons(pkg);
    writeDialogScene(pkg);
}

}  // namespace assetgen
