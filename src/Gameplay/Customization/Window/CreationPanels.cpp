/*
 * Opens one popup for each creation step and ties its outcome to the window's callbacks. Setup
 * takes the look and the stage, gets the services it needs from the host, builds a view model with
 * them and shows the view. Moving on happens later, when the model raises the callback it was
 * given. The reveal step can also skip its view and confirm its model after a short delay.
 */
#include "Gameplay/Customization/Window/CreationPanels.h"

#include <chrono>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Customization/Window/CharacterCreatedPopup.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/Customization/Window/CustomizationUpgradedPopup.h"
#include "Gameplay/Customization/Window/NameEnterPopup.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/VideoPopup.h"

namespace Gameplay::Customization::Window {

void ClanSelectPanel::Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage) {
    if (!Host()) return;
    auto calls = Host()->ClanCalls();
    // The model's constructor throws std::invalid_argument without the environment or the player's
    // look, so both are checked first and a missing one ends in a log entry.
    auto* player = calls ? calls->PlayerLook() : nullptr;
    if (!player) {
        Engine::Debug::LogError("ClanSelectPanel without the player's look");
        return;
    }
    // The clan is settled before the entity, since entities belong to a clan, and both before the
    // model is built, so that the popup opens on a valid pair.
    player->ValidateClan(false);
    player->SetRandomEntity();
    ShowPopup<ClanSelectPopupView>(
        ClanSelectPopupViewModel::ViewId,
        std::make_shared<ClanSelectPopupViewModel>(std::move(look), Host()->PaidClanProduct(), calls,
                                                   NextCallback(), FinishCallback()));
}

void NameEnterPanel::Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage) {
    if (!Host()) return;
    ShowPopup<NameEnterPopupView>(NameEnterPopupViewModel::ViewId,
                                  std::make_shared<NameEnterPopupViewModel>(
                                      std::move(look), Host()->NameCalls(), nullptr, NextCallback()));
}

void FinishCreationPanel::Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) {
    if (!Host()) return;
    // Next is the step's own close, raised once the popup's hide has begun: the stage moves on from the
    // stored result itself, not from a hide that another popup's hide in the same frame may have taken.
    ShowPopup<CharacterCreatedPopupView>(
        CharacterCreatedPopupViewModel::ViewId,
        std::make_shared<CharacterCreatedPopupViewModel>(std::move(look), stage, Host()->ResultCalls(),
                                                         NextCallback(), nullptr));
}

void VideoPanel::Setup(std::shared_ptr<Player::ICustomizationInfo>, CustomizationStage) {
    using ::UI::UIElements::Popups::VideoPopupView;
    using ::UI::UIElements::Popups::VideoPopupViewModel;
    // Needs no service from the host, only the videoId set on the panel beforehand.
    ShowPopup<VideoPopupView>("VideoPopupView",
                              std::make_shared<VideoPopupViewModel>(videoId, true, false, NextCallback()));
}

void CustomizationUpgradedPanel::Setup(std::shared_ptr<Player::ICustomizationInfo> look,
                                       CustomizationStage stage) {
    if (!Host()) return;
    const auto* config = Host()->StepConfig(stage);
    // Without a config for the stage the list stays empty and the step still runs, so the creation
    // can move on.
    std::vector<CustomizationData> added;
    if (config) added = config->Customizations;
    // A null look or one of another type gives no clan, which leads to the normal popup. The clan
    // is read here because the look is moved into the model below.
    const auto* own = dynamic_cast<CustomizationInfo*>(look.get());
    const auto clan = own ? own->SelectedClan() : nullptr;
    const bool newLook = clan && clan->newCustomization;
    auto model = std::make_shared<CustomizationUpgradedPopupViewModel>(
        std::move(look), stage, std::move(added), dissolveSlot, Host()->ResultCalls(),
        newLook ? NextCallback() : nullptr, newLook ? nullptr : NextCallback());
    // With no view there is no hide to wait for, so next sits in the model's first callback slot
    // here and in the second one otherwise. Just one of the two is filled, so the step advances
    // once.
    if (newLook) {
        ConfirmDirectly(std::move(model)).Forget();
        return;
    }
    ShowPopup<CustomizationUpgradedPopupView>(windowId, std::move(model));
}

Tasks::Task<void> CustomizationUpgradedPanel::ConfirmDirectly(
    std::shared_ptr<CustomizationUpgradedPopupViewModel> model) {
    // The panel may be destroyed during the wait. Cancellation or an empty reference then ends the
    // coroutine without a confirm, while the by-value parameter keeps the model alive until the
    // coroutine ends.
    Engine::Ref<Engine::Component> self(this);
    const auto token = DestroyCancellationToken();
    try {
        co_await Tasks::Delay(std::chrono::milliseconds(DirectDelayMs), token);
    } catch (const Tasks::OperationCanceledException&) {
        co_return;
    }
    if (!self.Get()) co_return;
    model->ProcessClickConfirm();
}

}  // namespace Gameplay::Customization::Window
