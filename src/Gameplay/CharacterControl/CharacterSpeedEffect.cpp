/*
 * Reacts to each announced avatar build by pointing two particle systems at the leg meshes of the
 * new model, and runs the bound reactions when the effect is switched. The subscription lives from
 * OnEnable to OnDisable, so a build announced while disabled leaves the particles on their former
 * meshes. Switching and mesh binding share no state and may come in any order.
 */
#include "Gameplay/CharacterControl/CharacterSpeedEffect.h"

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Renderer.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Utils/Extensions/TransformExtensions.h"

namespace Gameplay::CharacterControl {

void CharacterSpeedEffect::SetEffectActive(bool isActive) {
    _isActive = isActive;
    // The conditional yields the chosen member list itself, not a copy. Empty entries are skipped,
    // as calling an empty std::function throws.
    for (const auto& reaction : isActive ? _onActivate : _onDeactivate)
        if (reaction) reaction();
}

void CharacterSpeedEffect::OnEnable() {
    if (auto* creator = _characterCreator.Get())
        _created = creator->OnCreate.Subscribe([this] { OnCharacterCreated(); });
}

void CharacterSpeedEffect::OnDisable() {
    _created.Unsubscribe();
}

void CharacterSpeedEffect::OnCharacterCreated() {
    auto* creator = _characterCreator.Get();
    auto* model = creator ? creator->CharacterView() : nullptr;
    if (!model) return;
    using Utils::Extensions::TransformExtensions;
    auto* left = TransformExtensions::FindRecursively(model->GetTransform(), LeftLegObjectName);
    if (!left) {
        Engine::Debug::LogError("Left leg object 'LegL' not found in character hierarchy");
        return;
    }
    auto* leftRenderer = left->GetComponent<Engine::SkinnedMeshRenderer>();
    if (!leftRenderer) {
        Engine::Debug::LogError("SkinnedMeshRenderer not found on character leftLegRenderer LegL");
        return;
    }
    auto* right = TransformExtensions::FindRecursively(model->GetTransform(), RightLegObjectName);
    if (!right) {
        Engine::Debug::LogError("Right leg object 'LegR' not found in character hierarchy");
        return;
    }
    auto* rightRenderer = right->GetComponent<Engine::SkinnedMeshRenderer>();
    if (!rightRenderer) {
        Engine::Debug::LogError("SkinnedMeshRenderer not found on character rightLegRenderer LegR");
        return;
    }
    // Reached only with both renderers found: a model lacking one leg leaves both particle systems
    // as they were.
    if (auto* particles = _leftLegParticleSystem.Get()) particles->Shape().skinnedMeshRenderer = leftRenderer;
    if (auto* particles = _rightLegParticleSystem.Get())
        particles->Shape().skinnedMeshRenderer = rightRenderer;
}

}  // namespace Gameplay::CharacterControl
