// Takes the picture the player keeps and hands it to the host. A capture draws the layers the
// app registered (the background, main and dialog layers: never the top bar or the effect
// layer, so hints and particles stay out) into one window-sized render texture that lives for
// the whole process. The first "photo" or "email" of a capture writes it, once, to the path the
// host names (a capture without a path, or whose write failed, is written at the next press);
// the host is asked to save or mail it 0.3 s later, when the queued write, done after the next
// frame, is on disk.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/current_instance.h"
#include "engine/core/ref.h"

namespace eng {
class Engine;
class Node;
class RenderTexture;
}  // namespace eng

class MivoPrintScreenManager : public eng::CurrentInstance<MivoPrintScreenManager> {
public:
    /// What the host is asked to do once the picture is written.
    enum HostAction : int {
        HOST_NONE = 0,
        HOST_SAVE_PHOTO = 1,  // "savePrintScreen"
        HOST_SEND_EMAIL = 3,  // "sendEmailPrintScreen"
    };
    /// The layers a capture draws, bottom first.
    using LayerSource = std::function<std::vector<eng::Node*>()>;

    /// The game's screenshot manager (a member of the Game).
    static MivoPrintScreenManager* getInstance();
    /// Built by the Game, once per run, capturing the engine's window.
    explicit MivoPrintScreenManager(eng::Engine& engine);
    ~MivoPrintScreenManager();

    /// Names the layers a capture draws (the app registers them at start-up).
    void setCapturedLayers(LayerSource layers) { capturedLayers = std::move(layers); }
    /// Captures the screen into the capture texture (created on first use) and returns it; the
    /// new capture counts as not written yet. Null when the texture cannot be made.
    eng::RenderTexture* printScreen();
    /// Writes the capture if needed, then asks the host to save it to the photos.
    void savePrintScreen();
    /// Writes the capture if needed, then asks the host to send it by e-mail.
    void sendEmailPrintScreen();
    /// Writes the capture once (to the host's path) and asks the host 0.3 s later for the
    /// action pending now.
    void beginSavePrintScreen();
    /// The host call for the current host action.
    void savePrintScreening();

    /// The last capture (null before the first).
    eng::RenderTexture* getCaptureTexture() const { return captureTexture.get(); }
    /// Whether the current capture has been written (or its write is queued).
    bool getCaptureWritten() const { return captureWritten; }
    /// The pending host action (a HostAction).
    int getHostAction() const { return hostAction; }

private:
    /// Makes the window-sized capture texture when there is none.
    bool ensureTexture();
    /// Queues the capture's write to the path the host names, when it names one.
    void writeCapture();
    /// Calls the host method of a HostAction; any other value does nothing.
    void askHost(int action);

    eng::Engine& engine_;
    eng::RefPtr<eng::RenderTexture> captureTexture;
    bool captureWritten = false;
    bool captureBlank = false;  // the capture shows nothing: it is never written nor handed over
    int hostAction = HOST_NONE;
    LayerSource capturedLayers;
};
