// The application object the hosts drive: the desktop program, the phone's native entry and the
// tests. The Game owns it (Game::nativeInit makes a new one). The host sets the window size, the asset root and the data directory (the director's
// FileUtils writable path) before it reports the launch, installs its HostBridge with
// MivoSDKManager::setHost, and then runs the director's frame loop.
#pragma once

#include <memory>

class MivoMain;
namespace eng {
class Engine;
}

class TessalunaApp {
public:
    /// An application on the engine, not launched yet.
    explicit TessalunaApp(eng::Engine& engine);
    ~TessalunaApp();
    TessalunaApp(const TessalunaApp&) = delete;
    TessalunaApp& operator=(const TessalunaApp&) = delete;

    /// The launch: opens the saved state in the data directory (unless the host opened a store
    /// file itself), 60 frames per second without statistics, builds the root scene and switches
    /// to the logo screen behind the loading cover. Always true.
    bool applicationDidFinishLaunching();
    /// The app went to the background: the frame loop stops.
    void applicationDidEnterBackground();
    /// The app is back: the frame loop starts again.
    void applicationWillEnterForeground();

private:
    eng::Engine& engine_;
    std::unique_ptr<MivoMain> main_;
};
