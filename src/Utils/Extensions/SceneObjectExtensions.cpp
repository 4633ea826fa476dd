#include "Utils/Extensions/SceneObjectExtensions.h"

#include <algorithm>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Renderer.h"
#include "Utils/Extensions/ArrayExtensions.h"
#include "Utils/Extensions/TransformExtensions.h"

namespace Utils::Extensions {

namespace {

float LargestKey(const Engine::AnimationCurve& curve) {
    return MaxValue(curve.Keys(), [](const Engine::Keyframe& k) { return k.value; });
}

// Curve key values as set, without the curve multiplier.
float StartLifetime(const Engine::ParticleSystem& ps) {
    const Engine::MinMaxCurve& lifetime = ps.Main().startLifetime;
    switch (lifetime.mode) {
        case Engine::ParticleSystemCurveMode::Constant:
            return lifetime.constant;
        case Engine::ParticleSystemCurveMode::Curve:
            return LargestKey(lifetime.curve);
        case Engine::ParticleSystemCurveMode::TwoCurves:
            return LargestKey(lifetime.curveMax);
        case Engine::ParticleSystemCurveMode::TwoConstants:
            return lifetime.constantMax;
    }
    return 0.0f;
}

}  // namespace

float SceneObjectExtensions::MaxLifetimeParticles(const Engine::GameObject* obj) {
    if (obj == nullptr) return 0.0f;
    const auto systems = obj->GetComponentsInChildren<Engine::ParticleSystem>();
    return MaxValue(systems, [](const Engine::ParticleSystem* ps) { return StartLifetime(*ps); });
}

void SceneObjectExtensions::AssignSkinedMeshToParticles(const Engine::GameObject* obj,
                                                        const Engine::GameObject* target,
                                                        const std::string& preferredTag) {
    std::vector<Engine::SkinnedMeshRenderer*> renderers;
    if (target != nullptr) renderers = target->GetComponentsInChildren<Engine::SkinnedMeshRenderer>();
    Engine::SkinnedMeshRenderer* chosen =
        FirstOrDefault(renderers, [&](Engine::SkinnedMeshRenderer* const& smr) {
            return smr->GetGameObject()->CompareTag(preferredTag);
        });
    if (chosen == nullptr) {
        Engine::Debug::LogError(
            Engine::Format("AssignSkinedMeshToParticles on {0} not found smr with tag {1}",
                           target != nullptr ? target->Name() : std::string("null"), preferredTag));
        chosen = renderers.empty() ? nullptr : renderers.front();
    }
    if (obj == nullptr) return;
    for (Engine::ParticleSystem* ps : obj->GetComponentsInChildren<Engine::ParticleSystem>()) {
        auto& shape = ps->Shape();
        if (shape.mesh == nullptr) shape.skinnedMeshRenderer = chosen;
    }
}

bool SceneObjectExtensions::IsBasePrafab(const Engine::GameObject* obj) {
    return obj != nullptr && obj->Name().ends_with("_Base");
}

std::string SceneObjectExtensions::GetHierarchyPath(const Engine::GameObject* obj) {
    return obj == nullptr ? std::string() : TransformExtensions::GetHierarchyPath(obj->GetTransform());
}

}  // namespace Utils::Extensions
