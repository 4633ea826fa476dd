#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Gameplay/InteractionSystem/IInteractionFilter.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/InteractionSystem/InteractionActionsSequence.h"
#include "Core/Gameplay/ObservationSystem/IObserverInteractable.h"
#include "Core/IDisposable.h"
#include "Engine/Component.h"
#include "Tasks/Cancellation.h"

namespace Core::Gameplay::InteractionSystem {

// An actor's interaction point: named lists of interaction actions, each narrowed by filters, run when an
// interaction of that name is executed on it. Several entries may share a name; all that pass start, in
// order, each as its own running interaction. Main thread.
//
// It is also its observer's interaction point: a view change runs In, Stay or Out with the interactor of the
// seen object (the IInteractor next to its ObservedInteractor), or none.
class Interactable : public Engine::Component,
                     public IInteractable,
                     public ObservationSystem::IObserverInteractable,
                     public ::Core::IDisposable {
public:
    // One authored entry.
    class Action {
    public:
        InteractionNames _id = InteractionNames::Select;
        std::shared_ptr<InteractionActionsSequence> _sequence =
            std::make_shared<InteractionActionsSequence>();
        std::vector<std::shared_ptr<IInteractionFilter>> _filters;

        InteractionNames Id() const { return _id; }
        const std::shared_ptr<InteractionActionsSequence>& Sequence() const { return _sequence; }
        // Every filter passes, in order, stopping at the first that does not (true with none).
        bool Filter(IInteractable* interactable, IInteractor* interactor) const;
    };

    // One running entry.
    struct ActiveInteraction {
        InteractionNames id;
        std::shared_ptr<Tasks::CancellationTokenSource> tokenSource;
    };

    static constexpr const char* BloodItemId = "currency_blooddrop";

    // Authored.
    ActorSystem::IActor* _actor = nullptr;
    InteractionType _type = InteractionType::General;
    // The interact button it shows on the HUD; none shows no button.
    std::shared_ptr<IInteractableVisual> _visual;
    std::vector<std::shared_ptr<Action>> _interactionActions;

    ActorSystem::IActor* Actor() const override { return _actor; }
    ObservationSystem::IViewPoint* ViewPoint() const override;
    bool OnInteraction() const override { return !_activeInteractions.empty(); }
    InteractionType Type() const override { return _type; }
    IInteractableVisual* Visual() const override { return _visual.get(); }
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }
    // The total of "currency_blooddrop" in the actor's interaction price, read once and then kept.
    std::optional<std::int32_t> BloodPrice() override;
    const std::vector<std::shared_ptr<Action>>& InteractionActions() const { return _interactionActions; }

    void ExecuteInteraction(InteractionNames id, IInteractor* interactor) override;
    bool IsAvailableInteraction(InteractionNames id, IInteractor* interactor) override;
    void RequestToCancelInteractions() override;
    void ExecuteIn(ObservationSystem::ObservedInteractor* interactor) override;
    void ExecuteStay(ObservationSystem::ObservedInteractor* interactor) override;
    void ExecuteOut(ObservationSystem::ObservedInteractor* interactor) override;
    void Dispose() override {}

    // Fills a missing actor from its own object and validates every entry's sequence against it.
    void OnValidate();

protected:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

private:
    std::vector<std::shared_ptr<ActiveInteraction>> _activeInteractions;
    Tasks::CancellationToken _destroyToken;
    bool _wasInteractionPriceCached = false;
    std::optional<std::int32_t> _cachedInteractionPrice;
};

}  // namespace Core::Gameplay::InteractionSystem
