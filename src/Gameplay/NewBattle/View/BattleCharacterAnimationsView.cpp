/*
 * Turns animation kinds into animator parameters and gives back tasks that last as long as the
 * motion matters. PlaySkillAnimation feeds TriggerAnimation, which either sets one parameter and
 * returns or hands over to the attack and block coroutines. Those follow the animator through
 * _currentStateHash, and shrink the weapon for motions played without it. Their frame waits end
 * with the model, and the state waits also have a time limit from Initialize, which therefore has
 * to run before the first attack or block exit.
 */
#include "Gameplay/NewBattle/View/BattleCharacterAnimationsView.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/Effects/PauseAnimatorOnLOD.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Network/GameShared/User/Data/CharacterAnimationTypeName.h"
#include "Rendering/NearCamFadeObject.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::NewBattle::View {

namespace {
using ::Utils::AnimatorHashes;

constexpr const char* WeaponCategory = "weapon";

void SetLayerRecursively(Engine::Transform* node, int layer) {
    node->GetGameObject()->SetLayer(layer);
    for (std::size_t i = 0; i < node->ChildCount(); ++i) SetLayerRecursively(node->GetChild(i), layer);
}

// The co_return is never reached but makes this a coroutine, so the exception is stored in the
// task and surfaces where it is awaited instead of at the call.
Tasks::Task<void> Failed(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return;
}
}  // namespace

const std::array<int, 2> BattleCharacterAnimationsView::ReadyToTakeDamageAnimations = {
    Engine::Animator::StringToHash("Ready (Fight)"), Engine::Animator::StringToHash("Stun-loop")};
// As many entries as there are kinds sent to PlayAttack, which accepts any of these states as the
// attack rather than matching one to the kind. WaitForState also holds at most eight.
const std::array<int, 8> BattleCharacterAnimationsView::AttackAnimations = {
    Engine::Animator::StringToHash("Action_1"), Engine::Animator::StringToHash("Action_2"),
    Engine::Animator::StringToHash("Action_3"), Engine::Animator::StringToHash("Action_4"),
    Engine::Animator::StringToHash("Action_5"), Engine::Animator::StringToHash("Action_6"),
    Engine::Animator::StringToHash("Action_7"), Engine::Animator::StringToHash("Action_8")};

// References already assigned are kept; only the empty ones are searched for among the children.
void BattleCharacterAnimationsView::Awake() {
    if (!animator) animator = GetComponentInChildren<Engine::Animator>(true);
    if (!customizableEquipmentView)
        customizableEquipmentView =
            GetComponentInChildren<Gameplay::Customization::CustomizableEquipmentView>(true);
    if (!eventActionsHandler)
        eventActionsHandler =
            GetComponentInChildren<::Core::Gameplay::EventActionSystem::EventActionsHandler>(true);
    if (auto* a = animator.Get()) SetLayerRecursively(a->GetTransform(), layer);
    // A battle model is never paused by distance nor faded near the camera.
    if (auto* pauser = GetComponentInChildren<::Core::Effects::PauseAnimatorOnLOD>(true))
        Engine::Object::Destroy(pauser);
    if (auto* fader = GetComponentInChildren<::Rendering::NearCamFadeObject>(true))
        Engine::Object::Destroy(fader);
}

// Subscribes to the handler that Awake may have had to look up, so Awake has to run first.
void BattleCharacterAnimationsView::OnEnable() {
    if (auto* handler = eventActionsHandler.Get())
        _stateEnterSubscription =
            handler->OnAnimationStateEnterEvent.Subscribe([this](int hash) { OnAnimationStateEnter(hash); });
}

void BattleCharacterAnimationsView::OnDisable() {
    // The callback captures this, so it must not outlive the enabled period.
    _stateEnterSubscription.Unsubscribe();
}

void BattleCharacterAnimationsView::Initialize(float maxAnimationTimeAttack,
                                               std::vector<CharacterAnimationType> withoutWeaponAnimations) {
    // The limit applies to each state wait separately: with 2.0 an attack may spend up to about
    // 2.0 entering its state and as much again leaving it. Block exits use the same value, and
    // zero skips these waits.
    _maxAnimationTime = maxAnimationTimeAttack;
    _withoutWeaponAnimations = std::move(withoutWeaponAnimations);
    SetReadyAnimation();
}

void BattleCharacterAnimationsView::SetReadyAnimation() {
    if (auto* a = animator.Get()) a->SetBool(AnimatorHashes::ReadyParameterId, true);
}

// A trigger stays set until a transition consumes it, so an unused one could start a block later.
void BattleCharacterAnimationsView::ResetBlockingAnimation() {
    if (auto* a = animator.Get()) a->ResetTrigger(AnimatorHashes::Blocking);
}

void BattleCharacterAnimationsView::ResetDamageAnimation() {
    if (auto* a = animator.Get()) a->ResetTrigger(AnimatorHashes::DamageParameterId);
}

