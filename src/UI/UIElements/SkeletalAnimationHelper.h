/*
 * Offers two ways to start an animation by name, replacing what plays or queueing behind it, each
 * with a looping variant. The four public methods differ just in the loop flag they pass on, and
 * without a graphic they do nothing.
 */
#pragma once

#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/SkeletonGraphic.h"

namespace UI::UIElements {

// Plays named animations of a UI skeletal graphic on track 0.
class SkeletalAnimationHelper : public Engine::Component {
public:
    Engine::Ref<Engine::SkeletonGraphic> _skeletalGraphic;

    void SetAnimation(const std::string& animationName) { Set(animationName, false); }
    void SetLoopAnimation(const std::string& animationName) { Set(animationName, true); }
    void AddAnimation(const std::string& animationName) { Add(animationName, false); }
    void AddLoopAnimation(const std::string& animationName) { Add(animationName, true); }

private:
    void Set(const std::string& name, bool loop) {
        if (auto* graphic = _skeletalGraphic.Get()) {
            // Clears all tracks, not just track 0, so animations queued earlier by Add are dropped
            // too.
            graphic->AnimationState().ClearTracks();
            graphic->AnimationState().SetAnimation(0, name, loop);
        }
    }
    // Leaves the current animation in place and appends to track 0 with a delay value of 0.
    void Add(const std::string& name, bool loop) {
        if (auto* graphic = _skeletalGraphic.Get())
            graphic->AnimationState().AddAnimation(0, name, loop, 0.0f);
    }
};

}  // namespace UI::UIElements
