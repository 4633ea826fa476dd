#pragma once

// Clip playback on scene objects, headless: a legacy animation component that plays one clip, and the
// timeline director that plays a timeline asset. Neither renders anything; both keep their clip's name
// and length and advance by the frame's game time in the update pass, stopping by themselves at the end.
// Main thread.

#include <string>

#include "Engine/Component.h"

namespace Engine {

// The clip an animation or a timeline plays: its name (the asset's) and its length in seconds.
struct PlayableClip {
    std::string name;
    double length = 0.0;
};

class Animation : public Component {
public:
    PlayableClip clip;

    // Plays the clip from its start (nothing without a clip name).
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    double Time() const { return _time; }

protected:
    void Update() override;

private:
    bool _playing = false;
    double _time = 0.0;
};

class PlayableDirector : public Component {
public:
    enum class PlayState { Paused = 0, Playing = 1 };

    // The timeline asset the director plays.
    PlayableClip playableAsset;

    const std::string& PlayableAssetName() const { return playableAsset.name; }
    double Duration() const { return playableAsset.length; }
    double Time() const { return _time; }
    void SetTime(double time) { _time = time; }
    // Plays on from the current time; at the end it stops (paused at the duration).
    void Play() { _state = PlayState::Playing; }
    void Pause() { _state = PlayState::Paused; }
    PlayState State() const { return _state; }

protected:
    void Update() override;

private:
    PlayState _state = PlayState::Paused;
    double _time = 0.0;
};

}  // namespace Engine