void BattleCharacterAnimationsView::TriggerAnimationTest(CharacterAnimationType animationType) {
    TriggerAnimation(animationType, {}).Forget();
}

bool BattleCharacterAnimationsView::IsInState(std::span<const int> states) const {
    return std::find(states.begin(), states.end(), _currentStateHash) != states.end();
}

// A weapon view without created assets counts as no weapon, so blocks then take the direct path
// and attacks have nothing to hide.
Gameplay::Customization::EquipmentView* BattleCharacterAnimationsView::Weapon() const {
    auto* holder = customizableEquipmentView.Get();
    auto* weapon = holder ? holder->GetEquipmentView(WeaponCategory) : nullptr;
    return weapon && !weapon->CreatedAssets().empty() ? weapon : nullptr;
}

// When the equipment holder exists, its lifetime alone governs the scaling and the caller's token
// is not used, so cancelling the call does not stop a weapon halfway through its change of size.
Tasks::CancellationToken BattleCharacterAnimationsView::WeaponToken(
    const Tasks::CancellationToken& callToken) const {
    auto* holder = customizableEquipmentView.Get();
    return holder ? holder->DestroyCancellationToken() : callToken;
}

Tasks::Task<void> BattleCharacterAnimationsView::PlaySkillAnimation(
    std::shared_ptr<const IBattleSkillVisual> battleSkillVisual, Tasks::CancellationToken cancellationToken) {
    // Read before the move below empties the pointer. A null visual becomes None, which plays
    // nothing but still replaces the current visual.
    const auto attackType =
        battleSkillVisual ? battleSkillVisual->AttackType() : CharacterAnimationType::None;
    _currentSkillVisual = std::move(battleSkillVisual);
    return TriggerAnimation(attackType, std::move(cancellationToken));
}

// Not a coroutine: the kinds that only set a parameter make no task frame.
Tasks::Task<void> BattleCharacterAnimationsView::TriggerAnimation(
    CharacterAnimationType animationType, Tasks::CancellationToken cancellationToken) {
    if (cancellationToken.IsCancellationRequested()) return {};
    auto* a = animator.Get();
    if (a == nullptr) {
        Engine::Debug::LogError("Animator is null, on TriggerAnimation " +
                                GameShared::User::Data::CharacterAnimationTypeName(animationType));
        return {};
    }
    const int kind = static_cast<int>(animationType);
    switch (animationType) {
        case CharacterAnimationType::None:
            return {};
        case CharacterAnimationType::TakeDamage:
            a->SetTrigger(AnimatorHashes::DamageParameterId);
            return {};
        case CharacterAnimationType::Win:
            a->SetTrigger(AnimatorHashes::WinParameterId);
            return {};
        case CharacterAnimationType::Death:
            // A bool, unlike the triggers of the neighbouring cases, stays set until code clears
            // it.
            a->SetBool(AnimatorHashes::DeathParameterId, true);
            return {};
        case CharacterAnimationType::Blocking:
            // Unarmed, the block starts at once; armed, PlayBlock shrinks the weapon first and
            // only then sets the same trigger.
            if (Weapon() == nullptr) {
                a->SetTrigger(AnimatorHashes::Blocking);
                return {};
            }
            return PlayBlock(std::move(cancellationToken));
        case CharacterAnimationType::BlockSuccess:
            return PlayBlockExit(AnimatorHashes::BlockSuccess, std::move(cancellationToken));
        case CharacterAnimationType::BlockFailed:
            return PlayBlockExit(AnimatorHashes::BlockFailed, std::move(cancellationToken));
        default:
            break;
    }
    // Both ends count as attacks. A kind outside this range that the switch does not handle gives
    // a failed task, not a throw from this call.
    if (kind >= 20 && kind <= 27) return PlayAttack(animationType, std::move(cancellationToken));
    return Failed(std::make_exception_ptr(std::invalid_argument(
        "AnimationTrigger '" + GameShared::User::Data::CharacterAnimationTypeName(animationType) +
        "' not exist!")));
}

