#pragma once

// Fixed choices of a sound or a music for scene objects and actions.

#include "Core/Media/ISoundIdProvider.h"
#include "Core/Media/MusicId.h"

namespace Core::Media {

class IMusicProvider {
public:
    virtual ~IMusicProvider() = default;
    virtual Core::Media::MusicId MusicId() const = 0;
};

class PredefinedMusicProvider final : public IMusicProvider {
public:
    Core::Media::MusicId musicId = Core::Media::MusicId::None;
    Core::Media::MusicId MusicId() const override { return musicId; }
};

class PredefinedSoundIdProvider final : public ISoundIdProvider {
public:
    Core::Media::SoundId sound = Core::Media::SoundId::None;
    Core::Media::SoundId SoundId() const override { return sound; }
    void Validate(Engine::GameObject* /*validatedBy*/) override {}
};

}  // namespace Core::Media
