#pragma once

// The platform's audio: the audio middleware, whose sounds are named events fired at a scene object, and
// the engine's audio mixer with its exposed volume parameters in decibels. Headless: nothing is heard. The
// mixer keeps every value it is told and the middleware journals every event it fires; both log what they
// are told (info lines), so a run shows its music and volumes. Main thread.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"

namespace Engine {

class Transform;

class AudioMixer {
public:
    explicit AudioMixer(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    // Sets an exposed parameter (decibels) and logs "AudioMixer {0} {1} = {2:F2} dB" with the mixer's name,
    // the parameter and the value; answers true.
    bool SetFloat(const std::string& parameter, float decibels);
    std::optional<float> GetFloat(const std::string& parameter) const;
    // How many values the mixer was told, in all.
    std::size_t Writes() const { return _writes; }

private:
    std::string _name;
    std::map<std::string, float, std::less<>> _parameters;
    std::size_t _writes = 0;
};

// Where the game hears from: sounds are heard at its position, turned with its rotation. Headless: its
// enabled state and its transform only.
class AudioListener final : public Component {};

// The middleware's event set-up: the events it can fire. Its events count while its object is active and
// it is enabled.
class AudioEventSet final : public Component {
public:
    std::vector<std::string> events;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct FiredAudioEvent {
    std::string name;
    // The name of the object it was fired at; empty without one.
    std::string at;
    std::int64_t frame = 0;
    bool logDupe = false;
};

class AudioEvents {
public:
    // Journal entries kept (the oldest go first).
    static constexpr std::size_t JournalSize = 512;

    // An enabled event set lists the name.
    static bool HasEvent(std::string_view name);
    // Fires an event at the object and logs "AudioEvents fire {0} at {1}" (info). With logDupe an event
    // fired twice in one frame is also logged, "AudioEvents {0} fired twice" (info).
    static void Fire(const std::string& name, Transform* at, bool logDupe);
    static const std::vector<FiredAudioEvent>& Fired();
    static void ClearFired();

private:
    friend class AudioEventSet;
};

}  // namespace Engine

namespace Engine {

// The platform's notice that the audio configuration changed (for example headphones plugged in), with
// whether the output device changed. Headless: only tests raise it.
class AudioSettings {
public:
    static Event<bool>& OnAudioConfigurationChanged();
};

}  // namespace Engine