Tasks::Task<void> BattleCharacterAnimationsView::PlayAttack(CharacterAnimationType kind,
                                                            Tasks::CancellationToken token) {
    // The hit moment counts from the start, so one signalled while the attack states are still awaited is
    // not missed; the waits end with the model, so an attack of a destroyed battle does not hang on a moment
    // that never comes. The state waits are polled here rather than through WaitForState: an attack then is
    // one task frame.
    const unsigned firedBefore = _takeDamageFired;
    auto destroyed = DestroyCancellationToken();
    auto* weapon = Weapon();
    // Decided once, so the scaling up at the end depends on the same answer as the scaling down,
    // even if the equipment changes meanwhile.
    const bool hideWeapon =
        weapon != nullptr && std::find(_withoutWeaponAnimations.begin(), _withoutWeaponAnimations.end(),
                                       kind) != _withoutWeaponAnimations.end();
    // The raw pointer may go stale during the waits, so the weapon is asked for again through this
    // reference before it is scaled up.
    Engine::Ref<Gameplay::Customization::EquipmentView> heldWeapon(weapon);
    const auto weaponToken = WeaponToken(token);
    if (hideWeapon) co_await weapon->ScaleAssetsDown(weaponToken);
    // Kind 20 becomes action 1 and kind 27 becomes action 8, which leaves 0 to mean no action.
    if (auto* a = animator.Get())
        a->SetInteger(AnimatorHashes::ActionParameterId, static_cast<int>(kind) - 19);
    for (float remaining = _maxAnimationTime; remaining > 0.0f && !IsInState(AttackAnimations);
         remaining -= Engine::Time::DeltaTime())
        co_await Tasks::NextFrame(destroyed);
    if (token.IsCancellationRequested()) co_return;
    // Reset once an attack state is entered or the time is up; left nonzero, the parameter could
    // start the attack again.
    if (auto* still = animator.Get()) still->SetInteger(AnimatorHashes::ActionParameterId, 0);
    // Leaving the attack states is not enough to finish: the loop after this one also needs a hit
    // signalled since the start, and has no time limit of its own.
    for (float remaining = _maxAnimationTime; remaining > 0.0f && IsInState(AttackAnimations);
         remaining -= Engine::Time::DeltaTime())
        co_await Tasks::NextFrame(destroyed);
    while (_takeDamageFired == firedBefore) co_await Tasks::NextFrame(destroyed);
    if (token.IsCancellationRequested() || !hideWeapon) co_return;
    if (auto* still = heldWeapon.Get()) co_await still->ScaleAssetsUp(weaponToken);
}

Tasks::Task<void> BattleCharacterAnimationsView::PlayBlock(Tasks::CancellationToken token) {
    // Set before the first wait, so a block exit arriving while the weapon is still shrinking
    // knows it has to be restored.
    _isWeaponHiddenForBlock = true;
    Engine::Ref<Gameplay::Customization::EquipmentView> weapon(Weapon());
    // Not checked for null: TriggerAnimation comes here only after Weapon() returned one, and any
    // new caller must do the same.
    co_await weapon.Get()->ScaleAssetsDown(WeaponToken(token));
    if (auto* a = animator.Get()) a->SetTrigger(AnimatorHashes::Blocking);
}

Tasks::Task<void> BattleCharacterAnimationsView::PlayBlockExit(int state, Tasks::CancellationToken token) {
    animator.Get()->SetTrigger(state);
    auto destroyed = DestroyCancellationToken();
    // The trigger's hash doubles as the state's, so the animator has to name both alike. Otherwise
    // the first wait runs to its limit and the second returns at once.
    const int states[] = {state};
    co_await WaitForState(states, true, _maxAnimationTime, destroyed);
    if (token.IsCancellationRequested()) co_return;
    co_await WaitForState(states, false, _maxAnimationTime, destroyed);
    if (token.IsCancellationRequested()) co_return;
    // Reading and clearing in one step lets a single exit restore the weapon. An exit cancelled
    // earlier leaves the flag set for the next one, and an unarmed block never set it.
    const bool hidden = std::exchange(_isWeaponHiddenForBlock, false);
    if (!hidden) co_return;
    auto* holder = customizableEquipmentView.Get();
    if (auto* weapon = holder ? holder->GetEquipmentView(WeaponCategory) : nullptr)
        co_await weapon->ScaleAssetsUp(WeaponToken(token));
}

Tasks::Task<void> BattleCharacterAnimationsView::WaitForState(std::span<const int> states, bool inState,
                                                              float maxWaitTime,
                                                              Tasks::CancellationToken token) {
    // Copied: the caller's array may not outlive the first frame.
    std::array<int, 8> copy{};
    // States beyond the eighth are ignored, so a longer list needs a larger array.
    const std::size_t count = std::min(states.size(), copy.size());
    std::copy_n(states.begin(), count, copy.begin());
    const std::span<const int> held(copy.data(), count);
    float remaining = maxWaitTime;
    // Running out of time ends the task normally, so callers cannot tell it from success. With a
    // limit of 0.05 and frames of 0.02, it gives up after three frames.
    while (remaining > 0.0f) {
        if (IsInState(held) == inState) co_return;
        co_await Tasks::NextFrame(token);
        remaining -= Engine::Time::DeltaTime();
    }
}

// Only a hit fired after this call counts, whereas PlayAttack compares a counter and so also
// notices one that came during its earlier waits. This wait has neither a time limit nor a token.
Tasks::Task<void> BattleCharacterAnimationsView::WaitForTakeDamage() {
    Tasks::TaskCompletionSource<void> fired;
    // Held in a local so that the subscription lasts across the await. TrySetResult tolerates a
    // second hit before the coroutine resumes.
    auto subscription = OnTakeDamageFired.Subscribe([fired]() mutable { fired.TrySetResult(); });
    co_await fired.Task();
}

}  // namespace Gameplay::NewBattle::View
