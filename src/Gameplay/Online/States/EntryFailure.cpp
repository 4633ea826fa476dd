/*
 * Gives failed state entries one common way out, called with the caught exception.
 */
#include "Gameplay/Online/States/EntryFailure.h"

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Online/OnlineRoomsFlow.h"
#include "Gameplay/Online/States/IRoomEntryEnvironment.h"

namespace Gameplay::Online::States {

void FallBackToNotInRoom(OnlineRoomsFlowState& state, const std::exception& error) {
    Engine::Debug::LogError(Engine::Format("{0} OnEnter catch error {1}\n{2}", state.FullName(), error.what(),
                                           Engine::StackTrace()));
    // The environment may itself be missing, as a missing dependency can be what failed the entry;
    // the transition is requested either way.
    if (const auto& overlays = state.Context().roomEntry) overlays->ForceHideLoading();
    state.RequestTransition(OnlineRoomsFlow::NotInRoomTransition);
}

}  // namespace Gameplay::Online::States
