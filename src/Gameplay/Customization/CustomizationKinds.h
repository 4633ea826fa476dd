#pragma once

// The character models' kinds: the look view and its hooks, the equipment views, the emote animator, the
// zoom targets and the preview rig's parts. The equipment views take their services at construction, from
// the getters handed in (asked when a model is made). Main thread.

#include <functional>
#include <memory>

namespace Core::Data::AssetsManager {
class IAssetsManager;
}
namespace Engine::World {
class KindRegistry;
}
namespace Gameplay::Equipment {
class IEquipmentManager;
}

namespace Gameplay::Customization {

struct CustomizationKindServices {
    std::function<std::shared_ptr<Equipment::IEquipmentManager>()> equipmentManager;
    std::function<std::shared_ptr<Core::Data::AssetsManager::IAssetsManager>()> assetsManager;
};

void RegisterCustomizationKinds(Engine::World::KindRegistry& registry,
                                const CustomizationKindServices& services);

}  // namespace Gameplay::Customization
