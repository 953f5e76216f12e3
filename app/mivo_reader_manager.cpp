/*
 * Loads studio files through the engine's scene reader, fits them to the window and can start
 * their timelines. Scaling always comes before placing, because the canvas size used for alignment
 * is taken from the node's final scale. The 680_1024 methods do the same for a narrower canvas,
 * but place it by its corner where the others move the anchor. The node comes back without a
 * parent, for the caller to add.
 */
#include "app/mivo_reader_manager.h"

#include "app/mivo_layout.h"
#include "engine/core/engine.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/scene/scene_reader.h"
#include "toolkit/mivo_screen_scale.h"

namespace {
constexpr float kWideCanvas = 768, kNarrowCanvas = 680, kCanvasHeight = 1024;

/// The canvas's bottom-left corner in the window for an alignment; the window's origin for any
/// value that places nothing.
eng::Vec2 cornerFor(int align, eng::Size win, float w, float h) {
    // Centre and bottom centre have no case here, since both callers deal with them first; passed
    // in, they would land at the origin. A 768 x 1024 canvas at scale 0.5 in a window of that same
    // size goes to (384, 512) for the top right.
    switch (align) {
        case ALIGN_LEFT_BOTTOM: return {0, 0};
        case ALIGN_LEFT_TOP: return {0, win.height - h};
        case ALIGN_LEFT_CENTER: return {0, (win.height - h) / 2};
        case ALIGN_TOP_CENTER: return {(win.width - w) / 2, win.height - h};
        case ALIGN_RIGHT_BOTTOM: return {win.width - w, 0};
        case ALIGN_RIGHT_TOP: return {win.width - w, win.height - h};
        case ALIGN_RIGHT_CENTER: return {win.width - w, (win.height - h) / 2};
        default: return {0, 0};
    }
}
}  // namespace

// Needs a node, as its engine supplies the window factors. The scale is set, not multiplied, so
// any scale from the file is replaced except in the default case.
void MivoReaderManager::applyScale(eng::Node* node, int scale, bool narrow) {
    const MivoScreenScale screen(node->engine());
    switch (scale) {
        case SCALE_BIG:
            node->setScale(narrow ? screen.getScreenBigScale680_1024() : screen.getScreenBigScale());
            break;
        case SCALE_SMALL:
            node->setScale(narrow ? screen.getScreenSmallScale680_1024() : screen.getScreenSmallScale());
            break;
        case SCALE_FULL:
            // The one case with separate factors for x and y, which is why the callers work out
            // width and height from getScaleX and getScaleY apart.
            node->setScale(narrow ? screen.getScreenFullScaleX680_1024() : screen.getScreenFullScaleX(),
                           narrow ? screen.getScreenFullScaleY680_1024() : screen.getScreenFullScaleY());
            break;
        case SCALE_FULL_X:
            // One factor for both axes: a window 1536 wide gives 2 on the wide canvas, so its
            // height becomes 2048 whatever the window's height.
            node->setScale(narrow ? screen.getScreenFullScaleX680_1024() : screen.getScreenFullScaleX());
            break;
        case SCALE_FULL_Y:
            node->setScale(narrow ? screen.getScreenFullScaleY680_1024() : screen.getScreenFullScaleY());
            break;
        default: break;  // the file's own scale
    }
}

eng::Node* MivoReaderManager::getNodeFromStudio(const std::string& file, int align, int scale) {
    // There is no node yet to ask for its engine, so the current one is used; it must exist when
    // this is called.
    eng::Node* node = eng::Engine::current()->sceneReader().createNode(file);
    if (!node) return nullptr;
    applyScale(node, scale, false);
    const eng::Size win = node->director().getWinSize();
    const float w = kWideCanvas * node->getScaleX(), h = kCanvasHeight * node->getScaleY();
    node->setPosition(0, 0);
    if (align == ALIGN_CENTER) {
        // The anchor moves to the middle, so the window's centre is the position itself and w and
        // h are not needed.
        node->setAnchorPoint({0.5f, 0.5f});
        node->setPosition(win.width / 2, win.height / 2);
    } else if (align == ALIGN_BOTTOM_CENTER) {
        node->setAnchorPoint({0.5f, 0});
        node->setPosition(win.width / 2, 0);
    } else {
        node->setPosition(cornerFor(align, win, w, h));
    }
    return node;
}

eng::Node* MivoReaderManager::getNodeFromStudio680_1024(const std::string& file, int align, int scale,
                                                        const eng::SceneReader::PartFilter& keepPart) {
    eng::Node* node = eng::Engine::current()->sceneReader().createNode(file, keepPart);
    if (!node) return nullptr;
    applyScale(node, scale, true);
    const eng::Size win = node->director().getWinSize();
    const float w = kNarrowCanvas * node->getScaleX(), h = kCanvasHeight * node->getScaleY();
    if (align == ALIGN_CENTER) {
        // The file's anchor is kept and the corner is computed instead. At scale 1 in a 768 x 1024
        // window this gives x = (768 - 680) / 2 = 44 and y = 0.
        node->setPosition((win.width - w) / 2, (win.height - h) / 2);
    } else if (align == ALIGN_BOTTOM_CENTER) {
        node->setPosition((win.width - w) / 2, 0);
    } else {
        node->setPosition(cornerFor(align, win, w, h));
    }
    return node;
}

eng::Node* MivoReaderManager::playTimeline(eng::Node* node, const std::string& file, bool loop) {
    // Lets getActionNodeFromStudio680_1024 pass on a failed load unchecked. A missing timeline is
    // no failure: the node comes back still.
    if (!node) return nullptr;
    if (eng::TimelineAction* timeline = node->engine().sceneReader().createTimeline(file, loop)) {
        node->runAction(timeline);
    }
    return node;
}

eng::Node* MivoReaderManager::getActionNodeFromStudio(const std::string& file, int align, int scale, bool loop) {
    eng::Node* node = getNodeFromStudio(file, align, scale);
    if (!node) return nullptr;
    eng::TimelineAction* timeline = node->engine().sceneReader().createTimeline(file, loop);
    if (!timeline) return node;
    node->runAction(timeline);
    // Only this method removes a finished one-shot; playTimeline leaves the node in place. A
    // caller that keeps the pointer must expect the node to leave its parent after the timeline's
    // duration.
    if (!loop) {
        // A one-shot animation leaves when its last frame has played.
        node->runAction(eng::Sequence::create({eng::DelayTime::create(timeline->getDuration()), eng::RemoveSelf::create()}));
    }
    return node;
}

eng::Node* MivoReaderManager::getActionNodeFromStudio680_1024(const std::string& file, int align, int scale,
                                                             bool loop) {
    return playTimeline(getNodeFromStudio680_1024(file, align, scale), file, loop);
}

eng::Action* MivoReaderManager::getActionFromStudio(const std::string& file, bool loop) {
    // Only creates the timeline; the caller has to run it on a node that fits the file.
    return eng::Engine::current()->sceneReader().createTimeline(file, loop);
}
