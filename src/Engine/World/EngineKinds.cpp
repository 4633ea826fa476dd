/*
 * Tells the kind registry which engine components a world file can name and how their JSON values
 * reach them. Plain values are bound to a setter method with Property or to a public member with
 * Field, while Setter takes a function for values that must be parsed or built first. Renderer
 * references of an LOD group wait in the load context until the file's objects exist, so that
 * group is filled in two steps.
 */
#include "Engine/World/EngineKinds.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// A renderer's own material: its name, or {"name": ..., "shader": ...}.
void ReadMaterial(Renderer& renderer, const JsonNode& value, LoadContext&) {
    if (!value.IsObject()) {
        // Each call makes a new material, so two renderers that give the same name do not share
        // one. Nothing sets a shader here, so it stays as the constructor left it.
        renderer.SetSharedMaterial(std::make_shared<Material>(value.As<std::string>()));
        return;
    }
    auto material = std::make_shared<Material>(value["name"].As<std::string>());
    // The shader is optional, whereas the name is read without a check for its presence.
    if (value.Has("shader")) material->SetShaderName(value["shader"].As<std::string>());
    renderer.SetSharedMaterial(std::move(material));
}

// The box a renderer draws in its object's space: {"center": [x, y, z], "size": [x, y, z]}.
void ReadBounds(Renderer& renderer, const JsonNode& value, LoadContext& context) {
    // Both vectors are read without a presence check, unlike a material's optional shader.
    Vector3 center, size;
    ReadValue(center, value["center"], context);
    ReadValue(size, value["size"], context);
    renderer.SetLocalBounds(Bounds(center, size));
}

// The names are compared exactly, so "Float" is found but "float" is not. The table is filled
// during static initialization, so no animator parameters may be loaded from another source file's
// static initializer.
const std::vector<std::pair<std::string, AnimatorControllerParameterType>> ParameterTypes = {
    {"Float", AnimatorControllerParameterType::Float},
    {"Int", AnimatorControllerParameterType::Int},
    {"Bool", AnimatorControllerParameterType::Bool},
    {"Trigger", AnimatorControllerParameterType::Trigger}};

}  // namespace

