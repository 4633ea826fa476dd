#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// The setup of a test battle: the strategy of the player's slot, the enemy and strategy of each of three
// enemy slots, and an auto-battle series. The tester's strategies and choices are kept under the preference
// "TestBattleStrategies" and every change is written at once. Developer builds only.

#if RV_DEVELOPER_COMMANDS

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Gameplay/TestBattle/TestBattleStartData.h"
#include "Network/GameShared/Config/SkillId.h"

namespace GameShared::Static {
class Statics;
}
namespace UI::uGUIManager {
class UIManager;
}

namespace Gameplay::TestBattle {

struct BattleStrategySaveData {
    std::string Name;
    int DeckType = 0;
    std::vector<GameShared::Config::SkillId> Skills;
};

// Enemy choices are kept as indices into the enemy list, so a changed list moves a saved choice.
struct TestBattleSaveData {
    std::vector<int> PlayerSelectedStrategies;
    std::vector<int> EnemySelectedStrategies;
    std::vector<int> EnemyStaticIds;
    std::vector<BattleStrategySaveData> Strategies;

    // Compact JSON, members in this order, the deck type as its number.
    std::string ToJson() const;
    // std::invalid_argument for a text that is not such a record (the three arrays included).
    static TestBattleSaveData FromJson(const std::string& text);
};

class TestBattleStartPopupView;

class TestBattleStartPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<TestBattleStartPopupView, TestBattleStartPopupViewModel>,
      public std::enable_shared_from_this<TestBattleStartPopupViewModel> {
public:
    static constexpr const char* ViewId = "TestBattleStartPopupView";
    using StrategyPtr = std::shared_ptr<NewBattle::Core::Strategies::BattleStrategyData>;
    using StartCallback = std::function<void(const TestBattleStartData&)>;
    static constexpr const char* SaveStringName = "TestBattleStrategies";

    // Enemy choices from the static data, then the saved record; a saved record that does not read throws.
    // The screen manager shows the strategy editor.
    TestBattleStartPopupViewModel(std::shared_ptr<const GameShared::Static::Statics> statics,
                                  StartCallback onBattleStartClicked,
                                  std::shared_ptr<::UI::uGUIManager::UIManager> uiManager = nullptr);

    std::vector<int> PlayerSelectedStrategies;
    std::vector<int> EnemyStaticIds;
    std::vector<int> EnemySelectedStrategies;
    // The tester's strategies; the strategy editor edits this same list.
    std::vector<StrategyPtr> Strategies;
    // "" (no enemy), then every enemy of the static data in its order.
    std::vector<std::string> EnemyIds;

    void SelectPlayerStrategy(std::vector<int> selected);
    void SelectEnemyStrategy(std::vector<int> selected);
    void SelectEnemyStaticId(std::vector<int> selected);
    // Closes, then hands the start data of the current choice to the start callback. An index out of its
    // list throws std::out_of_range before anything happens.
    void ProcessClickStartBattle(bool autoBattle, int autoBattleCount);
    // The count field's text read as a decimal integer: std::invalid_argument otherwise (nothing starts).
    void ProcessClickStartBattle(bool autoBattle, const std::string& autoBattleCountText);
    // Shows the strategy editor ("TestBattleStrategyPopupView") over every skill of the static data and the
    // strategies; std::logic_error without a screen manager.
    void ProcessClickOpenStrategies();
    // The strategy editor's save: its list becomes the strategies.
    void OnNeedToSaveStrategies(std::vector<StrategyPtr> strategies);

    TestBattleStartData MakeStartData(bool autoBattle, int autoBattleCount) const;
    void LoadSavedData();
    void SaveData() const;
    static std::vector<StrategyPtr> CreateDefaultStrategies();
    std::vector<StrategyPtr> CreateStrategies(const TestBattleSaveData& record) const;

private:
    std::shared_ptr<const GameShared::Static::Statics> _statics;
    StartCallback _onBattleStartClicked;
    std::shared_ptr<::UI::uGUIManager::UIManager> _uiManager;
};

}  // namespace Gameplay::TestBattle

#endif
