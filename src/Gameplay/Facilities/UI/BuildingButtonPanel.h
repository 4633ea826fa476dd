#pragma once

#include <memory>

#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"

namespace Gameplay::Facilities {
class IFacilitiesManager;
}
namespace Gameplay::Location {
class ILocationManager;
}

namespace Gameplay::Facilities::UI {

// The location HUD's "BuildingPanel": the button that opens the lair popup of the current location. Its
// container shows only where the location allows building, as decided when the panel is shown. Main thread.
class BuildingButtonPanel : public Core::UI::UIElement {
public:
    // Screen data.
    Engine::Ref<Engine::GameObject> _container;
    Engine::Ref<Engine::Button> _button;

    // The lair popup of the current location; nothing without the services or a lair there.
    void Open();

protected:
    // Takes the facilities and location managers of the gameplay services (none outside gameplay).
    void OnShow() override;
    void OnHide() override;

private:
    std::shared_ptr<IFacilitiesManager> _facilitiesManager;
    std::shared_ptr<Location::ILocationManager> _locationManager;
    Engine::Action<> _open{[this] { Open(); }};
};

}  // namespace Gameplay::Facilities::UI
