#pragma once

// The developer panel's battle camera tuning values: each is a fraction 0..1 of its range in the battle
// scene (BattleVisuals). The card values are carried for the panel and move nothing.

#include "Engine/Math.h"

namespace Gameplay::NewBattle::Dev::UI {

struct BattleVisualDebugData {
    bool ShowCards = true;
    Engine::Vector3 CameraPosition{};
    float CameraZoom = 0.0f;
    Engine::Vector3 CameraTargetPosition{};
    Engine::Vector2 CardsPosition{};
    Engine::Vector2 ActiveCardsPosition{};
};

}  // namespace Gameplay::NewBattle::Dev::UI
