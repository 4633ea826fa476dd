/*
 * Serves the room activities from one session's services source, resolving the needed service at
 * every call. Room questions and joins go to the rooms manager, which must exist. Re-customization
 * first records a stage and then applies it, while the shop call opens a window and polls the UI
 * until its screen is gone. A missing rooms or customization service throws; a missing purchasing
 * manager is logged and ends the shop call.
 */
#include "Gameplay/Online/Actions/AppRoomActivityEnvironment.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/UI/UIElement.h"
#include "Engine/Debug.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/ShopWindowRequest.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Online::Actions {

// Keeps the source and not the services themselves, so an instance can be built before they exist;
// an absence shows at the first call that needs one.
AppRoomActivityEnvironment::AppRoomActivityEnvironment(GameplayFlow::SessionServicesSource services)
    : _services(std::move(services)) {}

std::shared_ptr<OnlineRoomsManager> AppRoomActivityEnvironment::Rooms() const {
    auto rooms = GameplayFlow::TryService<OnlineRoomsManager>(_services);
    if (!rooms) throw std::logic_error("AppRoomActivityEnvironment without the rooms service");
    return rooms;
}

bool AppRoomActivityEnvironment::IsInRoom() {
    return Rooms()->CurrentState.Value() == OnlineRoomsManager::State::InRoom;
}

bool AppRoomActivityEnvironment::IsNotInRoom() {
    // Compared with its own state and not derived by negating IsInRoom: a state that is neither of
    // the two answers false to both questions.
    return Rooms()->CurrentState.Value() == OnlineRoomsManager::State::NotInRoom;
}

std::optional<RoomType> AppRoomActivityEnvironment::CurrentRoomType() {
    const auto& room = Rooms()->CurrentRoom();
    // Having no current room is a normal answer and gives an empty optional, whereas a missing
    // rooms service has already thrown inside Rooms().
    if (!room) return std::nullopt;
    return room->RoomType();
}

Tasks::Task<bool> AppRoomActivityEnvironment::TryLeaveCurrentRoom(bool checkForActivePvp) {
    const auto rooms = Rooms();
    co_return co_await rooms->TryLeaveCurrentRoom(checkForActivePvp);
}

Tasks::Task<bool> AppRoomActivityEnvironment::TryJoinArenaRoom() {
    const auto rooms = Rooms();
    co_return co_await rooms->TryJoinArenaRoom();
}

Tasks::Task<bool> AppRoomActivityEnvironment::TryJoinSectRoom() {
    const auto rooms = Rooms();
    co_return co_await rooms->TryJoinSectRoom();
}

Tasks::Task<void> AppRoomActivityEnvironment::ShowLoadingWhileExecuting(Tasks::Task<void> task) {
    co_await Utils::Extensions::ShowLoadingWhileExecuting(std::move(task));
}

Tasks::Task<bool> AppRoomActivityEnvironment::RunRecustomization() {
    auto customization = GameplayFlow::TryService<Customization::CustomizationController>(_services);
    if (!customization) throw std::logic_error("AppRoomActivityEnvironment without the customization");
    // The stage must be set before the next call, which takes no argument and works on whatever
    // stage is waiting.
    customization->SetWaitedCustomization(Customization::CustomizationStage::Recustomize);
    co_return co_await customization->ApplyWaitedCustomization();
}

Tasks::Task<void> AppRoomActivityEnvironment::ShowUniqueShop() {
    const auto purchasing = GameplayFlow::TryService<Shop::PurchasingManager>(_services);
    // Ends the activity normally, so the awaiting caller continues as if the shop had been closed.
    if (!purchasing) {
        Engine::Debug::LogError(
            std::string("AppRoomActivityEnvironment no purchasing manager for the shop (") + ShopButtonId +
            ", " + ShopWindowId + ")");
        co_return;
    }
    // The unique goods: the skills and the blood sets, opened on the magical skills.
    using ::Core::Purchases::InAppShopCategory;
    Shop::ShopWindowRequest request;
    request.buttonId = ShopButtonId;
    request.windowId = ShopWindowId;
    // The opening category has to be one of the allowed ones listed next; keep the two in step
    // when changing either.
    request.defaultCategory = InAppShopCategory::MagicalSkills;
    request.allowedCategories = {InAppShopCategory::MagicalSkills, InAppShopCategory::PhysicalSkills,
                                 InAppShopCategory::BloodSets};
    request.checkAvailableCategory = true;
    purchasing->OpenShop(std::move(request));
    // Gives the shop a frame to appear. Were the condition tested at once, a screen not yet
    // visible would read as closed and the activity would end right after opening it.
    co_await Tasks::NextFrame();
    co_await Tasks::WaitWhile([] {
        // Looked up again on every poll, so no pointer to the screen is held between frames. A
        // missing UI manager, a missing element and a hidden one all give false, which ends the
        // wait.
        auto ui = Core::App::UIManager();
        auto* shop = ui ? ui->GetUiElement<Core::UI::UIElement>(ShopScreenId, false) : nullptr;
        return shop && shop->IsVisible();
    });
}

}  // namespace Gameplay::Online::Actions
