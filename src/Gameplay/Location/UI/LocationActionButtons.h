/*
 * Declares three independent components of one shape: public references to the screen objects,
 * shared pointers to the model being shown, and subscriptions kept as members. Input arrives as
 * service events and button presses; output goes to the container, the icons and, for the skill
 * and the amulet, to state visuals and a timer. The engine callbacks do the binding, and the
 * public methods are the handlers they connect.
 */
#pragma once

// The HUD's action buttons of a location: the emote button plays the active emote, the skill button
// activates the location skill of the worn equipment with its active and cooldown timers, and the
// protection amulet button shows one amulet's state and starts using it. Each binds to its service while
// enabled. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/Gameplay/Properties/PlayerBuff.h"
#include "Core/UI/Drawers/UIContentStateVisual.h"
#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Gameplay/Saving/Data/AmuletSaveData.h"
#include "UI/UIElements/UITimer.h"

namespace Gameplay::Lobby::Emotes {
// The service and model classes are only declared here, since the header merely holds shared
// pointers to them.
class IEmoteManager;
class EmoteData;
}  // namespace Gameplay::Lobby::Emotes
namespace Gameplay::Equipment {
class EquipmentData;
}
namespace Core::Gameplay::Properties {
class PlayerPropertiesController;
}
namespace Gameplay::Amulets {
class PlayerAmuletsController;
class ImpactProtectionAmulet;
}  // namespace Gameplay::Amulets
namespace Gameplay::Inventory {
class InventoryItemModel;
}

namespace Gameplay::Location::UI {

class LocationEmoteButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _container;
    std::vector<Engine::Ref<Engine::Image>> _icons;

    void OnEmoteUpdated();
    void UpdateIcon();
    void Interact();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Lobby::Emotes::IEmoteManager> _emoteManager;
    // The emote on display, null when none is active; a press activates this one without asking
    // the manager again.
    std::shared_ptr<Lobby::Emotes::EmoteData> _currentEmote;
    Engine::Subscription _updated;
    // A member rather than a temporary, because the object added to the button on enable must be
    // the one removed on disable. It captures this, so a copied component would still call the
    // original.
    Engine::Action<> _interact{[this] { Interact(); }};
};

class LocationSkillButton : public Engine::Component {
public:
    using BuffState = Core::Gameplay::Properties::BuffState;
    using PlayerBuff = Core::Gameplay::Properties::PlayerBuff;
    using EquipmentData = Equipment::EquipmentData;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _container;
    Engine::Ref<::UI::UIElements::UITimer> _timer;
    std::vector<Engine::Ref<Engine::Image>> _icons;
    // Every entry receives each new state.
    std::vector<Core::UI::Drawers::UIContentStateVisual<BuffState>> _stateVisuals;

    // Keeps its last value when the equipment is taken off, so it describes a skill only while
    // equipment is shown.
    BuffState State() const { return _state; }

    // Safe to repeat: it reads the current equipment anew and redraws the container, icon and
    // state from it.
    void InitializeEquipment();
    void OnActiveSkillEquipmentChanged(std::shared_ptr<const EquipmentData> equipment);
    void OnSkillActivated(const PlayerBuff& buff);
    void OnSkillCooldownStarted(const PlayerBuff& buff);
    void OnSkillReady(const std::shared_ptr<EquipmentData>& equipment);
    void Interact();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void DetermineInitialState();
    void SetState(BuffState state);
    void StartActiveTimer(const PlayerBuff& buff);
    void StartCooldownTimer(const PlayerBuff& buff);
    void StopTimer();
    void UpdateIcon();
    void SetContainerActive(bool active);

    BuffState _state = BuffState::None;
    std::shared_ptr<Core::Gameplay::Properties::PlayerPropertiesController> _playerPropertiesController;
    // Event handlers compare against this pointer to tell whether an event concerns the button.
    std::shared_ptr<EquipmentData> _currentEquipment;
    std::vector<Engine::Subscription> _subscriptions;
    Engine::Action<> _interact{[this] { Interact(); }};
};

class ProtectionAmuletController : public Engine::Component {
public:
    using AmuletState = Saving::Data::AmuletState;
    static constexpr const char* ButtonIdUse = "Use";
    static constexpr const char* WindowIdUse = "Location";

    // The key the amulet is looked up with on enable; a later change takes effect at the next
    // enable.
    std::string _currencyId;
    std::vector<Core::UI::Drawers::UIContentStateVisual<AmuletState>> _stateVisuals;
    std::vector<Engine::Ref<Engine::Image>> _icons;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::GameObject> _container;
    Engine::Ref<::UI::UIElements::UITimer> _timer;

    // The state as displayed, which can differ from the amulet's own: Unavailable stands for a
    // Passive amulet with none in stock, None for a button that has nothing to show.
    AmuletState State() const { return _state; }

    void OnUseAmulet();
    void RefreshUI();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Detach();

    AmuletState _state = AmuletState::None;
    std::shared_ptr<Amulets::PlayerAmuletsController> _amuletsController;
    // The amulet and, below it, the item of its currency; both are held only between enable and
    // disable.
    std::shared_ptr<Amulets::ImpactProtectionAmulet> _amulet;
    std::shared_ptr<Inventory::InventoryItemModel> _model;
    Engine::Subscription _refreshAvailable;
    Engine::Subscription _stateChanged;
    Engine::Subscription _countChanged;
    Engine::Action<> _use{[this] { OnUseAmulet(); }};
};

}  // namespace Gameplay::Location::UI
