#pragma once

// What the battle scene (BattleVisuals) reaches of the rest of the game: the fighters' visual
// configurations, the assets of their models and rings, the location's tag manager and the gameplay camera.
// The running game's form is made by the battle manager's environment; tests give their own. Main thread.

#include <memory>
#include <string>

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine
namespace Gameplay::Battle {
class CharacterVisualConfig;
}
namespace Gameplay::Taggable {
class ITagManager;
}

namespace Gameplay::NewBattle::View {

class IBattleSceneEnvironment {
public:
    virtual ~IBattleSceneEnvironment() = default;

    // The character visual of that id; throws with the id for an unknown one.
    virtual std::shared_ptr<const Battle::CharacterVisualConfig> GetCharacter(
        const std::string& visualId) const = 0;
    // The visual id of the static enemy record of that id; throws with the id for an unknown one.
    virtual std::string EnemyVisualId(const std::string& enemyStaticId) const = 0;
    // An instance of the asset under parent (local placement), made at once; nullptr for an unknown id.
    virtual Engine::GameObject* CreateObject(const std::string& assetId, Engine::Transform* parent) = 0;
    // nullptr without a location.
    virtual Taggable::ITagManager* TagManager() const = 0;
    // nullptr without one.
    virtual Engine::Camera* GameplayCamera() const = 0;
    // The gameplay camera's brain takes the live virtual camera now.
    virtual void UpdateGameplayCameraNow() = 0;
};

}  // namespace Gameplay::NewBattle::View
