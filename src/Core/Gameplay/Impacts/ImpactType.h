#pragma once


namespace Core::Gameplay::Impacts {

// Kinds of impact on the player (the gameplay runtime's).
enum class ImpactType : int { Common = 0, Sun = 1, Water = 2, Cold = 3 };

}  // namespace Core::Gameplay::Impacts
