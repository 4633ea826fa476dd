/*
 * Makes PvP battle instances from two halves: a context checked once at construction and the
 * fighters' data checked on each call. The stored context serves as a template that no call
 * changes, so one provider can start battles for different managers.
 */
#include "Gameplay/Online/Pvp/PvpBattleProvider.h"

#include <stdexcept>

#include "Gameplay/NewBattle/INewBattleManager.h"

namespace Gameplay::Online::Pvp {

PvpBattleProvider::PvpBattleProvider(NewBattle::Core::Instances::PvpBattleInstanceContext context)
    : _context(std::move(context)) {
    // Missing parts fail here, at setup, and not when the first battle starts. The manager is not
    // tested, as each call fills it in.
    if (!_context.Environment) throw std::invalid_argument("PvpBattleProvider needs the battle environment");
    if (!_context.IsLocalPlayer || !_context.GetPvpFullData || !_context.GetPvpHistory)
        throw std::invalid_argument("PvpBattleProvider needs the local player test and the PvP server calls");
}

std::shared_ptr<NewBattle::IBattleInstance> PvpBattleProvider::CreatePvpBattleInstance(
    NewBattle::INewBattleManager& manager, PvpBattleStartData data) {
    // The four data pointers are dereferenced below, so they must be set. The round index,
    // transform, reward and UI provider go through unchecked.
    if (!data.playerBattleActor || !data.enemyBattleActor || !data.playerPvpData || !data.enemyPvpData ||
        !data.playerFullData || !data.enemyFullData)
        throw std::invalid_argument("PvpBattleProvider: a PvP battle needs both fighters with their data");
    // A copy, so the manager set next stays out of the template.
    auto context = _context;
    context.Manager = &manager;
    return std::make_shared<NewBattle::Core::Instances::PvpBattleInstance>(
        std::move(data.playerBattleActor), std::move(data.enemyBattleActor), *data.playerPvpData,
        *data.playerFullData, *data.enemyPvpData, *data.enemyFullData, data.roundIndex, data.battleTransform,
        std::move(data.pvpReward), std::move(data.onlineBattleUIProvider), std::move(context));
}

}  // namespace Gameplay::Online::Pvp
