/*
 * Looks up the live screens of a test battle by id through a shared UI manager and passes both
 * end-screen requests on to another provider. The two collaborators may each be null, with
 * different results. Without a manager the getters return null, so a caller has to test the
 * pointer. Without an end-screen provider a popup request throws.
 */
#include "Gameplay/TestBattle/TestBattleUIProvider.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <utility>

#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::TestBattle {

TestBattleUIProvider::TestBattleUIProvider(std::shared_ptr<::UI::uGUIManager::UIManager> uiManager,
                                           std::shared_ptr<Battle::UI::IBattleUIProvider> endScreens)
    : _uiManager(std::move(uiManager)), _endScreens(std::move(endScreens)) {}

NewBattle::View::UI::NewBattleUI* TestBattleUIProvider::GetBattleUI() {
    return _uiManager ? _uiManager->GetUiElement<NewBattle::View::UI::NewBattleUI>(BattleUIId, true)
                      : nullptr;
}

Battle::UI::DamageUI* TestBattleUIProvider::GetDamageUI() {
    return _uiManager ? _uiManager->GetUiElement<Battle::UI::DamageUI>(Battle::UI::DamageUI::Id, true)
                      : nullptr;
}

Tasks::Task<void> TestBattleUIProvider::ShowPopupWin(std::vector<Items::InventoryItemPair> rewards,
                                                     std::int64_t winnerRivuruvId) {
    // Thrown straight from the call, before any task exists, because this method is no coroutine:
    // a caller that guards only the awaiting of the task misses it.
    if (!_endScreens) throw std::logic_error("TestBattleUIProvider: no end screens to show");
    return _endScreens->ShowPopupWin(std::move(rewards), winnerRivuruvId);
}

Tasks::Task<void> TestBattleUIProvider::ShowPopupLose() {
    if (!_endScreens) throw std::logic_error("TestBattleUIProvider: no end screens to show");
    return _endScreens->ShowPopupLose();
}

}  // namespace Gameplay::TestBattle

#endif
