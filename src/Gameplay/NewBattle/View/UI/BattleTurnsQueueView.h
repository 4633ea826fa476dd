#pragma once

// The turn-queue strip of the battle HUD (battle presentation): one row per strategy round of the
// processor's preview, each row the small cards of its skill uses in playing order, each card looking
// played, being played or still to come. The strip scrolls sideways to the current card. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategy.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::NewBattle::View::UI {

enum class BattleSkillUseState : std::int32_t { Previous = 0, Active = 1, Next = 2 };

// One card of the queue.
class BattleSkillUseDataDrawer
    : public ::Core::UI::Drawers::UIDrawer<Core::Strategies::BattleStrategyTurnData> {
public:
    // Editor data.
    std::vector<Engine::Ref<Drawers::SkillDataDrawer>> skillDataDrawers;
    Engine::Ref<::Utils::ValueChangers::ColorsPresetHandler> skillUserColorsHandler;
    std::vector<Engine::Ref<Engine::GameObject>> previousStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> activeStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> nextStateObjects;

    // The objects of each look are active exactly in their state.
    void Init(BattleSkillUseState state);
    BattleSkillUseState State() const { return _state; }

protected:
    void Draw(const std::shared_ptr<Core::Strategies::BattleStrategyTurnData>& turn) override;

private:
    BattleSkillUseState _state = BattleSkillUseState::Next;
};

// One row: the shown uses of one strategy round.
class BattleStrategyRoundTurnsView
    : public ::Core::UI::Drawers::UIDrawer<Core::Strategies::BattleStrategyRoundTurnsData> {
public:
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> uiCollectionDrawer;

    // Marks the cards around the use with skill counter round; isNext: the current card was found in an
    // earlier row. Returns the card found, or nullptr.
    BattleSkillUseDataDrawer* SetCurrentPlayingSkill(std::uint32_t round, bool isNext);
    // Equipment cards Active, the others Next; the last equipment card, or nullptr.
    BattleSkillUseDataDrawer* ShowEquipmentSkill();
    void ResetDrawers();

    std::vector<BattleSkillUseDataDrawer*> Cards() const;

protected:
    // Only turns with a skill whose user is alive and does not skip its next step get a card.
    void Draw(const std::shared_ptr<Core::Strategies::BattleStrategyRoundTurnsData>& round) override;
};

class BattleTurnsQueueView : public Engine::Component {
public:
    static constexpr float ScrollDuration = 1.0f;

    // Editor data.
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> turnsCollectionDrawer;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    Engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }

    // Rebinds the rows, puts the first row at the strip's origin at once and shows every card as Next.
    void UpdateTurnsQueue(const std::vector<Core::Strategies::BattleStrategyRoundTurnsData>& roundSkillsData);
    void ResetAllTurnDrawers();
    void TryShowCurrentSkill(std::uint32_t skillIndex);
    void ShowEquipmentSkill();
    // Scrolls the strip so that the card sits at its origin, over ScrollDuration.
    void ShowAndScrollToSkill(BattleSkillUseDataDrawer& skillDrawer);

    std::vector<BattleStrategyRoundTurnsView*> Rows() const;

protected:
    void OnDestroy() override;

private:
    float ContentX(Engine::Transform& element) const;
};

}  // namespace Gameplay::NewBattle::View::UI
