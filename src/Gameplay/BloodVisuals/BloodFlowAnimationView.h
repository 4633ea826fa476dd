#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Core/UI/3D/UIElement3D.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/BloodVisuals/IBloodFlowAnimationsService.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::BloodVisuals {

// One blood-flow effect on screen: shown for a while with one of its effect objects (taken in turn), its
// rectangle stretched each frame from its fixed anchor corner to the target's screen point, and the blood
// counter it was given started after the counter data's delay. A new play cuts the running one short. Main
// thread.
class BloodFlowAnimationView : public Engine::Component {
public:
    // Screen data.
    Engine::Ref<Engine::RectTransform> transformToControl;
    Engine::Ref<Core::UI::UIElement3D> uiElement;
    Engine::Vector3 positionOffset{0.0f, -0.25f, 0.0f};
    std::vector<Engine::Ref<Engine::GameObject>> vfxes;
    Engine::Ref<Core::Transition::MonoTransition> transitionsGroup;

    // Stops after animationDuration seconds of game time. Without a target the rectangle stays as it is;
    // without counter data the counter is not started.
    void PlayAnimation(float animationDuration, std::optional<BloodTargetData> bloodTargetData,
                       std::optional<CounterAnimationData> counterAnimationData);
    // Hides the transition and deactivates the view once it has finished.
    void StopAnimation();
    // What starts the blood counter once a play's delay is over, set by the panel that holds the counter;
    // a view without one (the battle's lifesteal flow) counts nothing.
    void SetBloodCounter(std::function<void(const CounterAnimationData&)> playCounter) {
        _playCounter = std::move(playCounter);
    }

    bool AnimationPlaying() const { return _animationPlaying; }
    float AnimationDuration() const { return _animationDuration; }

protected:
    void LateUpdate() override;

private:
    Tasks::Task<void> StopAfterAsync(float seconds, Tasks::CancellationToken token);
    Tasks::Task<void> PlayCounterAsync(CounterAnimationData counter, Tasks::CancellationToken token);
    void FollowTarget(const BloodTargetData& target);

    std::optional<BloodTargetData> _bloodTargetData;
    float _animationDuration = 0.0f;
    bool _animationPlaying = false;
    std::size_t _playedVfxCounter = 0;
    std::function<void(const CounterAnimationData&)> _playCounter;
    std::unique_ptr<Tasks::CancellationTokenSource> _cancellationTokenSource;
};

}  // namespace Gameplay::BloodVisuals
