#include "Gameplay/NewBattle/View/ScriptedBattleAnimator.h"

#include <string>

#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::NewBattle::View {

namespace {
using ::Core::Gameplay::EventActionSystem::EventActionsHandler;
using ::Core::Gameplay::EventActionSystem::EventNames;
using Engine::AnimatorControllerParameterType;
using ::Utils::AnimatorHashes;

constexpr const char* ActionStates[] = {"Action_1", "Action_2", "Action_3", "Action_4",
                                        "Action_5", "Action_6", "Action_7", "Action_8"};
constexpr const char* Ready = "Ready (Fight)";
}  // namespace

void ScriptedBattleAnimator::BuildController(Engine::Animator& animator) {
    animator.AddParameter("ready", AnimatorControllerParameterType::Bool);
    animator.AddParameter("Action", AnimatorControllerParameterType::Int);
    animator.AddParameter("damage", AnimatorControllerParameterType::Trigger);
    animator.AddParameter("win", AnimatorControllerParameterType::Trigger);
    animator.AddParameter("death", AnimatorControllerParameterType::Bool);
    animator.AddParameter("Block-loop", AnimatorControllerParameterType::Trigger);
    animator.AddParameter("Block-exit-Success", AnimatorControllerParameterType::Trigger);
    animator.AddParameter("Block-exit-Fail", AnimatorControllerParameterType::Trigger);
    for (const char* state : {Ready, "Stun-loop", "DamageGet", "Ready-to-Win", "Win-loop", "Ready-to-Lose",
                              "Lose-loop", "Block-loop", "Block-exit-Success", "Block-exit-Fail"})
        animator.AddState(std::string("Base Layer.") + state);
    for (const char* state : ActionStates) animator.AddState(std::string("Base Layer.") + state);
}

void ScriptedBattleAnimator::Enter(const char* state) {
    if (auto* a = animator.Get()) a->Play(state);
    if (auto* handler = eventActionsHandler.Get())
        handler->OnAnimationStateEnter(Engine::Animator::StringToHash(state));
    _frame = 0;
}

void ScriptedBattleAnimator::Raise(int eventHash) {
    // As an animation event of the clip: the handler's listeners hear it.
    if (auto* handler = eventActionsHandler.Get())
        handler->OnFireEvent.Invoke(EventActionsHandler::EventCategory::Base, eventHash);
}

void ScriptedBattleAnimator::Start() {
    Enter(Ready);
}

void ScriptedBattleAnimator::Update() {
    auto* a = animator.Get();
    if (a == nullptr) return;
    ++_frame;
    if (!_dead && a->GetBool(AnimatorHashes::DeathParameterId)) {
        _dead = true;
        _phase = Phase::ToLose;
        Enter("Ready-to-Lose");
        return;
    }
    if (!_dead && a->GetBool(AnimatorHashes::WinParameterId)) {
        a->ResetTrigger(AnimatorHashes::WinParameterId);
        _phase = Phase::ToWin;
        Enter("Ready-to-Win");
        return;
    }
    switch (_phase) {
        case Phase::Attack:
            if (_frame == hitFrame) Raise(EventNames::HitHash);
            if (_frame == takeDamageFrame && raisesTakeDamage) Raise(EventNames::TakeDamageHash);
            if (_frame >= attackFrames) {
                _phase = Phase::Idle;
                Enter(Ready);
            }
            return;
        case Phase::Reaction:
            if (_frame >= reactionFrames) {
                _phase = Phase::Idle;
                Enter(Ready);
            }
            return;
        case Phase::ToWin:
        case Phase::ToLose:
            if (_frame >= reactionFrames) {
                Enter(_phase == Phase::ToWin ? "Win-loop" : "Lose-loop");
                _phase = Phase::Loop;
            }
            return;
        case Phase::Loop:
            return;
        case Phase::Idle:
            break;
    }
    if (const int action = a->GetInteger(AnimatorHashes::ActionParameterId); action >= 1 && action <= 8) {
        _phase = Phase::Attack;
        Enter(ActionStates[action - 1]);
        return;
    }
    for (const auto& [trigger, state] : {std::pair{AnimatorHashes::BlockSuccess, "Block-exit-Success"},
                                         std::pair{AnimatorHashes::BlockFailed, "Block-exit-Fail"},
                                         std::pair{AnimatorHashes::DamageParameterId, "DamageGet"}}) {
        if (a->GetBool(trigger)) {
            a->ResetTrigger(trigger);
            _phase = Phase::Reaction;
            Enter(state);
            return;
        }
    }
    if (a->GetBool(AnimatorHashes::Blocking)) {
        a->ResetTrigger(AnimatorHashes::Blocking);
        Enter("Block-loop");
    }
}

}  // namespace Gameplay::NewBattle::View
