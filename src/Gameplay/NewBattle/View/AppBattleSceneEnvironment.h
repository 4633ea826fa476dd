#pragma once

#include <memory>
#include <string>

#include "Gameplay/NewBattle/View/IBattleSceneEnvironment.h"

namespace Gameplay::Taggable {
class ITagManager;
}

namespace Gameplay::NewBattle::View {

// The battle scene's environment in the running app: the item storages' character visuals, the assets
// manager's objects, the session's tag manager and the camera manager's gameplay camera.
class AppBattleSceneEnvironment final : public NewBattle::View::IBattleSceneEnvironment {
public:
    // tagManager may be null (no location actor is then hidden).
    explicit AppBattleSceneEnvironment(std::shared_ptr<Taggable::ITagManager> tagManager);

    std::shared_ptr<const Battle::CharacterVisualConfig> GetCharacter(
        const std::string& visualId) const override;
    Engine::GameObject* CreateObject(const std::string& assetId, Engine::Transform* parent) override;
    Taggable::ITagManager* TagManager() const override { return _tagManager.get(); }
    Engine::Camera* GameplayCamera() const override;
    void UpdateGameplayCameraNow() override;

private:
    std::shared_ptr<Taggable::ITagManager> _tagManager;
};

}  // namespace Gameplay::NewBattle::View
