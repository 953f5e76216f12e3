// The desktop's answer to the game's picture calls, so that a person keeps the picture: the
// capture is written to a fresh file in the data directory, "savePrintScreen" copies it into
// the user's pictures folder and says where, "sendEmailPrintScreen" opens the desktop's mail
// composer with it attached (xdg-email, started without a shell), or says where the file is
// when there is no composer or no window. Every call is recorded like the other host calls.
#pragma once

#include <string>
#include <vector>

#include "bridge/recording_host_bridge.h"
#include "hosts/desktop/child_programs.h"

namespace desktop {

class PictureHostBridge : public RecordingHostBridge {
public:
    /// `openMailer`: whether "sendEmailPrintScreen" may start the desktop's mail composer
    /// (false for headless runs, which only say where the picture is).
    explicit PictureHostBridge(bool openMailer) : openMailer_(openMailer) {}

    /// A PNG path in the data directory that no earlier picture of this run used.
    std::string getSDPictures() override;
    /// Copies the last picture into the pictures folder's "Tessaluna" sub-folder.
    void savePrintScreen() override;
    /// Mails the last picture, or names its file.
    void sendEmailPrintScreen() override;

    /// The file the last getSDPictures named ("" before the first).
    const std::string& lastPicture() const { return lastPicture_; }
    /// Where the last savePrintScreen kept the picture ("" when it could not).
    const std::string& lastKept() const { return lastKept_; }
    /// Why the last savePrintScreen could not keep it, in a few words ("No space left on device").
    const std::string& lastFailure() const { return lastFailure_; }

private:
    /// Starts xdg-email with the picture attached; false when it cannot be started.
    bool startMailer(const std::string& picture);

    bool openMailer_;
    int pictureCount_ = 0;
    std::string lastPicture_;
    std::string lastKept_;
    std::string lastFailure_;
    ChildPrograms mailers_;
};

}  // namespace desktop
