#pragma once

// The row of the player's equipment items on the battle HUD (battle presentation): each button shows its
// item's card, its cooldown (a fill and the rounds left), the selected mark while a target is chosen, and
// reports a press of a ready item. Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Network/ClientEnums/SoundId.h"

namespace Gameplay::NewBattle::View::UI::Drawers {

using EquipmentClicked = std::function<void(const Core::BattleEquipmentPtr&)>;

class EquipmentBattleButton : public ::Core::UI::Drawers::UIDrawer<Core::BattleEquipment> {
public:
    static constexpr float FillDuration = 0.5f;

    // Editor data.
    Engine::Ref<::Core::UI::Drawers::UIDrawer<const Equipment::EquipmentData>> equipmentCardDrawer;
    Engine::Ref<Engine::Button> clickButton;
    std::vector<Engine::Ref<Engine::GameObject>> cooldownStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> disableOnCooldownObjects;
    std::vector<Engine::Ref<Engine::GameObject>> selectedObjects;
    std::vector<Engine::Ref<Engine::Text>> cooldownTexts;
    Engine::Ref<Engine::Image> cooldownFilledImage;
    Engine::Ref<Engine::Transform> transformToShake;
    float animationDuration = 0.25f;
    float shakeForce = 100.0f;
    int vibration = 100;
    ::Core::Media::SoundId soundUse = ::Core::Media::SoundId::ButtonClicked;
    ::Core::Media::SoundId soundLocked = ::Core::Media::SoundId::ButtonClicked;
    ::Core::Media::SoundId soundActivated = ::Core::Media::SoundId::ButtonClicked;

    void Initialize(EquipmentClicked onEquipmentClicked);
    void SetSelected(bool isSelected);
    void UpdateCooldownObjectsState();
    // The cooldown look for that many rounds left. An item whose skill has a cooldown of 0 (or no skill)
    // fills 0.
    void OnCooldownChanged(std::uint32_t roundsLeft);
    // A cooling item shakes (once per shake); a ready one calls back with the bound item.
    void OnButtonClicked();

    bool OnCooldown() const { return _onCooldown; }
    bool ShakeAnimationStarted() const { return _shakeAnimationStarted; }

protected:
    void Draw(const std::shared_ptr<Core::BattleEquipment>& target) override;
    void Subscribe(const std::shared_ptr<Core::BattleEquipment>& target) override;
    void Unsubscribe(const std::shared_ptr<Core::BattleEquipment>& target) override;
    void OnDestroy() override;

private:
    void SendSound(::Core::Media::SoundId sound);
    void SetFill(float fill);

    EquipmentClicked _onEquipmentClicked;
    bool _onCooldown = false;
    bool _shakeAnimationStarted = false;
    std::optional<std::uint32_t> _roundsLeftBefore;
    Engine::Tweens::Handle _progressTween = 0;
    Engine::Tweens::Handle _shakeTween = 0;
    Engine::Subscription _cooldown;
    Engine::Action<> _click{[this] { OnButtonClicked(); }};
};

class EquipmentBattlePanel : public ::Core::UI::UIElement {
public:
    // Editor data: a collection whose template drawer is an EquipmentBattleButton.
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> equipmentCollectionDrawer;

    // One button per item, in order, each calling onEquipmentClicked on a press of a ready item.
    void Initialize(const std::vector<Core::BattleEquipmentPtr>& equipments,
                    EquipmentClicked onEquipmentClicked);
    // Shows the selected mark of exactly the button of that item (the same object).
    void UpdateSelectedState(const Core::BattleEquipment* equipmentData);
    void ResetSelectedState();

    // The button of an item; nullptr when the panel has none for it.
    EquipmentBattleButton* ButtonOf(const Core::BattleEquipment* equipment) const;

private:
    std::map<const Core::BattleEquipment*, Engine::Ref<EquipmentBattleButton>> _equipmentBattleButtons;
};

}  // namespace Gameplay::NewBattle::View::UI::Drawers
