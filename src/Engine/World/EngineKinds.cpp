#include "Engine/World/EngineKinds.h"

#include "Engine/Animator.h"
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
        .Setter("lods", [](LODGroup& group, const JsonNode& value, LoadContext& context) {
            // Each level by its screen-relative height, or {"height": h, "renderers": [references]}.
            std::vector<LOD> levels;
            std::vector<std::vector<JsonNode>> references;
            for (const JsonNode& element : value.Elements()) {
                LOD level;
                level.screenRelativeTransitionHeight =
                    element.IsObject() ? element["height"].As<float>() : element.As<float>();
                references.push_back(element.IsObject() && element.Has("renderers")
                                         ? element["renderers"].Elements()
                                         : std::vector<JsonNode>{});
                levels.push_back(std::move(level));
            }
            group.SetLODs(levels);
            // The renderers once every object of the file is made.
            context.Defer([&group, &context, levels, references]() mutable {
                for (std::size_t i = 0; i < levels.size(); ++i)
                    for (const JsonNode& reference : references[i])
                        levels[i].renderers.emplace_back(
                            AsReferenced<Renderer>(context.Resolve(reference), reference));
                group.SetLODs(std::move(levels));
            });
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
    registry.Component<Animator>("Animator");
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
    registry.Component<MeshRenderer>("MeshRenderer");
    registry.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    registry.Component<Rigidbody>("Rigidbody");
    registry.Component<SplineContainer>("SplineContainer");
    registry.Component<SpriteRenderer>("SpriteRenderer");
    registry.Component<Animation>("Animation");
    registry.Component<PlayableDirector>("PlayableDirector");
    registry.Component<VideoPlayer>("VideoPlayer");
    registry.Component<VirtualCamera>("VirtualCamera");
}

}  // namespace Engine::World
