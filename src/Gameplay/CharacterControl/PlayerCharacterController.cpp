/*
 * Connects the model built from the player's look with the parts that animate and move it.
 * Enabling binds the look and listens for builds; each build then passes through OnViewChanged,
 * which refreshes the animator references and hands the animations view to the movement. Emotes go
 * to that view and, for the local player of a room, also out to the room.
 */
#include "Gameplay/CharacterControl/PlayerCharacterController.h"

#include <utility>

#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Meta/CameraManager/CameraManager.h"

namespace Gameplay::CharacterControl {

PlayerCharacterController::PlayerCharacterController(PlayerCharacterSources sources)
    : _sources(std::move(sources)) {}

PlayerCharacterController::~PlayerCharacterController() = default;

void PlayerCharacterController::OnEnable() {
    BindLook();
    if (auto* creator = characterCreator.Get()) {
        _createSubscription = creator->OnCreate.Subscribe([this] { OnViewChanged(); });
        // A model may have been built before the subscription, even during BindLook, and its event
        // would be missed; this call catches up.
        OnViewChanged();
    }
}

void PlayerCharacterController::OnDisable() {
    _createSubscription.Unsubscribe();
}

void PlayerCharacterController::BindLook() {
    auto* creator = characterCreator.Get();
    if (!creator || !_sources.customizationInfo) return;
    if (auto look = _sources.customizationInfo()) creator->Bind(std::move(look));
}

void PlayerCharacterController::OnViewChanged() {
    auto* creator = characterCreator.Get();
    if (!creator) return;
    if (applyVipCustomization)
        creator->ApplyVipCustomization(_sources.currentVipCategory ? _sources.currentVipCategory()
                                                                   : std::nullopt);
    // The VIP choice above is passed on even with no model; the rest needs one.
    if (!creator->CharacterView()) return;
    auto* animations = characterAnimationsView.Get();
    if (animations) animations->InitializeAnimator();
    if (thirdPersonController) thirdPersonController->InitializeAnimator(animations);
    auto* model = creator->CharacterView();
    if (auto* listener = model->GetComponentInChildren<Meta::CameraManager::AudioListenerTarget>(true))
        listener->Activate();
    else
        Engine::Debug::LogError(Engine::Format("AudioListenerTarget not foun on {0}", model->Name()));
}

void PlayerCharacterController::SetlocationCharacterActive(bool active) {
    auto* character = locationCharacter.Get();
    if (!character) return;
    character->SetActive(active);
    if (active) BindLook();
}

void PlayerCharacterController::TriggerAnimation(
    GameShared::User::Data::CharacterAnimationType animationType) {
    // An emote refused here because another is in progress is not sent to the room either.
    auto* animations = characterAnimationsView.Get();
    if (!animations || animations->CurrentAnimation != GameShared::User::Data::CharacterAnimationType::None)
        return;
    // Clears the animator's speed factor first, so renewed walking counts as an increase in
    // SetSpeed and ends the emote.
    if (thirdPersonController) thirdPersonController->ResetSpeed();
    animations->TriggerAnimation(animationType).Forget();
    if (_sources.messageBus) _sources.messageBus->SendMessage(ResetMovementInputMessage());
    if (isLocalNetworkActor && _sources.sendLocalPlayerAnimation)
        _sources.sendLocalPlayerAnimation(animationType);
}

}  // namespace Gameplay::CharacterControl
