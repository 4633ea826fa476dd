/*
 * Shows a fighter's equipment as buttons with a cooldown display and reports clicks on ready
 * items. The panel binds the equipment list to a collection drawer, then gives the resulting
 * buttons the click callback and indexes them by equipment address for selection and lookup. A
 * button follows its item's cooldown observable, which moves the fill and decides whether a click
 * uses the item or only shakes the button. Its tweens capture the button directly, so they are
 * tagged with it and stopped on destruction.
 */
#include "Gameplay/NewBattle/View/UI/Drawers/EquipmentBattlePanel.h"

#include <cmath>
#include <string>

#include "Core/App.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/GameObject.h"

namespace Gameplay::NewBattle::View::UI::Drawers {

namespace {

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// Full cooldown of the item's skill; 0 when it has no data or no skill, which callers treat as no
// cooldown.
std::uint32_t SkillCooldown(const Core::BattleEquipment& equipment) {
    const auto skill = equipment.Data ? equipment.Data->EquipmentSkill() : nullptr;
    return skill ? skill->Cooldown() : 0u;
}

}  // namespace

// ---- one button ----

void EquipmentBattleButton::Initialize(EquipmentClicked onEquipmentClicked) {
    _onEquipmentClicked = std::move(onEquipmentClicked);
}

void EquipmentBattleButton::SetSelected(bool isSelected) {
    SetActive(selectedObjects, isSelected);
}

void EquipmentBattleButton::Draw(const std::shared_ptr<Core::BattleEquipment>& target) {
    if (!target) return;
    if (auto* card = equipmentCardDrawer.Get()) card->Bind(target->Data);
    // A button may be bound to another item, so the former item's state is dropped before the new
    // one is drawn.
    _onCooldown = false;
    _shakeAnimationStarted = false;
    // Without this, a new item with the same rounds left as the old one would be taken for a
    // repeat and not drawn.
    _roundsLeftBefore.reset();
    UpdateCooldownObjectsState();
    OnCooldownChanged(target->CurrentCooldownObservable.Value());
}

void EquipmentBattleButton::Subscribe(const std::shared_ptr<Core::BattleEquipment>& target) {
    // The same _click goes to RemoveListener in Unsubscribe, so the two calls must stay paired.
    if (auto* button = clickButton.Get()) button->OnClick().AddListener(_click);
    if (target)
        _cooldown = target->CurrentCooldownObservable.OnValueChanged.Subscribe(
            [this](const std::uint32_t& roundsLeft) { OnCooldownChanged(roundsLeft); });
}

void EquipmentBattleButton::Unsubscribe(const std::shared_ptr<Core::BattleEquipment>& /*target*/) {
    if (auto* button = clickButton.Get()) button->OnClick().RemoveListener(_click);
    _cooldown.Unsubscribe();
}

void EquipmentBattleButton::UpdateCooldownObjectsState() {
    // The two groups are opposites: one shows during the cooldown, the other outside it.
    SetActive(cooldownStateObjects, _onCooldown);
    SetActive(disableOnCooldownObjects, !_onCooldown);
}

void EquipmentBattleButton::SetFill(float fill) {
    if (auto* image = cooldownFilledImage.Get()) image->SetFillAmount(fill);
}

void EquipmentBattleButton::OnCooldownChanged(std::uint32_t roundsLeft) {
    // A repeated value must not replay the sound or restart the fill movement.
    if (_roundsLeftBefore && *_roundsLeftBefore == roundsLeft) return;
    const auto target = Target();
    const std::uint32_t cooldown = target ? SkillCooldown(*target) : 0u;
    // Rounds left equal to the full cooldown mean it has just begun, so the fill restarts from
    // empty. For a cooldown of 3 it rises from 0 to 1, then falls to about 0.67, 0.33 and 0 as the
    // rounds pass.
    if (roundsLeft == cooldown) SetFill(0.0f);

    _onCooldown = roundsLeft != 0;
    if (_onCooldown) {
        // The cooldown look appears at once, but the ready look waits for the fill to run out.
        // Clicks do not wait: _onCooldown is already false when 0 arrives.
        UpdateCooldownObjectsState();
    } else {
        SendSound(soundActivated);
    }

    for (const auto& text : cooldownTexts) {
        if (auto* live = text.Get()) {
            live->GetGameObject()->SetActive(roundsLeft != 0);
            live->SetText(std::to_string(roundsLeft));
        }
    }

    // An item without a cooldown has nothing to fill: it fills 0 rather than divide by zero.
    const float fillTarget =
        cooldown == 0 ? 0.0f : static_cast<float>(roundsLeft) / static_cast<float>(cooldown);
    // Stops the previous movement so that two tweens do not write the fill together. The new one
    // starts from the amount now shown.
    Engine::Tweens::Kill(_progressTween);
    const float from = cooldownFilledImage.Get() ? cooldownFilledImage->FillAmount() : 0.0f;
    _progressTween = Engine::Tweens::To(
        from, fillTarget, FillDuration, [this](float fill) { SetFill(fill); },
        [this, roundsLeft] {
            // Only the step to 0 switches to the ready look; after the others the item is still
            // cooling down.
            if (roundsLeft != 0) return;
            _onCooldown = false;
            UpdateCooldownObjectsState();
        },
        {0.0f, false, "", this});
    _roundsLeftBefore = roundsLeft;
}

void EquipmentBattleButton::OnButtonClicked() {
    if (_onCooldown) {
        // Clicks during a shake are ignored. A second shake would read the displaced position as
        // its origin and leave the button shifted.
        if (_shakeAnimationStarted) return;
        _shakeAnimationStarted = true;
        Engine::Tweens::Kill(_shakeTween);
        SendSound(soundLocked);
        auto* shaken = transformToShake.Get();
        // Without a transform the tween still runs, moving nothing, and its end clears the flag as
        // usual.
        const Engine::Vector3 origin = shaken ? shaken->LocalPosition() : Engine::Vector3{};
        const float strength = shakeForce;
        const float vibrato = static_cast<float>(vibration);
        _shakeTween = Engine::Tweens::To(
            0.0f, 1.0f, animationDuration,
            [moved = Engine::Ref<Engine::Transform>(shaken), origin, strength, vibrato](float t) {
                auto* live = moved.Get();
                if (live == nullptr) return;
                // Fades out towards the end; the phase turns vibrato times over the shake.
                const float amplitude = strength * (1.0f - t);
                const float phase = t * vibrato;
                // With strength 10 the offset reaches at most 5 on either axis halfway through.
                // The factor 1.3 puts the axes out of step, so the path is not a plain circle.
                live->SetLocalPosition({origin.x + amplitude * std::sin(phase),
                                        origin.y + amplitude * std::cos(phase * 1.3f), origin.z});
            },
            [this, moved = Engine::Ref<Engine::Transform>(shaken), origin] {
                // Restores the stored origin exactly, then lets the next locked click shake again.
                if (auto* live = moved.Get()) live->SetLocalPosition(origin);
                _shakeAnimationStarted = false;
            },
            {0.0f, false, "", this});
        return;
    }
    SendSound(soundUse);
    // The click itself starts no cooldown here; the display changes only when the item's
    // observable does.
    if (_onEquipmentClicked) _onEquipmentClicked(Target());
}

void EquipmentBattleButton::SendSound(::Core::Media::SoundId sound) {
    if (auto bus = ::Core::App::MessageBus())
        bus->SendMessage(::Core::Media::PlaySoundMessage(sound, GetTransform()));
}

void EquipmentBattleButton::OnDestroy() {
    UIDrawer::OnDestroy();
    // Covers the fill and the shake, whose callbacks would otherwise reach a destroyed button.
    Engine::Tweens::KillByTag(this);
}

// ---- the panel ----

void EquipmentBattlePanel::Initialize(const std::vector<Core::BattleEquipmentPtr>& equipments,
                                      EquipmentClicked onEquipmentClicked) {
    // Emptied before the early return, so a panel without a collection keeps no buttons of a
    // former list.
    _equipmentBattleButtons.clear();
    auto* collection = equipmentCollectionDrawer.Get();
    if (collection == nullptr) return;
    collection->Clear();
    // The collection gets its own copy of the list, independent of later changes to the caller's
    // vector.
    collection->Bind(std::make_shared<std::vector<Core::BattleEquipmentPtr>>(equipments));
    for (auto* item : collection->Items()) {
        auto* button = dynamic_cast<EquipmentBattleButton*>(item);
        if (button == nullptr) continue;
        button->Initialize(onEquipmentClicked);
        // Read after Bind, which is what gives the buttons their items. A button without an item
        // is left out, so no key is null.
        if (const auto equipment = button->Target()) _equipmentBattleButtons[equipment.get()] = button;
    }
}

// Compares addresses, so it needs the same equipment object that was bound, not an equal copy.
// Null deselects every button.
void EquipmentBattlePanel::UpdateSelectedState(const Core::BattleEquipment* equipmentData) {
    for (const auto& [equipment, button] : _equipmentBattleButtons)
        if (auto* live = button.Get()) live->SetSelected(equipment == equipmentData);
}

void EquipmentBattlePanel::ResetSelectedState() {
    for (const auto& [equipment, button] : _equipmentBattleButtons)
        if (auto* live = button.Get()) live->SetSelected(false);
}

// Gives nullptr both for an item not in the panel and for one whose button has been destroyed.
EquipmentBattleButton* EquipmentBattlePanel::ButtonOf(const Core::BattleEquipment* equipment) const {
    const auto found = _equipmentBattleButtons.find(equipment);
    return found == _equipmentBattleButtons.end() ? nullptr : found->second.Get();
}

}  // namespace Gameplay::NewBattle::View::UI::Drawers
