#pragma once

// Activities that take the player out of the shared online room for a while (re-customizing the character,
// a special shop) and bring him back into the room he was in when the room state no longer says so, or
// when the activity asks for a fresh join. Main thread.

#include <memory>
#include <optional>

#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Gameplay/Online/Room.h"

namespace Core::Gameplay::GameplaySystem::Actions {

// What the activities reach: the rooms service, the loading overlay, the customization and the shop.
// AppRoomActivityEnvironment is the running app's.
class IRoomActivityEnvironment {
public:
    virtual ~IRoomActivityEnvironment() = default;
    virtual bool IsInRoom() = 0;
    virtual bool IsNotInRoom() = 0;
    // The type of the current room; none outside a room.
    virtual std::optional<::Gameplay::Online::RoomType> CurrentRoomType() = 0;
    virtual Tasks::Task<bool> TryLeaveCurrentRoom(bool checkForActivePvp) = 0;
    virtual Tasks::Task<bool> TryJoinArenaRoom() = 0;
    virtual Tasks::Task<bool> TryJoinSectRoom() = 0;
    // The task run under the "loading" overlay (transparent background), hidden however it ends.
    virtual Tasks::Task<void> ShowLoadingWhileExecuting(Tasks::Task<void> task) = 0;
    // The re-customization stage made the waited one, then its screens run: whether they ran.
    virtual Tasks::Task<bool> RunRecustomization() = 0;
    // "InAppShopPopupView" of the unique goods; completes when it closes.
    virtual Tasks::Task<void> ShowUniqueShop() = 0;
};

class OnlineRoomActivityAction : public InteractionSystem::InteractionActionBase {
public:
    enum class ActionResult : int { Done = 0, ForceReload = 1 };

    // std::invalid_argument without an environment.
    explicit OnlineRoomActivityAction(std::shared_ptr<IRoomActivityEnvironment> environment);

    Tasks::Task<void> Execute(InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    // Runs the activity to its end; ForceReload when what it changed needs a fresh join.
    virtual Tasks::Task<ActionResult> ExecuteActivity(InteractionSystem::InteractEventArgs data,
                                                      Tasks::CancellationToken token) = 0;
    IRoomActivityEnvironment& Environment() const { return *_environment; }

private:
    Tasks::Task<void> ReJoinCurrentRoom(::Gameplay::Online::RoomType roomType);

    std::shared_ptr<IRoomActivityEnvironment> _environment;
};

// Re-customizes the character; a look that changed needs a fresh join.
class ShowRecustomizePopupAction final : public OnlineRoomActivityAction {
public:
    using OnlineRoomActivityAction::OnlineRoomActivityAction;

protected:
    Tasks::Task<ActionResult> ExecuteActivity(InteractionSystem::InteractEventArgs data,
                                              Tasks::CancellationToken token) override;
    void OnValidate(Engine::GameObject*) override {}
};

// The shop of the unique goods, until it closes.
class ShowUniqShopPopupAction final : public OnlineRoomActivityAction {
public:
    using OnlineRoomActivityAction::OnlineRoomActivityAction;

protected:
    Tasks::Task<ActionResult> ExecuteActivity(InteractionSystem::InteractEventArgs data,
                                              Tasks::CancellationToken token) override;
    void OnValidate(Engine::GameObject*) override {}
};

}  // namespace Core::Gameplay::GameplaySystem::Actions
