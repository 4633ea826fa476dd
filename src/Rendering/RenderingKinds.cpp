#include "Rendering/RenderingKinds.h"

#include "Engine/World/KindFields.h"
#include "Rendering/BodyParts.h"
#include "Rendering/ClothesShadingComponents.h"
#include "Rendering/Dissolved.h"
#include "Rendering/DissolvedBase.h"
#include "Rendering/GlobalShadingComponents.h"
#include "Rendering/GlobalShadingDebug.h"
#include "Rendering/ImpostorComponents.h"
#include "Rendering/NearCamFadeManager.h"
#include "Rendering/NearCamFadeObject.h"
#include "Rendering/PauseAnimatorOnLOD.h"

namespace Rendering {

void RegisterRenderingKinds(Engine::World::KindRegistry& registry) {
    registry.Component<Rendering::Dissolved>("Dissolved");
    registry.Component<Rendering::DefaultDitherTextureFind>("DefaultDitherTextureFind");
    registry.Component<Rendering::DitherSettingsComp>("DitherSettingsComp");
    registry.Component<Rendering::GlobalTintComp>("GlobalTintComp");
    registry.Component<Rendering::NearCamFadeSettingsComp>("NearCamFadeSettingsComp");
    registry.Component<Rendering::RivuruvVisionComp>("RivuruvVisionComp");
    registry.Component<Rendering::DebugGlobalPos>("DebugGlobalPos");
    registry.Component<Rendering::DebugGlobalView>("DebugGlobalView");
    registry.Component<Rendering::DebugKeywordsComp>("DebugKeywordsComp");
    registry.Component<Rendering::DebugMatFlagsComp>("DebugMatFlagsComp");
    registry.Component<Rendering::GlobalManagerDebug>("GlobalManagerDebug");
    registry.Component<Rendering::ImpostorsDebugToggle>("ImpostorsDebugToggle");
    registry.Component<Rendering::SetDeviceInfo>("SetDeviceInfo");
    registry.Component<Rendering::SetImpostorLOD>("SetImpostorLOD");
    registry.Component<Rendering::SetImpostorsCamera>("SetImpostorsCamera");
    registry.Component<Rendering::SetImpostorsCameraManager>("SetImpostorsCameraManager");
    registry.Component<Rendering::SetImpostorsLight>("SetImpostorsLight");
    registry.Component<Rendering::SetImpostorsMainPrefab>("SetImpostorsMainPrefab");
    registry.Component<Rendering::NearCamFadeManager>("NearCamFadeManager");
    registry.Component<Rendering::NearCamFadeObject>("NearCamFadeObject");
    registry.Component<Rendering::PauseAnimatorOnLOD>("PauseAnimatorOnLOD");
    registry.Component<Rendering::BodyPartConfigurator>("BodyPartConfigurator");
    registry.Component<Rendering::UpdateSkinnedMeshComp>("UpdateSkinnedMeshComp");
    registry.Component<Rendering::SetBodyTypeComp>("SetBodyTypeComp");
    registry.Component<Rendering::SetClothesColorComp>("SetClothesColorComp");
    registry.Component<Rendering::SetClothesFabricComp>("SetClothesFabricComp");
}

}  // namespace Rendering
