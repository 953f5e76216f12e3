// Asset names that both halves of the spa use: the face canvas and the hair skeletons.
#pragma once

namespace spa {

/// The unpainted face canvas "ximiannai": its picture and the key of its painting.
inline constexpr const char* kFaceCanvas = "1/2/lian0.png";
/// The eye-cream canvas.
inline constexpr const char* kEyeCreamCanvas = "1/2/yanshuang0.png";

}  // namespace spa
