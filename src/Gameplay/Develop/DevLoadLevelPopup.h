#pragma once

// The level loader of the tester menu ("DevLoadLevelPopupView"): one button per location, which takes the
// tester straight there; in an online room the player is also placed at a random spawn point. Compiled only
// with the developer commands. Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Random.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Develop/IDevLoadLevelEnvironment.h"
#include "Gameplay/Location/LocationConstants.h"
#include "Tasks/Task.h"

namespace Gameplay::Develop {

class DevLoadLevelPopupView;

class DevLoadLevelPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<DevLoadLevelPopupView, DevLoadLevelPopupViewModel> {
public:
    static constexpr const char* ViewId = Location::GameplayUIElements::DevLoadLevelPopupView;
    // The actor id and the static id of the player spawned in an online room.
    static constexpr const char* LocalPlayerStaticId = "player";
    // The location an online room counts as for the player model.
    static constexpr const char* OnlineRoomsPlayerLocation = "location3";
    static constexpr const char* LoadingLocalizationKey = "loading_location";

    // random draws the spawn point (the engine's shared source when nullptr; it must outlive the model).
    // std::invalid_argument without an environment.
    explicit DevLoadLevelPopupViewModel(std::shared_ptr<IDevLoadLevelEnvironment> environment,
                                        Engine::RandomSource* random = nullptr);

    // Closes the popup, then travels to the location (only clears the lobby tab bar when the player is in it
    // already); for an online room then places the player at a random spawn point of the loaded scene and
    // sets the player's location to "location3". A failure ends it at that step (std::runtime_error when the
    // room's scene has no spawn point).
    Tasks::Task<void> ProcessClickLoadLevel(std::string locationId, bool isOnlineLocation);

private:
    void SpawnPlayerInRoom();

    std::shared_ptr<IDevLoadLevelEnvironment> _environment;
    Engine::RandomSource* _random;
};

class DevLoadLevelPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<DevLoadLevelPopupView, DevLoadLevelPopupViewModel> {
public:
    using ButtonMember = Engine::Ref<Engine::Button> DevLoadLevelPopupView::*;
    // One button of the popup: its member, its object's name, the location it opens.
    struct LevelButton {
        ButtonMember button;
        const char* name;
        const char* locationId;
        bool isOnlineLocation;
    };
    // The buttons in the popup's order.
    static const std::vector<LevelButton>& LevelButtons();

    // Editor data.
    Engine::Ref<Engine::Button> location01Button;
    Engine::Ref<Engine::Button> location02_00Button;
    Engine::Ref<Engine::Button> location02_01Button;
    Engine::Ref<Engine::Button> location03Button;
    Engine::Ref<Engine::Button> location03CovenButton;
    Engine::Ref<Engine::Button> location03ArenaButton;
    Engine::Ref<Engine::Button> locationMainQuestClawedTraceButton;
    Engine::Ref<Engine::Button> locationMainQuestAlleyCleanupButton;
    Engine::Ref<Engine::Button> locationMainQuestGuardianButton;
    Engine::Ref<Engine::Button> location04Button;
    Engine::Ref<Engine::Button> location06Button;
    Engine::Ref<Engine::Button> locationTestButton;
    Engine::Ref<Engine::Button> act1_scene0_Button;
    Engine::Ref<Engine::Button> act1_scene1_Button;
    Engine::Ref<Engine::Button> act1_scene2_Button;
    Engine::Ref<Engine::Button> act1_scene3_var0_Button;
    Engine::Ref<Engine::Button> act1_scene3_var1_Button;
    Engine::Ref<Engine::Button> act1_scene4_Button;
    Engine::Ref<Engine::Button> act1_scene5_Button;

    // The shipped layout: a close button and the level buttons, each named as its member.
    static void Layout(DevLoadLevelPopupView& view);

protected:
    void Draw(const std::shared_ptr<DevLoadLevelPopupViewModel>&) override {}
    void Subscribe(const std::shared_ptr<DevLoadLevelPopupViewModel>& model) override;
};

}  // namespace Gameplay::Develop

#endif
