#pragma once

// The creation-result step of a stage ("CharacterCreatedPopupView"): it buys the paid choices, raises the
// player to the stage's level, stores the look (and in the sect stage the sect), then lets the skills
// service present newly granted skills before it closes. A failed server call takes the overlay down,
// shows the error and breaks the stage off, so that the player can start it again. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Gameplay/Customization/CustomizationStage.h"
#include "Network/GameShared/User/Data/RivuruvCustomization.h"
#include "Tasks/Task.h"

namespace Gameplay::Player {
class ICustomizationInfo;
class PlayerInfo;
}  // namespace Gameplay::Player

namespace Gameplay::Customization {
class CustomizationInfo;
}

namespace Gameplay::Customization::Window {

class ICharacterCreatedEnvironment {
public:
    virtual ~ICharacterCreatedEnvironment() = default;
    virtual std::shared_ptr<Player::PlayerInfo> PlayerInfo() = 0;
    // The player's own look, whose choices are bought and stored.
    virtual CustomizationInfo* PlayerLook() = 0;
    // The look the server stores (empty when it has none).
    virtual std::vector<GameShared::User::Data::CustomizationData> StoredCustomizations() = 0;
    virtual std::shared_ptr<void> ShowLoading(const std::string& key, bool imageBackground) = 0;
    virtual void HideLoading(const std::shared_ptr<void>& loading) = 0;
    virtual void ShowError(const std::string& message) = 0;
    // BuyCustomizationCommand; a server error is a GameShared::ExceptionWithCode.
    virtual Tasks::Task<void> BuyCustomization(std::string customizationId, bool isRecustomization) = 0;
    virtual Tasks::Task<void> SetCustomization() = 0;
    virtual Tasks::Task<void> SetSect() = 0;
    virtual void PlaySectSelectedSound() = 0;
    // Presents newly granted skills, then raises onClose (at once when there are none).
    virtual Tasks::Task<bool> TryShowNewRandomSkills(std::function<void()> onClose) = 0;
    // Choices bought in an earlier, failed attempt of the stage: the server holds them already.
    virtual bool WasBought(const std::string& customizationId, const std::string& modifierId) = 0;
    virtual void MarkBought(const std::string& customizationId, const std::string& modifierId) = 0;
    // The look is stored: the record of earlier attempts is no longer needed.
    virtual void ForgetBought() = 0;
    // A step the server refused: puts the stored look and the server's inventory back and ends the stage,
    // which stays due and opens again on its next occasion.
    virtual void BreakFailedStage() = 0;
};

class CharacterCreatedPopupView;

class CharacterCreatedPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<CharacterCreatedPopupView,
                                                     CharacterCreatedPopupViewModel> {
public:
    static constexpr const char* ViewId = "CharacterCreatedPopupView";

    // std::invalid_argument without the environment.
    CharacterCreatedPopupViewModel(std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                                   CustomizationStage stage,
                                   std::shared_ptr<ICharacterCreatedEnvironment> environment,
                                   Callback closeCallback, Callback afterHideCallback);

    // The level the stage raises the player to; std::out_of_range "Unknown CustomizationStageType {0}".
    static int StageLevel(CustomizationStage stage);
    Tasks::Task<void> ExecuteAndClose();

    const std::shared_ptr<Player::ICustomizationInfo> CustomizationInfo;
    const CustomizationStage Stage;
    const bool IsRecustomize;

private:
    Tasks::Task<void> Execute(std::weak_ptr<bool> alive);
    Tasks::Task<void> BuyPaidChoices(std::weak_ptr<bool> alive);

    std::shared_ptr<ICharacterCreatedEnvironment> _environment;
    std::shared_ptr<void> _loading;
    bool _running = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

// Drawing starts the step.
class CharacterCreatedPopupView final
    : public Core::UI::ViewModel::BasePopupView<CharacterCreatedPopupView, CharacterCreatedPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<CharacterCreatedPopupViewModel>& model) override;
};

}  // namespace Gameplay::Customization::Window
