#pragma once

#include <cstdint>

#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"
#include "Engine/Ref.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"

namespace Gameplay::Facilities::Interaction {

// The interact button of a placed facility: the template's button, id and sound with the facility's icon
// in place of the template's (none without a view or a facility).
class FacilityInteractableTemplateVisual final
    : public Core::Gameplay::InteractionSystem::TemplateVisualBase {
public:
    std::int32_t m_template = 0;
    Engine::Ref<FacilityView> _facilityView;

    Engine::Addressables::Sprite* Icon() const override {
        const FacilityView* view = _facilityView.Get();
        return view ? view->Icon() : nullptr;
    }

protected:
    std::int32_t GetTemplateIndex() const override { return m_template; }
};

}  // namespace Gameplay::Facilities::Interaction
