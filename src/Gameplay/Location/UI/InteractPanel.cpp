/*
 * Shows the interact button for the first available target of the player's interactor. Trigger
 * events supply the interactor, and Update repeats the target search every frame while there is
 * one, since availability can change without an event. A found target selects a button by its
 * visual's id, made on first use and kept for later, and fills the price badge. A press goes back
 * through Interact to the interactor. Sources set on the panel go before those of the current
 * session.
 */
#include "Gameplay/Location/UI/InteractPanel.h"

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/Location/LocationManager.h"

namespace Gameplay::Location::UI {

using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Core::Gameplay::InteractionSystem::InteractionNames;

namespace {

// The result points into the manager and does not keep it alive, so the panel drops it on hide.
Location::LocationEvents* CurrentLocationEvents() {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    if (!services) return nullptr;
    auto manager = services->Services().TryGetService<Location::LocationManager>();
    return manager ? &manager->LocationEvents() : nullptr;
}

Shop::ISubscriptionsManager::VipCategoryObservable* CurrentVipCategoryObservable() {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    auto subscriptions =
        services ? services->Services().TryGetService<Shop::ISubscriptionsManager>() : nullptr;
    return subscriptions ? &subscriptions->CurrentVipCategoryObservable() : nullptr;
}

std::shared_ptr<Amulets::PlayerAmuletsController> CurrentAmulets() {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return services ? services->Services().TryGetService<Amulets::PlayerAmuletsController>() : nullptr;
}

}  // namespace

// Icons are compared by name, so two sprites with the same name count as one icon.
void InteractButtonCustomIcon::SetIcon(const Engine::Addressables::Sprite& icon) {
    auto* drawer = spriteDrawer.Get();
    if (!drawer) return;
    // Asked every frame with the same icon: only a new one is bound.
    if (const auto shown = drawer->Target(); shown && shown->Name() == icon.Name()) return;
    drawer->Bind(Items::View::NamedSprite(icon.Name()));
}

void InteractTriggerPanel::OnShow() {
    _locationEvents = locationEvents ? locationEvents : CurrentLocationEvents();
    if (_locationEvents) {
        _entered = _locationEvents->OnTriggerEntered.Subscribe(
            [this](const InteractEventArgs& args) { LocationManager_OnTriggerEntered(args); });
        _exited = _locationEvents->OnTriggerExited.Subscribe(
            [this](const InteractEventArgs& args) { LocationManager_OnTriggerExited(args); });
    }
    _vipCategoryObservable = vipCategoryObservable ? vipCategoryObservable : CurrentVipCategoryObservable();
    if (_vipCategoryObservable)
        _vipChanged = _vipCategoryObservable->OnValueChanged.Subscribe(
            [this](const std::optional<Shop::ISubscriptionsManager::VipCategory>& category) {
                OnChangedVipStatus(category);
            });
    // Must be stored before the status is applied below, which asks this controller.
    _amuletsController = amuletsController ? amuletsController : CurrentAmulets();
    SetButtonState(false);
    // Applies the present status at once, without waiting for the first change.
    OnChangedVipStatus(_vipCategoryObservable ? _vipCategoryObservable->Value() : std::nullopt);
}

void InteractTriggerPanel::OnHide() {
    // The subscriptions go first, then the pointers to the objects they were made on.
    _entered = {};
    _exited = {};
    _vipChanged = {};
    _locationEvents = nullptr;
    _vipCategoryObservable = nullptr;
    SetButtonState(false);
}

void InteractTriggerPanel::Update() {
    if (_interactor) RefreshTarget();
}

// Remembers the interactor twice: as the interface to call and, when it is also an engine object,
// as a reference that can tell when the object is gone. The flag separates an object that has gone
// from an interactor that never was one, for which the check in RefreshTarget is skipped.
void InteractTriggerPanel::SetInteractor(IInteractor* interactor) {
    _interactor = interactor;
    auto* object = dynamic_cast<Engine::Object*>(interactor);
    _interactorObject = object;
    _interactorTracked = object != nullptr;
}

// Switches the container and its placeholder in opposite directions. The price goes with the
// button but does not come back with it; ShowPrice decides that.
void InteractTriggerPanel::SetButtonState(bool active) {
    if (auto* container = _activeContainer.Get()) container->SetActive(active);
    if (auto* placeholder = _hiddenContainer.Get()) placeholder->SetActive(!active);
    if (!active) HidePrice();
}

// The category passed in serves only as a signal; the amulets controller gives the answer. Without
// a controller the amulets panel stays visible.
void InteractTriggerPanel::OnChangedVipStatus(
    const std::optional<Shop::ISubscriptionsManager::VipCategory>&) {
    const bool vipFree = _amuletsController && _amuletsController->IsVipFree();
    if (auto* amulets = _amuletsPanel.Get()) amulets->SetActive(!vipFree);
}

void InteractTriggerPanel::LocationManager_OnTriggerEntered(const InteractEventArgs& args) {
    SetInteractor(args.Interactor);
    RefreshTarget();
}

// Leaving one trigger does not clear the interactor, because it may still have other targets; the
// refresh picks from those that remain.
void InteractTriggerPanel::LocationManager_OnTriggerExited(const InteractEventArgs& args) {
    SetInteractor(args.Interactor);
    RefreshTarget();
}

void InteractTriggerPanel::RefreshTarget() {
    // Cleared first, so that a target from the last frame is never kept without being checked
    // again.
    _target = nullptr;
    // Has to come before the target list is read, which would otherwise be a call on a destroyed
    // object.
    if (_interactorTracked && !_interactorObject) SetInteractor(nullptr);
    // The order of the interactor's list decides: with two available targets the earlier one wins.
    if (_interactor)
        for (auto* candidate : _interactor->Targets())
            if (candidate && candidate->IsAvailableInteraction(InteractionNames::Interact, _interactor)) {
                _target = candidate;
                break;
            }
    const bool available = IsAvailable();
    if (auto* container = _activeContainer.Get()) container->SetActive(available);
    // Past this check the target is known to be set, so it can be dereferenced below.
    if (!available) {
        HidePrice();
        return;
    }
    UpdateVisual(*_target);
    ShowPrice(*_target);
}

// A target alone is not enough: the interactor can refuse for its own reasons, and it is asked
// afresh on each call.
bool InteractTriggerPanel::IsAvailable() const {
    return _target && _interactor && _interactor->CanInteract();
}

// Keeps one button per visual id. When the target changes from visual 1 to visual 2, button 2 is
// made or reused and button 1 is only switched off. A target without a visual leaves the buttons
// as they are.
void InteractTriggerPanel::UpdateVisual(IInteractable& target) {
    const auto* visual = target.Visual();
    if (!visual) return;
    const auto id = visual->Id();
    auto& slot = _interactionButtons[id];
    // Empty both for an id seen for the first time and for a button destroyed since, so either
    // case makes a new one.
    if (!slot.Get()) {
        Engine::GameObject* object = nullptr;
        if (buttonFactory) {
            object = buttonFactory(visual->ButtonPrefabId(), _buttonRoot.Get());
        } else if (auto assets = Core::App::AssetsManager()) {
            object = assets->CreateObject(visual->ButtonPrefabId(), _buttonRoot.Get());
        }
        auto* button = object ? object->GetComponent<InteractButton>() : nullptr;
        if (!button) {
            Engine::Debug::LogError("InteractTriggerPanel no button in " + visual->ButtonPrefabId());
            // The lookup above has already inserted an empty slot; removing it leaves no entry for
            // a button that was not made. The slot reference is invalid from here on.
            _interactionButtons.erase(id);
            return;
        }
        // The callback reads the target at the moment of the press, so one button serves all
        // targets that share its visual.
        button->Initialize([this] { Interact(); });
        slot = button;
    }
    // Repeated for reused buttons too, because targets with the same id may carry different icons.
    // Buttons of other types ignore the icon.
    if (const auto* icon = visual->Icon())
        if (auto* custom = dynamic_cast<InteractButtonCustomIcon*>(slot.Get())) custom->SetIcon(*icon);
    for (const auto& [buttonId, button] : _interactionButtons)
        if (auto* live = button.Get()) live->GetGameObject()->SetActive(buttonId == id);
}

// No price and a price of 0 both hide the badge; a price of 5 shows it with the text 5.
void InteractTriggerPanel::ShowPrice(IInteractable& target) {
    const auto price = target.BloodPrice();
    if (!price) {
        HidePrice();
        return;
    }
    if (auto* badge = _priceBadge.Get()) badge->SetActive(*price > 0);
    if (auto* text = _priceText.Get()) text->SetText(std::to_string(*price));
}

void InteractTriggerPanel::HidePrice() {
    if (auto* badge = _priceBadge.Get()) badge->SetActive(false);
}

void InteractTriggerPanel::Interact() {
    // The interactor may have become unable to interact since the last refresh, so a press is
    // checked again.
    if (!IsAvailable()) return;
    if (const auto* visual = _target->Visual())
        if (auto bus = Core::App::MessageBus()) {
            Core::Media::PlaySoundMessage message(visual->Sound(), GetTransform());
            bus->SendMessage(message);
        }
    // Comes after the sound, which still needs the target's visual.
    _interactor->Interact(_target);
    // Takes the button away at once; if the target is still available, the next refresh activates
    // the container again.
    SetButtonState(false);
}

// Gives nullptr both for an id without an entry and for one whose button has been destroyed.
InteractButton* InteractTriggerPanel::ButtonOf(std::int32_t visualId) const {
    const auto it = _interactionButtons.find(visualId);
    return it == _interactionButtons.end() ? nullptr : it->second.Get();
}

}  // namespace Gameplay::Location::UI
