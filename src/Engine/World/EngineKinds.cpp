#include "Engine/World/EngineKinds.h"

#include "Engine/Animator.h"
#include "Engine/AnimatorController.h"
#include "Engine/Audio.h"
#include "Engine/Camera.h"
#include "Engine/CameraBrain.h"
#include "Engine/CameraNoise.h"
#include "Engine/CharacterController.h"
#include "Engine/CharacterJoint.h"
#include "Engine/Collider.h"
#include "Engine/EventSounds.h"
#include "Engine/Impostors.h"
#include "Engine/LODGroup.h"
#include "Engine/Light.h"
#include "Engine/Material.h"
#include "Engine/Mesh.h"
#include "Engine/MeshFilter.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Prefab.h"
#include "Engine/Renderer.h"
#include "Engine/Rigidbody.h"
#include "Engine/Spline.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Timeline.h"
#include "Engine/Video.h"
#include "Engine/VirtualCamera.h"
#include "Engine/World/KindFields.h"

namespace Engine::World {

namespace {

// A renderer's one shared material, by its name.
void ReadMaterial(Renderer& renderer, const JsonNode& value, LoadContext&) {
    renderer.SetSharedMaterial(std::make_shared<Material>(value.As<std::string>()));
}

}  // namespace

void RegisterEngineKinds(KindRegistry& registry) {
    registry.Component<BoxCollider>("BoxCollider")
        .Property("center", &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::SetSize)
        .Property("isTrigger", &Collider::SetIsTrigger);
    registry.Component<SphereCollider>("SphereCollider")
        .Property("center", &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::SetRadius)
        .Property("isTrigger", &Collider::SetIsTrigger);
    registry.Component<Light>("Light")
        .Property("color", &Light::SetColor)
        .Property("intensity", &Light::SetIntensity)
        .Property("cullingMask", &Light::SetCullingMask);
    registry.Component<LODGroup>("LODGroup")
        .Property("size", &LODGroup::SetSize)
        .Property("localReferencePoint", &LODGroup::SetLocalReferencePoint)
        .Setter("lods", [](LODGroup& group, const JsonNode& value, LoadContext&) {
            // Each level by its screen-relative height.
            std::vector<LOD> levels;
            for (const JsonNode& height : value.Elements()) {
                LOD level;
                level.screenRelativeTransitionHeight = height.As<float>();
                levels.push_back(std::move(level));
            }
            group.SetLODs(std::move(levels));
        });
    registry.Component<CameraImpostorsManager>("CameraImpostorsManager")
        .Field("mainCamera", &CameraImpostorsManager::mainCamera)
        .Field("directionalLight", &CameraImpostorsManager::directionalLight)
        .Field("debugMode", &CameraImpostorsManager::debugMode)
        .Property("enabled", &Component::SetEnabled);
    registry.Component<ImpostorLODGroup>("ImpostorLODGroup")
        .Field("deltaCameraAngle", &ImpostorLODGroup::deltaCameraAngle)
        .Field("useUpdateByTime", &ImpostorLODGroup::useUpdateByTime)
        .Field("useDeltaLightAngle", &ImpostorLODGroup::useDeltaLightAngle)
        .Field("minTextureResolution", &ImpostorLODGroup::minTextureResolution)
        .Field("maxTextureResolution", &ImpostorLODGroup::maxTextureResolution)
        .Field("deltaDistance", &ImpostorLODGroup::deltaDistance);
    registry.Component<AudioListener>("AudioListener");
    registry.Component<AudioEventSet>("AudioEventSet").Field("events", &AudioEventSet::events);
    // Its controller: a shipped controller file (parameters, states, clips) under the assets folder.
    registry.Component<Animator>("Animator")
        .Setter("controller", [](Animator& animator, const JsonNode& value, LoadContext&) {
            AnimatorController::Shipped(value.As<std::string>())->Apply(animator);
        });
    registry.Component<Camera>("Camera");
    registry.Component<CameraBrain>("CameraBrain");
    registry.Component<CameraNoise>("CameraNoise");
    registry.Component<CharacterController>("CharacterController");
    registry.Component<CharacterJoint>("CharacterJoint");
    registry.Component<EventSounds>("EventSounds");
    registry.Component<NavMeshAgent>("NavMeshAgent");
    registry.Component<ParticleSystem>("ParticleSystem");
    registry.Component<Prefab>("Prefab");
    registry.Component<MeshFilter>("MeshFilter");
    registry.Component<MeshRenderer>("MeshRenderer").Setter("material", &ReadMaterial);
    registry.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Setter("mesh",
                [](SkinnedMeshRenderer& renderer, const JsonNode& value, LoadContext&) {
                    renderer.SetSharedMesh(std::make_shared<Mesh>(value.As<std::string>()));
                })
        .Setter("material", &ReadMaterial);
    registry.Component<Rigidbody>("Rigidbody");
    registry.Component<SplineContainer>("SplineContainer");
    registry.Component<SpriteRenderer>("SpriteRenderer");
    registry.Component<Animation>("Animation");
    registry.Component<PlayableDirector>("PlayableDirector");
    registry.Component<VideoPlayer>("VideoPlayer");
    registry.Component<VirtualCamera>("VirtualCamera");
}

}  // namespace Engine::World
