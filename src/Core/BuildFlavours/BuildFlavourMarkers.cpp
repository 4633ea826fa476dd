#include "Core/BuildFlavours/BuildFlavourMarkers.h"

#include "Core/App.h"
#include "Core/Data/BuildData.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/GameObject.h"

namespace Core::BuildFlavours {

bool IsProductionFlavour() {
    // No build data to read counts as a build that never set its number.
    const auto config = App::GlobalConfig();
    return !config || config->GetBuildData().IsProduction();
}

void DestroyOnAwake::Awake() {
    Engine::Object::DestroyImmediate(GetGameObject());
}

void DestroyOnProduction::Awake() {
    if (IsProductionFlavour()) Engine::Object::Destroy(GetGameObject());
}

}  // namespace Core::BuildFlavours
