/*
 * Plays the result of an equipment upgrade by setting animator parameters and following the state
 * events the animator sends back. ShowSuccess and ShowFail store a callback and the state to wait
 * for, then bind the cards and start the percentage count-up. The animator's enter and exit events
 * are turned into state switches, and the switch to the awaited state runs the callback. The
 * count-up runs apart from this, on game time in Update, so neither waits for the other.
 */
#include "Gameplay/Equipment/UI/EquipmentUpgradeAnimationsView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Engine/Format.h"
#include "Engine/Time.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Services/Localization/ILocalizationService.h"
#include "Utils/Animations/StateEventsTrigger.h"
#include "Utils/AnimatorHashes.h"
#include "Utils/NumbersUtils.h"

namespace Gameplay::Equipment::UI {

using AnimState = EquipmentUpgradeAnimationState;

// Clearing first keeps a repeated enable from leaving two subscriptions per trigger, and leaves
// none behind when there is no animator.
void EquipmentUpgradeAnimationsView::OnEnable() {
    _stateEventsTriggers.clear();
    auto* live = animator.Get();
    if (live == nullptr) return;
    for (auto* trigger : live->GetBehaviours<Utils::Animations::StateEventsTrigger>()) {
        _stateEventsTriggers.push_back(
            trigger->OnStateEnterHandler.Subscribe([this](int hash) { OnEventTriggerEnter(hash); }));
        _stateEventsTriggers.push_back(trigger->OnStateMachineExitHandler.Subscribe(
            [this](int hash) { OnStateMachineTriggerExit(hash); }));
    }
}

void EquipmentUpgradeAnimationsView::OnDisable() {
    _stateEventsTriggers.clear();
}

// Hashes other than these three are ignored, so other states of the animator can carry the same
// trigger without changing the state here.
void EquipmentUpgradeAnimationsView::OnEventTriggerEnter(int stateHash) {
    if (stateHash == Utils::AnimatorHashes::StateShown)
        SwitchEquipmentAnimationState(AnimState::ReadyToUpgrade);
    else if (stateHash == SuccessShownHash)
        SwitchEquipmentAnimationState(AnimState::Success);
    else if (stateHash == FailShownHash)
        SwitchEquipmentAnimationState(AnimState::Fail);
}

// Compares full path hashes ("Base Layer.Success"), unlike the enter handler, which compares the
// hashes of single shown states.
void EquipmentUpgradeAnimationsView::OnStateMachineTriggerExit(int stateMachinePathHash) {
    if (stateMachinePathHash == SuccessStateHash || stateMachinePathHash == FailStateHash)
        SwitchEquipmentAnimationState(AnimState::ReadyToUpgrade);
}

void EquipmentUpgradeAnimationsView::SwitchEquipmentAnimationState(EquipmentUpgradeAnimationState state) {
    _animationState = state;
    // Any other state leaves the wait in place, so the switch to an In...Process state passes
    // without running the callback. The wait is cleared before the call, so a state switch made
    // inside the callback cannot run it a second time.
    if (_stateWaitingFor && *_stateWaitingFor == state) {
        _stateWaitingFor.reset();
        // The callback stays stored: a later wait replaces it.
        if (_onFinish) _onFinish();
    }
}

void EquipmentUpgradeAnimationsView::BindCards(const EquipmentPtr& first, const EquipmentPtr& second) {
    if (auto* card = equipmentToUpgradeDrawer.Get()) {
        card->Clear();
        card->Bind(first);
    }
    if (auto* card = upgradedEquipmentDrawer.Get()) {
        card->Clear();
        card->Bind(second);
    }
}

void EquipmentUpgradeAnimationsView::ShowSuccess(EquipmentPtr equipmentBefore, EquipmentPtr equipmentAfter,
                                                 std::function<void()> onFinish) {
    _onFinish = std::move(onFinish);
    // The callback and the awaited state are set before the animator is told to play, so its shown
    // event finds them ready. A second Show call before that event replaces both, and the first
    // callback is then not run.
    _stateWaitingFor = AnimState::Success;
    SwitchEquipmentAnimationState(AnimState::InSuccessProcess);
    if (auto* live = animator.Get()) live->SetBool(SuccessVisible, true);
    BindCards(equipmentBefore, equipmentAfter);
    if (auto* text = successText.Get(); text && equipmentAfter) {
        auto localization = Core::App::LocalizationService();
        auto translate = [&](const std::string& term) {
            // A term without a translation, or a missing localization service, falls back to the
            // term itself, so the title still gets a text.
            auto found = localization ? localization->GetTranslation(term) : std::nullopt;
            return found ? *found : term;
        };
        text->SetText(Engine::Format(
            translate(UpgradeLocalizationKey), translate(EquipmentCardDrawer::NameTerm(*equipmentAfter)),
            Utils::NumbersUtils::ToRoman(EquipmentCardDrawer::LevelOf(*equipmentAfter))));
    }
    StartPercentsAnimation(successAnimationData);
}

void EquipmentUpgradeAnimationsView::ShowFail(EquipmentPtr equipmentToUpgrade, EquipmentPtr failedEquipment,
                                              std::function<void()> onFinish) {
    _onFinish = std::move(onFinish);
    _stateWaitingFor = AnimState::Fail;
    SwitchEquipmentAnimationState(AnimState::InFailProcess);
    auto& random = _random ? *_random : Engine::Random::Default();
    const int index = random.Range(0, FailAnimationsCount);
    if (auto* live = animator.Get()) {
        live->SetBool(FailVisible, true);
        // The draw counts from zero and the animator parameter from one: an index of 2 plays
        // animation 3 and takes the count-up from percentsAnimationsData[2].
        live->SetInteger(FailAnimationIndex, index + 1);
    }
    BindCards(equipmentToUpgrade, failedEquipment);
    // With fewer entries than animations, an index past the end plays its animation without
    // starting a new count-up.
    if (index < static_cast<int>(percentsAnimationsData.size()))
        StartPercentsAnimation(percentsAnimationsData[static_cast<std::size_t>(index)]);
}

// Only begins the exit; ReadyToUpgrade follows when the animator reports that it left the success
// state machine or entered its shown state.
void EquipmentUpgradeAnimationsView::HideSuccess() {
    SwitchEquipmentAnimationState(AnimState::ExitingFromSuccess);
    if (auto* live = animator.Get()) live->SetBool(SuccessVisible, false);
}

void EquipmentUpgradeAnimationsView::HideFail() {
    SwitchEquipmentAnimationState(AnimState::ExitingFromFail);
    if (auto* live = animator.Get()) live->SetBool(FailVisible, false);
}

void EquipmentUpgradeAnimationsView::StartPercentsAnimation(
    const PercentsAnimationData& percentsAnimationData) {
    _currentPercentsAnimationData = percentsAnimationData;
    _percentsAnimationStarted = true;
    if (auto* text = percentsText.Get()) text->SetText("0%");
    // Update must read this same clock. A start at 10 with a duration of 1.5 ends at 11.5.
    _animationStartTime = Engine::Time::GameTime();
    _animationEndTime = _animationStartTime + percentsAnimationData.Duration;
}

std::string EquipmentUpgradeAnimationsView::PercentsText(double now, double start, double end,
                                                         std::int32_t percent) {
    // The equality test avoids dividing zero by zero. With start 10, end 12 and percent 75, a now
    // of 11 gives 0.5, then 37.5, cut to "37%"; from 12 on the clamp holds it at "75%".
    const double t = end == start ? 0.0 : std::clamp((now - start) / (end - start), 0.0, 1.0);
    return std::to_string(static_cast<std::int32_t>(std::trunc(t * percent))) + "%";
}

void EquipmentUpgradeAnimationsView::Update() {
    if (!_percentsAnimationStarted) return;
    const double now = Engine::Time::GameTime();
    // The last frame still writes its value.
    if (now > _animationEndTime) _percentsAnimationStarted = false;
    // The first frame past the end still gets here, and the clamp makes it write the full percent
    // for a positive duration, however late that frame comes.
    if (auto* text = percentsText.Get())
        text->SetText(
            PercentsText(now, _animationStartTime, _animationEndTime, _currentPercentsAnimationData.Percent));
}

}  // namespace Gameplay::Equipment::UI
