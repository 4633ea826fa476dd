#pragma once

// Gameplay effect actions chosen by an actor's tags: the tint of an interactive object and the visual
// effect to spawn. Both complete at once.

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Actions/ActionBase.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Gameplay/Taggable/TagNames.h"
#include "Gameplay/Taggable/Taggable.h"

namespace Core::Gameplay::GameplaySystem::Actions::Effects {

// Tints the renderer with the colour of the first pair whose tag is on (else the default) and marks it as
// interactive, through the renderer's property block (the renderer's other block values stay).
class InteractiveColorBasedOnTagAction final : public ::Core::Gameplay::Actions::ActionBase {
public:
    struct TagColordPair {
        ::Gameplay::Taggable::TagNames TagName = ::Gameplay::Taggable::TagNames::None;
        Engine::Color TagColor;
    };

    // The shader properties "_Highlight_Color" and "_Is_Interactive_Object".
    static int HighlightColorID();
    static int IsInteractiveID();

    // Authored.
    std::vector<TagColordPair> _tagColordPairs;
    Engine::Color _defaultColor;
    Engine::Ref<::Gameplay::Taggable::Taggable> _taggable;
    Engine::Ref<Engine::Renderer> _renderer;
    // Cache: made on the first run and kept.
    std::shared_ptr<Engine::MaterialPropertyBlock> _mpb;

    // An unset taggable (with pairs) or renderer fails with Engine::MissingReferenceException.
    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;
    void SetHighlight(Engine::Color color);

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

// Spawns the pooled effect of the last pair whose tag is on, else the default one, at the point (see
// VFXSpawnAction::SpawnVfx); nothing when the chosen id is empty. An unset point fails with
// Engine::MissingReferenceException when there is something to spawn.
class VFXSpawnBasedOnTagAction final : public ::Core::Gameplay::Actions::ActionBase {
public:
    struct TagVFXIdPair {
        ::Gameplay::Taggable::TagNames TagName = ::Gameplay::Taggable::TagNames::None;
        std::string VfxId;
        // A required text without spaces, whether or not the action is skipped.
        static bool ValidateVfxIdField(const std::string& value, std::string& errorMessage);
    };

    // Authored.
    std::vector<TagVFXIdPair> tagVfxIdPairs;
    std::string defaultVfxId;
    Engine::Ref<::Gameplay::Taggable::Taggable> taggable;
    Engine::Ref<Engine::Transform> point;
    bool joinToPoint = false;
    bool infiniteLifetime = false;
    float lifetime = 0.0f;

    Tasks::Task<void> Execute(Engine::GameObject* data, Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject* validatedBy) override;
};

}  // namespace Core::Gameplay::GameplaySystem::Actions::Effects
