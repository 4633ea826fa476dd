#pragma once

// The asset of the middleware's event set-up ("AudioManager"): an event for every sound and for the start
// and stop of every music track.

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Core::Media {

Engine::GameObject* MakeAudioEventSetup(const std::string& id, Engine::Transform* parent);

}  // namespace Core::Media
