#pragma once

// Chooses the enemy that a single-target equipment item hits (battle presentation). It answers by itself
// when the choice is obvious (one enemy, one living enemy, a skill that acts the same on every enemy);
// otherwise it marks every living enemy's ring and waits for the player's tap on one of them through the
// HUD's tap target. One per battle, made by the battle view. Main thread.

#include <cstdint>
#include <vector>

#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Gameplay/NewBattle/View/BattleVisuals.h"
#include "Gameplay/NewBattle/View/UI/EquipmentTargetSelectorView.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Battle::Skills {
class ISkillData;
}
namespace Gameplay::Equipment {
class EquipmentData;
}
namespace Gameplay::NewBattle::Core {
class IBattleActor;
class IBattleProcessor;
}  // namespace Gameplay::NewBattle::Core

namespace Gameplay::NewBattle::View {

class EquipmentTargetSelector {
public:
    // Takes the processor's enemy team now. The scene and the tap target may be missing (no rings, no taps:
    // a choice that needs the player then waits until it is cancelled). The fighters must outlive it.
    EquipmentTargetSelector(const Core::IBattleProcessor& battleProcessor, BattleVisuals* battleVisuals,
                            UI::EquipmentTargetSelectorView* selectorView);
    ~EquipmentTargetSelector();
    EquipmentTargetSelector(const EquipmentTargetSelector&) = delete;
    EquipmentTargetSelector& operator=(const EquipmentTargetSelector&) = delete;

    // The index into the processor's enemy team that the item hits. Without an equipment skill: the error
    // "Failed to find equipment skill" and the first living enemy. A cancelled choice answers 0; the caller
    // checks its token.
    Tasks::Task<std::uint32_t> WaitForTargetSelect(const Equipment::EquipmentData& equipmentData,
                                                   Tasks::CancellationToken cancellationToken);
    // The same for the skill. Two or more enemies and none alive: std::runtime_error "Failed to find alive
    // characters".
    Tasks::Task<std::uint32_t> GetEquipmentTargetIndex(const Battle::Skills::ISkillData& equipmentSkill,
                                                       Tasks::CancellationToken cancellationToken);
    // Only while a choice is under way: every ring off and the tap target's wait cancelled.
    void CancelSelectingTarget();
    // Every enemy's ring shows the selection mark exactly when it is alive.
    void RefreshSelectRing();
    void OnHealthChanged(std::uint32_t health);

    bool IsSelectingTarget() const { return _isSelectingTarget; }
    // The skill asks for a choice between enemies: it damages them or puts a timed modifier on its target.
    static bool CanDifferBetweenTargets(const Battle::Skills::ISkillData& skill);

private:
    void SetRings(bool selecting);
    void EndSelection();

    Engine::Ref<UI::EquipmentTargetSelectorView> _selectorView;
    std::vector<Core::IBattleActor*> _enemyTeam;
    Engine::Ref<BattleVisuals> _battleVisuals;
    bool _isSelectingTarget = false;
    std::vector<Engine::Subscription> _healthSubscriptions;
};

}  // namespace Gameplay::NewBattle::View
