// The made-up face as the salon left it: one capture shown by two nodes, one for the half body
// and one for the full figure (a node has one parent; the second shares the first's picture). The Game keeps them for the rest of the
// run; the portrait composer captures them and puts them on the figures of later screens.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/render_texture.h"

class SavedFaces {
public:
    /// The half body's face, or null before the salon was first left.
    eng::RenderTexture* getSaveFace() const { return face_.get(); }
    /// The full figure's face (showing the half body's picture), or null.
    eng::RenderTexture* getSaveFace2() const { return face2_.get(); }
    /// Keeps a reference on each new capture, dropping the old ones.
    void setSaveFace(eng::RenderTexture* face) { face_ = face; }
    void setSaveFace2(eng::RenderTexture* face) { face2_ = face; }
    /// Drops both captures.
    void release() {
        face_ = {};
        face2_ = {};
    }

private:
    eng::RefPtr<eng::RenderTexture> face_;
    eng::RefPtr<eng::RenderTexture> face2_;
};
