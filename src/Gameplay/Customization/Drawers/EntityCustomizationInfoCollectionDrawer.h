#pragma once

// The entity customizations of the customization popup's current sub-category: every drawer it places
// gets the popup, and only the last one shows the prices. Main thread.

#include <memory>
#include <utility>

#include "Core/UI/Drawers/UICollectionDrawer.h"

namespace Gameplay::Customization::UI {
class CustomizationPopupViewModel;
}

namespace Gameplay::Customization::Drawers {

class EntityCustomizationInfoCollectionDrawer final : public Core::UI::Drawers::UICollectionDrawer {
public:
    void Init(std::shared_ptr<UI::CustomizationPopupViewModel> viewModel) {
        _viewModel = std::move(viewModel);
    }

protected:
    void OnDrawerCreate(Core::UI::Drawers::UIDrawer<>* drawer, int index, int total) override;

private:
    std::shared_ptr<UI::CustomizationPopupViewModel> _viewModel;
};

}  // namespace Gameplay::Customization::Drawers
