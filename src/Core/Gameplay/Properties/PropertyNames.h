#pragma once


namespace Core::Gameplay::Properties {

// Player properties that damage acts on (the gameplay runtime's).
enum class PropertyNames : int { Health = 0, MaxHealth = 1, Speed = 2 };

}  // namespace Core::Gameplay::Properties
