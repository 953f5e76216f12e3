/*
 * Names a file for a picture, then keeps or mails what lies there. The calls share lastPicture_:
 * getSDPictures only chooses the path, so it must run, and the file must be written, before the
 * other two can use it. savePrintScreen leaves its outcome in lastKept_ or lastFailure_.
 */
#include "hosts/desktop/picture_host.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/director.h"
#include "engine/platform/log.h"
#include "hosts/desktop/picture_files.h"

namespace desktop {
namespace {
namespace fs = std::filesystem;

const char* const kPicturesSubfolder = "Tessaluna";
const char* const kMailer = "xdg-email";

/// Tells the person at the desktop; the log level of the program does not hide it.
void tell(const std::string& message) {
    std::printf("tessaluna: %s\n", message.c_str());
    std::fflush(stdout);
}
}  // namespace


std::string PictureHostBridge::getSDPictures() {
    RecordingHostBridge::getSDPictures();  // records the call
    const fs::path data = eng::Director::getInstance()->getFileUtils().getWritablePath();
    std::error_code ec;
    fs::path picture;
    // Counting up before each try also passes over files of earlier runs: with capture-1.png on
    // disk, the first call gives capture-2.png.
    do {
        picture = data / ("capture-" + std::to_string(++pictureCount_) + ".png");
    } while (fs::exists(picture, ec));
    lastPicture_ = picture.string();
    return lastPicture_;
}

void PictureHostBridge::savePrintScreen() {
    RecordingHostBridge::savePrintScreen();
    // Both are emptied first, so an early return cannot leave the result of an earlier call.
    lastKept_.clear();
    lastFailure_.clear();
    const auto pictures = userPicturesDir();
    if (!pictures) {
        lastFailure_ = "there is no home folder";
        tell("no home directory to keep the picture in; it stays at " + lastPicture_);
        return;
    }
    auto kept = keepPicture(lastPicture_, *pictures / kPicturesSubfolder);
    if (!kept) {
        const std::string& why = kept.status().message();
        // Cuts the detail off: "not a folder (cannot create the folder /p)" becomes "not a
        // folder"; a message without " (" stays whole.
        lastFailure_ = why.substr(0, why.find(" ("));
        tell("the picture could not be saved: " + why);
        return;
    }
    lastKept_ = kept->string();
    tell("picture saved to " + lastKept_);
}

void PictureHostBridge::sendEmailPrintScreen() {
    RecordingHostBridge::sendEmailPrintScreen();
    std::error_code ec;
    if (lastPicture_.empty() || !fs::is_regular_file(lastPicture_, ec)) {
        tell("there is no picture to send yet");
        return;
    }
    // startMailer prints its own message on success; a failed start falls through to the line
    // below.
    if (openMailer_ && startMailer(lastPicture_)) return;
    tell("picture to send: " + lastPicture_);
}

bool PictureHostBridge::startMailer(const std::string& picture) {
    if (!mailers_.start({kMailer, "--attach", picture})) return false;
    tell("opening the mail composer with " + picture);
    return true;
}

}  // namespace desktop
