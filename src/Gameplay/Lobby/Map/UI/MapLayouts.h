#pragma once

// The editor data of the world map popup and its point views, laid out in code (see
// UI/uGUIManager/ViewPrefabs), and the headless stand-in for the map's stage clips. Main thread.

#include <string>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::Lobby::Map::UI {

// Plays the stage clip the animations view waits for: clipFrames frames after a wait starts, the animator
// enters "StageShown_<n>" as the editor's clip would at its end.
class ScriptedMapStagesAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<MapPopupAnimationsView> animations;
    int clipFrames = 3;

    // The map controller's parameters and its eight stage-end states, each heard by a state-event
    // behaviour ("Idle" first, the default).
    static void BuildController(Engine::Animator& animator);

protected:
    void Update() override;

private:
    std::string _waited;
    int _frames = 0;
};

struct MapLayouts {
    static void MapWindow(MapPopupView& view);
    // The point views, as the map's drawer templates build them.
    static Engine::GameObject* EventPoint(Engine::Transform* parent);
    static Engine::GameObject* DungeonsPoint(Engine::Transform* parent);
};

}  // namespace Gameplay::Lobby::Map::UI
