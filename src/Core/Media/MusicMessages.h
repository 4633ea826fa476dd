#pragma once

// Messages to the audio manager about music: play a track on a channel, stop a channel.

#include <cstdint>

#include "Core/Media/MusicId.h"
#include "Core/MessageSystem/IMessage.h"

namespace Core::Media {

class PlayMusicMessage final : public MessageSystem::IMessage {
public:
    PlayMusicMessage(MusicId musicId, MusicChanelId channel) : _musicId(musicId), _channel(channel) {}
    MusicId MusicIdValue() const { return _musicId; }
    MusicChanelId Channel() const { return _channel; }

private:
    MusicId _musicId;
    MusicChanelId _channel;
};

// Clears a channel; General clears every channel.
class StopMusicMessage final : public MessageSystem::IMessage {
public:
    explicit StopMusicMessage(MusicChanelId channel) : _channel(channel) {}
    MusicChanelId Channel() const { return _channel; }

private:
    MusicChanelId _channel;
};

// The audio manager is ready: from now on it plays what the bus asks for.
class AudioInitializedMessage final : public MessageSystem::IMessage {};

}  // namespace Core::Media
