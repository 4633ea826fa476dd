#pragma once

// The tester menu's progress skip "DevSkipProgressPopupView": brings the account forward to a chosen point
// of the story in one run, through the same server commands as play. Compiled only with the developer
// commands. Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Customization/CustomizationStage.h"
#include "Tasks/Task.h"

namespace Gameplay::Develop {

// What the run does to the session, one operation each; implemented on the gameplay services by
// `AppDevSkipProgressEnvironment`. Every awaited operation fails the run with the failure of its server
// call.
class IDevSkipProgressEnvironment {
public:
    virtual ~IDevSkipProgressEnvironment() = default;

    virtual void ShowBlackout() = 0;
    virtual void HideBlackout() = 0;
    // The customization controller and the tutorials.
    virtual void SetSystemsActive(bool active) = 0;

    virtual int PlayerLevel() const = 0;
    virtual bool LevelUp() = 0;
    virtual bool IsCompleteLocation(const std::string& locationId) const = 0;
    // The location service's cheat finish, back to the lobby.
    virtual Tasks::Task<void> FinishLocation(std::string locationId) = 0;

    // (accepted, name)
    virtual Tasks::Task<std::pair<bool, std::string>> VerifyCharacterName(std::string name) = 0;
    virtual Tasks::Task<bool> SetCharacterName(std::string name) = 0;
    // The player's look.
    virtual void ValidateClan() = 0;
    virtual void SetRandomEntity() = 0;
    virtual void SetRandomCustomization(const std::string& categoryId) = 0;
    virtual void ValidateSect() = 0;
    virtual Tasks::Task<void> SendClanAndGender() = 0;
    virtual Tasks::Task<void> SendCustomization() = 0;
    virtual Tasks::Task<void> SendSect() = 0;
    virtual void SetCharacterCreated() = 0;

    // Wins every station of the current dungeon scenario not completed yet; nothing without one.
    virtual Tasks::Task<void> CompleteDungeon(bool full) = 0;
    // Puts on the preset looks of the creation stage and sends the look; std::out_of_range when the
    // customization configuration has no such stage.
    virtual Tasks::Task<void> ApplyCustomizations(Customization::CustomizationStage stage) = 0;

    virtual void SetGlobalVariable(const std::string& name, bool value) = 0;
    virtual void SetGlobalVariable(const std::string& name, int value) = 0;

    virtual Tasks::Task<void> SynchronizeEquipment() = 0;
    virtual Tasks::Task<void> SendAvatar() = 0;
    virtual bool HaveToUpdateNftCard() const = 0;
    virtual Tasks::Task<void> SendNftCard() = 0;

    // The end of a run: the rating popup hidden, the lobby tab bar on the profile tab (before the popup
    // closes) and on the map tab (after the blackout is gone).
    virtual void HideRateUsPopup() = 0;
    virtual void ShowProfileTab() = 0;
    virtual void ShowMapTab() = 0;
};

class DevSkipProgressPopupView;

class DevSkipProgressPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<DevSkipProgressPopupView,
                                                     DevSkipProgressPopupViewModel> {
public:
    static constexpr const char* ViewId = "DevSkipProgressPopupView";
    // Name checks of one run before it gives up.
    static constexpr int NameAttempts = 20;

    // std::invalid_argument without an environment.
    explicit DevSkipProgressPopupViewModel(std::shared_ptr<IDevSkipProgressEnvironment> environment);

    // The whole run; a failing step ends it there, with the blackout still shown.
    Tasks::Task<void> SkipToLevel(int level, int variable);

    // "rnd" followed by length random letters and digits.
    static std::string RandomName(int length);

private:
    Tasks::Task<void> ChooseName();
    Tasks::Task<void> RunProgressStep(int step, int variable);

    std::shared_ptr<IDevSkipProgressEnvironment> _environment;
};

class DevSkipProgressPopupView final
    : public Core::UI::ViewModel::BasePopupView<DevSkipProgressPopupView, DevSkipProgressPopupViewModel> {
public:
    // Editor data: one button per skip point.
    Engine::Ref<Engine::Button> level2Button;
    Engine::Ref<Engine::Button> level3Button;
    Engine::Ref<Engine::Button> level4Button;
    Engine::Ref<Engine::Button> level5Button;
    Engine::Ref<Engine::Button> level6Button;
    Engine::Ref<Engine::Button> level7Button;
    Engine::Ref<Engine::Button> level8Button;
    Engine::Ref<Engine::Button> level9Button;
    Engine::Ref<Engine::Button> level10aButton;
    Engine::Ref<Engine::Button> level10bButton;
    Engine::Ref<Engine::Button> level11Button;
    Engine::Ref<Engine::Button> level12Button;
    Engine::Ref<Engine::Button> level13Button;

protected:
    void Draw(const std::shared_ptr<DevSkipProgressPopupViewModel>&) override {}
    void OnSubscribe() override;
};

}  // namespace Gameplay::Develop

#endif
