/*
 * Two triggers for an authored action sequence, one polled by Update and one fired by OnEnable.
 * Neither keeps a handle on a started run, so a new run can begin while an earlier one is still
 * going.
 */
#include "Core/Gameplay/ActorSystem/ActorLocalChanger.h"

#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"

namespace Core::Gameplay::ActorSystem {

ActorLocalChanger::ActorLocalChanger() : _sequence(std::make_shared<Actions::ActionsSequence>()) {}

void ActorLocalChanger::Validate() {
    if (_sequence) _sequence->Validate(GetGameObject());
}

void ActorLocalChanger::Update() {
    const auto now = static_cast<float>(Engine::Time::GameTime());
    // The next run is counted from the frame that fired, not from a fixed grid: at the default
    // rate of 1, a run at 1.02 puts the next at 2.02 or later.
    if (now < _lastActionTime + _actionRate) return;
    _lastActionTime = now;
    if (_sequence) _sequence->Execute(GetGameObject(), DestroyCancellationToken()).Forget();
}

ActorLocalChangerOnEnable::ActorLocalChangerOnEnable()
    : _sequence(std::make_shared<Actions::ActionsSequence>()) {}

void ActorLocalChangerOnEnable::Validate() {
    if (_sequence) _sequence->Validate(GetGameObject());
}

void ActorLocalChangerOnEnable::OnEnable() {
    if (_sequence) _sequence->Execute(GetGameObject(), DestroyCancellationToken()).Forget();
}

}  // namespace Core::Gameplay::ActorSystem
