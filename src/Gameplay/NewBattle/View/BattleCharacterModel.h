#pragma once

// The battle model of a fighter as the headless client builds it: an animator with the battle controller
// driven by the scripted animator, the event handler its clips raise events on, the animations view, the
// modifier effects, the model wrapper's attachment points and a body whose collider answers taps with the
// fighter (its selector). Main thread.

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::NewBattle::View {

// A model named name under parent, at the parent's origin.
Engine::GameObject* MakeBattleCharacterModel(const std::string& name, Engine::Transform* parent);
// The same with the hooks a player's look is put on (a vampire's battle model).
Engine::GameObject* MakeBattleVampireModel(const std::string& name, Engine::Transform* parent);

}  // namespace Gameplay::NewBattle::View
