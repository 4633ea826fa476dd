#pragma once

#include <memory>
#include <typeinfo>

#include "Core/Placeholder.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/Online/Pvp/IPvpBattleProvider.h"

namespace Gameplay::NewBattle {

// Registered by the gameplay initializer (also under INewBattleManager); the battle engine fills it
// (until then no battle runs).
class NewBattleManager : public INewBattleManager, public ::Core::Placeholder {
public:
    NewBattleManager()
        : Placeholder(typeid(NewBattleManager), "the battle manager is not built: no battle runs") {}
    BloodVisuals::BloodFlowAnimationView* LifestealBloodFlowAnimation() const override { return nullptr; }
    const std::shared_ptr<IBattleInstance>& CurrentBattleInstance() const override { return _instance; }
    void SetCurrentBattleInstance(std::shared_ptr<IBattleInstance>) override {}
    const std::shared_ptr<Battle::Chat::IBattleChatManager>& BattleChatManager() const override {
        return _chat;
    }
    void SetBattleChatManager(std::shared_ptr<Battle::Chat::IBattleChatManager>) override {}
    View::BattleView* CurrentBattleView() const override { return nullptr; }
    Tasks::Task<void> StartRegularBattle(
        Stats, Stats, std::vector<Items::InventoryItemPair>,
        std::shared_ptr<const ::Core::Gameplay::Fields::IBattlePositionValue>, std::string,
        ResultCallback) override {
        co_return;
    }
    Tasks::Task<void> StartDungeonBattle(ResultCallback) override { co_return; }
    void StartPvpBattle(Online::Pvp::PvpBattleStartData) override {}
    Tasks::Task<void> StartBattle(std::shared_ptr<IBattleInstance>) override { co_return; }
    void FinishBattleView() override {}
    void DestroyCurrentBattleView() override {}
    void CreateChatManager(bool) override {}
    void DisposeChatManager() override {}
    Tasks::Task<void> TryShowFirstBattleTutorial(GameShared::Config::DeckType) override { co_return; }
    std::vector<std::shared_ptr<Core::BattleEquipment>> GetActiveEquipment() const override { return {}; }
    void Dispose() override {}

private:
    std::shared_ptr<IBattleInstance> _instance;
    std::shared_ptr<Battle::Chat::IBattleChatManager> _chat;
};

}  // namespace Gameplay::NewBattle
