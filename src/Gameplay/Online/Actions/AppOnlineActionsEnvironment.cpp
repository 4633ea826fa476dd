/*
 * Connects the online actions to the services of the running session. Each call looks its service
 * up afresh, throws std::logic_error when a required one is absent, and otherwise passes its
 * arguments on. The awaited calls keep the service in a local until the inner task ends. Two calls
 * differ: a trip to a location is started without waiting for it, and a blackout is skipped when
 * there is no UI manager.
 */
#include "Gameplay/Online/Actions/AppOnlineActionsEnvironment.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/IGameFlow.h"
#include "Gameplay/Interfaces/UI/BlackoutPopupView.h"
#include "Gameplay/Lobby/Profile/IRivuruvProfileOpener.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Tasks/Task.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Online::Actions {

namespace {

// Turns a failed lookup into an exception, so callers can use the result without a null check. The
// argument only completes the message: "actor manager" gives "Online action: no actor manager".
// Nothing is cached, so a service replaced between two calls is picked up by the second.
template <class T>
std::shared_ptr<T> Require(const char* what) {
    auto service = GameplayFlow::TryGameplayService<T>();
    if (!service) throw std::logic_error(std::string("Online action: no ") + what);
    return service;
}

std::shared_ptr<OnlineRoomsManager> Rooms() {
    return Require<OnlineRoomsManager>("online rooms service");
}

}  // namespace

Tasks::Task<bool> AppOnlineActionsEnvironment::TryJoinArenaRoom() {
    // The named pointer lives in the coroutine frame and keeps the service alive while the task is
    // awaited. Calling through a temporary in the next statement would drop that ownership before
    // the wait begins.
    const auto rooms = Rooms();
    auto task = rooms->TryJoinArenaRoom();
    co_return co_await std::move(task);
}

Tasks::Task<bool> AppOnlineActionsEnvironment::CheckJoinArenaRoomAsync() {
    const auto rooms = Rooms();
    auto task = rooms->CheckJoinArenaRoomAsync();
    co_return co_await std::move(task);
}

bool AppOnlineActionsEnvironment::CheckJoinSectRoom() {
    // No suspension happens here, so the temporary pointer lasts long enough for the whole call.
    return Rooms()->CheckJoinSectRoom();
}

Tasks::Task<bool> AppOnlineActionsEnvironment::TryJoinSectRoom() {
    const auto rooms = Rooms();
    auto task = rooms->TryJoinSectRoom();
    co_return co_await std::move(task);
}

Tasks::Task<bool> AppOnlineActionsEnvironment::TryLeaveCurrentRoom(bool checkForActivePvp) {
    const auto rooms = Rooms();
    auto task = rooms->TryLeaveCurrentRoom(checkForActivePvp);
    co_return co_await std::move(task);
}

void AppOnlineActionsEnvironment::StartPvp(std::int64_t rivuruvId) {
    Rooms()->StartPvp(rivuruvId);
}

void AppOnlineActionsEnvironment::StartMoveToLocation(std::string locationId, std::string enterPointActorId,
                                                      std::string loadingLocalizationKey) {
    const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    // A missing session and a flow of another type both end as null here, so the single check
    // below covers both.
    const auto flow =
        services ? std::dynamic_pointer_cast<GameplayFlow::IGameFlow>(services->GameFlow()) : nullptr;
    if (!flow) throw std::logic_error("MoveToLocationAction: no gameplay flow to travel to " + locationId);
    // An empty id is passed on as no entry point at all, not as an empty string: "" gives nullopt,
    // "gate" gives "gate".
    std::optional<std::string> enterPoint;
    if (!enterPointActorId.empty()) enterPoint = std::move(enterPointActorId);
    // The call returns while the trip is still running, so the caller learns nothing of its
    // outcome. The strings are moved into the trip, which therefore does not depend on the
    // caller's copies.
    flow->TryMoveToLocationAsync(std::move(locationId), std::move(enterPoint),
                                 std::move(loadingLocalizationKey))
        .Forget();
}

void AppOnlineActionsEnvironment::ShowBlackout(int milliseconds, float alpha) {
    using GameplayFlow::UI::BlackoutPopupView;
    using GameplayFlow::UI::BlackoutPopupViewModel;
    // Without a UI manager the blackout is skipped silently, and the action that asked for it
    // carries on.
    if (auto ui = Core::App::UIManager())
        ui->ViewShow<BlackoutPopupView, BlackoutPopupViewModel>(
            BlackoutPopupViewModel::ViewId, std::make_shared<BlackoutPopupViewModel>(milliseconds, alpha));
}

void AppOnlineActionsEnvironment::PlacePlayer(Engine::Vector3 position, Engine::Quaternion rotation) {
    auto actors = Require<Core::Gameplay::ActorSystem::IActorManager>("actor manager");
    auto* player = actors->GetPlayerActor();
    // A missing actor and an actor without a scene object give the same error, thrown before the
    // transform is touched, so the player is never half placed.
    auto* object = player ? player->ActorObject() : nullptr;
    if (!object) throw std::logic_error("MoveToTargetPointAction: no player actor");
    object->GetTransform()->SetPosition(position);
    object->GetTransform()->SetRotation(rotation);
    // Comes after both setters so that one synchronisation covers position and rotation. Without
    // it, physics queries later in this frame could still find the player at the old place.
    Engine::Physics::SyncTransforms();
}

Tasks::Task<void> AppOnlineActionsEnvironment::ShowProfileToUnionAsync(std::int64_t rivuruvId) {
    auto opener = Require<Lobby::Profile::IRivuruvProfileOpener>("profile opener");
    auto opening = opener->ShowProfileToUnionAsync(rivuruvId);
    co_await std::move(opening);
}

void AppOnlineActionsEnvironment::SetLocationEnterPoint(std::string enterPointActorId) {
    Require<Location::LocationManager>("location manager")
        ->SetLocationEnterPoint(std::move(enterPointActorId));
}

}  // namespace Gameplay::Online::Actions
