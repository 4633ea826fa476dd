#pragma once

// The small steps the rooms' test players share: what a press needs, where the character stands, and the
// stick that walks it. Test tooling. Main thread.

#include <string>

#include "Engine/Math.h"
#include "Gameplay/Lobby/Map/PinnedLocationType.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Gameplay::Lobby::Profile {
class RivuruvInfoPopupView;
}

namespace Gameplay::Online::Dev {

// A live button that shows and answers a press.
bool Pressable(Engine::Button* button);
// A place on the floor as the log shows it: "(x, z)".
std::string At(Engine::Vector3 position);
// The player character's object in the scene, or nullptr.
Engine::GameObject* PlayerObject();
// What keeps the character from walking, for the log of a walk given up.
std::string WhyNotWalking();
bool InputBlocked();
void LetGoOfTheStick();
// Steers the character towards target; true once it stands within arriveDistance (the stick let go).
bool WalkTo(Engine::Vector3 target, float arriveDistance);

// Another vampire's profile page when it shows, else nullptr.
Lobby::Profile::RivuruvInfoPopupView* ShownProfilePage();

enum class PointTap { Waiting, Tapped, Locked };
// Once the lobby's tab bar has shown for settleSeconds with the player in no room, taps that point of the
// world map ("<player> taps the <name> point"), or finds it locked (the error "<player> finds the <name>
// point locked"). shownSince keeps when the lobby began to show, -1 while it does not.
PointTap TapMapPoint(const char* player, Lobby::Map::PinnedLocationType point, const char* name,
                     double& shownSince, float settleSeconds);

}  // namespace Gameplay::Online::Dev
