/*
 * Picks a tint or a visual effect by testing authored tag pairs in order against an actor's tags,
 * with a default when none matches. The order counts in opposite ways: the tint stops at the first
 * match, while the effect keeps the last one. The tint ends in the renderer's property block, the
 * effect in the shared VFXSpawnAction.
 */
#include "Core/Gameplay/GameplaySystem/Actions/Effects/TagEffectActions.h"

#include <optional>

#include "Core/Gameplay/Actions/Effects/VFXSpawnAction.h"
#include "Engine/Shader.h"
#include "Utils/Validation/FieldValidator.h"

namespace Core::Gameplay::GameplaySystem::Actions::Effects {

int InteractiveColorBasedOnTagAction::HighlightColorID() {
    // Looked up once, on the first call, and reused by every instance.
    static const int id = Engine::Shader::PropertyToID("_Highlight_Color");
    return id;
}

int InteractiveColorBasedOnTagAction::IsInteractiveID() {
    static const int id = Engine::Shader::PropertyToID("_Is_Interactive_Object");
    return id;
}

Tasks::Task<void> InteractiveColorBasedOnTagAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    if (!_mpb) _mpb = std::make_shared<Engine::MaterialPropertyBlock>();
    Engine::Color color = _defaultColor;
    for (const auto& pair : _tagColordPairs) {
        if ((*_taggable).IsTag(pair.TagName)) {
            color = pair.TagColor;
            break;
        }
    }
    SetHighlight(color);
    co_return;
}

void InteractiveColorBasedOnTagAction::SetHighlight(Engine::Color color) {
    Engine::Renderer& renderer = *_renderer;
    // Made here too, so this method can be called before the action has ever run.
    if (!_mpb) _mpb = std::make_shared<Engine::MaterialPropertyBlock>();
    // Setting a block replaces the renderer's whole block, so the current values are read first;
    // without this, other overrides would be lost.
    renderer.GetPropertyBlock(*_mpb);
    _mpb->SetColor(HighlightColorID(), color);
    _mpb->SetFloat(IsInteractiveID(), 1.0f);
    renderer.SetPropertyBlock(*_mpb);
}

void InteractiveColorBasedOnTagAction::OnValidate(Engine::GameObject*) {
    ValidateSceneObjectForConsole(_taggable);
    ValidateSceneObjectForConsole(_renderer);
}

bool VFXSpawnBasedOnTagAction::TagVFXIdPair::ValidateVfxIdField(const std::string& value,
                                                                std::string& errorMessage) {
    return Utils::Validation::FieldValidator::ValidateStringField(value, errorMessage);
}

Tasks::Task<void> VFXSpawnBasedOnTagAction::Execute(Engine::GameObject*, Tasks::CancellationToken) {
    std::string chosen;
    // No break, so later matches overwrite earlier ones. With pairs (A, "x") and (B, "") and both
    // tags on, the choice ends empty and the default is used.
    for (const auto& pair : tagVfxIdPairs)
        if ((*taggable).IsTag(pair.TagName)) chosen = pair.VfxId;
    if (chosen.empty()) chosen = defaultVfxId;
    // The point is dereferenced only inside this branch, so it may stay unset when nothing spawns.
    if (!chosen.empty())
        ::Core::Gameplay::Actions::Effects::VFXSpawnAction::SpawnVfx(
            chosen, &*point, joinToPoint, infiniteLifetime ? std::nullopt : std::optional<float>(lifetime));
    co_return;
}

void VFXSpawnBasedOnTagAction::OnValidate(Engine::GameObject*) {
    if (ValidateArrayForConsole(&tagVfxIdPairs))
        for (const auto& pair : tagVfxIdPairs) ValidateStringForConsole(pair.VfxId);
    ValidateSceneObjectForConsole(taggable);
    ValidateSceneObjectForConsole(point);
    // An infinite effect ignores the lifetime, so its value is checked only when it will be used.
    if (!infiniteLifetime) ValidateFloatForConsole(lifetime);
}

}  // namespace Core::Gameplay::GameplaySystem::Actions::Effects
