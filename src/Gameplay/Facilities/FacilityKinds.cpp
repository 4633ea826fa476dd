/*
 * Describes four facility types to the world's kind registry, giving each a name and binding named
 * fields to C++ members. The strings are separate from the identifiers, so renaming a member in
 * C++ leaves its registered name as it was.
 */
#include "Gameplay/Facilities/FacilityKinds.h"

#include "Core/Gameplay/GameplaySystem/Actions/RewardInteractionActions.h"
#include "Core/Gameplay/InteractionSystem/InteractionFilters.h"
#include "Engine/World/KindFields.h"
#include "Gameplay/Facilities/Interaction/FacilityInteractableTemplateVisual.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"

namespace Gameplay::Facilities {

void RegisterFacilityKinds(Engine::World::KindRegistry& registry) {
    using Interaction::FacilityInteractableTemplateVisual;
    using Interaction::FacilityView;
    // The second template argument is the interface the type is registered under, here the one for
    // interactable visuals.
    registry
        .Object<FacilityInteractableTemplateVisual, Core::Gameplay::InteractionSystem::IInteractableVisual>(
            "FacilityInteractableTemplateVisual")
        .Field("m_template", &FacilityInteractableTemplateVisual::m_template)
        .Field("_facilityView", &FacilityInteractableTemplateVisual::_facilityView);
    // Registered as a component, not an object behind an interface. _viewMode is mapped by name,
    // so a new ViewMode value needs its own entry here.
    registry.Component<FacilityView>("FacilityView")
        .Field("_id", &FacilityView::_id)
        .Enum("_viewMode", &FacilityView::_viewMode,
              {{"None", FacilityView::ViewMode::None},
               {"Local", FacilityView::ViewMode::Local},
               {"Dinamic", FacilityView::ViewMode::Dinamic}})
        .Field("_localViews", &FacilityView::_localViews);
    // Core's facility action and filter, whose fields hold this floor's view.
    using Core::Gameplay::GameplaySystem::Actions::OpenBuildingUpgradeAction;
    // Registered here although the type belongs to Core, and under the action interface.
    registry
        .Object<OpenBuildingUpgradeAction, Core::Gameplay::InteractionSystem::IInteractionAction>(
            "OpenBuildingUpgradeAction")
        .Field("_facilityView", &OpenBuildingUpgradeAction::_facilityView);
    using Core::Gameplay::InteractionSystem::FacilityViewInteractionFilter;
    // The same pattern for the filter, under the filter interface.
    registry
        .Object<FacilityViewInteractionFilter, Core::Gameplay::InteractionSystem::IInteractionFilter>(
            "FacilityViewInteractionFilter")
        .Field("_facilityView", &FacilityViewInteractionFilter::_facilityView);
}

}  // namespace Gameplay::Facilities
