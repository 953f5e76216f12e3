// The paged tool bars of the play steps: a wavy band with a cream tray as the bar's picture, and
// the "tool" container of its studio file, one group "toolN" per page of 768 units, each tool
// standing over its "yingzi" shadow (same tag), tags counting up across the pages.
#pragma once

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/palette.h"
#include "tools/assetgen/scene.h"

#include <string>
#include <utility>
#include <vector>

namespace assetgen::toolbar {

/// One tool of a page; a tool with a flag carries it as its child "flag".
struct Tool {
    Tool(std::string toolName, std::string toolPicture, double toolScale = 0.9, std::string flagPicture = "",
         double x = 0, double y = 0, double shownFlagScale = 1)
        : name(std::move(toolName)), picture(std::move(toolPicture)), scale(toolScale), flag(std::move(flagPicture)),
          flagX(x), flagY(y), flagScale(shownFlagScale) {}

    std::string name;
    std::string picture;
    double scale;
    std::string flag;  // picture, "" for none
    double flagX, flagY, flagScale;
};

/// The 768 × 236 bar picture: a wavy band of `band` with a cream tray on it.
Canvas background(Rgb band);
/// The "tool" container: the pages side by side, tools spread evenly over the first `span`
/// units of each page (a bar whose item list slides in at the right keeps its tools clear of it).
SceneNode pages(const std::vector<std::vector<Tool>>& toolPages, const std::string& shadowPicture, double span = 768);

}  // namespace assetgen::toolbar
