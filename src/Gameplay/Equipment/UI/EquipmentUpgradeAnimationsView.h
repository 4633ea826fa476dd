#pragma once

// The result animations of the equipment upgrade popup: the success and the four failure animations that
// the popup's animator plays, the cards before and after, and the percentage that counts up. The animator's
// states (editor data) drive the state cycle
// None -> ReadyToUpgrade -> In...Process -> Success/Fail -> Exiting... -> ReadyToUpgrade. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Random.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"

namespace Gameplay::Equipment::UI {

enum class EquipmentUpgradeAnimationState : std::int32_t {
    None = 0,
    ReadyToUpgrade = 1,
    InSuccessProcess = 2,
    Success = 3,
    ExitingFromSuccess = 4,
    InFailProcess = 5,
    Fail = 6,
    ExitingFromFail = 7,
};

// One percentage count-up: the value it ends on and how long it takes (seconds of game time).
struct PercentsAnimationData {
    std::int32_t Percent = 0;
    float Duration = 0.0f;
};

class EquipmentUpgradeAnimationsView : public Engine::Component {
public:
    using EquipmentPtr = std::shared_ptr<EquipmentData>;

    static constexpr int SuccessVisible = Engine::Animator::StringToHash("SuccessVisible");
    static constexpr int FailVisible = Engine::Animator::StringToHash("FailVisible");
    static constexpr int FailAnimationIndex = Engine::Animator::StringToHash("FailAnimationIndex");
    static constexpr int SuccessStateHash = Engine::Animator::StringToHash("Base Layer.Success");
    static constexpr int FailStateHash = Engine::Animator::StringToHash("Base Layer.Fail");
    static constexpr int SuccessShownHash = Engine::Animator::StringToHash("EquipmentUpgrade_Success-Shown");
    static constexpr int FailShownHash = Engine::Animator::StringToHash("EquipmentUpgrade_Fail-Shown");
    static constexpr const char* UpgradeLocalizationKey = "popup/equipment_upgrade_popup_title_success_2";
    static constexpr int FailAnimationsCount = 4;

    // Editor data; percentsAnimationsData holds one entry per failure animation.
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<EquipmentCardDrawer> equipmentToUpgradeDrawer;
    Engine::Ref<EquipmentCardDrawer> upgradedEquipmentDrawer;
    Engine::Ref<Engine::Text> successText;
    std::vector<PercentsAnimationData> percentsAnimationsData;
    Engine::Ref<Engine::Text> percentsText;
    PercentsAnimationData successAnimationData;

    // The draw of the failure animation; the engine's shared source unless one is given.
    void SetRandomSource(std::shared_ptr<Engine::RandomSource> random) { _random = std::move(random); }

    EquipmentUpgradeAnimationState AnimationState() const { return _animationState; }

    // onFinish runs once the result is fully shown (the animator reached its shown state).
    void ShowSuccess(EquipmentPtr equipmentBefore, EquipmentPtr equipmentAfter,
                     std::function<void()> onFinish);
    void ShowFail(EquipmentPtr equipmentToUpgrade, EquipmentPtr failedEquipment,
                  std::function<void()> onFinish);
    void HideSuccess();
    void HideFail();
    void ResetAnimationState() { SwitchEquipmentAnimationState(EquipmentUpgradeAnimationState::None); }
    // Sets the state; reaching the state waited for runs the stored callback.
    void SwitchEquipmentAnimationState(EquipmentUpgradeAnimationState state);
    void StartPercentsAnimation(const PercentsAnimationData& percentsAnimationData);

    // The text of a count-up at time now: the integer part of the elapsed fraction (clamped to 0..1, 0 for
    // a zero duration) times the final percent, then "%".
    static std::string PercentsText(double now, double start, double end, std::int32_t percent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnEventTriggerEnter(int stateHash);
    void OnStateMachineTriggerExit(int stateMachinePathHash);
    void BindCards(const EquipmentPtr& first, const EquipmentPtr& second);

    EquipmentUpgradeAnimationState _animationState = EquipmentUpgradeAnimationState::None;
    bool _percentsAnimationStarted = false;
    PercentsAnimationData _currentPercentsAnimationData;
    double _animationStartTime = 0.0;
    double _animationEndTime = 0.0;
    std::vector<Engine::Subscription> _stateEventsTriggers;
    std::optional<EquipmentUpgradeAnimationState> _stateWaitingFor;
    std::function<void()> _onFinish;
    std::shared_ptr<Engine::RandomSource> _random;
};

}  // namespace Gameplay::Equipment::UI
