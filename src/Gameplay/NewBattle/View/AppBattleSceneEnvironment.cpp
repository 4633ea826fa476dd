/*
 * Fetches the app's storages, assets manager and camera manager anew on each call and keeps only
 * the tag manager. A missing character visual is an exception, while a missing assets or camera
 * manager gives null or no action.
 */
#include "Gameplay/NewBattle/View/AppBattleSceneEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Storages/ItemStorages.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/Taggable/ITagManager.h"
#include "Meta/CameraManager/CameraManager.h"

namespace Gameplay::NewBattle::View {

AppBattleSceneEnvironment::AppBattleSceneEnvironment(std::shared_ptr<Taggable::ITagManager> tagManager)
    : _tagManager(std::move(tagManager)) {}

std::shared_ptr<const Battle::CharacterVisualConfig> AppBattleSceneEnvironment::GetCharacter(
    const std::string& visualId) const {
    // The exception type tells the two failures apart: std::runtime_error when there are no
    // storages to search, std::out_of_range when they hold no visual for this id.
    auto storages = ::Core::App::ItemStorages();
    if (!storages) throw std::runtime_error("AppBattleSceneEnvironment: no item storages for " + visualId);
    auto visual = storages->GetCharacter(visualId);
    if (!visual) throw std::out_of_range("AppBattleSceneEnvironment: no character visual " + visualId);
    return visual;
}

Engine::GameObject* AppBattleSceneEnvironment::CreateObject(const std::string& assetId,
                                                            Engine::Transform* parent) {
    // Null here means no assets manager, so callers have to check the result before using the
    // object.
    auto assets = ::Core::App::AssetsManager();
    return assets ? assets->CreateObject(assetId, parent) : nullptr;
}

Engine::Camera* AppBattleSceneEnvironment::GameplayCamera() const {
    auto* cameras = ::Core::App::CameraManager();
    // Null without a camera manager, the same case in which UpdateGameplayCameraNow does nothing.
    return cameras ? cameras->GameplayCamera() : nullptr;
}

void AppBattleSceneEnvironment::UpdateGameplayCameraNow() {
    if (auto* cameras = ::Core::App::CameraManager()) cameras->UpdateGameplayCameraNow();
}

}  // namespace Gameplay::NewBattle::View
