/*
 * Shows the lair button only where building is allowed, and opens the current location's lair
 * popup through services fetched on each show.
 */
#include "Gameplay/Facilities/UI/BuildingButtonPanel.h"

#include "Gameplay/Facilities/IFacilitiesManager.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/ILocationManager.h"

namespace Gameplay::Facilities::UI {

void BuildingButtonPanel::OnShow() {
    _facilitiesManager = GameplayFlow::TryGameplayService<IFacilitiesManager>();
    _locationManager = GameplayFlow::TryGameplayService<Location::ILocationManager>();
    // Paired with the removal in OnHide; without it, listeners would add up over repeated shows.
    if (auto* button = _button.Get()) button->OnClick().AddListener(_open);
    if (auto* container = _container.Get())
        container->SetActive(_facilitiesManager != nullptr && _facilitiesManager->IsAvailable());
}

void BuildingButtonPanel::OnHide() {
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(_open);
}

void BuildingButtonPanel::Open() {
    if (!_facilitiesManager || !_locationManager) return;
    // The location is looked up at the time of opening, and one without a lair entry opens
    // nothing.
    if (auto* location = _facilitiesManager->GetLocation(_locationManager->CurrentLocationId()))
        _facilitiesManager->OpenBuildingLocation(*location);
}

}  // namespace Gameplay::Facilities::UI
