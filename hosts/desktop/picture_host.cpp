#include "hosts/desktop/picture_host.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/director.h"
#include "engine/platform/log.h"
#include "hosts/desktop/picture_files.h"

extern char** environ;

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

PictureHostBridge::~PictureHostBridge() { reapMailers(); }

std::string PictureHostBridge::getSDPictures() {
    RecordingHostBridge::getSDPictures();  // records the call
    const fs::path data = eng::Director::getInstance()->getFileUtils().getWritablePath();
    std::error_code ec;
    fs::path picture;
    do {
        picture = data / ("capture-" + std::to_string(++pictureCount_) + ".png");
    } while (fs::exists(picture, ec));
    lastPicture_ = picture.string();
    return lastPicture_;
}

void PictureHostBridge::savePrintScreen() {
    RecordingHostBridge::savePrintScreen();
    const auto pictures = userPicturesDir();
    if (!pictures) {
        tell("no home directory to keep the picture in; it stays at " + lastPicture_);
        return;
    }
    auto kept = keepPicture(lastPicture_, *pictures / kPicturesSubfolder);
    if (kept) tell("picture saved to " + kept->string());
    else tell("the picture could not be saved: " + kept.status().message());
}

void PictureHostBridge::sendEmailPrintScreen() {
    RecordingHostBridge::sendEmailPrintScreen();
    reapMailers();
    std::error_code ec;
    if (lastPicture_.empty() || !fs::is_regular_file(lastPicture_, ec)) {
        tell("there is no picture to send yet");
        return;
    }
    if (openMailer_ && startMailer(lastPicture_)) return;
    tell("picture to send: " + lastPicture_);
}

bool PictureHostBridge::startMailer(const std::string& picture) {
    // Arguments as a list and no shell: the path reaches xdg-email as one word, whatever it holds.
    std::string program = kMailer, attach = "--attach", file = picture;
    char* argv[] = {program.data(), attach.data(), file.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, kMailer, nullptr, nullptr, argv, environ) != 0) return false;
    mailers_.push_back(pid);
    tell("opening the mail composer with " + picture);
    return true;
}

void PictureHostBridge::reapMailers() {
    std::erase_if(mailers_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace desktop
