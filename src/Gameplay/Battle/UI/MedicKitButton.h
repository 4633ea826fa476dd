#pragma once

#include <memory>
#include <string>

#include "Engine/ActionEvent.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace Gameplay::NewBattle::Core {
class IBattleActor;
}

namespace Gameplay::Inventory {
class InventoryItemModel;
}

namespace Gameplay::Battle {

class MedicKitService;

// The battle HUD's medic kit button: shown while the service offers kits to the wounded fighter, with the
// kits left; a tap opens the use popup, or the purchase offer without a kit. Set up by the HUD for a PvE
// battle that is not a test battle.
class MedicKitButton : public Engine::Component {
public:
    static constexpr const char* AlarmLoopParameter = "alarmLoop";

    Engine::Ref<Engine::Button> button;
    std::string textFormat = "{0}";
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::GameObject> body;
    Engine::Ref<Engine::GameObject> useStateObject;
    Engine::Ref<Engine::GameObject> buyStateObject;
    Engine::Ref<Engine::Animator> animator;

    ~MedicKitButton() override;

    // Logs "MedicKitButton Initialize"; a second call logs the error "MedicKitButton is already
    // initialized" and changes nothing. The battle events come from the service's current battle.
    void Initialize(Gameplay::NewBattle::Core::IBattleActor* actor, std::shared_ptr<MedicKitService> service);
    // Logs "MedicKitButton DeInitialize"; a second call logs the error "MedicKitButton is already
    // deinitialized".
    void DeInitialize();
    bool IsInitialized() const { return _isInitialized; }

    void Refresh();
    // The tap.
    void UseMedicKit();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshAnimator();

    Gameplay::NewBattle::Core::IBattleActor* _playerActor = nullptr;
    std::shared_ptr<MedicKitService> _medicKitService;
    std::shared_ptr<Inventory::InventoryItemModel> _inventoryItem;
    bool _isInitialized = false;
    bool _hasBeenClickedOnce = false;
    bool _lastWasVisible = false;
    Engine::Subscription _countChanged;
    Engine::Subscription _battleStarted;
    Engine::Subscription _viewTurnFinished;
    Engine::Subscription _battleFinished;
    Engine::Action<> _onClick{[this] { UseMedicKit(); }};
};

}  // namespace Gameplay::Battle
