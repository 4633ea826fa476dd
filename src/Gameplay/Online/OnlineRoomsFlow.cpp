/*
 * Wires the states of the online rooms into one machine. The constructor creates the states, links
 * them by transition keys and sets the entry state, but does not run anything. A key has a meaning
 * only together with the state it is requested from, so the links below decide which requests can
 * succeed.
 */
#include "Gameplay/Online/OnlineRoomsFlow.h"

#include "Gameplay/Online/States/InPvpBattleState.h"
#include "Gameplay/Online/States/InRoomState.h"
#include "Gameplay/Online/States/LeavingRoomState.h"
#include "Gameplay/Online/States/LeavingRoomToMenuState.h"
#include "Gameplay/Online/States/LoadingArenaRoomState.h"
#include "Gameplay/Online/States/LoadingSectRoomState.h"
#include "Gameplay/Online/States/NotInRoomState.h"
#include "Gameplay/Online/States/ReconnectInPvpState.h"
#include "Gameplay/Online/States/SearchingForArenaRoomState.h"
#include "Gameplay/Online/States/SearchingForSectRoomState.h"

namespace Gameplay::Online {

OnlineRoomsFlow::OnlineRoomsFlow(const OnlineRoomsStateContext& context, Tasks::CancellationToken token)
    : BaseFlow(std::move(token)) {
    Build(context);
}

void OnlineRoomsFlow::Build(const OnlineRoomsStateContext& context) {
    using namespace States;
    // The state type is no function argument and can't be deduced, hence the explicit operator()
    // calls below. The concrete pointer is returned because the links need it after the flow has
    // taken the state.
    const auto make = [&]<class T>() {
        auto state = std::make_shared<T>(context);
        AddState(state);
        return state;
    };
    // The links run in cycles, such as notInRoom to a search and back, so the states must exist
    // before the first link is made.
    const auto notInRoom = make.operator()<NotInRoomState>();
    const auto searchingForArena = make.operator()<SearchingForArenaRoomState>();
    const auto searchingForSect = make.operator()<SearchingForSectRoomState>();
    const auto loadingArena = make.operator()<LoadingArenaRoomState>();
    const auto loadingSect = make.operator()<LoadingSectRoomState>();
    const auto inRoom = make.operator()<InRoomState>();
    const auto inPvpBattle = make.operator()<InPvpBattleState>();
    const auto reconnectInPvp = make.operator()<ReconnectInPvpState>();
    const auto leavingRoom = make.operator()<LeavingRoomState>();
    const auto leavingRoomToMenu = make.operator()<LeavingRoomToMenuState>();

    notInRoom->AddTransition(SearchingForArenaTransition, searchingForArena);
    notInRoom->AddTransition(SearchingForSectRoomTransition, searchingForSect);
    notInRoom->AddTransition(ReconnectToPvpTransition, reconnectInPvp);

    searchingForArena->AddTransition(NotInRoomTransition, notInRoom);
    // Both searches use the same loading key with different targets: from the arena search it
    // leads to loadingArena, from the sect search to loadingSect.
    searchingForArena->AddTransition(LoadingRoomTransition, loadingArena);
    searchingForSect->AddTransition(NotInRoomTransition, notInRoom);
    searchingForSect->AddTransition(LoadingRoomTransition, loadingSect);

    inRoom->AddTransition(NotInRoomTransition, notInRoom);
    inRoom->AddTransition(InPvpBattleTransition, inPvpBattle);
    inRoom->AddTransition(LeavingRoomToMenuTransition, leavingRoomToMenu);
    inRoom->AddTransition(LeavingRoomTransition, leavingRoom);
    // A search can start straight from a room, so changing rooms needs no stop in notInRoom.
    // OnlineRoomsManager::JoinRoom relies on these two links and on those of notInRoom.
    inRoom->AddTransition(SearchingForArenaTransition, searchingForArena);
    inRoom->AddTransition(SearchingForSectRoomTransition, searchingForSect);
    inRoom->AddTransition(ReconnectToPvpTransition, reconnectInPvp);

    // A fight has no link back to inRoom. ReturnFromPvp in the manager therefore waits for the
    // NotInRoom state before it joins the arena again.
    inPvpBattle->AddTransition(LeavingRoomToMenuTransition, leavingRoomToMenu);
    // A fight or a reconnect whose entry failed goes back to not being in a room.
    inPvpBattle->AddTransition(NotInRoomTransition, notInRoom);

    leavingRoomToMenu->AddTransition(NotInRoomTransition, notInRoom);
    // Both leaving states can also lead back to inRoom, so entering one is no proof that the room
    // was left.
    leavingRoomToMenu->AddTransition(InRoomTransition, inRoom);
    leavingRoom->AddTransition(NotInRoomTransition, notInRoom);
    leavingRoom->AddTransition(InRoomTransition, inRoom);

    loadingArena->AddTransition(InRoomTransition, inRoom);
    loadingSect->AddTransition(InRoomTransition, inRoom);
    // A load that failed goes back to not being in a room.
    loadingArena->AddTransition(NotInRoomTransition, notInRoom);
    loadingSect->AddTransition(NotInRoomTransition, notInRoom);

    reconnectInPvp->AddTransition(InPvpBattleTransition, inPvpBattle);
    reconnectInPvp->AddTransition(NotInRoomTransition, notInRoom);

    SetEntryState(notInRoom);
}

}  // namespace Gameplay::Online
