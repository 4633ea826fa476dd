/*
 * Shows harmful impacts and amulet protection through sounds and animator parameters. While
 * enabled, it listens to the player's properties and to the state of the amulets, and looks up the
 * record of the impact type for what to play. Damage fires a trigger, while protection sets a bool
 * that stays on until damage of that type, a removed impactor, an amulet turning passive without
 * other protection, or disabling clears it.
 */
#include "Gameplay/Lobby/StatsDrawers/AmuletProtectionDrawer.h"

#include "Core/App.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"

namespace Gameplay::Lobby::StatsDrawers {

using ::Core::Gameplay::ImpactType;

// Playback passes these hashes, not the names, to the animator, so a changed name has no effect
// until this runs.
void ImpactAnimations::RefreshHashes() {
    DamageTriggerHash = Engine::Animator::StringToHash(DamageTrigger);
    ProtectionTriggerHash = Engine::Animator::StringToHash(ProtectionTrigger);
}

// With two records of one type, the first wins. The pointer leads into impactAnimations and must
// not be kept across a change of that vector.
const ImpactAnimations* AmuletProtectionDrawer::FindAnimations(ImpactType impactType) const {
    for (const auto& record : impactAnimations)
        if (record.ImpactType == impactType) return &record;
    return nullptr;
}

void AmuletProtectionDrawer::OnEnable() {
    // Drops earlier subscriptions first; otherwise another enable would add a second set to
    // _amuletStates, and each event would be handled twice.
    Unsubscribe();
    _propertiesController =
        GameplayFlow::TryGameplayService<::Core::Gameplay::Properties::PlayerPropertiesController>();
    _amuletsController = GameplayFlow::TryGameplayService<Amulets::PlayerAmuletsController>();
    // Both controllers are needed. If one is missing, nothing is subscribed until the next enable.
    if (!_propertiesController || !_amuletsController) return;
    _takeImpact = _propertiesController->OnTakeImpact.Subscribe(
        [this](const ::Core::Gameplay::Properties::ImpactResult& result) {
            // An impact that got through ends the protection display of its type before the damage
            // plays.
            StopProtectionAnimation(result.impactType);
            PlayDamage(result.impactType);
        });
    _impactProtected = _propertiesController->OnImpactProtected.Subscribe(
        [this](::Core::Gameplay::Properties::PropertyNames, ImpactType impactType) {
            PlayProtection(impactType);
        });
    _removeImpactor = _propertiesController->OnRemoveImpactor.Subscribe(
        [this](::Core::Gameplay::Impact::IImpactor*) { StopAnimation(); });
    // Covers the amulets present at this moment; the list is read again at the next enable.
    for (const auto& amulet : _amuletsController->Amulets()) {
        if (!amulet) continue;
        _amuletStates.push_back(amulet->OnStateChanged.Subscribe(
            [this](Saving::Data::AmuletState state) { OnAmuletStateChanged(state); }));
    }
}

void AmuletProtectionDrawer::OnDisable() {
    // Events are cut off before the animation is reset, so no late callback can set a parameter
    // again.
    Unsubscribe();
    StopAnimation();
    _propertiesController.reset();
    _amuletsController.reset();
}

void AmuletProtectionDrawer::OnDestroy() {
    Unsubscribe();
}

void AmuletProtectionDrawer::Unsubscribe() {
    _takeImpact.Unsubscribe();
    _impactProtected.Unsubscribe();
    _removeImpactor.Unsubscribe();
    _amuletStates.clear();
}

// The callback does not say which amulet changed, so every record is checked. A bool is cleared
// only if the controller reports no protection left for its type, so another amulet's protection
// keeps it on.
void AmuletProtectionDrawer::OnAmuletStateChanged(Saving::Data::AmuletState state) {
    if (state != Saving::Data::AmuletState::Passive || !_amuletsController) return;
    for (const auto& record : impactAnimations)
        if (!_amuletsController->HasDamageProtection(record.ImpactType))
            StopProtectionAnimation(record.ImpactType);
}

namespace {

void SendSound(::Core::Media::SoundId sound, Engine::Transform* sender) {
    // Without a message bus the sound is dropped.
    if (auto bus = ::Core::App::MessageBus())
        bus->SendMessage(::Core::Media::PlaySoundMessage(sound, sender));
}

}  // namespace

void AmuletProtectionDrawer::PlayDamage(ImpactType impactType) {
    const auto* record = FindAnimations(impactType);
    if (record == nullptr) return;
    SendSound(record->DamageSound, GetGameObject() ? GetGameObject()->GetTransform() : nullptr);
    // Checked after the sound, so a record with AnimateDamage off is still heard. PlayProtection
    // does the same.
    if (!record->AnimateDamage) return;
    if (auto* live = animator.Get()) live->SetTrigger(record->DamageTriggerHash);
}

void AmuletProtectionDrawer::PlayProtection(ImpactType impactType) {
    const auto* record = FindAnimations(impactType);
    if (record == nullptr) return;
    SendSound(record->ProtectionSound, GetGameObject() ? GetGameObject()->GetTransform() : nullptr);
    if (!record->AnimateProtection) return;
    if (auto* live = animator.Get()) live->SetBool(record->ProtectionTriggerHash, true);
}

void AmuletProtectionDrawer::StopProtectionAnimation(ImpactType impactType) {
    const auto* record = FindAnimations(impactType);
    if (record == nullptr || !record->AnimateProtection) return;
    if (auto* live = animator.Get()) live->SetBool(record->ProtectionTriggerHash, false);
}

void AmuletProtectionDrawer::StopAnimation() {
    auto* live = animator.Get();
    if (live == nullptr) return;
    for (const auto& record : impactAnimations) {
        // Clears a trigger that the animator has not used yet, so that old damage does not play
        // later.
        if (record.AnimateDamage) live->ResetTrigger(record.DamageTriggerHash);
        if (record.AnimateProtection) live->SetBool(record.ProtectionTriggerHash, false);
    }
}

}  // namespace Gameplay::Lobby::StatsDrawers
