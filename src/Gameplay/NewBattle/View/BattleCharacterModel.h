#pragma once

// The battle model of a fighter without a model of its own, as the headless client builds it (the vampires'
// battle models are world files with the same parts and the look's hooks): an animator with the battle
// controller driven by the scripted animator, the event handler its clips raise events on, the animations
// view, the modifier effects, the model wrapper's attachment points and a body whose collider answers taps
// with the fighter (its selector). Main thread.

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::NewBattle::View {

// A model named name under parent, at the parent's origin.
Engine::GameObject* MakeBattleCharacterModel(const std::string& name, Engine::Transform* parent);

}  // namespace Gameplay::NewBattle::View
