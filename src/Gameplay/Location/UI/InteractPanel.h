#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/UIElement.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"
#include "UI/UIElements/Buttons.h"

namespace Gameplay::Location {
class LocationEvents;
}
namespace Gameplay::Amulets {
class PlayerAmuletsController;
}

namespace Gameplay::Location::UI {

// The button of one kind of interaction; a press runs the panel's interaction.
class InteractButton : public ::UI::UIElements::ActionButton {
public:
    // The button assets that the interaction templates name.
    static constexpr const char* GenericPrefabId = "Interact_Button_Generic";
    static constexpr const char* PricePrefabId = "Interact_Button_Price";

    void Initialize(std::function<void()> action) { _onInteractButtonClicked = std::move(action); }
    // The press: runs the action when one is set.
    void Execute() override {
        if (_onInteractButtonClicked) _onInteractButtonClicked();
    }

private:
    std::function<void()> _onInteractButtonClicked;
};

// A button that shows the interactable's own icon.
class InteractButtonCustomIcon final : public InteractButton {
public:
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> spriteDrawer;

    // The drawer shows engine sprites: the icon asset is drawn by its name.
    void SetIcon(const Engine::Addressables::Sprite& icon);
};

// The location HUD panel "InteractPanel": one button for the first target of the player's interactor whose
// Interact interaction is available, with its blood price; a press runs that interaction. Each kind of
// button (visual id) is made once and kept. Main thread.
class InteractTriggerPanel final : public Core::UI::UIElement {
public:
    static constexpr const char* Id = "InteractPanel";
    using IInteractable = Core::Gameplay::InteractionSystem::IInteractable;
    using IInteractor = Core::Gameplay::InteractionSystem::IInteractor;
    // Makes the object of a button asset under the root; nullptr when it cannot.
    using ButtonFactory =
        std::function<Engine::GameObject*(const std::string& assetId, Engine::Transform* root)>;

    // Screen data.
    Engine::Ref<Engine::GameObject> _activeContainer;
    Engine::Ref<Engine::GameObject> _hiddenContainer;
    Engine::Ref<Engine::Transform> _buttonRoot;
    Engine::Ref<Engine::GameObject> _priceBadge;
    Engine::Ref<Engine::Text> _priceText;
    Engine::Ref<Engine::GameObject> _amuletsPanel;

    // The events followed while shown; empty: the current location manager's.
    Location::LocationEvents* locationEvents = nullptr;
    // The VIP category followed while shown; empty: the gameplay services' subscriptions manager's.
    Shop::ISubscriptionsManager::VipCategoryObservable* vipCategoryObservable = nullptr;
    // Empty: the gameplay services' amulets.
    std::shared_ptr<Amulets::PlayerAmuletsController> amuletsController;
    // Empty: the app's assets manager.
    ButtonFactory buttonFactory;

    void SetButtonState(bool active);
    // The amulet offer shows unless the amulets are free for the player's VIP category.
    void OnChangedVipStatus(const std::optional<Shop::ISubscriptionsManager::VipCategory>& category);
    // A target was gained or lost: the event's interactor becomes the panel's and the target is chosen again.
    void LocationManager_OnTriggerEntered(const Core::Gameplay::InteractionSystem::InteractEventArgs& args);
    void LocationManager_OnTriggerExited(const Core::Gameplay::InteractionSystem::InteractEventArgs& args);
    void RefreshTarget();
    bool IsAvailable() const;
    // The press of every button: plays the target's sound, runs the interaction and hides the button
    // until the next refresh finds the target still available.
    void Interact();

    IInteractable* Target() const { return _target; }
    IInteractor* Interactor() const {
        return _interactorTracked && !_interactorObject ? nullptr : _interactor;
    }
    // The button made for a visual id, or nullptr.
    InteractButton* ButtonOf(std::int32_t visualId) const;
    std::size_t ButtonCount() const { return _interactionButtons.size(); }

protected:
    void OnShow() override;
    void OnHide() override;
    void Update() override;

private:
    void UpdateVisual(IInteractable& target);
    void ShowPrice(IInteractable& target);
    void HidePrice();

    Location::LocationEvents* _locationEvents = nullptr;
    Engine::Subscription _entered;
    Engine::Subscription _exited;
    Shop::ISubscriptionsManager::VipCategoryObservable* _vipCategoryObservable = nullptr;
    Engine::Subscription _vipChanged;
    std::shared_ptr<Amulets::PlayerAmuletsController> _amuletsController;
    void SetInteractor(IInteractor* interactor);

    IInteractor* _interactor = nullptr;
    // The interactor's own engine object when it is one: a destroyed interactor (the player's character
    // gone with its room or location) is let go of rather than read.
    Engine::Ref<Engine::Object> _interactorObject;
    bool _interactorTracked = false;
    IInteractable* _target = nullptr;
    std::map<std::int32_t, Engine::Ref<InteractButton>> _interactionButtons;
};

}  // namespace Gameplay::Location::UI
