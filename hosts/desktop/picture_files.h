// Where the desktop keeps the player's pictures: the user's pictures folder as the XDG
// user-dirs file names it (falling back to ~/Pictures), in a "Tessaluna" sub-folder, each
// picture under a new numbered name so that nothing already there is ever overwritten.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/status.h"

namespace desktop {

/// The XDG_PICTURES_DIR entry of a user-dirs file's text, with "$HOME" expanded; nullopt when
/// there is none or it is neither absolute nor under "$HOME".
std::optional<std::filesystem::path> picturesDirFromUserDirs(const std::string& text, const std::string& home);

/// The user's pictures folder: the user-dirs entry ($XDG_CONFIG_HOME or ~/.config), else
/// ~/Pictures; nullopt without a home directory.
std::optional<std::filesystem::path> userPicturesDir();

/// Copies a picture into `folder` (created when missing) as "tessaluna-NNN.png", NNN the
/// first number not taken, written whole under a temporary name first; the new file's path, or
/// why it could not be kept, the system's words first ("No space left on device (...)"), with
/// nothing left behind.
eng::Result<std::filesystem::path> keepPicture(const std::filesystem::path& picture,
                                               const std::filesystem::path& folder);

}  // namespace desktop
