#pragma once

// The effect actions that run among an interaction's actions: a break animation on an interactable's
// meshes and the HUD's full-health animation. Both ignore the interaction's arguments.

#include <memory>
#include <vector>

#include "Core/Gameplay/Actions/Effects/Providers/BreakableAnimations.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionBase.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"

namespace Core::Gameplay::Actions::Effects {

// Animates every renderer at once, each with a new property block of its own, through the provider;
// completes when every one has ended. No renderer: completes at once; no provider (with renderers):
// Engine::MissingReferenceException. A renderer destroyed before the start is passed over.
Tasks::Task<void> PlayBreakAnimation(std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers,
                                     std::shared_ptr<Providers::IBreakableAnimationProvider> provider,
                                     Tasks::CancellationToken token);

// Plays the break animation on its renderers; with asyncContinuation the interaction goes on at once while
// the pieces still fly, else the action waits for the end.
class PlayBreakAnimationAction final : public InteractionSystem::InteractionActionBase {
public:
    // Authored.
    std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers;
    std::shared_ptr<Providers::IBreakableAnimationProvider> breakableAnimationProvider;
    bool asyncContinuation = false;

    Tasks::Task<void> Execute(InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;
    Tasks::Task<void> ExecuteInternal(Tasks::CancellationToken token);

protected:
    // Fills an empty renderer list with the first mesh renderer on the object or below it; then the list
    // and the provider are required.
    void OnValidate(Engine::GameObject* gameObject) override;
};

// Sends a RestoreFullHealthAnimationMessage on the app's message bus (std::logic_error without one).
class RestoreFullHealthAnimationAction final : public InteractionSystem::InteractionActionBase {
public:
    Tasks::Task<void> Execute(InteractionSystem::InteractEventArgs data,
                              Tasks::CancellationToken token) override;

protected:
    void OnValidate(Engine::GameObject*) override {}
};

}  // namespace Core::Gameplay::Actions::Effects
