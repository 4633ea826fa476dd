#pragma once

// The skill clash of the battle screen (battle presentation): the player's and the enemy's selected skill
// cards meet and the modifiers they produce appear in their sides' slots; and a fighter's speed counter.
// Components a battle screen may place and drive. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/Core/BattleCharacterSnapshot.h"
#include "Gameplay/NewBattle/Core/BattleSkill.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/View/UI/Drawers/CharacterStatsDrawer.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Tasks/Task.h"

namespace Gameplay::NewBattle::Core {
class BattleCharacter;
}

namespace Gameplay::NewBattle::View::UI {

enum class BattleViewState : std::int32_t {
    SelectSkill = 0,
    PlayerHiddenSkill = 1,
    PlayerAndEnemyHiddenSkill = 2,
    PlayerActiveSkill = 3,
    PlayerAndEnemyActiveSkill = 4,
    Battle = 5,
};

// The modifier icons of a skill clash, one per slot of each side.
class SkillsModifiersDrawer : public Engine::Component {
public:
    struct BattleModifierData {
        Core::Modifiers::BattleActorModifierType ModifierType =
            Core::Modifiers::BattleActorModifierType::Defence;
        std::optional<std::uint32_t> TurnsDuration;
        std::optional<std::int32_t> Value;
        std::string ValueText;
    };

    // Editor data. The icon template's object must have been built as a prefab (Engine::Prefab).
    std::vector<Engine::Ref<Engine::Transform>> playerModifierPoints;
    std::vector<Engine::Ref<Engine::Transform>> enemyModifierPoints;
    Engine::Ref<Drawers::BattleActorModifierDrawer> modifierDrawerPrefab;
    Engine::Ref<Engine::Animator> animator;

    void Show(const Core::BattleSkill* playerSkill, const Core::BattleSkill* enemySkill,
              const Core::BattleCharacterStateSnapshot& playerAfterActionSnapshot,
              const Core::BattleCharacterStateSnapshot& enemyAfterActionSnapshot, std::uint32_t currentRound,
              bool showEquipmentModifiers);
    // The entries of the first skill's side: its own defence changes and lifesteal, then what the second
    // skill does to that side's defence.
    static std::vector<BattleModifierData> GetSkillModifiers(const Core::BattleSkill* playerSkill,
                                                             const Core::BattleSkill* enemySkill);
    // Icons into points: the snapshot's modifiers that started in currentRound (equipment ones or the
    // others), then the entries; as many as there are points.
    void DrawModifiers(const Core::BattleCharacterStateSnapshot& afterActionSnapshot,
                       std::uint32_t currentRound, const std::vector<BattleModifierData>& playerModifiers,
                       bool showEquipmentModifiers,
                       const std::vector<Engine::Ref<Engine::Transform>>& points);
    // std::out_of_range naming "modifierType" for a kind above DefenceDamage.
    static std::string GetModifierValueString(Core::Modifiers::BattleActorModifierType modifierType,
                                              std::int32_t value);

    std::vector<Drawers::BattleActorModifierDrawer*> CreatedDrawers() const;

private:
    void Place(const std::vector<Engine::Ref<Engine::Transform>>& points,
               Core::Modifiers::BattleActorModifierType type, std::optional<std::uint32_t> turns,
               std::optional<std::int32_t> value, const std::string& text);

    std::vector<Engine::Ref<Drawers::BattleActorModifierDrawer>> _createdDrawers;
    int _pointsCounter = 0;
};

class SkillsAnimationsView : public Engine::Component {
public:
    Engine::Ref<Drawers::SelectedBattleSkillDrawer> selectedPlayerSkillDrawer;
    Engine::Ref<Drawers::SelectedBattleSkillDrawer> selectedEnemySkillDrawer;
    Engine::Ref<Engine::Animator> collapsedDeckAnimator;
    Engine::Ref<SkillsModifiersDrawer> skillsModifiersDrawer;

    BattleViewState GetBattleViewState() const { return battleViewState; }
    void SetBattleViewState(BattleViewState state) { battleViewState = state; }
    void SetSkipAnimations(bool isSkip) { _skipAnimations = isSkip; }
    void SetCollapsedDeckState(bool isVisible);
    // Either skill may be missing; the waits are in scaled game time.
    Tasks::Task<void> PlayAnimation(std::shared_ptr<const Core::BattleSkill> playerSkill,
                                    std::shared_ptr<const Core::BattleSkill> enemySkill,
                                    Core::BattleCharacterStateSnapshot playerSnapshot,
                                    Core::BattleCharacterStateSnapshot enemySnapshot, std::uint32_t round);

    BattleViewState battleViewState = BattleViewState::SelectSkill;

private:
    bool _skipAnimations = false;
};

// A fighter's speed in decimal, following its observable speed.
class SpeedDrawer : public Engine::Component {
public:
    Engine::Ref<Engine::Text> speedText;

    void Initialize(Core::BattleCharacter& battleCharacter);
    void OnSpeedChanged(std::int32_t speed);
    void Deinitialize();

private:
    Core::BattleCharacter* _battleCharacter = nullptr;
    Engine::Subscription _speed;
};

}  // namespace Gameplay::NewBattle::View::UI
