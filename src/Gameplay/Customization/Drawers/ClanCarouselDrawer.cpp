/*
 * Fills the carousel with one selector model per available clan and tells the base class which
 * position is selected. The popup's view model is itself the controller of every entry, so a click
 * on a card goes straight to it.
 */
#include "Gameplay/Customization/Drawers/ClanCarouselDrawer.h"

#include <algorithm>

#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/Drawers/CarouselSelection.h"

namespace Gameplay::Customization::Drawers {

namespace {
using ClanSelector = Core::UI::Selector::UISelector<ClanConfig, ClanController>;
}  // namespace

std::vector<std::shared_ptr<ClanConfig>> ClanCarouselDrawer::AvailableClans(
    const Window::ClanSelectPopupViewModel& model) {
    auto* look = model.Environment() ? model.Environment()->PlayerLook() : nullptr;
    return look ? look->AvailableClans() : std::vector<std::shared_ptr<ClanConfig>>{};
}

void ClanCarouselDrawer::BindCollection(const std::shared_ptr<Window::ClanSelectPopupViewModel>& model) {
    auto* list = collection.Get();
    if (!list) return;
    // The list is bound even when it stays empty, so a null model or a missing look clears the old
    // cards.
    auto entries = std::make_shared<std::vector<std::shared_ptr<ClanSelector::Model>>>();
    if (model) {
        const std::shared_ptr<ClanController> controller = model;
        for (const auto& clan : AvailableClans(*model))
            if (clan) entries->push_back(std::make_shared<ClanSelector::Model>(clan, controller));
    }
    list->Bind(entries);
}

int ClanCarouselDrawer::GetActiveIndex(float /*currentCarouselIndex*/) {
    auto* list = collection.Get();
    // FirstSelectedIndex gives -1 when nothing is selected; max turns that into 0, a usable centre
    // index.
    return list ? std::max(FirstSelectedIndex<ClanSelector>(list->Items()), 0) : 0;
}

}  // namespace Gameplay::Customization::Drawers
