/*
 * Keeps the process-wide application settings in one mutex-guarded AppState and raises events for
 * focus, pause and quit. Plain settings go through Read and Write, which hold the lock for a
 * single member. Event handlers and PlayerPrefs::Close run with the mutex released, so they can
 * call back into Application without deadlock. The data path is worked out on demand unless one
 * has been set.
 */
#include "Engine/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <optional>

#include "Engine/PlayerPrefs.h"

namespace Engine {

Event<bool> Application::OnFocusChanged;
Event<bool> Application::OnPauseChanged;
Event<> Application::OnQuitting;

namespace {

struct AppState {
    std::mutex mutex;
    // No value means no override; the default is then worked out anew on each request, so it
    // follows the environment.
    std::optional<std::string> dataPath;
    std::string version = "0.1.0";
    int buildNumber = -1;
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    int targetFrameRate = 30;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool focused = true;
    bool paused = false;
    // Atomic so that Quit can test and set it in one step, without the mutex.
    std::atomic<bool> quitting{false};
};

// Built at first use, which the language makes thread-safe, so it also works from the initialisers
// of other static objects.
AppState& State() {
    static AppState state;
    return state;
}

// Returns a copy made while the lock is held. A reference would let a caller read a string while
// another thread replaces it.
template <class T>
T Read(T AppState::*member) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.*member;
}

template <class T, class U>
void Write(T AppState::*member, U&& value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.*member = std::forward<U>(value);
}

// Unset and set-but-empty variables both come back as an empty string, so callers need just one
// test.
std::string NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// HOME wins over the password database entry of the real user id; the result is empty when neither
// gives a directory.
std::string HomeDirectory() {
    if (auto home = NonEmptyEnv("HOME"); !home.empty()) return home;
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
    return {};
}

std::string DefaultDataPath() {
    // Taken as it stands, even when relative, and with no subfolder added, unlike the two choices
    // below.
    if (auto path = NonEmptyEnv("RIVURUV_DATA_PATH"); !path.empty()) return path;
    // XDG asks to ignore a relative XDG_DATA_HOME.
    if (auto xdg = NonEmptyEnv("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') return xdg + "/rivuruv";
    if (auto home = HomeDirectory(); !home.empty()) return home + "/.local/share/rivuruv";
    // Relative, so it depends on the working directory; reached only when no home directory is
    // known.
    return "rivuruv-data";
}

}  // namespace

std::string_view ToString(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor:
            return "OSXEditor";
        case RuntimePlatform::OSXPlayer:
            return "OSXPlayer";
        case RuntimePlatform::WindowsPlayer:
            return "WindowsPlayer";
        case RuntimePlatform::WindowsEditor:
            return "WindowsEditor";
        case RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case RuntimePlatform::LinuxEditor:
            return "LinuxEditor";
        case RuntimePlatform::WebGLPlayer:
            return "WebGLPlayer";
    }
    // Reached by a value cast from outside the enumerators. The switch has no default label, so
    // compilers can warn when a new enumerator lacks a case.
    return "Unknown";
}

std::string_view ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "Unknown";
}

std::string Application::PersistentDataPath() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (s.dataPath) return *s.dataPath;
    }
    return DefaultDataPath();
}

void Application::SetPersistentDataPath(std::string path) {
    // Compares effective paths, not overrides: setting the very path that the default already
    // gives leaves the stores open. PersistentDataPath locks the mutex itself, so this call has to
    // stay outside the locked block.
    const auto before = PersistentDataPath();
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (path.empty())
            s.dataPath.reset();
        else
            s.dataPath = std::move(path);
    }
    // Outside our lock: the store reads the path while it holds its own.
    if (PersistentDataPath() != before) PlayerPrefs::Close();
}

std::string Application::Version() {
    return Read(&AppState::version);
}

void Application::SetVersion(std::string version) {
    Write(&AppState::version, std::move(version));
}

int Application::BuildNumber() {
    return Read(&AppState::buildNumber);
}

void Application::SetBuildNumber(int buildNumber) {
    Write(&AppState::buildNumber, buildNumber);
}

RuntimePlatform Application::Platform() {
    return Read(&AppState::platform);
}

void Application::SetPlatform(RuntimePlatform platform) {
    Write(&AppState::platform, platform);
}

bool Application::IsEditor() {
    const auto platform = Platform();
    return platform == RuntimePlatform::OSXEditor || platform == RuntimePlatform::WindowsEditor ||
           platform == RuntimePlatform::LinuxEditor;
}

int Application::TargetFrameRate() {
    return Read(&AppState::targetFrameRate);
}

void Application::SetTargetFrameRate(int frameRate) {
    Write(&AppState::targetFrameRate, frameRate);
}

NetworkReachability Application::InternetReachability() {
    return Read(&AppState::reachability);
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    Write(&AppState::reachability, reachability);
}

// exchange returns the previous value, so one caller sees false and raises the event, even when
// threads race. A handler that calls Quit again returns at once.
void Application::Quit() {
    // The flag is up before the handlers run, so they see IsQuitting().
    if (State().quitting.exchange(true)) return;
    OnQuitting.Invoke();
}

bool Application::IsQuitting() {
    return State().quitting.load();
}

void Application::RaiseFocus(bool hasFocus) {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.focused = hasFocus;
    }
    // Raised after the lock is released, since a handler calling IsFocused would lock the same
    // non-recursive mutex. It already sees the new value. The event goes out on each call, even
    // when the value has not changed.
    OnFocusChanged.Invoke(hasFocus);
}

void Application::RaisePause(bool paused) {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        s.paused = paused;
    }
    // Same order as in RaiseFocus: store, unlock, then notify, so handlers can call IsPaused.
    OnPauseChanged.Invoke(paused);
}

bool Application::IsFocused() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.focused;
}

bool Application::IsPaused() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.paused;
}

void Application::Reset() {
    // Must come before the lock below, because it takes the same mutex itself.
    SetPersistentDataPath({});
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // These values repeat the initialisers in AppState; change both together.
    s.version = "0.1.0";
    s.buildNumber = -1;
    s.platform = RuntimePlatform::LinuxPlayer;
    s.targetFrameRate = 30;
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    s.focused = true;
    s.paused = false;
    // Lets a later Quit raise OnQuitting again.
    s.quitting.store(false);
}

}  // namespace Engine
