#pragma once

// The battle controller's transitions, as the headless animator has none of its own: it reads the
// parameters the animations view sets on the model's animator and enters the matching states. The states,
// their clips (lengths and events, such as "Hit" and "TakeDamage") and the state each clip leaves for come
// from the shipped controller; the clips' events and the states entered reach the model's event handler.
// Main thread.

#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Gameplay::NewBattle::View {

class ScriptedBattleAnimator : public Engine::Component {
public:
    // The shipped battle controller, under the assets folder.
    static constexpr const char* ControllerAsset = "config/battle_animator.json";

    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<::Core::Gameplay::EventActionSystem::EventActionsHandler> eventActionsHandler;

    // Adds the shipped battle controller's parameters, states and clips to an empty animator
    // ("Ready (Fight)" first, the default). Engine::DataFileError when the shipped file is unsound.
    static void BuildController(Engine::Animator& animator);

protected:
    // Stands in the ready state and hears the clips' events.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Enter(const char* state);
    // Tells the handler of a state entered since the last frame (a clip that left for its exit).
    void NoteState();

    bool _dead = false;
    int _state = 0;  // hash of the state last told to the handler
};

}  // namespace Gameplay::NewBattle::View
