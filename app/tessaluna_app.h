// The application object the hosts drive: the desktop program, the phone's native entry and the
// tests. The host sets the window size, the asset root and the data directory (the director's
// FileUtils writable path) before it reports the launch, installs its HostBridge with
// MivoSDKManager::setHost, and then runs the director's frame loop.
#pragma once

#include <memory>

class MivoMain;

class TessalunaApp {
public:
    /// The native init entry: logs one line and creates the application object, destroying a
    /// previous one first. Returns the new object (owned by this class).
    static TessalunaApp* nativeInit();
    /// The application object created by nativeInit, or null.
    static TessalunaApp* getInstance();
    /// Destroys the application object (the Game does, when it goes).
    static void destroyInstance();

    /// The launch: opens the saved state in the data directory (unless the host opened a store
    /// file itself), 60 frames per second without statistics, builds the root scene and switches
    /// to the logo screen behind the loading cover. Always true.
    bool applicationDidFinishLaunching();
    /// The app went to the background: the frame loop stops.
    void applicationDidEnterBackground();
    /// The app is back: the frame loop starts again.
    void applicationWillEnterForeground();

    ~TessalunaApp();

private:
    TessalunaApp();

    std::unique_ptr<MivoMain> main_;
};
