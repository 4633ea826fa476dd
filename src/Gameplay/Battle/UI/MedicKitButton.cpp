/*
 * Keeps a medic kit button in step with the kit count and the course of the battle. Initialize
 * stores the actor and service and subscribes to their events; most of those lead to Refresh,
 * which rereads the service and ends in RefreshAnimator for the alarm and sound. DeInitialize ends
 * the subscriptions and hides the button, after which Initialize may be called again. The click
 * listener follows enabling and disabling instead, independent of that pair.
 */
#include "Gameplay/Battle/UI/MedicKitButton.h"

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Animator.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/MedicKitService.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/IBattleInstance.h"

namespace Gameplay::Battle {

MedicKitButton::~MedicKitButton() = default;

void MedicKitButton::Initialize(NewBattle::Core::IBattleActor* actor,
                                std::shared_ptr<MedicKitService> service) {
    Engine::Debug::Log("MedicKitButton Initialize");
    if (_isInitialized) {
        Engine::Debug::LogError("MedicKitButton is already initialized");
        return;
    }
    _isInitialized = true;
    _playerActor = actor;
    _medicKitService = std::move(service);
    _inventoryItem = _medicKitService ? _medicKitService->MedicKitInventoryItem() : nullptr;
    if (_inventoryItem)
        _countChanged = _inventoryItem->OnCountChanged.Subscribe([this](std::int32_t) { Refresh(); });
    const auto& instance = _medicKitService ? _medicKitService->CurrentBattleInstance() : nullptr;
    // Without an actor or a current battle, only count changes refresh the button.
    if (_playerActor && instance) {
        _battleStarted = instance->OnBattleStarted.Subscribe([this] { Refresh(); });
        _viewTurnFinished = instance->OnViewTurnFinished.Subscribe([this](const auto&) { Refresh(); });
        // The end of the battle hides the body directly, without asking the service whether the
        // button is still available.
        _battleFinished = instance->OnProcessorBattleFinished.Subscribe([this](const auto&) {
            if (auto* shown = body.Get()) shown->SetActive(false);
        });
    }
    // The events report only later changes, so the first state is drawn here, once the service is
    // stored.
    Refresh();
}

void MedicKitButton::DeInitialize() {
    Engine::Debug::Log("MedicKitButton DeInitialize");
    if (!_isInitialized) {
        Engine::Debug::LogError("MedicKitButton is already deinitialized");
        return;
    }
    _isInitialized = false;
    // The callbacks capture this button, so they must be unsubscribed before it goes away.
    _countChanged.Unsubscribe();
    _inventoryItem = nullptr;
    _battleStarted.Unsubscribe();
    _viewTurnFinished.Unsubscribe();
    _battleFinished.Unsubscribe();
    _playerActor = nullptr;
    _medicKitService = nullptr;
    if (auto* shown = body.Get()) shown->SetActive(false);
}

void MedicKitButton::Refresh() {
    const bool available = _medicKitService && _medicKitService->IsButtonAvailable();
    const std::int32_t amount = _medicKitService ? _medicKitService->Amount() : 0;
    if (auto* shown = body.Get()) shown->SetActive(available);
    // Exactly one state is chosen for any amount: 0 shows buy, 1 or more shows use.
    if (auto* use = useStateObject.Get()) use->SetActive(amount > 0);
    if (auto* buy = buyStateObject.Get()) buy->SetActive(amount < 1);
    if (auto* label = text.Get()) label->SetText(Engine::Format(textFormat, amount));
    RefreshAnimator();
}

void MedicKitButton::RefreshAnimator() {
    const bool available = _medicKitService && _medicKitService->IsButtonAvailable();
    const std::int32_t amount = _medicKitService ? _medicKitService->Amount() : 0;
    // Before the first click the alarm loops whenever the button is available, even with 0 kits.
    // After a click it needs stock: with 0 kits it stops, with 2 it goes on.
    if (auto* alarm = animator.Get())
        alarm->SetBool(AlarmLoopParameter, available && (!_hasBeenClickedOnce || amount > 0));
    // The sound marks the change from unavailable to available, so repeated refreshes in between
    // stay silent. This works because _lastWasVisible is updated only after the test.
    if (!_lastWasVisible && available)
        if (auto bus = ::Core::App::MessageBus())
            bus->SendMessage(
                ::Core::Media::PlaySoundMessage(::Core::Media::SoundId::UI_heal_notification, nullptr));
    _lastWasVisible = available;
}

void MedicKitButton::UseMedicKit() {
    // A fighter at zero health cannot use a kit, and such a tap does not count as the first click.
    if (!_playerActor || !_medicKitService || _playerActor->BattleCharacter().Health == 0) return;
    _medicKitService->ClickMedicKitButton([this] { Refresh(); }).Forget();
    // Set before RefreshAnimator, which reads it to decide on the alarm; the click's task is not
    // awaited.
    _hasBeenClickedOnce = true;
    RefreshAnimator();
}

void MedicKitButton::OnEnable() {
    // Each enabling counts as a fresh appearance, so the alarm may call for attention again.
    _hasBeenClickedOnce = false;
    if (auto* tap = button.Get()) tap->OnClick().AddListener(_onClick);
}

void MedicKitButton::OnDisable() {
    if (auto* tap = button.Get()) tap->OnClick().RemoveListener(_onClick);
}

void MedicKitButton::OnDestroy() {
    // The check avoids the error DeInitialize logs when it has already run.
    if (_isInitialized) DeInitialize();
}

}  // namespace Gameplay::Battle
