// How a loaded studio node or skeletal animation is fitted to the window: where its design
// canvas is placed (ALIGNTYPE) and how it is scaled (SCALETYPE). Callers pass plain integers.
#pragma once

/// Where the design canvas is placed in the window.
enum ALIGNTYPE : int {
    ALIGN_NONE = 1,           // left at (0, 0) with its own anchor (0 means the same)
    ALIGN_CENTER = 2,         // centred
    ALIGN_LEFT_BOTTOM = 3,    // bottom-left corner on the window's
    ALIGN_LEFT_TOP = 4,       // top-left corner on the window's
    ALIGN_LEFT_CENTER = 5,    // left edge on the window's, centred vertically
    ALIGN_TOP_CENTER = 6,     // top edge on the window's, centred horizontally
    ALIGN_RIGHT_BOTTOM = 7,   // bottom-right corner on the window's
    ALIGN_RIGHT_TOP = 8,      // top-right corner on the window's
    ALIGN_RIGHT_CENTER = 9,   // right edge on the window's, centred vertically
    ALIGN_BOTTOM_CENTER = 10, // bottom edge on the window's, centred horizontally
};

/// How the node is scaled.
enum SCALETYPE : int {
    SCALE_NONE = 1,    // the scale of its file (0 means the same)
    SCALE_BIG = 2,     // uniform: the canvas covers the window, cropped on one axis
    SCALE_SMALL = 3,   // uniform: the canvas fits inside the window
    SCALE_FULL = 4,    // x and y apart: the canvas stretched to the window
    SCALE_FULL_X = 5,  // uniform: canvas width = window width
    SCALE_FULL_Y = 6,  // uniform: canvas height = window height
};
