/*
 * Brings an account forward by running the story steps it still lacks, chosen by a table of gates.
 * A button of the view passes a skip level and a variable to SkipToLevel, which walks the gates in
 * order and hands each open step to RunProgressStep. Once the steps are through, it sets the
 * tutorial marks, sends the player's look and closes the popup behind the blackout. The steps run
 * one after another, because a step can change the player level or the scene state that the next
 * gate reads.
 */
#include "Gameplay/Develop/DevSkipProgressPopup.h"

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Customization/Window/NameEnterPopup.h"

#if RV_DEVELOPER_COMMANDS

#include <array>
#include <stdexcept>

namespace Gameplay::Develop {

namespace {

using Customization::CustomizationStage;

// The tutorial marks of a skip level, each set when the skip level is at least the given value.
struct TutorialFlags {
    int fromLevel;
    std::vector<const char*> names;
};

// The rows add up: skip level 4 takes the rows from 2, 3 and 4 and so sets six marks, while 7 and
// above set all eight.
const std::vector<TutorialFlags>& Flags() {
    static const std::vector<TutorialFlags> flags{
        {2, {"map_popup", "tutor_first_location_available"}},
        {3, {"tutor_first_location_completed"}},
        {4, {"tutor_basilica_unlocked", "tutor_coven_unlocked", "tutor_arena_unlocked"}},
        {6, {"tutor_dungeons_unlocked"}},
        {7, {"tutor_lair_unlocked"}},
    };
    return flags;
}

// The gate of a progress step: steps 1 to 6 run for a player level at most maxPlayerLevel, steps 7 to 12
// while none of their scenes is complete; every step needs the skip level.
struct StepGate {
    int minSkipLevel;
    int maxPlayerLevel;               // 0: the player level does not matter
    std::vector<const char*> scenes;  // any of them complete: the step is done
};

// A row's position is its meaning: index 0 is step 1 of the switch in RunProgressStep, so a row
// moved or inserted here needs the same change there. Step n opens at skip level n + 1.
const std::array<StepGate, 12>& Gates() {
    static const std::array<StepGate, 12> gates{{
        {2, 1, {}},
        {3, 2, {}},
        {4, 3, {}},
        {5, 4, {}},
        {6, 5, {}},
        {7, 6, {}},
        {8, 0, {"act_01_scene_00"}},
        {9, 0, {"act_01_scene_01"}},
        {10, 0, {"act_01_scene_02"}},
        {11, 0, {"act_01_scene_03_var_00", "act_01_scene_03_var_01"}},
        {12, 0, {"act_01_scene_04"}},
        {13, 0, {"act_01_scene_05"}},
    }};
    return gates;
}

}  // namespace

DevSkipProgressPopupViewModel::DevSkipProgressPopupViewModel(
    std::shared_ptr<IDevSkipProgressEnvironment> environment)
    : BasePopupViewModel(nullptr, nullptr, -1), _environment(std::move(environment)) {
    // Tests the member, since the parameter has already been moved from. SkipToLevel and the steps
    // dereference the environment without a check of their own.
    if (!_environment) throw std::invalid_argument("DevSkipProgressPopupViewModel without an environment");
}

std::string DevSkipProgressPopupViewModel::RandomName(int length) {
    return Customization::Window::NameEnterPopupViewModel::RandomName(length);
}

Tasks::Task<void> DevSkipProgressPopupViewModel::SkipToLevel(int level, int variable) {
    // The model outlives a popup closed during the run.
    auto environment = _environment;
    // Nothing here catches a failure: an exception from an awaited call leaves the coroutine at
    // once, and the tutorial marks and the closing sequence below are not reached.
    environment->ShowBlackout();
    environment->SetSystemsActive(false);
    const auto& gates = Gates();
    // With skip level 5 and player level 2, step 1 is passed over (2 > 1), step 2 runs (2 <= 2),
    // steps 3 and 4 run if the level is then still within 3 and 4, and the rest stay shut because
    // they need skip level 6 or more.
    for (int step = 0; step < static_cast<int>(gates.size()); ++step) {
        const auto& gate = gates[step];
        if (level < gate.minSkipLevel) continue;
        // The level is read anew for each gate, as steps 1 and 2 call LevelUp during the run.
        if (gate.maxPlayerLevel > 0 && environment->PlayerLevel() > gate.maxPlayerLevel) continue;
        bool done = false;
        // One complete scene is enough: for step 10 either variant of scene 03 closes the gate,
        // although the step itself finishes both.
        for (const char* scene : gate.scenes) done = done || environment->IsCompleteLocation(scene);
        if (done) continue;
        co_await RunProgressStep(step + 1, variable);
    }
    // The marks depend on the skip level alone, so they are also set for steps that were passed
    // over as already done.
    for (const auto& flags : Flags())
        if (level >= flags.fromLevel)
            for (const char* name : flags.names) environment->SetGlobalVariable(name, true);
    co_await environment->SynchronizeEquipment();
    co_await environment->SendAvatar();
    // Asked only after the avatar has been sent, so the answer reflects the state at that moment.
    if (environment->HaveToUpdateNftCard()) co_await environment->SendNftCard();
    environment->SetSystemsActive(true);
    environment->HideRateUsPopup();
    environment->ShowProfileTab();
    ProcessClickClose();
    environment->HideBlackout();
    environment->ShowMapTab();
}

// Runs one step without checking its gate; that is the caller's part. A number outside 1 to 12
// does nothing.
Tasks::Task<void> DevSkipProgressPopupViewModel::RunProgressStep(int step, int variable) {
    auto environment = _environment;
    switch (step) {
        case 1:
            co_await environment->FinishLocation("location1");
            co_await ChooseName();
            environment->ValidateClan();
            environment->SetRandomEntity();
            co_await environment->SendClanAndGender();
            // The result is not looked at, so the run goes on whatever LevelUp returns.
            environment->LevelUp();
            environment->SetRandomCustomization("customization_category_body");
            environment->SetRandomCustomization("customization_category_clothes");
            co_await environment->SendCustomization();
            // Comes last in the step, so the character counts as created only after the name, the
            // clan and gender and the customization have gone through.
            environment->SetCharacterCreated();
            break;
        case 2:
            co_await environment->FinishLocation("location2_00");
            co_await environment->FinishLocation("location2_01");
            environment->LevelUp();
            environment->SetRandomCustomization("customization_category_attachments");
            co_await environment->SendCustomization();
            environment->ValidateSect();
            co_await environment->SendSect();
            break;
        case 3:
            co_await environment->FinishLocation("location3");
            break;
        case 4:
            co_await environment->CompleteDungeon(true);
            co_await environment->FinishLocation("location_dungeon");
            co_await environment->ApplyCustomizations(CustomizationStage::Weapon);
            break;
        case 5:
            co_await environment->FinishLocation("location4");
            break;
        case 6:
            co_await environment->FinishLocation("location6");
            co_await environment->ApplyCustomizations(CustomizationStage::Body);
            break;
        case 7:
            co_await environment->FinishLocation("act_01_scene_00");
            break;
        case 8:
            co_await environment->FinishLocation("act_01_scene_01");
            break;
        case 9:
            co_await environment->FinishLocation("act_01_scene_02");
            // The only use of variable: it picks the int overload and is stored before step 10 can
            // run. If act_01_scene_02 was already complete, this step is passed over and the
            // stored value stays as it was.
            environment->SetGlobalVariable("act_01_scene_03_var", variable);
            break;
        case 10:
            co_await environment->FinishLocation("act_01_scene_03_var_00");
            co_await environment->FinishLocation("act_01_scene_03_var_01");
            break;
        case 11:
            co_await environment->FinishLocation("act_01_scene_04");
            break;
        case 12:
            co_await environment->FinishLocation("act_01_scene_05");
            break;
        default:
            break;
    }
}

// Both the check and the setting of a name may refuse it; either refusal costs one attempt and
// draws a new random name. The name set is the one the check returned, not the one sent.
Tasks::Task<void> DevSkipProgressPopupViewModel::ChooseName() {
    auto environment = _environment;
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        const auto [accepted, name] = co_await environment->VerifyCharacterName(RandomName(10));
        if (accepted && co_await environment->SetCharacterName(name)) co_return;
    }
    // Ends the whole run, since neither RunProgressStep nor SkipToLevel catches it.
    throw std::runtime_error("DevSkipProgressPopupViewModel: no random name was accepted");
}

void DevSkipProgressPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // Pairs of skip level and variable; 10a and 10b differ only in the variable, 0 or 1.
    const std::vector<std::pair<Engine::Ref<Engine::Button>*, std::pair<int, int>>> buttons{
        {&level2Button, {2, 0}},    {&level3Button, {3, 0}},   {&level4Button, {4, 0}},
        {&level5Button, {5, 0}},    {&level6Button, {6, 0}},   {&level7Button, {7, 0}},
        {&level8Button, {8, 0}},    {&level9Button, {9, 0}},   {&level10aButton, {10, 0}},
        {&level10bButton, {10, 1}}, {&level11Button, {11, 0}}, {&level12Button, {12, 0}},
        {&level13Button, {13, 0}},
    };
    for (const auto& [button, point] : buttons)
        SubscribeButton(button->Get(), [this, level = point.first, variable = point.second] {
            if (auto model = Target()) model->SkipToLevel(level, variable).Forget();
        });
}

}  // namespace Gameplay::Develop

#endif
