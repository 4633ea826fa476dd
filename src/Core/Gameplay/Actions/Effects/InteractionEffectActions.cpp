/*
 * Plays a break animation on a set of renderers and asks for the full-health animation by message.
 * PlayBreakAnimation is the shared routine: it starts one provider task per live renderer and
 * awaits them together. The action passes its authored fields to it and chooses whether to wait.
 */
#include "Core/Gameplay/Actions/Effects/InteractionEffectActions.h"

#include <utility>

#include "Core/App.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/GameObject.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Gameplay/Location/UI/RestoreFullHealthAnimationMessage.h"
#include "Tasks/Waits.h"

namespace Core::Gameplay::Actions::Effects {

// The parameters are taken by value so that the coroutine owns its list and provider for as long
// as the animations run.
Tasks::Task<void> PlayBreakAnimation(std::vector<Engine::Ref<Engine::MeshRenderer>> meshRenderers,
                                     std::shared_ptr<Providers::IBreakableAnimationProvider> provider,
                                     Tasks::CancellationToken token) {
    // Tested before the provider, so an empty list completes quietly even when no provider is set.
    if (meshRenderers.empty()) co_return;
    if (!provider) throw Engine::MissingReferenceException("breakableAnimationProvider is not set");
    std::vector<Tasks::Task<void>> animations;
    for (const auto& meshRenderer : meshRenderers)
        if (Engine::MeshRenderer* renderer = meshRenderer.Get())
            animations.push_back(provider->ProcessAnimation(
                renderer, std::make_shared<Engine::MaterialPropertyBlock>(), token));
    // The animations overlap: three renderers at 3.75 s each take about 3.75 s, not 11.25 s.
    co_await Tasks::WhenAll(std::move(animations));
}

Tasks::Task<void> PlayBreakAnimationAction::Execute(InteractionSystem::InteractEventArgs,
                                                    Tasks::CancellationToken token) {
    if (asyncContinuation) {
        ExecuteInternal(std::move(token)).Forget();
        co_return;
    }
    co_await ExecuteInternal(std::move(token));
}

Tasks::Task<void> PlayBreakAnimationAction::ExecuteInternal(Tasks::CancellationToken token) {
    // The fields are copied into the call's parameters, so a detached run does not read them from
    // the action later.
    return PlayBreakAnimation(meshRenderers, breakableAnimationProvider, std::move(token));
}

void PlayBreakAnimationAction::OnValidate(Engine::GameObject* gameObject) {
    // An authored list is left alone; the checks come after the fill so that they see its result.
    if (meshRenderers.empty() && gameObject)
        if (auto* renderer = gameObject->GetComponentInChildren<Engine::MeshRenderer>())
            meshRenderers.emplace_back(renderer);
    ValidateArrayForConsole(&meshRenderers);
    ValidateReferenceForConsole(breakableAnimationProvider);
}

Tasks::Task<void> RestoreFullHealthAnimationAction::Execute(InteractionSystem::InteractEventArgs,
                                                            Tasks::CancellationToken) {
    Core::App::RequireMessageBus()->SendMessage(
        ::Gameplay::Location::UI::RestoreFullHealthAnimationMessage());
    co_return;
}

}  // namespace Core::Gameplay::Actions::Effects
