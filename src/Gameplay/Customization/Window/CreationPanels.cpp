#include "Gameplay/Customization/Window/CreationPanels.h"

#include "Engine/Debug.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/Window/CharacterCreatedPopup.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/Customization/Window/NameEnterPopup.h"

namespace Gameplay::Customization::Window {

void ClanSelectPanel::Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage) {
    if (!Host()) return;
    auto calls = Host()->ClanCalls();
    auto* player = calls ? calls->PlayerLook() : nullptr;
    if (!player) {
        Engine::Debug::LogError("ClanSelectPanel without the player's look");
        return;
    }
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

}  // namespace Gameplay::Customization::Window
