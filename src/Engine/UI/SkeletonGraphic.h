#pragma once

// The UI graphic of a 2D skeletal animation, with its animation state of numbered tracks: each track plays
// one animation and queues the next ones. Headless: the tracks are kept as state; no bones move.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/Graphic.h"

namespace Engine {

struct TrackEntry {
    std::string animation;
    bool loop = false;
    float delay = 0.0f;
};

class SkeletalAnimationState {
public:
    void ClearTracks() { _tracks.clear(); }
    // Replaces what the track plays and queues.
    void SetAnimation(int track, std::string animation, bool loop) {
        _tracks[track] = {TrackEntry{std::move(animation), loop, 0.0f}};
    }
    // Queues the animation after the track's last one.
    void AddAnimation(int track, std::string animation, bool loop, float delay) {
        _tracks[track].push_back(TrackEntry{std::move(animation), loop, delay});
    }
    // The current entry first, then the queued ones; empty for a track that plays nothing.
    std::vector<TrackEntry> Track(int track) const {
        auto it = _tracks.find(track);
        return it == _tracks.end() ? std::vector<TrackEntry>{} : it->second;
    }
    std::size_t TrackCount() const { return _tracks.size(); }

private:
    std::map<int, std::vector<TrackEntry>> _tracks;
};

class SkeletonGraphic : public Graphic {
public:
    SkeletalAnimationState& AnimationState() { return _state; }

private:
    SkeletalAnimationState _state;
};

}  // namespace Engine
