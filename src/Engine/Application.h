#pragma once

#include <string>
#include <string_view>

#include "Engine/Event.h"

namespace Engine {

// Values as in the engine's platform enumeration.
enum class RuntimePlatform {
    OSXEditor = 0,
    OSXPlayer = 1,
    WindowsPlayer = 2,
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
    LinuxPlayer = 13,
    LinuxEditor = 16,
    WebGLPlayer = 17,
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

std::string_view ToString(RuntimePlatform platform);
std::string_view ToString(NetworkReachability reachability);

// The running application. State is settable for tests and by the client; thread-safe reads.
class Application {
public:
    // Default: $RIVURUV_DATA_PATH, else $XDG_DATA_HOME/rivuruv, else ~/.local/share/rivuruv. Created on
    // demand by the stores that write there.
    static std::string PersistentDataPath();
    // Empty path goes back to the default. Closes the stores kept under the old path.
    static void SetPersistentDataPath(std::string path);

    static std::string Version();  // default "0.1.0"
    static void SetVersion(std::string version);
    static int BuildNumber();  // -1 when unset
    static void SetBuildNumber(int buildNumber);

    static RuntimePlatform Platform();  // default LinuxPlayer
    static void SetPlatform(RuntimePlatform platform);
    static bool IsEditor();

    // Default 30; -1 means the platform's default rate.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int frameRate);

    static NetworkReachability InternetReachability();  // default ReachableViaLocalAreaNetwork
    static void SetInternetReachability(NetworkReachability reachability);

    // Marks the application as quitting and raises OnQuitting; later calls do nothing.
    static void Quit();
    static bool IsQuitting();

    // Raised by the client or a test; set the state, then raise the event (on the calling thread).
    static void RaiseFocus(bool hasFocus);
    static void RaisePause(bool paused);
    static bool IsFocused();
    static bool IsPaused();

    static Event<bool> OnFocusChanged;
    static Event<bool> OnPauseChanged;
    static Event<> OnQuitting;

    // Back to the defaults (tests). Subscriptions to the events are kept.
    static void Reset();
};

}  // namespace Engine
