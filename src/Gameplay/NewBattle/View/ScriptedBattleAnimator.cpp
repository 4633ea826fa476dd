/*
 * Polls the animator's parameters once a frame and enters states by name in place of controller
 * transitions. Update first learns which state is playing, then enters at most one new state,
 * trying death, win, attack, block results, damage and block in that order. Enter plays a state
 * and reports it through NoteState, so _state is both the last state told to the handler and the
 * gate for new attacks and reactions.
 */
#include "Gameplay/NewBattle/View/ScriptedBattleAnimator.h"

#include <string>
#include <utility>

#include "Engine/AnimatorController.h"
#include "Utils/AnimatorHashes.h"

namespace Gameplay::NewBattle::View {

namespace {
using ::Core::Gameplay::EventActionSystem::EventActionsHandler;
using ::Utils::AnimatorHashes;

constexpr const char* ActionStates[] = {"Action_1", "Action_2", "Action_3", "Action_4",
                                        "Action_5", "Action_6", "Action_7", "Action_8"};
constexpr const char* Ready = "Ready (Fight)";
// Update compares these hashes with _state, so both names must match the controller's states
// exactly.
constexpr int ReadyHash = Engine::Animator::StringToHash(Ready);
constexpr int BlockLoopHash = Engine::Animator::StringToHash("Block-loop");
}  // namespace

void ScriptedBattleAnimator::BuildController(Engine::Animator& animator) {
    Engine::AnimatorController::Shipped(ControllerAsset)->Apply(animator);
}

void ScriptedBattleAnimator::Enter(const char* state) {
    if (auto* a = animator.Get()) a->Play(state);
    NoteState();
}

void ScriptedBattleAnimator::NoteState() {
    auto* a = animator.Get();
    if (a == nullptr || a->LayerCount() == 0) return;
    const int current = a->CurrentStateHash(0);
    // Replaying the state already reported tells the handler nothing: it hears changes, not
    // restarts.
    if (current == _state) return;
    _state = current;
    if (auto* handler = eventActionsHandler.Get()) handler->OnAnimationStateEnter(current);
}

void ScriptedBattleAnimator::Start() {
    if (auto* a = animator.Get())
        // As an animation event of the clip: the handler's listeners hear it.
        a->SetEventListener([handler = eventActionsHandler](const Engine::AnimationEvent& event) {
            if (auto* h = handler.Get())
                h->OnFireEvent.Invoke(EventActionsHandler::EventCategory::Base, event.functionHash);
        });
    Enter(Ready);
}

void ScriptedBattleAnimator::OnDestroy() {
    if (auto* a = animator.Get()) a->SetEventListener(nullptr);
}

void ScriptedBattleAnimator::Update() {
    auto* a = animator.Get();
    if (a == nullptr) return;
    // The animator has played this frame already: an attack or reaction may have ended in its exit.
    NoteState();
    // The death parameter is read but not reset, so _dead keeps this from restarting the clip on
    // later frames and shuts out whatever follows.
    if (!_dead && a->GetBool(AnimatorHashes::DeathParameterId)) {
        _dead = true;
        Enter("Ready-to-Lose");
        return;
    }
    if (!_dead && a->GetBool(AnimatorHashes::WinParameterId)) {
        // Reset before entering, or the next frame would start the win clip again.
        a->ResetTrigger(AnimatorHashes::WinParameterId);
        Enter("Ready-to-Win");
        return;
    }
    // Attacks and reactions start from the ready stance or the block; the others run to their exits.
    if (_dead || (_state != ReadyHash && _state != BlockLoopHash)) return;
    // Actions count from 1 and the table from 0: action 3 enters ActionStates[2], "Action_3".
    // Other values, such as 0, fall through to the reactions.
    if (const int action = a->GetInteger(AnimatorHashes::ActionParameterId); action >= 1 && action <= 8) {
        Enter(ActionStates[action - 1]);
        return;
    }
    // The first trigger set wins and is the one reset; another set in the same frame stays
    // pending.
    for (const auto& [trigger, state] : {std::pair{AnimatorHashes::BlockSuccess, "Block-exit-Success"},
                                         std::pair{AnimatorHashes::BlockFailed, "Block-exit-Fail"},
                                         std::pair{AnimatorHashes::DamageParameterId, "DamageGet"}}) {
        if (a->GetBool(trigger)) {
            a->ResetTrigger(trigger);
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
