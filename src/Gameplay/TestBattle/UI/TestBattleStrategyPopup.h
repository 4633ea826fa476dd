#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// The views of the test battle's strategy editor: the popup with its searchable skill list and its strategy
// list, and the drawers of an offered skill, of a strategy and of a strategy's skill. Developer builds only.

#if RV_DEVELOPER_COMMANDS

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Gameplay/TestBattle/TestBattleStrategyPopupViewModel.h"

namespace Gameplay::TestBattle {

using SkillPtr = TestBattleStrategyPopupViewModel::SkillPtr;
using StrategyPtr = TestBattleStrategyPopupViewModel::StrategyPtr;

// One offered skill: its card, and which strategies hold it.
class StrategySkillDrawer final : public Core::UI::Drawers::UIDrawer<const Battle::Skills::ISkillData> {
public:
    Engine::Ref<NewBattle::View::UI::Drawers::SkillDataDrawer> drawer;
    Engine::Ref<Engine::GameObject> strategyObject;
    Engine::Ref<Engine::Text> strategiesText;
    Engine::Ref<Engine::Button> button;

    void Init(std::function<void(const SkillPtr&)> onClick) { _onClick = std::move(onClick); }
    // The marker shows when some strategy holds the skill; the text lists them joined with ", ".
    void UpdateStrategyStatus(const std::vector<std::string>& names);

protected:
    void Draw(const SkillPtr& target) override;
    void Subscribe(const SkillPtr& target) override;
    void Unsubscribe(const SkillPtr& target) override;

private:
    std::function<void(const SkillPtr&)> _onClick;
    Engine::Action<> _click{[this] {
        if (_onClick && Target()) _onClick(Target());
    }};
};

// One skill of a strategy: its card and a delete button.
class BattleStrategyDataSkillDrawer final
    : public Core::UI::Drawers::UIDrawer<const Battle::Skills::ISkillData> {
public:
    Engine::Ref<Engine::Button> deleteButton;
    Engine::Ref<NewBattle::View::UI::Drawers::SkillDataDrawer> skillDataDrawer;

    void Init(std::function<void(const SkillPtr&)> onDeleteClicked) {
        _onDeleteClicked = std::move(onDeleteClicked);
    }

protected:
    void Draw(const SkillPtr& target) override;
    void Subscribe(const SkillPtr& target) override;
    void Unsubscribe(const SkillPtr& target) override;

private:
    std::function<void(const SkillPtr&)> _onDeleteClicked;
    Engine::Action<> _click{[this] {
        if (_onDeleteClicked && Target()) _onDeleteClicked(Target());
    }};
};

// One strategy: its editable name, its skills, its totals, its locked slots and the highlight that shows
// it can take the picked skill. A change of its skills redraws it.
class BattleStrategyDataDrawer final
    : public Core::UI::Drawers::UIDrawer<NewBattle::Core::Strategies::BattleStrategyData> {
public:
    using StrategyCallback = std::function<void(const StrategyPtr&)>;
    using SkillCallback = std::function<void(const StrategyPtr&, const SkillPtr&)>;
    using NameCallback = std::function<void(const StrategyPtr&, const std::string&)>;

    Engine::Ref<Engine::InputField> strategyNameText;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> strategySkillsCollection;
    Engine::Ref<Engine::GameObject> highlightObject;
    Engine::Ref<Engine::Button> deleteButton;
    Engine::Ref<Engine::Button> selectButton;
    Engine::Ref<Engine::Text> speedText;
    Engine::Ref<Engine::Text> manaText;
    std::vector<Engine::Ref<Engine::GameObject>> lockedSlots;
    std::vector<Engine::Ref<Engine::Text>> earnRatioLimitTexts;

    void Init(StrategyCallback onDelete, StrategyCallback onSelect, SkillCallback onDeleteSkill,
              NameCallback onNameChanged, std::uint32_t availableSlotsCount,
              const std::vector<std::uint32_t>& earnRatioLimits);
    // Lock marker i: hidden without a limit i; else shown exactly when i is not below count, its text
    // showing limit i.
    void UpdateAvailableSlotsCount(std::uint32_t availableSlotsCount,
                                   const std::vector<std::uint32_t>& earnRatioLimits);
    void RedrawManaAndSpeed();
    void SetHighlight(bool highlighted);
    bool IsHighlighted() const;

protected:
    void Draw(const StrategyPtr& target) override;
    void Subscribe(const StrategyPtr& target) override;
    void Unsubscribe(const StrategyPtr& target) override;

private:
    StrategyCallback _onDeleteButtonClicked;
    StrategyCallback _onSelectButtonClicked;
    SkillCallback _onDeleteSkillButtonClicked;
    NameCallback _onNameChanged;
    Engine::Subscription _skillsChanged;
    Engine::Action<> _delete{[this] {
        if (_onDeleteButtonClicked && Target()) _onDeleteButtonClicked(Target());
    }};
    Engine::Action<> _select{[this] {
        if (_onSelectButtonClicked && Target()) _onSelectButtonClicked(Target());
    }};
    Engine::Action<const std::string&> _rename{[this](const std::string& name) {
        if (_onNameChanged && Target()) _onNameChanged(Target(), name);
    }};
};

class TestBattleStrategyPopupView final
    : public Core::UI::ViewModel::BasePopupView<TestBattleStrategyPopupView,
                                                TestBattleStrategyPopupViewModel> {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> skillsDrawer;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> strategiesDrawer;
    Engine::Ref<Engine::InputField> skillNameInput;
    Engine::Ref<Engine::Button> addStrategyButton;
    Engine::Ref<Engine::Text> manaLimitText;
    Engine::Ref<Engine::Text> speedLimitText;

    // The drawers in use, in list order.
    std::vector<StrategySkillDrawer*> SkillDrawers() const;
    std::vector<BattleStrategyDataDrawer*> StrategyDrawers() const;

    // A click on an offered skill: lights up the strategies that can take it, then selects it.
    void OnStrategySkillClicked(const SkillPtr& skill);
    // A strategy's select button: puts the selected skill into it when it can take it; every highlight
    // goes out.
    void OnSelectStrategyButtonClicked(const StrategyPtr& strategy);

    static void Layout(TestBattleStrategyPopupView& view);

protected:
    void Draw(const std::shared_ptr<TestBattleStrategyPopupViewModel>& model) override;
    void Subscribe(const std::shared_ptr<TestBattleStrategyPopupViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<TestBattleStrategyPopupViewModel>& model) override;

private:
    void UpdateSkillStatuses();

    Engine::Action<const std::string&> _searchChanged{[this](const std::string&) { Redraw(); }};
};

}  // namespace Gameplay::TestBattle

#endif
