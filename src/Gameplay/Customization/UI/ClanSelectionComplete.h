#pragma once

// The popup after the clan stage ("ClanSelectionCompletePopupView"): the new character at the clan stage's
// level with the clan's equipment; closing it waits for the rate-us prompt first. Main thread.

#include <memory>
#include <utility>

#include "Core/UI/ViewModel/BaseView.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/UI/RateUsClosingPopup.h"

namespace Gameplay::Customization::UI {

class ClanSelectionCompletePopupView;

class ClanSelectionCompletePopupViewModel final
    : public RateUsClosingPopupViewModel<ClanSelectionCompletePopupView,
                                         ClanSelectionCompletePopupViewModel> {
public:
    static constexpr const char* ViewId = "ClanSelectionCompletePopupView";

    // look: the player's look at level 2 with the clan stage's equipment.
    ClanSelectionCompletePopupViewModel(std::shared_ptr<Player::ICustomizationInfo> look,
                                        Callback closeCallback,
                                        std::shared_ptr<ICustomizationScreensEnvironment> environment)
        : RateUsClosingPopupViewModel(std::move(closeCallback), nullptr, std::move(environment)),
          _look(std::move(look)) {}

    const std::shared_ptr<Player::ICustomizationInfo>& CustomizationInfo() const { return _look; }

private:
    std::shared_ptr<Player::ICustomizationInfo> _look;
};

class ClanSelectionCompletePopupView final
    : public Core::UI::ViewModel::BasePopupView<ClanSelectionCompletePopupView,
                                                ClanSelectionCompletePopupViewModel> {
public:
    Engine::Ref<CharacterUIViewer> characterUIViewer;

protected:
    void Draw(const std::shared_ptr<ClanSelectionCompletePopupViewModel>& model) override;
    void OnHide() override;
};

}  // namespace Gameplay::Customization::UI
