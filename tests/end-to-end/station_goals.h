// Script lines that meet a station's goal in the 540 x 960 window on the demo package, as a
// player would: a tool is picked up and its finger swept across the whole face, so the tool's
// tip passes over every spot, mark and feature whatever the tool's reach.
#pragma once

#include <string>

namespace e2e {

/// Moves the finger row by row over a window region (points, y up), `step` points apart.
inline std::string sweepFinger(int x0, int x1, int y0, int y1, int step) {
    std::string lines;
    bool leftToRight = true;
    for (int y = y0; y <= y1; y += step, leftToRight = !leftToRight) {
        for (int i = 0; x0 + i * step <= x1; ++i) {
            const int x = leftToRight ? x0 + i * step : x1 - i * step;
            lines += "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        }
    }
    return lines;
}

/// Pulls a tool of the shown page up out of its bar (to `liftY`) and sweeps it over the face.
inline std::string sweepTool(const std::string& path, int liftY, int step) {
    return "press-node " + path + "\nmove 300 " + std::to_string(liftY) + "\nmove 300 " +
           std::to_string(liftY + 40) + "\nwait 0.5\n" + sweepFinger(40, 540, 90, 820, step) +
           "release 300 400\nwait 1\n";
}

/// The spa's goal, from the spa just opened on its first page: the pimple pen takes every
/// pimple, the disinfectant every mark they leave, the sprayer the dirt; no mask is laid on.
inline std::string cleanTheSpaFace() {
    return "drag 500 70 300 70 0.3\nwait 0.5\n" + sweepTool("tool/tool2/qudoubi", 120, 12) +
           sweepTool("tool/tool2/xiaoduping", 120, 12) + "drag 300 70 500 70 0.3\nwait 0.5\n" +
           sweepTool("tool/tool1/pentou", 120, 12) + "expect store trophy1_open == true\n";
}

/// The salon's goal, from the salon just opened on its first page: brows, eyeliner, lashes and
/// eye shadow painted in the colours they start with. Ends on the bar's second page.
inline std::string makeUpFourFeatures() {
    return sweepTool("tool/tool1/meibi", 300, 16) + sweepTool("tool/tool1/yanxianbi", 300, 16) +
           "drag 500 155 300 155 0.3\nwait 0.5\n" + sweepTool("tool/tool2/jiemaoshua", 300, 16) +
           sweepTool("tool/tool2/yanyingshua", 300, 16) + "expect store trophy2_open == true\n";
}

}  // namespace e2e
