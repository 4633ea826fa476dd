#include "Core/Data/AssetsManager/AssetsManager.h"

#include "Engine/GameObject.h"
#include "Engine/Object.h"

namespace Core::Data::AssetsManager {

void AssetsManager::DestroyObject(Engine::GameObject* object) {
    if (object == nullptr) return;
    Engine::Object::Destroy(object);
}

}  // namespace Core::Data::AssetsManager