// The quoted names are the file format: changing one breaks the world files that use it, while the
// bound C++ members can be renamed freely.
void RegisterEngineKinds(KindRegistry& registry) {
    // The trigger and enabled settings are bound through Collider and Component, the same setters
    // that the sphere collider uses below.
    registry.Component<BoxCollider>("BoxCollider")
        .Property("center", &BoxCollider::SetCenter)
        .Property("size", &BoxCollider::SetSize)
        .Property("isTrigger", &Collider::SetIsTrigger)
        .Property("enabled", &Component::SetEnabled);
    registry.Component<SphereCollider>("SphereCollider")
        .Property("center", &SphereCollider::SetCenter)
        .Property("radius", &SphereCollider::SetRadius)
        .Property("isTrigger", &Collider::SetIsTrigger)
        .Property("enabled", &Component::SetEnabled);
    registry.Component<Light>("Light")
        .Property("color", &Light::SetColor)
        .Property("intensity", &Light::SetIntensity)
        .Property("cullingMask", &Light::SetCullingMask)
        .Property("enabled", &Component::SetEnabled);
    registry.Component<LODGroup>("LODGroup")
        .Property("size", &LODGroup::SetSize)
        .Property("localReferencePoint", &LODGroup::SetLocalReferencePoint)
        .Setter("lods", [](LODGroup& group, const JsonNode& value, LoadContext& context) {
            // Each level by its screen-relative height, or {"height": h, "renderers": [references]}.
            std::vector<LOD> levels;
            // Runs parallel to levels: entry i holds the unresolved references of level i. A level
            // without renderers still adds an empty list, or the later ones would shift. For
            // example, [0.6, {"height": 0.2, "renderers": [a, b]}] gives heights 0.6 and 0.2 with
            // reference lists of 0 and 2 entries.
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
            // The group gets its heights now and its renderers later. The levels are not moved
            // here, because the deferred step copies them afterwards.
            group.SetLODs(levels);
            // The renderers once every object of the file is made.
            context.Defer([&group, &context, levels, references]() mutable {
                // The closure owns copies of levels and references, since the locals are gone when
                // it runs, and it is mutable so that it can fill its levels. The group and the
                // context are held by reference and must outlive it.
                for (std::size_t i = 0; i < levels.size(); ++i)
                    for (const JsonNode& reference : references[i])
                        levels[i].renderers.emplace_back(
                            AsReferenced<Renderer>(context.Resolve(reference), reference));
                // Replaces the levels set earlier with the same heights plus their renderers. The
                // move gives up the closure's copy, so the step is good for a single run.
                group.SetLODs(std::move(levels));
            });
        });
    // The first three are written straight into public members, with no setter to react to the
    // change; enabled goes through one.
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
    // A kind with no bindings can still be named in a file, but it gets no settings from this
    // function.
    registry.Component<AudioListener>("AudioListener");
    registry.Component<AudioEventSet>("AudioEventSet").Field("events", &AudioEventSet::events);
    // Its controller: a shipped controller file (parameters, states, clips) under the assets folder, or
    // written in place: parameters by name and type, states by their full paths.
    registry.Component<Animator>("Animator")
        .Setter("controller",
                [](Animator& animator, const JsonNode& value, LoadContext&) {
                    // The string picks the controller, and Apply sets this animator up from it;
                    // the two setters below fill the animator entry by entry instead.
                    AnimatorController::Shipped(value.As<std::string>())->Apply(animator);
                })
        .Setter("parameters",
                [](Animator& animator, const JsonNode& value, LoadContext&) {
                    // Parameters are added in file order, so those before a faulty entry are
                    // already on the animator when it fails.
                    for (const JsonNode& parameter : value.Elements()) {
                        const auto type = parameter["type"].As<std::string>();
                        const auto known =
                            std::find_if(ParameterTypes.begin(), ParameterTypes.end(),
                                         [&](const auto& entry) { return entry.first == type; });
                        // Fail is called on the parameter's own node and must not return, because
                        // the next statement reads through the iterator, which is not valid at the
                        // end of the table.
                        if (known == ParameterTypes.end())
                            parameter.Fail("unknown parameter type '" + type + "'");
                        animator.AddParameter(parameter["name"].As<std::string>(), known->second);
                    }
                })
        .Setter("states", [](Animator& animator, const JsonNode& value, LoadContext&) {
            // States are plain strings, unlike the parameters, which are objects with a name and a
            // type.
            for (const JsonNode& state : value.Elements()) animator.AddState(state.As<std::string>());
        });
    registry.Component<Camera>("Camera");
    registry.Component<CameraBrain>("CameraBrain");
    registry.Component<CameraNoise>("CameraNoise");
    registry.Component<CharacterController>("CharacterController");
    registry.Component<CharacterJoint>("CharacterJoint");
    registry.Component<EventSounds>("EventSounds");
    registry.Component<NavMeshAgent>("NavMeshAgent")
        .Property("agentTypeID", &NavMeshAgent::SetAgentTypeID)
        .Property("speed", &NavMeshAgent::SetSpeed)
        .Property("stoppingDistance", &NavMeshAgent::SetStoppingDistance);
    registry.Component<ParticleSystem>("ParticleSystem")
        .Setter("playing", [](ParticleSystem& particles, const JsonNode& value, LoadContext&) {
            // False calls Stop and is not the same as leaving the setting out, which calls neither
            // method.
            if (value.As<bool>())
                particles.Play();
            else
                particles.Stop();
        });
    registry.Component<Prefab>("Prefab");
    registry.Component<MeshFilter>("MeshFilter");
    // Both readers are written against the Renderer base, so one function serves several kinds.
    // The skinned renderer below shares the material reader but binds no local bounds.
    registry.Component<MeshRenderer>("MeshRenderer")
        .Setter("material", ReadMaterial)
        .Setter("localBounds", ReadBounds);
    // Its mesh by name, or written in place: {"name": ..., "blendShapes": count}.
    registry.Component<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Setter("material", ReadMaterial)
        .Setter("mesh", [](SkinnedMeshRenderer& renderer, const JsonNode& value, LoadContext&) {
            if (!value.IsObject()) {
                // A bare name makes a new mesh for this renderer alone and leaves its blend shape
                // count as constructed.
                renderer.SetSharedMesh(std::make_shared<Mesh>(value.As<std::string>()));
                return;
            }
            auto mesh = std::make_shared<Mesh>(value["name"].As<std::string>());
            // For example, {"name": "face", "blendShapes": 12} gives a mesh named face with its
            // count set to 12; without the entry the count is left alone.
            if (value.Has("blendShapes")) mesh->SetBlendShapeCount(value["blendShapes"].As<int>());
            renderer.SetSharedMesh(std::move(mesh));
        });
    registry.Component<Rigidbody>("Rigidbody")
        .Property("isKinematic", &Rigidbody::SetIsKinematic)
        .Property("useGravity", &Rigidbody::SetUseGravity);
    registry.Component<SplineContainer>("SplineContainer");
    registry.Component<SpriteRenderer>("SpriteRenderer");
    registry.Component<Animation>("Animation");
    registry.Component<PlayableDirector>("PlayableDirector")
        .Setter("playableAsset", [](PlayableDirector& director, const JsonNode& value, LoadContext&) {
            // The clip by its name and length in seconds: {"name": "intro", "length": 2}.
            director.playableAsset = {value["name"].As<std::string>(), value["length"].As<double>()};
        });
    registry.Component<VideoPlayer>("VideoPlayer");
    registry.Component<VirtualCamera>("VirtualCamera")
        .Setter("povAim", [](VirtualCamera& camera, const JsonNode& value, LoadContext&) {
            // False leaves an existing aim in place and does not remove it. True adds one only
            // when there is none, so axis values already set on an aim are kept.
            if (value.As<bool>() && !camera.GetPovAim()) camera.AddPovAim();
        });
}

}  // namespace Engine::World
