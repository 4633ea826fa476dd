/*
 * Publishes the character models and the preview rig as addressable prefabs backed by one shared
 * set of world files. The four plain models are registered straight from their files, while the
 * preview goes through a callback that runs MakePreview at each spawn. That step instantiates the
 * rig, adds the components that need app services, links them together and only then activates the
 * rig.
 */
#include "Gameplay/LocationWorld/CharacterModelFiles.h"

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CharacterModelPrefabs.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/Interfaces/SessionServicesSource.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/WorldKinds.h"

namespace Gameplay::Location::World {

using Customization::CharacterModelPrefabs;

std::shared_ptr<Engine::World::WorldFiles> CharacterModelFiles::MakeFiles() {
    // The session services are looked up here, once per MakeFiles call, so Register fixes them for
    // its prefabs rather than at each spawn.
    return std::make_shared<Engine::World::WorldFiles>(
        MakeWorldKinds(LocationActionEnvironments::MakeApp(GameplayFlow::CurrentSessionServices())));
}

void CharacterModelFiles::Register() {
    const auto files = MakeFiles();
    for (const char* model :
         {CharacterModelPrefabs::MaleModel, CharacterModelPrefabs::FemaleModel,
          CharacterModelPrefabs::MaleBattleModel, CharacterModelPrefabs::FemaleBattleModel})
        Engine::World::WorldFiles::RegisterPrefab(files, model);
    // The lambda holds its own shared_ptr copy, so the files outlive Register for as long as the
    // callback is kept.
    Engine::Addressables::AddressableAssets::RegisterPrefab(
        Customization::CharacterPreview::AssetId,
        [files](Engine::Transform* parent) { return MakePreview(*files, parent); });
}

Engine::GameObject* CharacterModelFiles::MakePreview(Engine::World::WorldFiles& files,
                                                     Engine::Transform* parent) {
    // The file's rig stays inactive until its creator is wired up.
    auto* rig = files.InstantiatePrefab(Customization::CharacterPreview::AssetId, parent);
    auto* preview = rig->GetComponent<Customization::CharacterPreview>();
    // Both components go on this container's object, not on the rig's root, so the rig file must
    // have the reference set.
    auto* rotation = preview->_rotationContainer.Get();
    auto* animations =
        rotation->GetGameObject()->AddComponent<CharacterControl::LocationCharacterAnimationsView>(
            Core::App::MessageBus());
    auto* creator =
        rotation->GetGameObject()->AddComponent<Customization::CharacterCreator>(Core::App::AssetsManager());
    creator->_container = rotation;
    creator->_locationCharacterAnimationsView = animations;
    creator->_deactivateFade = true;
    preview->_characterCreator = creator;
    // Must stay last: code that runs on activation then finds the creator's container, animations
    // view and fade flag already set.
    rig->SetActive(true);
    return rig;
}

}  // namespace Gameplay::Location::World
