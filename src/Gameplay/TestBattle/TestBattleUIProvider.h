#pragma once

#include "Core/BuildFlavours/DeveloperCommands.h"

// The screens of a shown test battle: its own HUD element "TestBattleUI" and the floating numbers
// "DamageUI", both made on first use. The end screens are those of a location battle; the test battle's
// own flow never asks for them (its starter handles the end). Developer builds only.

#if RV_DEVELOPER_COMMANDS

#include <memory>

#include "Gameplay/Battle/UI/IBattleUIProvider.h"

namespace UI::uGUIManager {
class UIManager;
}

namespace Gameplay::TestBattle {

class TestBattleUIProvider final : public Battle::UI::IBattleUIProvider {
public:
    static constexpr const char* BattleUIId = "TestBattleUI";

    // Without a UI manager (a headless run) the battle has no HUD and no floating numbers. endScreens: the
    // location battles' provider that shows "SplashEndWin" and "SplashEndLose" (none: asking throws).
    TestBattleUIProvider(std::shared_ptr<::UI::uGUIManager::UIManager> uiManager,
                         std::shared_ptr<Battle::UI::IBattleUIProvider> endScreens = nullptr);

    void Initialize() override {}
    NewBattle::View::UI::NewBattleUI* GetBattleUI() override;
    Battle::UI::DamageUI* GetDamageUI() override;
    Tasks::Task<void> ShowPopupWin(std::vector<Items::InventoryItemPair> rewards,
                                   std::int64_t winnerRivuruvId) override;
    Tasks::Task<void> ShowPopupLose() override;

private:
    std::shared_ptr<::UI::uGUIManager::UIManager> _uiManager;
    std::shared_ptr<Battle::UI::IBattleUIProvider> _endScreens;
};

}  // namespace Gameplay::TestBattle

#endif
