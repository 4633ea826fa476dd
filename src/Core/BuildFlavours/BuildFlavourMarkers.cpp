#include "Core/BuildFlavours/BuildFlavourMarkers.h"

#include "Core/Data/BuildData.h"
#include "Engine/Application.h"
#include "Engine/GameObject.h"

namespace Core::BuildFlavours {

bool IsProductionFlavour() {
    return Engine::Application::BuildNumber() == Data::BuildData::ProductionBuildNumber;
}

void DestroyOnAwake::Awake() {
    Engine::Object::DestroyImmediate(GetGameObject());
}

void DestroyOnProduction::Awake() {
    if (IsProductionFlavour()) Engine::Object::Destroy(GetGameObject());
}

}  // namespace Core::BuildFlavours
