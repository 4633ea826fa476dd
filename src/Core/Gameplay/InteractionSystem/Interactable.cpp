/*
 * Runs the interaction entries of a scene point and keeps track of those still going. Observer
 * callbacks and other callers meet in ExecuteInteraction, which picks the entries with the wanted
 * id whose filters pass, starts their sequences and lists each in _activeInteractions until it
 * completes. Each run has its own cancellation source linked to the component's destroy token, so
 * it stops on RequestToCancelInteractions or on destruction. Awake must come first, as it obtains
 * that token.
 */
#include "Core/Gameplay/InteractionSystem/Interactable.h"

#include <algorithm>
#include <limits>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Items/InventoryItemPair.h"

namespace Core::Gameplay::InteractionSystem {

namespace {

const char* InteractionName(InteractionNames id) {
    static constexpr const char* names[] = {"Select", "Interact", "Deselect", "Break",    "Win",    "Lose",
                                            "In",     "Stay",     "Out",      "OnTarget", "Manual", "Battle"};
    // A negative id turns into a huge index and also yields "Unknown". The table must keep the
    // enum's order: 7 gives "Stay", 12 is past the end.
    const auto index = static_cast<std::size_t>(id);
    return index < std::size(names) ? names[index] : "Unknown";
}

}  // namespace

// All filters must pass; an empty list passes, and a null slot counts as passing.
bool Interactable::Action::Filter(IInteractable* interactable, IInteractor* interactor) const {
    return std::all_of(_filters.begin(), _filters.end(),
                       [&](const std::shared_ptr<IInteractionFilter>& filter) {
                           return !filter || filter->Filter(interactable, interactor);
                       });
}

void Interactable::Awake() {
    _destroyToken = DestroyCancellationToken();
    if (!_actor) _actor = GetComponent<ActorSystem::IActor>();
}

ObservationSystem::IViewPoint* Interactable::ViewPoint() const {
    return _actor ? _actor->ViewPoint() : nullptr;
}

std::optional<std::int32_t> Interactable::BloodPrice() {
    // The flag is separate from the value so that "no price" is remembered too. Later changes to
    // the price record are not seen.
    if (_wasInteractionPriceCached) return _cachedInteractionPrice;
    _wasInteractionPriceCached = true;
    std::shared_ptr<::Gameplay::Configuration::Actors::ActorInteractionPriceConfigContainer> price;
    if (_actor && _actor->ConfigContainer().TryGetConfigContainer(price) && price && price->PriceConfig) {
        const auto total =
            ::Gameplay::Items::ItemPairArrayExtensions::TotalCount(price->PriceConfig->Items, BloodItemId);
        _cachedInteractionPrice = total;
    }
    return _cachedInteractionPrice;
}

namespace {

// Null when the observed object has no interactor; the entry's filters then receive that null.
IInteractor* InteractorOf(ObservationSystem::ObservedInteractor* observed) {
    auto* object = observed ? observed->GetGameObject() : nullptr;
    return object ? object->GetComponent<IInteractor>() : nullptr;
}

}  // namespace

void Interactable::ExecuteIn(ObservationSystem::ObservedInteractor* interactor) {
    ExecuteInteraction(InteractionNames::In, InteractorOf(interactor));
}

void Interactable::ExecuteStay(ObservationSystem::ObservedInteractor* interactor) {
    ExecuteInteraction(InteractionNames::Stay, InteractorOf(interactor));
}

void Interactable::ExecuteOut(ObservationSystem::ObservedInteractor* interactor) {
    ExecuteInteraction(InteractionNames::Out, InteractorOf(interactor));
}

void Interactable::ExecuteInteraction(InteractionNames id, IInteractor* interactor) {
    if (_destroyToken.IsCancellationRequested()) return;
    // Observers ask every frame, mostly for what no entry runs for the interactor: that costs nothing.
    if (std::none_of(_interactionActions.begin(), _interactionActions.end(),
                     [&](const std::shared_ptr<Action>& entry) {
                         return entry && entry->_sequence && entry->_id == id &&
                                entry->Filter(this, interactor);
                     }))
        return;
    const InteractEventArgs args(interactor, this);
    // A copy: a sequence that completes at once changes the list of running entries.
    const auto entries = _interactionActions;
    for (const auto& entry : entries) {
        // Filters are asked again for each entry, because a sequence started earlier in this loop
        // may have changed what they depend on.
        if (!entry || !entry->_sequence || entry->_id != id || !entry->Filter(this, interactor)) continue;
        auto active = std::make_shared<ActiveInteraction>(ActiveInteraction{
            id, std::make_shared<Tasks::CancellationTokenSource>(
                    Tasks::CancellationTokenSource::CreateLinkedTokenSource(_destroyToken))});
        // Listed before Execute, since a sequence that completes at once calls back inside that
        // call and must find its entry to remove.
        _activeInteractions.push_back(active);
        const std::weak_ptr<ActiveInteraction> weak = active;
        // The callback holds its own copy of the token, as it may run when this component no
        // longer exists and its members can't be read.
        const Tasks::CancellationToken destroyed = _destroyToken;
        entry->_sequence
            ->Execute(
                args,
                [this, weak, destroyed](bool) {
                    // After destruction the list is gone with the component.
                    if (destroyed.IsCancellationRequested()) return;
                    const auto done = weak.lock();
                    std::erase(_activeInteractions, done);
                },
                active->tokenSource->Token())
            .Forget();
    }
}

bool Interactable::IsAvailableInteraction(InteractionNames id, IInteractor* interactor) {
    // Only id and filters count here: an entry without a sequence makes the interaction available,
    // though ExecuteInteraction skips it.
    return std::any_of(_interactionActions.begin(), _interactionActions.end(),
                       [&](const std::shared_ptr<Action>& entry) {
                           return entry && entry->_id == id && entry->Filter(this, interactor);
                       });
}

void Interactable::RequestToCancelInteractions() {
    // Cancelling can complete a sequence on the spot, and its callback then erases from
    // _activeInteractions; looping over a copy keeps the iteration valid. Entries leave the list
    // through that callback, not here.
    const auto active = _activeInteractions;
    for (const auto& interaction : active) {
        Engine::Debug::LogError(
            Engine::Format("{0} RequestToCancelInteraction {1}", Name(), InteractionName(interaction->id)));
        interaction->tokenSource->Cancel();
    }
}

void Interactable::OnValidate() {
    if (!_actor) _actor = GetComponent<ActorSystem::IActor>();
    for (const auto& entry : _interactionActions)
        if (entry && entry->_sequence) entry->_sequence->Validate(GetGameObject());
}

}  // namespace Core::Gameplay::InteractionSystem
