/*
 * Records audio requests instead of playing them: mixer values go into a map, fired events into a
 * bounded journal. Enabled event sets enter themselves in a shared list that HasEvent searches.
 * Fire does not consult that list, so a name no set holds is journaled all the same.
 */
#include "Engine/Audio.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"

namespace Engine {

namespace {

std::vector<AudioEventSet*>& Sets() {
    static std::vector<AudioEventSet*> sets;
    return sets;
}

std::vector<FiredAudioEvent>& Journal() {
    static std::vector<FiredAudioEvent> journal;
    return journal;
}

}  // namespace

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    _parameters.insert_or_assign(parameter, decibels);
    ++_writes;
    Debug::Log(Format("AudioMixer {0} {1} = {2:F2} dB", _name, parameter, decibels));
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto it = _parameters.find(parameter);
    if (it == _parameters.end()) return std::nullopt;
    return it->second;
}

void AudioEventSet::OnEnable() {
    auto& sets = Sets();
    // Keeps a set in the list once even if it is enabled twice. The list holds plain pointers, so
    // OnDisable has to run before a set is destroyed.
    if (std::find(sets.begin(), sets.end(), this) == sets.end()) sets.push_back(this);
}

void AudioEventSet::OnDisable() {
    auto& sets = Sets();
    sets.erase(std::remove(sets.begin(), sets.end(), this), sets.end());
}

bool AudioEvents::HasEvent(std::string_view name) {
    for (const auto* set : Sets())
        if (std::find(set->events.begin(), set->events.end(), name) != set->events.end()) return true;
    return false;
}

void AudioEvents::Fire(const std::string& name, Transform* at, bool logDupe) {
    auto& journal = Journal();
    const std::int64_t frame = Time::FrameCount();
    // Looked up before this event is added, which would otherwise match itself.
    const bool twice = std::any_of(journal.begin(), journal.end(), [&](const FiredAudioEvent& fired) {
        return fired.frame == frame && fired.name == name;
    });
    // With 512 entries held, the oldest goes and the push below brings the count back to 512.
    if (journal.size() >= JournalSize) journal.erase(journal.begin());
    std::string where = at ? at->GetGameObject()->Name() : std::string();
    Debug::Log(Format("AudioEvents fire {0} at {1}", name, where));
    if (logDupe && twice) Debug::Log(Format("AudioEvents {0} fired twice", name));
    journal.push_back(FiredAudioEvent{name, std::move(where), frame, logDupe});
}

// Refers to the live journal: later fires and ClearFired change what the caller sees.
const std::vector<FiredAudioEvent>& AudioEvents::Fired() {
    return Journal();
}

void AudioEvents::ClearFired() {
    Journal().clear();
}

}  // namespace Engine

namespace Engine {

Event<bool>& AudioSettings::OnAudioConfigurationChanged() {
    static Event<bool> changed;
    return changed;
}

}  // namespace Engine
