/*
 * Fills the world's kind registry with the rendering component kinds, giving each a text name and,
 * for some, a list of named fields. RegisterRenderingKinds runs straight through one chain per
 * kind: Component takes the name, and the Field calls on its result pair a field name with a
 * pointer to the member. The code keeps no state of its own; the whole result goes into the
 * registry the caller passes in. The compiler checks the types and member pointers, but not the
 * text beside them.
 */
#include "Rendering/RenderingKinds.h"

#include "Engine/Animator.h"
#include "Engine/LODGroup.h"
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

// A new kind needs its own Component chain here and its header included above, because a member
// pointer can only be formed from a complete type.
void RegisterRenderingKinds(Engine::World::KindRegistry& registry) {
    registry.Component<Rendering::Dissolved>("Dissolved");
    registry.Component<Rendering::DefaultDitherTextureFind>("DefaultDitherTextureFind");
    registry.Component<Rendering::DitherSettingsComp>("DitherSettingsComp")
        .Field("ditherTex", &Rendering::DitherSettingsComp::ditherTex);
    registry.Component<Rendering::GlobalTintComp>("GlobalTintComp")
        .Field("Tint", &Rendering::GlobalTintComp::Tint)
        .Field("Add", &Rendering::GlobalTintComp::Add);
    // RivuruvVisionComp below also has fields named minDistance and fadeSize; each chain points at
    // its own type's members, so the equal names belong to two separate kinds.
    registry.Component<Rendering::NearCamFadeSettingsComp>("NearCamFadeSettingsComp")
        .Field("minDistance", &Rendering::NearCamFadeSettingsComp::minDistance)
        .Field("fadeSize", &Rendering::NearCamFadeSettingsComp::fadeSize);
    registry.Component<Rendering::RivuruvVisionComp>("RivuruvVisionComp")
        .Field("minDistance", &Rendering::RivuruvVisionComp::minDistance)
        .Field("fadeSize", &Rendering::RivuruvVisionComp::fadeSize)
        .Field("prePow", &Rendering::RivuruvVisionComp::prePow)
        .Field("postPow", &Rendering::RivuruvVisionComp::postPow)
        .Field("doOnAwake", &Rendering::RivuruvVisionComp::doOnAwake)
        .Field("doOnEnable", &Rendering::RivuruvVisionComp::doOnEnable)
        .Field("doOnUpdate", &Rendering::RivuruvVisionComp::doOnUpdate)
        .Field("disableVisionOnDisable", &Rendering::RivuruvVisionComp::disableVisionOnDisable);
    // A chain without Field calls gives the kind a name alone; a member of such a type stays out
    // of this table until a Field line names it.
    registry.Component<Rendering::DebugGlobalPos>("DebugGlobalPos");
    registry.Component<Rendering::DebugGlobalView>("DebugGlobalView");
    registry.Component<Rendering::DebugKeywordsComp>("DebugKeywordsComp");
    registry.Component<Rendering::DebugMatFlagsComp>("DebugMatFlagsComp");
    registry.Component<Rendering::GlobalManagerDebug>("GlobalManagerDebug");
    registry.Component<Rendering::ImpostorsDebugToggle>("ImpostorsDebugToggle");
    registry.Component<Rendering::SetDeviceInfo>("SetDeviceInfo");
    registry.Component<Rendering::SetImpostorLOD>("SetImpostorLOD");
    registry.Component<Rendering::SetImpostorsCamera>("SetImpostorsCamera");
    registry.Component<Rendering::SetImpostorsCameraManager>("SetImpostorsCameraManager")
        .Field("val", &Rendering::SetImpostorsCameraManager::val);
    registry.Component<Rendering::SetImpostorsLight>("SetImpostorsLight");
    registry.Component<Rendering::SetImpostorsMainPrefab>("SetImpostorsMainPrefab");
    registry.Component<Rendering::NearCamFadeManager>("NearCamFadeManager");
    registry.Component<Rendering::NearCamFadeObject>("NearCamFadeObject");
    // The field names keep the leading underscore, so the text matches the member letter for
    // letter. The pointers are formed in a free function, so making these members private without
    // a friend declaration would stop the build.
    registry.Component<Rendering::PauseAnimatorOnLOD>("PauseAnimatorOnLOD")
        .Field("_animator", &Rendering::PauseAnimatorOnLOD::_animator)
        .Field("_lodGroup", &Rendering::PauseAnimatorOnLOD::_lodGroup)
        .Field("_animateMaxLodIndex", &Rendering::PauseAnimatorOnLOD::_animateMaxLodIndex);
    registry.Component<Rendering::BodyPartConfigurator>("BodyPartConfigurator");
    registry.Component<Rendering::UpdateSkinnedMeshComp>("UpdateSkinnedMeshComp");
    registry.Component<Rendering::SetBodyTypeComp>("SetBodyTypeComp")
        .Field("muscle", &Rendering::SetBodyTypeComp::muscle)
        .Field("fat", &Rendering::SetBodyTypeComp::fat)
        .Field("skinnedRenderers", &Rendering::SetBodyTypeComp::skinnedRenderers);
    registry.Component<Rendering::SetClothesColorComp>("SetClothesColorComp");
    registry.Component<Rendering::SetClothesFabricComp>("SetClothesFabricComp");
}

}  // namespace Rendering
