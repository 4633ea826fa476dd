/*
 * Applies a look in a fixed order: equipment, then the look's modifiers, then attachments. The
 * modifiers receive this whole struct, so they can reach the background changers as well as the
 * view.
 */
#include "Gameplay/Customization/CustomizationVisuals.h"

#include "Engine/Destruction.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/Player/ICustomizationInfo.h"

namespace Gameplay::Customization {

namespace {
::Gameplay::Customization::CustomizableCharacterView* Live(
    ::Gameplay::Customization::CustomizableCharacterView* view) {
    // The null tests come first because IsBeingDestroyed needs a real object to look at.
    if (view == nullptr || view->GetGameObject() == nullptr) return nullptr;
    return Engine::IsBeingDestroyed(*view->GetGameObject()) ? nullptr : view;
}
}  // namespace

void CustomizationVisuals::ApplyCustomization(Player::ICustomizationInfo& customizationInfo) const {
    if (auto* view = Live(CustomizableCharacterView)) view->SetEquipments(customizationInfo.LookEquipment());
    for (auto* customization : customizationInfo.LookCustomizations())
        if (customization) customization->ApplyCustomization(*this);
    // Looked up again instead of reusing the earlier result, so a view that went away while the
    // modifiers ran is skipped.
    if (auto* view = Live(CustomizableCharacterView))
        view->SetAttachmentsCustomization(customizationInfo.LookLevel(), customizationInfo.LookSectId());
}

}  // namespace Gameplay::Customization
