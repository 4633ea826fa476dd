/*
 * Shows or hides one mesh by whether the equipment manager reports its category as available.
 * Enabling subscribes to equipment updates and watches the category's unlock; both routes end in
 * Redraw, which asks the manager afresh, and disabling drops both.
 */
#include "Gameplay/Customization/EquipmentSlotView.h"

#include <utility>

#include "Gameplay/Equipment/EquipmentCategoryData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"

namespace Gameplay::Customization {

EquipmentSlotView::EquipmentSlotView(std::shared_ptr<Equipment::IEquipmentManager> equipmentManager)
    : _equipmentManager(std::move(equipmentManager)) {}

EquipmentSlotView::~EquipmentSlotView() = default;

void EquipmentSlotView::OnEnable() {
    if (_equipmentManager) {
        _equipmentUpdated = _equipmentManager->OnEquipmentUpdated.Subscribe([this] { Redraw(); });
        _category = _equipmentManager->GetEquipmentCategory(equipmentCategory);
        if (_category) _unlockWatch = Equipment::UI::WatchCategoryUnlock(*_category, [this] { Redraw(); });
    }
    // Changes made while the component was disabled raised no redraw here, so the state is read
    // once now.
    Redraw();
}

void EquipmentSlotView::OnDisable() {
    _equipmentUpdated.Unsubscribe();
    // Dropping the token removes the unlock listener.
    _unlockWatch.reset();
    _category.reset();
}

void EquipmentSlotView::Redraw() {
    auto* renderer = skinnedMeshRenderer.Get();
    if (!renderer) return;
    renderer->SetEnabled(_equipmentManager && _equipmentManager->IsAvailableEquipment(equipmentCategory));
}

}  // namespace Gameplay::Customization
