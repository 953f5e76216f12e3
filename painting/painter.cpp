#include "painting/painter.h"

#include "engine/media/sprite.h"
#include "engine/platform/log.h"
#include "painting/paint_rules.h"

namespace painting {

void Painter::onDrawImage(eng::Sprite* sprite, eng::Vec2 point, std::string_view initFile,
                                  std::string_view drawFile, DRAWTYPE type, int radiusInPixels, bool autoFill) {
    if (!sprite) return;
    stroke.brush = {type, radiusInPixels, autoFill};
    DrawImageIcon& canvasIcon = findOrLoad(initIcons, initFile);
    initImage = canvasIcon.image.get();
    drawImage = getDrawImageIcon(drawFile);

    stroke.footprints.clear();  // keeps its capacity, so a drag allocates nothing after its first moves
    traceStroke(stroke, sprite->convertToNodeSpace(lastPoint), sprite->convertToNodeSpace(point));
    lastPoint = point;
    paintWith(type);
    stroke.footprints.clear();
    if (changed) showCanvas(sprite, canvasIcon);
}

void Painter::paintWith(DRAWTYPE rule) {
    Canvas canvas(initImage, drawImage);
    if (canvas.mismatched() && (reportedCanvas != initImage || reportedTarget != drawImage)) {
        reportedCanvas = initImage;
        reportedTarget = drawImage;
        ENG_LOG_ERROR("painting", "target picture is %dx%d but the canvas is %dx%d; give both files the same size",
                      drawImage->width, drawImage->height, initImage->width, initImage->height);
    }
    switch (rule) {
        case DRAW_COPY: paintCopy(canvas, stroke); break;
        case DRAW_COVER: paintCover(canvas, stroke); break;
        case DRAW_CLEAR: paintClear(canvas, stroke); break;
        default: break;  // any other rule paints nothing
    }
    changed = canvas.changed();
    written = canvas.writtenRect();
}

void Painter::showCanvas(eng::Sprite* sprite, DrawImageIcon& canvasIcon) {
    eng::Image& canvas = *canvasIcon.image;
    if (!canvasIcon.texture) {
        canvasIcon.texture = eng::Texture2D::createSharing(canvas);
        if (!canvasIcon.texture) return;
    } else {
        // The texture shows the canvas itself: only tell it what the stroke changed.
        canvasIcon.texture->updateRegion(written.x, written.y, written.width, written.height,
                                         canvas.at(written.x, written.y), size_t(canvas.width) * 4);
    }
    if (sprite->getTexture() != canvasIcon.texture.get()) sprite->setTexture(canvasIcon.texture.get());
}

void Painter::onDrawImageAll(const std::string& file, const std::string& otherFile) {
    for (DrawImageIcon& icon : initIcons) {
        if (icon.fileName != file) continue;
        icon.releaseTexture();                    // sprites keep the old look until their next stroke
        *icon.image = eng::loadImage(otherFile);  // same picture object: strokes keep pointing at it
    }
}

DrawImageIcon& Painter::findOrLoad(std::vector<DrawImageIcon>& icons, std::string_view file) {
    for (DrawImageIcon& icon : icons) {
        if (icon.fileName == file) return icon;
    }
    // loadImage logs a file that cannot be read and yields an empty picture, which paints nothing.
    std::string name(file);
    auto picture = std::make_unique<eng::Image>(eng::loadImage(name));
    icons.emplace_back(std::move(name), std::move(picture));
    return icons.back();
}

}  // namespace painting
