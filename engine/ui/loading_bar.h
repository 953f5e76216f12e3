// A progress bar of one picture: it shows the left part of the picture, as wide as the percent
// says (0 shows nothing, 100 the whole picture). Its content size stays the whole picture's, so
// layout and hit tests do not move while the bar fills.
#pragma once

#include <string>

#include "engine/media/sprite.h"

namespace eng {

class LoadingBar : public Sprite {
public:
    /// A bar of a picture file at the given percent (clamped to 0..100). A missing picture is
    /// logged by the texture loader and gives a bar that draws nothing; "" gives an empty bar.
    static LoadingBar* create(const std::string& file, float percent = 100);

    const char* getTypeName() const override { return "loading-bar"; }

    /// Fills the bar to the percent, clamped to 0..100 (NaN counts as 0).
    void setPercent(float percent);
    /// The percent shown, 0..100.
    float getPercent() const { return percent_; }

    void draw(Renderer& renderer, const DrawState& state) override;

private:
    float percent_ = 100;
};

}  // namespace eng
