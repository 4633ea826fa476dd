#pragma once

// Messages to the audio manager about music: play a track on a channel, stop a channel.

#include <cstdint>

#include "Core/MessageSystem/IMessage.h"

namespace Core::Media {

// The music tracks; only those other code names so far (the audio subsystem owns the full list, and an id
// it adds travels as its number meanwhile).
enum class MusicId : std::int32_t { None = 0, Lobby = 1, Pursuit = 52, Battle_Default = 100 };

enum class MusicChanelId : std::int32_t {
    General = 0,
    Zone = 1,
    Pursuing = 2,
    ArcadeGames = 3,
    Customization = 4
};

class PlayMusicMessage final : public MessageSystem::IMessage {
public:
    PlayMusicMessage(MusicId musicId, MusicChanelId channel) : _musicId(musicId), _channel(channel) {}
    MusicId MusicIdValue() const { return _musicId; }
    MusicChanelId Channel() const { return _channel; }

private:
    MusicId _musicId;
    MusicChanelId _channel;
};

class StopMusicMessage final : public MessageSystem::IMessage {
public:
    explicit StopMusicMessage(MusicChanelId channel) : _channel(channel) {}
    MusicChanelId Channel() const { return _channel; }

private:
    MusicChanelId _channel;
};

}  // namespace Core::Media
