#include "Gameplay/NewBattle/View/EquipmentTargetSelector.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Gameplay/NewBattle/View/BattleCharacterRing.h"
#include "Tasks/Waits.h"

namespace Gameplay::NewBattle::View {

EquipmentTargetSelector::EquipmentTargetSelector(const Core::IBattleProcessor& battleProcessor,
                                                 BattleVisuals* battleVisuals,
                                                 UI::EquipmentTargetSelectorView* selectorView)
    : _selectorView(selectorView), _battleVisuals(battleVisuals) {
    const auto enemies = battleProcessor.EnemyTeamActors();
    _enemyTeam.assign(enemies.begin(), enemies.end());
}

EquipmentTargetSelector::~EquipmentTargetSelector() {
    *_alive = false;
}

bool EquipmentTargetSelector::CanDifferBetweenTargets(const Battle::Skills::ISkillData& skill) {
    if (skill.PhysicalDamage() != 0 || skill.DefenceDamage() != 0) return true;
    const auto onTarget = [](const auto& modifier) {
        return modifier.has_value() && modifier->Other.has_value();
    };
    return onTarget(skill.DefenceModifier()) || onTarget(skill.SpeedModifier()) ||
           onTarget(skill.DamageModifier()) || onTarget(skill.StunModifier()) ||
           onTarget(skill.LostControl()) || onTarget(skill.TickDamage());
}

Tasks::Task<std::uint32_t> EquipmentTargetSelector::WaitForTargetSelect(
    const Equipment::EquipmentData& equipmentData, Tasks::CancellationToken cancellationToken) {
    const auto skill = equipmentData.EquipmentSkill();
    if (!skill) {
        Engine::Debug::LogError("Failed to find equipment skill");
        co_return Utils::BattleUtils::GetIndexOfFirstAlive(_enemyTeam);
    }
    co_return co_await GetEquipmentTargetIndex(*skill, std::move(cancellationToken));
}

Tasks::Task<std::uint32_t> EquipmentTargetSelector::GetEquipmentTargetIndex(
    const Battle::Skills::ISkillData& equipmentSkill, Tasks::CancellationToken cancellationToken) {
    if (_enemyTeam.size() == 1) co_return 0;
    const auto living = std::count_if(_enemyTeam.begin(), _enemyTeam.end(), [](Core::IBattleActor* enemy) {
        return !enemy->BattleCharacter().IsDead();
    });
    if (living == 1 || !CanDifferBetweenTargets(equipmentSkill))
        co_return Utils::BattleUtils::GetIndexOfFirstAlive(_enemyTeam);

    // A newer choice takes the rings and the tap target over: the older one then ends touching nothing.
    const std::uint64_t choice = ++_choiceId;
    _isSelectingTarget = true;
    if (auto* view = _selectorView.Get()) view->GetGameObject()->SetActive(true);
    RefreshSelectRing();
    for (auto* enemy : _enemyTeam)
        if (!enemy->BattleCharacter().IsDead())
            _healthSubscriptions.push_back(enemy->BattleCharacter().HealthObservable.OnValueChanged.Subscribe(
                [this](const std::uint32_t& health) { OnHealthChanged(health); }));
    Core::IBattleActor* chosen = nullptr;
    const auto alive = _alive;
    if (auto* view = _selectorView.Get()) {
        auto* selected = co_await view->WaitForSelectTarget(_enemyTeam, cancellationToken);
        chosen = selected ? selected->BattleActor() : nullptr;
    } else {
        // No tap target: nothing can be chosen, so the choice lasts until it is cancelled.
        while (!cancellationToken.IsCancellationRequested() && *alive) co_await Tasks::NextFrame();
    }
    if (!*alive || choice != _choiceId) co_return 0;
    EndSelection();
    if (cancellationToken.IsCancellationRequested()) co_return 0;
    const auto found = std::find(_enemyTeam.begin(), _enemyTeam.end(), chosen);
    co_return found == _enemyTeam.end() ? 0u : static_cast<std::uint32_t>(found - _enemyTeam.begin());
}

void EquipmentTargetSelector::EndSelection() {
    SetRings(false);
    _healthSubscriptions.clear();
    _isSelectingTarget = false;
}

void EquipmentTargetSelector::CancelSelectingTarget() {
    if (!_isSelectingTarget) return;
    for (auto* enemy : _enemyTeam)
        if (!enemy->BattleCharacter().IsDead())
            if (auto* ring = RingOf(enemy)) ring->SetSelectingTargetActive(false);
    // Health changes until the wait notices the cancellation bring no ring back.
    _healthSubscriptions.clear();
    if (auto* view = _selectorView.Get()) view->CancelSelectingTarget();
}

void EquipmentTargetSelector::OnHealthChanged(std::uint32_t /*health*/) {
    RefreshSelectRing();
}

void EquipmentTargetSelector::RefreshSelectRing() {
    for (auto* enemy : _enemyTeam)
        if (auto* ring = RingOf(enemy)) ring->SetSelectingTargetActive(!enemy->BattleCharacter().IsDead());
}

void EquipmentTargetSelector::SetRings(bool selecting) {
    for (auto* enemy : _enemyTeam)
        if (auto* ring = RingOf(enemy)) ring->SetSelectingTargetActive(selecting);
}

BattleCharacterRing* EquipmentTargetSelector::RingOf(Core::IBattleActor* enemy) const {
    auto* visuals = _battleVisuals.Get();
    auto* view = visuals ? visuals->TryGetCharacterViewByActor(enemy) : nullptr;
    return view ? view->BattleCharacterRing.Get() : nullptr;
}

}  // namespace Gameplay::NewBattle::View
