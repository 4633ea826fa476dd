#pragma once

// The clothes editor's sub-categories: a carousel of the ordinary ones, with the special ones in fixed
// places beside it. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Gameplay/Customization/CustomizationSubCategory.h"
#include "Gameplay/Customization/Drawers/CarouselDrawer.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"

namespace Gameplay::Customization::Drawers {

using SubCategoryController = Core::UI::Selector::ISelectController<CustomizationSubCategory>;
using SubCategorySelectorModel =
    Core::UI::Selector::UISelectorModel<CustomizationSubCategory, SubCategoryController>;

// A sub-category of the carousel.
class CustomizationSubCategorySelectorDrawer final : public UI::SubCategorySelector, public ICarouselItem {
public:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;

    void SetPosition(Engine::Vector3 position) override;
    void SetAlpha(float alpha) override;
};

struct SubcategoryToContainerPair {
    std::string id;  // the sub-category's id
    Engine::Ref<Engine::Transform> container;
};

// The special sub-categories, each under the container named for it.
class ClothesCustomizationSpecialCategoriesDrawer final : public Core::UI::Drawers::UICollectionDrawer {
public:
    std::vector<SubcategoryToContainerPair> _subcategoryToSlotPairs;

    bool IsCategorySpecial(const CustomizationSubCategory& subCategory) const;
    Engine::Transform* ContainerFor(const Core::UI::Drawers::DrawerTarget& target) {
        return ContainerForTarget(target);
    }

protected:
    Engine::Transform* ContainerForTarget(const Core::UI::Drawers::DrawerTarget& target) override;
};

class ClothesCustomizationSubCategoriesCarousel final
    : public CarouselDrawer<UI::CustomizationPopupViewModel> {
public:
    Engine::Ref<ClothesCustomizationSpecialCategoriesDrawer> _specialCategoriesDrawer;

    // The carousel's item drawers, then those of the special sub-categories.
    std::vector<Core::UI::Drawers::UIDrawer<>*> Items() const;

    // A selected special sub-category keeps the carousel where it is; else the first selected item; else 0.
    int GetActiveIndex(float currentCarouselIndex) override;

protected:
    void BindCollection(const std::shared_ptr<UI::CustomizationPopupViewModel>& model) override;
};

}  // namespace Gameplay::Customization::Drawers
