#include "Gameplay/Customization/CustomizableCharacterView.h"

#include <utility>

#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Engine/Debug.h"
#include "Engine/Material.h"
#include "Engine/Renderer.h"
#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Rendering/NearCamFadeObject.h"

namespace Gameplay::Customization {

std::vector<AttachmentStatus> AttachmentStatuses(const std::vector<AttachmentTypeByLevel>& unlocks,
                                                 int level) {
    std::vector<AttachmentStatus> statuses;
    statuses.reserve(unlocks.size());
    for (const auto& unlock : unlocks) statuses.push_back({unlock.AttachmentToUnlock, level >= unlock.Level});
    return statuses;
}

CustomizableCharacterView::CustomizableCharacterView() = default;
CustomizableCharacterView::~CustomizableCharacterView() = default;

void CustomizableCharacterView::Bind(std::shared_ptr<Player::ICustomizationInfo> target) {
    Clean();
    if (!target) return;
    _target = std::move(target);
    // An inactive model keeps the look for later and shows nothing of it yet.
    if (!GetGameObject()->ActiveSelf()) return;
    if (auto* changed = _target->OnCustomizationChanged()) {
        _changeSubscription = changed->Subscribe([this] { OnCustomizationChanged(); });
        _subscribed = true;
    }
    // Linked variants hide and forget their active id, so that the look switches the right ones on again.
    for (const auto& slot : modelSlots)
        if (slot) slot->Reset();
    OnCustomizationChanged();
}

void CustomizableCharacterView::Clean() {
    if (_subscribed) {
        _changeSubscription = {};
        _subscribed = false;
    }
    _target.reset();
}

void CustomizableCharacterView::OnCustomizationChanged() {
    if (!_target) return;
    // The look changes the model's own materials, not the fade's.
    auto* fade = nearCamFadeObject.Get();
    const bool fadeWasActive = fade != nullptr && fade->Enabled();
    if (fadeWasActive) fade->SetEnabled(false);
    ApplyCustomization();
    if (fadeWasActive) fade->SetEnabled(true);
}

void CustomizableCharacterView::ApplyCustomization() {
    SetEquipments(_target->LookEquipment());
    SetAttachmentsCustomization(_target->LookLevel(), _target->LookSectId());
}

Core::AssetsContainer::ModelAssetSlot* CustomizableCharacterView::GetSlotById(
    const std::string& slotId) const {
    for (const auto& slot : modelSlots)
        if (slot && slot->Id() == slotId) return slot.get();
    return nullptr;
}

void CustomizableCharacterView::SetModelAssets(const std::string& slotId, const std::string& modelId,
                                               bool manualRefresh) {
    auto* fade = manualRefresh ? nearCamFadeObject.Get() : nullptr;
    if (fade) fade->SetEnabled(false);
    if (auto* slot = GetSlotById(slotId))
        slot->ActivateModelById(modelId);
    else
        Engine::Debug::LogError("Not found model slot by if " + slotId);
    if (fade) fade->SetEnabled(true);
}

void CustomizableCharacterView::SetEquipments(const std::vector<GameShared::Config::IdLevel>& equipments) {
    _equipments = equipments;
}

void CustomizableCharacterView::SetAttachmentsCustomization(int level, int sectId) {
    for (const auto& status : AttachmentStatuses(attachmentTypeByLevels, level))
        SetAttachmentActive(status.type, status.status);
    // Sect id 0 is a look without a sect: its belt keeps the plain sign.
    if (sectId == 0) return;
    if (auto material = BloodlineCatalogue::SectMaterial(sectId)) SetSectBeltMaterial(std::move(material));
}

void CustomizableCharacterView::SetSectBeltMaterial(std::shared_ptr<Engine::Material> material) {
    if (auto* belt = sectSignBeltRenderer.Get()) belt->SetSharedMaterial(std::move(material));
}

void CustomizableCharacterView::SetAttachmentActive(AttachmentType type, bool isActive) {
    for (const auto& group : attachmentGroups) {
        if (group.attachmentType != type) continue;
        for (const auto& object : group.attachmentObjects)
            if (auto* attachment = object.Get()) attachment->SetActive(isActive);
    }
}

}  // namespace Gameplay::Customization
