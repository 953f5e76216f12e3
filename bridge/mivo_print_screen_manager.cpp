#include "bridge/mivo_print_screen_manager.h"

#include <string>

#include "bridge/mivo_sdk_manager.h"
#include "engine/core/actions_instant.h"
#include "engine/core/actions_interval.h"
#include "engine/core/director.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/render/render_texture.h"

namespace {
constexpr float kHostCallDelay = 0.3f;  // the queued write lands after the next frame

/// True when no pixel of the picture shows anything (every one fully transparent).
bool isBlank(const eng::Image& image) {
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += 4)
        if (image.pixels[alpha] != 0) return false;
    return true;
}
}  // namespace

MivoPrintScreenManager* MivoPrintScreenManager::getInstance() { return instance(); }

MivoPrintScreenManager::MivoPrintScreenManager(eng::Engine& engine) : engine_(engine) {}
MivoPrintScreenManager::~MivoPrintScreenManager() = default;

bool MivoPrintScreenManager::ensureTexture() {
    if (captureTexture) return true;
    const eng::Size win = engine_.director().getWinSize();
    captureTexture = eng::RenderTexture::create(int(win.width), int(win.height));
    if (!captureTexture) ENG_LOG_ERROR("printscreen", "cannot create the %dx%d capture", int(win.width), int(win.height));
    return bool(captureTexture);
}

eng::RenderTexture* MivoPrintScreenManager::printScreen() {
    captureWritten = false;
    if (!ensureTexture()) return nullptr;
    // Cleared first: the capture is reused, and nothing of the last picture may show through
    // where this screen is transparent.
    captureTexture->beginWithClear({0, 0, 0, 0});
    if (capturedLayers) {
        for (eng::Node* layer : capturedLayers()) captureTexture->visit(layer);
    }
    captureTexture->end();
    captureBlank = isBlank(captureTexture->getImage());
    return captureTexture.get();
}

void MivoPrintScreenManager::savePrintScreen() {
    hostAction = HOST_SAVE_PHOTO;
    beginSavePrintScreen();
}

void MivoPrintScreenManager::sendEmailPrintScreen() {
    hostAction = HOST_SEND_EMAIL;
    beginSavePrintScreen();
}

void MivoPrintScreenManager::beginSavePrintScreen() {
    if (captureBlank) {
        // Taken before anything was drawn (the dialog opened under the loading cover): keeping
        // it would hand the host an empty picture and tell the child it was saved.
        ENG_LOG_WARN("printscreen", "the picture is blank (taken before the screen was drawn); it is not kept");
        return;
    }
    if (!captureWritten && captureTexture) writeCapture();
    // Each press asks for its own action when its pause is over: "photo" quickly followed by
    // "email" must save and mail, not mail twice.
    const int action = hostAction;
    if (eng::Scene* scene = engine_.director().getRunningScene()) {
        scene->runAction(eng::Sequence::create({
            eng::DelayTime::create(kHostCallDelay),
            eng::CallFunc::create([action] {
                if (MivoPrintScreenManager* manager = MivoPrintScreenManager::current()) manager->askHost(action);
            }),
        }));
    }
}

void MivoPrintScreenManager::writeCapture() {
    const std::string path = MivoSDKManager::getSDPictures();
    if (path.empty()) {
        // Not written: the next press asks for a path again instead of handing over no file.
        ENG_LOG_WARN("printscreen", "the host named no file for the picture; nothing is written");
        return;
    }
    captureWritten = true;
    captureTexture->saveToFile(path, [](bool ok, const std::string&) {
        MivoPrintScreenManager* manager = MivoPrintScreenManager::current();
        if (!ok && manager) manager->captureWritten = false;  // the next press writes it again
    });
}

void MivoPrintScreenManager::savePrintScreening() { askHost(hostAction); }

void MivoPrintScreenManager::askHost(int action) {
    if (action == HOST_SAVE_PHOTO) MivoSDKManager::savePrintScreen();
    else if (action == HOST_SEND_EMAIL) MivoSDKManager::sendEmailPrintScreen();
}
