/*
 * Advances two kinds of clip player by the scaled frame delta until the clip's length is reached.
 */
#include "Engine/Timeline.h"

#include "Engine/Time.h"

namespace Engine {

void Animation::Play() {
    _time = 0.0;
    _playing = !clip.name.empty();
}

void Animation::Update() {
    if (!_playing) return;
    _time += Time::DeltaTime();
    if (_time >= clip.length) _playing = false;
}

void PlayableDirector::Update() {
    if (_state != PlayState::Playing) return;
    _time += Time::DeltaTime();
    if (_time < Duration()) return;
    // Drops the overshoot: 2.1 seconds into a 2.0 second asset reads 2.0.
    _time = Duration();
    _state = PlayState::Paused;
}

}  // namespace Engine
