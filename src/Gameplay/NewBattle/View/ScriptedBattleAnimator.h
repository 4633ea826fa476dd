#pragma once

// The headless stand-in for a battle model's animation clips: it reads the parameters the animations view
// sets on the model's animator, enters the matching states a few frames later, and raises the attack clip's
// events "Hit" and "TakeDamage" on the model's event handler as the clip would. A battle so runs at a pace
// of a few frames per turn. Main thread.

#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Gameplay::NewBattle::View {

class ScriptedBattleAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<::Core::Gameplay::EventActionSystem::EventActionsHandler> eventActionsHandler;

    // Frames after an attack state was entered at which "Hit" and "TakeDamage" are raised and the attack is
    // left; frames a hit, block exit, win or death transition lasts.
    int hitFrame = 2;
    int takeDamageFrame = 4;
    int attackFrames = 6;
    int reactionFrames = 3;
    // False: attacks never raise "TakeDamage" (an authoring fault the battle must survive).
    bool raisesTakeDamage = true;

    // Adds the battle controller's parameters and states to an empty animator ("Ready (Fight)" first, the
    // default).
    static void BuildController(Engine::Animator& animator);

protected:
    // Stands in the ready state.
    void Start() override;
    void Update() override;

private:
    enum class Phase { Idle, Attack, Reaction, ToWin, ToLose, Loop };

    void Enter(const char* state);
    void Raise(int eventHash);

    Phase _phase = Phase::Idle;
    int _frame = 0;
    bool _dead = false;
};

}  // namespace Gameplay::NewBattle::View
