#pragma once

// The editor data of the equipment screens, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs), and the headless stand-in for the upgrade popup's animation clips. Main
// thread.

#include <string>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Ref.h"

namespace Engine {
class Transform;
}

namespace Gameplay::Equipment::UI {

class EquipmentPopupView;
class EquipmentInfoPopupView;
class EquipmentDatabasePopupView;
class EquipmentUpgradePopupView;
class EquipmentUpgradeFAQPopupView;
class EquipmentSlot;
class CategorySlot;
class EquipmentCardDrawer;

// Plays the upgrade popup's clips as the animator's parameters ask, a few frames each: the show ends in
// "Shown"; "SuccessVisible" (or "FailVisible") set enters the result's machine and its shown state; cleared
// again, it leaves the machine for "Idle".
class ScriptedEquipmentUpgradeAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;
    int clipFrames = 2;

    // Adds the popup controller's parameters, states and state-event behaviour to an empty animator ("Show"
    // first, the default).
    static void BuildController(Engine::Animator& animator);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Enter(const std::string& state);

    std::string _current;
    std::string _next;
    int _frames = 0;
};

struct EquipmentLayouts {
    static void EquipmentPopup(EquipmentPopupView& view);
    static void EquipmentInfoPopup(EquipmentInfoPopupView& view);
    static void EquipmentDatabasePopup(EquipmentDatabasePopupView& view);
    static void EquipmentUpgradePopup(EquipmentUpgradePopupView& view);
    static void EquipmentUpgradeFAQPopup(EquipmentUpgradeFAQPopupView& view);
    // An equipment card under parent, as every equipment screen shows one.
    static EquipmentCardDrawer* Card(Engine::Transform* parent, const std::string& name);
    // An equipment slot of that category under parent, with its lock, icon and button.
    static EquipmentSlot* Slot(Engine::Transform* parent, const std::string& category);
    // The parts and colours of a slot on its (inactive) object.
    static void SlotParts(CategorySlot& slot, const std::string& category, const std::string& lockedKey,
                          const std::string& notFoundKey);
};

}  // namespace Gameplay::Equipment::UI
