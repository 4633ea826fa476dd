/*
 * Passes the stored popup view model to each entity customization drawer as it is created, and
 * logs an error for a drawer of any other kind.
 */
#include "Gameplay/Customization/Drawers/EntityCustomizationInfoCollectionDrawer.h"

#include <string>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"

namespace Gameplay::Customization::Drawers {

void EntityCustomizationInfoCollectionDrawer::OnDrawerCreate(Core::UI::Drawers::UIDrawer<>* drawer, int index,
                                                             int total) {
    UICollectionDrawer::OnDrawerCreate(drawer, index, total);
    if (auto* entity = dynamic_cast<UI::EntityCustomizationInfoDrawer*>(drawer)) {
        // With a total of 3, only index 2 passes true. The view model must be set before drawers
        // are created, because Init does not update existing ones.
        entity->Init(_viewModel, index + 1 == total);
        return;
    }
    Engine::Debug::LogError(Engine::Format("Drawer is not a EntityCustomizationInfoDrawer {0}",
                                           drawer ? drawer->GetGameObject()->Name() : std::string("null")));
}

}  // namespace Gameplay::Customization::Drawers
