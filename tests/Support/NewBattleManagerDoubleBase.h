/*
 * Supplies quiet defaults for the battle manager interface, so a test double overrides just the
 * calls it cares about. The starting calls finish without creating a battle, touching the stored
 * instance or invoking the result callback. The state is two pointers, the battle instance and the
 * chat manager, which change through their setters or by direct assignment.
 */
#pragma once

// A battle manager double that does nothing: tests derive from it and override what they watch.

#include <memory>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/NewBattle/IPvpBattleProvider.h"

namespace TestSupport {

class NewBattleManagerDoubleBase : public Gameplay::NewBattle::INewBattleManager {
public:
    using IBattleInstance = Gameplay::NewBattle::IBattleInstance;
    using IBattleChatManager = Gameplay::Battle::Chat::IBattleChatManager;

    Gameplay::BloodVisuals::BloodFlowAnimationView* LifestealBloodFlowAnimation() const override {
        return nullptr;
    }
    // Returned by reference, so the pointer has to live in a member; a reference to a local would
    // dangle. It is null until a test sets it.
    const std::shared_ptr<IBattleInstance>& CurrentBattleInstance() const override { return instance; }
    void SetCurrentBattleInstance(std::shared_ptr<IBattleInstance> value) override {
        instance = std::move(value);
    }
    const std::shared_ptr<IBattleChatManager>& BattleChatManager() const override { return chat; }
    void SetBattleChatManager(std::shared_ptr<IBattleChatManager> value) override { chat = std::move(value); }
    Gameplay::NewBattle::View::BattleView* CurrentBattleView() const override { return nullptr; }
    Tasks::Task<void> StartRegularBattle(
        Stats, Stats, std::vector<Gameplay::Items::InventoryItemPair>,
        std::shared_ptr<const ::Core::Gameplay::Fields::IBattlePositionValue>, std::string,
        ResultCallback) override {
        co_return;
    }
    // Reports true at once although no battle ran; a test that waits for the result callback must
    // override this.
    Tasks::Task<bool> StartDungeonBattle(ResultCallback) override { co_return true; }
    void StartPvpBattle(Gameplay::Online::Pvp::PvpBattleStartData) override {}
    Tasks::Task<void> StartBattle(std::shared_ptr<IBattleInstance>) override { co_return; }
    void FinishBattleView() override {}
    void DestroyCurrentBattleView() override {}
    void CreateChatManager(bool) override {}
    // Leaves chat as it is, so a manager set earlier is still returned after this call.
    void DisposeChatManager() override {}
    Tasks::Task<void> TryShowFirstBattleTutorial(GameShared::Config::DeckType) override { co_return; }
    std::vector<std::shared_ptr<Gameplay::NewBattle::Core::BattleEquipment>> GetActiveEquipment()
        const override {
        return {};
    }
    void Dispose() override {}

    std::shared_ptr<IBattleInstance> instance;
    std::shared_ptr<IBattleChatManager> chat;
};

}  // namespace TestSupport
