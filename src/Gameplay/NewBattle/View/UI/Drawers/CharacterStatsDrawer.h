#pragma once

// The stat plate over a fighter (battle presentation): its health bar, its defence number and the row of
// its active modifiers, shown and hidden with a transition. The damage layer makes one per fighter. Main
// thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/Core/BattleSkill.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"

namespace Gameplay::Battle {
class BattleModuleConfig;
}
namespace Gameplay::NewBattle::Core {
class BattleCharacter;
class IBattleActor;
}  // namespace Gameplay::NewBattle::Core

namespace Gameplay::NewBattle::View::UI::Drawers {

// The health bar: fill = health / maximum health, moved over 0.25 s on each change.
class HealthDrawer : public Engine::Component {
public:
    static constexpr float FillDuration = 0.25f;

    // Editor data; valueText is optional.
    Engine::Ref<Engine::Image> fillBarImage;
    Engine::Ref<Engine::Text> valueText;

    void Initialize(Core::IBattleActor& battleActor);
    void Deinitialize();
    // Test hooks: write the fighter's value and its observable.
    void SetHealth(std::uint32_t value);
    void SetMaxHealth(std::uint32_t value);

protected:
    void OnDestroy() override;

private:
    void OnHealthChanged(std::uint32_t health);

    Core::BattleCharacter* _battleCharacter = nullptr;
    std::uint32_t _lastHp = 0;
    Engine::Subscription _health;
    Engine::Subscription _maxHealth;
};

// The defence number (a negative one with its minus sign).
class DefenceDrawer : public Engine::Component {
public:
    Engine::Ref<Engine::Text> defenceText;

    void Initialize(Core::BattleCharacter& battleCharacter);
    void OnDefenceChanged(std::int32_t defence);
    void Deinitialize();

private:
    Core::BattleCharacter* _battleCharacter = nullptr;
    Engine::Subscription _defence;
};

// One modifier badge: its icon and its animation. Also used by the skill-modifier preview.
class BattleActorModifierDrawer : public Engine::Component {
public:
    // Badge animator triggers.
    static constexpr int StartBuff = Engine::Animator::StringToHash("start_buff");
    static constexpr int StartDebuff = Engine::Animator::StringToHash("start_debuff");
    static constexpr int Idle = Engine::Animator::StringToHash("idle");
    static constexpr int Turn = Engine::Animator::StringToHash("turn");
    static constexpr int Finish = Engine::Animator::StringToHash("finish");

    // Editor data.
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> modifierIconDrawer;
    Engine::Ref<Engine::Animator> animator;

    // A badge of a live modifier: follows its turns left and its end.
    void Init(Core::Modifiers::ModifierPtr modifier);
    // The preview form; text is not used.
    void Init(Core::Modifiers::BattleActorModifierType modifierType, std::optional<std::uint32_t> turnsLeft,
              std::optional<std::int32_t> value, const std::string& text);

    // The kind's negative sprite for a value below 1, else its positive one; nullptr without a visual.
    std::shared_ptr<Engine::Sprite> GetModifierSprite(Core::Modifiers::BattleActorModifierType modifierType,
                                                      std::optional<std::int32_t> value) const;
    void PlayShowAnimation(Core::Modifiers::BattleActorModifierType modifierType,
                           std::optional<std::uint32_t> turnsLeft,
                           std::optional<std::uint32_t> totalDuration);
    void OnTurnsLeftChanged(std::uint32_t turns);
    void OnModifierFinished();
    void TurnChanged() {}

    // By the modifier's class; std::invalid_argument "Failed to found modifier value ..." for another one.
    static std::optional<std::int32_t> GetModifierValue(const Core::Modifiers::BattleActorModifier& modifier);
    // "+5", "-3", "-4" for tick damage; none for the kinds without a value.
    static std::optional<std::string> GetModifierValueString(
        const Core::Modifiers::BattleActorModifier& modifier);
    // "+" above 0, else "-", then the magnitude (0 gives -0).
    static std::string GetSignedString(std::int32_t value);

    const Core::Modifiers::ModifierPtr& Modifier() const { return _modifier; }

protected:
    void OnDestroy() override;

private:
    void TakeConfig();

    std::shared_ptr<const Battle::BattleModuleConfig> _moduleConfig;
    Core::Modifiers::ModifierPtr _modifier;
    Engine::Subscription _turnsLeft;
    Engine::Subscription _finished;
};

// The row of a fighter's modifier badges, remade on every modifier update of the fighter.
class BattleActorModifiersDrawer : public Engine::Component {
public:
    // Editor data. The template's object must have been built as a prefab (Engine::Prefab).
    Engine::Ref<Engine::Transform> container;
    Engine::Ref<BattleActorModifierDrawer> modifierDrawerPrefab;

    void Initialize(Core::IBattleActor& battleActor);
    void DrawViewModifiers();
    void ClearDrawers();
    void ShowSkillModifiers(const Core::BattleSkill* userSkill, const Core::BattleSkill* targetSkill,
                            std::uint32_t currentRound);
    void HideSkillModifiers();
    void Deinitialize();

    // The badges made, in order.
    std::vector<BattleActorModifierDrawer*> CreatedDrawers() const;

private:
    std::vector<Engine::Ref<BattleActorModifierDrawer>> _createdDrawers;
    Core::IBattleActor* _battleActor = nullptr;
    Engine::Subscription _modifiersUpdated;
};

// The plate: health, defence and modifiers of one fighter.
class CharacterStatsDrawer : public Engine::Component {
public:
    // Editor data.
    Engine::Ref<HealthDrawer> healthDrawer;
    Engine::Ref<DefenceDrawer> defenceDrawer;
    Engine::Ref<BattleActorModifiersDrawer> modifiersDrawer;
    Engine::Ref<::Core::Transition::MonoTransition> monoTransition;

    BattleActorModifiersDrawer* ModifiersDrawer() const { return modifiersDrawer.Get(); }

    void Initialize(Core::IBattleActor& battleActor);
    void SetVisible(bool isVisible);
    void Deinitialize();
};

}  // namespace Gameplay::NewBattle::View::UI::Drawers
