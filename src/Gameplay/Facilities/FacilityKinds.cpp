#include "Gameplay/Facilities/FacilityKinds.h"

#include "Engine/World/KindFields.h"
#include "Gameplay/Facilities/Interaction/FacilityInteractableTemplateVisual.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"

namespace Gameplay::Facilities {

void RegisterFacilityKinds(Engine::World::KindRegistry& registry) {
    registry.Object<Gameplay::Facilities::Interaction::FacilityInteractableTemplateVisual,
                    Core::Gameplay::InteractionSystem::IInteractableVisual>(
        "FacilityInteractableTemplateVisual");
    registry.Component<Gameplay::Facilities::Interaction::FacilityView>("FacilityView");
}

}  // namespace Gameplay::Facilities
