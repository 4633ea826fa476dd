#pragma once

#include <memory>

#include "Gameplay/NewBattle/Core/Instances/PvpBattleInstance.h"
#include "Gameplay/NewBattle/IPvpBattleProvider.h"

namespace Gameplay::Online::Pvp {

// Makes the server-driven PvP battle instances of the battle manager, each with the same context (the
// manager that starts it filled in).
class PvpBattleProvider final : public IPvpBattleProvider {
public:
    // The context's Manager is ignored (each battle is played for the manager that asks for it). Throws
    // std::invalid_argument when a required part other than the manager is missing.
    explicit PvpBattleProvider(NewBattle::Core::Instances::PvpBattleInstanceContext context);

    // Throws std::invalid_argument for a start without both fighters, both server states or both players'
    // data.
    std::shared_ptr<NewBattle::IBattleInstance> CreatePvpBattleInstance(NewBattle::INewBattleManager& manager,
                                                                        PvpBattleStartData data) override;
    void Dispose() override {}

private:
    NewBattle::Core::Instances::PvpBattleInstanceContext _context;
};

}  // namespace Gameplay::Online::Pvp
