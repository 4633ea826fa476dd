/*
 * Splits the popup's available sub-categories between two collections: an ordinary list, and a
 * special drawer whose id-to-container pairs decide what counts as special. The same pairs later
 * pick the container of each special item, so one table drives both the split and the placement.
 * The index the carousel moves to depends on which of the two collections holds a selected item.
 */
#include "Gameplay/Customization/Drawers/ClothesCarouselDrawers.h"

#include <algorithm>

#include "Gameplay/Customization/Drawers/CarouselSelection.h"

namespace Gameplay::Customization::Drawers {

namespace {

using Entries = std::vector<std::shared_ptr<SubCategorySelectorModel>>;

std::shared_ptr<CustomizationSubCategory> SubCategoryOf(const Core::UI::Drawers::DrawerTarget& target) {
    // The exact type is compared before the cast. Any other target, or an empty model, gives null,
    // and ContainerForTarget then leaves the placement to the base class.
    if (target.Type() != typeid(SubCategorySelectorModel)) return nullptr;
    const auto model = target.As<SubCategorySelectorModel>();
    return model ? model->target : nullptr;
}

}  // namespace

void CustomizationSubCategorySelectorDrawer::SetPosition(Engine::Vector3 position) {
    GetTransform()->SetLocalPosition(position);
}

void CustomizationSubCategorySelectorDrawer::SetAlpha(float alpha) {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(alpha);
}

bool ClothesCustomizationSpecialCategoriesDrawer::IsCategorySpecial(
    const CustomizationSubCategory& subCategory) const {
    for (const auto& pair : _subcategoryToSlotPairs)
        if (pair.id == subCategory.Name()) return true;
    return false;
}

Engine::Transform* ClothesCustomizationSpecialCategoriesDrawer::ContainerForTarget(
    const Core::UI::Drawers::DrawerTarget& target) {
    if (const auto sub = SubCategoryOf(target))
        for (const auto& pair : _subcategoryToSlotPairs)
            if (pair.id == sub->Name()) {
                if (auto* slot = pair.container.Get()) return slot;
                // Only the first pair with a matching id counts: if its container is gone, the
                // search ends here and the base class chooses, even when a later pair has the same
                // id.
                break;
            }
    return UICollectionDrawer::ContainerForTarget(target);
}

std::vector<Core::UI::Drawers::UIDrawer<>*> ClothesCustomizationSubCategoriesCarousel::Items() const {
    std::vector<Core::UI::Drawers::UIDrawer<>*> items;
    if (auto* list = collection.Get()) items = list->Items();
    if (auto* special = _specialCategoriesDrawer.Get())
        for (auto* item : special->Items()) items.push_back(item);
    return items;
}

void ClothesCustomizationSubCategoriesCarousel::BindCollection(
    const std::shared_ptr<UI::CustomizationPopupViewModel>& model) {
    // Fresh lists are made for each bind, and both are bound even without a model; they are then
    // empty.
    auto ordinary = std::make_shared<Entries>();
    auto special = std::make_shared<Entries>();
    auto* specialDrawer = _specialCategoriesDrawer.Get();
    if (model) {
        // The popup model is itself the select controller, so the entries of both lists share one
        // controller.
        const std::shared_ptr<SubCategoryController> controller = model;
        for (const auto& sub : model->CustomizationSubCategories()) {
            if (!sub || !model->IsAvailable(sub)) continue;
            auto entry = std::make_shared<SubCategorySelectorModel>(sub, controller);
            (specialDrawer && specialDrawer->IsCategorySpecial(*sub) ? special : ordinary)->push_back(entry);
        }
    }
    if (auto* list = collection.Get()) list->Bind(ordinary);
    if (specialDrawer) specialDrawer->Bind(special);
}

int ClothesCustomizationSubCategoriesCarousel::GetActiveIndex(float currentCarouselIndex) {
    if (auto* special = _specialCategoriesDrawer.Get();
        special && FirstSelectedIndex<UI::SubCategorySelector>(special->Items()) >= 0)
        return static_cast<int>(currentCarouselIndex);
    auto* list = collection.Get();
    // A negative result means that no item is selected, and max turns it into 0.
    return list ? std::max(FirstSelectedIndex<UI::SubCategorySelector>(list->Items()), 0) : 0;
}

}  // namespace Gameplay::Customization::Drawers
