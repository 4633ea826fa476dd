#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// The views of the test battle's setup popup and statistics popup. Developer builds only.

#if RV_DEVELOPER_COMMANDS

#include <memory>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/TestBattle/TestBattleStartPopupViewModel.h"
#include "Gameplay/TestBattle/TestBattleStatisticsPopupViewModel.h"
#include "UI/UIElements/Dropdown.h"

namespace Gameplay::TestBattle {

class TestBattleStartPopupView final
    : public Core::UI::ViewModel::BasePopupView<TestBattleStartPopupView, TestBattleStartPopupViewModel> {
public:
    using Dropdowns = std::vector<Engine::Ref<::UI::UIElements::DropdownView>>;

    // Editor data: one dropdown per slot of each group.
    Engine::Ref<Engine::Button> startBattleButton;
    Dropdowns playerStrategyDropdowns;
    Dropdowns enemyIdDropdowns;
    Dropdowns enemyStrategyDropdowns;
    Engine::Ref<Engine::Button> openStrategiesEditorButton;
    Engine::Ref<Engine::Toggle> autoBattleToggle;
    Engine::Ref<Engine::InputField> autoBattleCountField;

    // Reads the toggle and the count field and starts; a count that is not a decimal integer throws and
    // the popup stays open.
    void OnStartBattleClicked();

protected:
    void Draw(const std::shared_ptr<TestBattleStartPopupViewModel>& model) override;
    void Subscribe(const std::shared_ptr<TestBattleStartPopupViewModel>& model) override;
};

class TestBattleStatisticsPopupView final
    : public Core::UI::ViewModel::BasePopupView<TestBattleStatisticsPopupView,
                                                TestBattleStatisticsPopupViewModel> {
public:
    Engine::Ref<Engine::Text> battleCount;
    Engine::Ref<Engine::Text> winRate;

protected:
    void Draw(const std::shared_ptr<TestBattleStatisticsPopupViewModel>& model) override;
};

class TestBattleLayouts {
public:
    static void StartPopup(TestBattleStartPopupView& view);
    static void StatisticsPopup(TestBattleStatisticsPopupView& view);
};

}  // namespace Gameplay::TestBattle

#endif
