/*
 * Fills and wires the setup popup and the statistics popup, and builds their child objects in
 * code. The layout functions come first: they create the widgets and store them in the view's
 * references, which drawing and subscribing then read. Drawing copies the view model's state into
 * the widgets, while dropdown choices and button clicks travel back as calls on the view model.
 * The dropdown and editor-button callbacks hold that model weakly, so they do nothing once it is
 * gone.
 */
#include "Gameplay/TestBattle/UI/TestBattlePopups.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <string>

#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::TestBattle {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::Dropdown;
using ::UI::uGUIManager::LayoutBuilders::Under;

// Every dropdown of a group shows the options with its own slot's choice; a choice in one replaces that
// slot's entry of the group's array.
void DrawGroup(const TestBattleStartPopupView::Dropdowns& group, const std::vector<std::string>& options,
               const std::vector<int>& selected, const std::function<void(std::vector<int>)>& select) {
    // A slot without an entry in the selected array is skipped and its dropdown is left as it was:
    // with three dropdowns and two entries, only the first two are set up.
    for (std::size_t slot = 0; slot < group.size(); ++slot) {
        auto* dropdown = group[slot].Get();
        if (!dropdown || slot >= selected.size()) continue;
        dropdown->Init(
            options,
            [selected, slot, select](int index) {
                // Works on a copy of the array captured at drawing: with {0, 2, 1}, picking option
                // 4 in slot 1 passes on {0, 4, 1}. Another slot's callback sees that pick only
                // after a new draw has captured the updated array.
                auto values = selected;
                values[slot] = index;
                select(std::move(values));
            },
            selected[slot]);
    }
}

}  // namespace

void TestBattleStartPopupView::Draw(const std::shared_ptr<TestBattleStartPopupViewModel>& model) {
    std::vector<std::string> names;
    for (const auto& strategy : model->Strategies) names.push_back(strategy->Name);
    std::weak_ptr<TestBattleStartPopupViewModel> weak = model;
    // Turns one of the model's select methods into a callback, so that the three groups share the
    // same lifetime check.
    auto with = [weak](void (TestBattleStartPopupViewModel::*select)(std::vector<int>)) {
        return [weak, select](std::vector<int> values) {
            if (auto live = weak.lock()) ((*live).*select)(std::move(values));
        };
    };
    DrawGroup(playerStrategyDropdowns, names, model->PlayerSelectedStrategies,
              with(&TestBattleStartPopupViewModel::SelectPlayerStrategy));
    DrawGroup(enemyStrategyDropdowns, names, model->EnemySelectedStrategies,
              with(&TestBattleStartPopupViewModel::SelectEnemyStrategy));
    // The entries of EnemyStaticIds serve here as positions in EnemyIds, not as ids, since
    // DrawGroup hands them to the dropdown as the chosen option index.
    DrawGroup(enemyIdDropdowns, model->EnemyIds, model->EnemyStaticIds,
              with(&TestBattleStartPopupViewModel::SelectEnemyStaticId));
}

void TestBattleStartPopupView::Subscribe(const std::shared_ptr<TestBattleStartPopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    SubscribeButton(startBattleButton.Get(), [this] { OnStartBattleClicked(); });
    std::weak_ptr<TestBattleStartPopupViewModel> weak = model;
    SubscribeButton(openStrategiesEditorButton.Get(), [weak] {
        if (auto live = weak.lock()) live->ProcessClickOpenStrategies();
    });
}

void TestBattleStartPopupView::OnStartBattleClicked() {
    auto model = Target();
    if (!model) return;
    const auto* toggle = autoBattleToggle.Get();
    const auto* field = autoBattleCountField.Get();
    // A missing toggle counts as off and a missing count field as empty text; parsing the count is
    // left to the view model.
    model->ProcessClickStartBattle(toggle && toggle->IsOn(), field ? field->GetText() : std::string());
}

void TestBattleStatisticsPopupView::Draw(const std::shared_ptr<TestBattleStatisticsPopupViewModel>& model) {
    if (auto* text = battleCount.Get()) text->SetText(std::to_string(model->BattleCount()));
    if (auto* text = winRate.Get()) text->SetText(model->WinRateText());
}

void TestBattleLayouts::StartPopup(TestBattleStartPopupView& view) {
    view.playerStrategyDropdowns = {Dropdown(Under(view), "PlayerStrategy")};
    // Object names count from 1 while the vectors count from 0, so "Enemy1" and "EnemyStrategy1"
    // both land at index 0 and describe the same enemy.
    for (int slot = 1; slot <= 3; ++slot) {
        view.enemyIdDropdowns.emplace_back(Dropdown(Under(view), "Enemy" + std::to_string(slot)));
        view.enemyStrategyDropdowns.emplace_back(
            Dropdown(Under(view), "EnemyStrategy" + std::to_string(slot)));
    }
    view.openStrategiesEditorButton = Button(Under(view), "StrategiesButton");
    view.autoBattleToggle = ChildWith<Engine::Toggle>(Under(view), "AutoBattle");
    auto* count = Child(Under(view), "AutoBattleCount");
    auto* input = count->AddComponent<Engine::InputField>();
    input->SetTextComponent(ChildWith<Engine::Text>(Under(count), "Label"));
    view.autoBattleCountField = input;
    view.startBattleButton = Button(Under(view), "StartButton");
}

void TestBattleLayouts::StatisticsPopup(TestBattleStatisticsPopupView& view) {
    view.battleCount = ChildWith<Engine::Text>(Under(view), "BattleCount");
    view.winRate = ChildWith<Engine::Text>(Under(view), "WinRate");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::TestBattle

#endif
