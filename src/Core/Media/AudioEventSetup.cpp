/*
 * Builds a child object whose event set lists one event per sound and a start and stop pair per
 * music track, leaving out the None entries.
 */
#include "Core/Media/AudioEventSetup.h"

#include "Core/Media/MusicId.h"
#include "Engine/Audio.h"
#include "Engine/GameObject.h"
#include "Network/ClientEnums/SoundId.h"

namespace Core::Media {

Engine::GameObject* MakeAudioEventSetup(const std::string& id, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(id, parent);
    auto* set = object->AddComponent<Engine::AudioEventSet>();
    for (const auto& sound : SoundIdNames())
        if (sound.id != SoundId::None) set->events.emplace_back(sound.name);
    for (const auto& music : MusicIdNames()) {
        if (music.id == MusicId::None) continue;
        // These names come from the same helpers AudioManager fires with, so both sides stay in
        // step.
        set->events.push_back(MusicIdExtensions::ToMusicPlayEventId(music.id));
        set->events.push_back(MusicIdExtensions::ToMusicStopEventId(music.id));
    }
    return object;
}

}  // namespace Core::Media
