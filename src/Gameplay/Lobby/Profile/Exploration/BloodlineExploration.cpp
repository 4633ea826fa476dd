/*
 * Holds the selection of the two bloodline popups and draws it. Select is the one path for a
 * change, the constructors included: it stores the item, tells the selection's listeners, then
 * refreshes the model. The clans go through a carousel and the sects straight into a collection,
 * but one helper binds both, giving each entry its item and the popup's model as controller.
 */
#include "Gameplay/Lobby/Profile/Exploration/BloodlineExploration.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Gameplay/Customization/Drawers/CarouselSelection.h"
#include "Utils/LayoutUtils.h"

namespace Gameplay::Lobby::Profile::Exploration {

BloodlineClanExplorationPopupViewModel::BloodlineClanExplorationPopupViewModel(
    std::vector<ClanPtr> clanConfigs, ClanPtr selected, ShowClanInfo showClanInfo)
    : BasePopupViewModel(nullptr),
      _clanConfigs(std::move(clanConfigs)),
      _showClanInfo(std::move(showClanInfo)) {
    // Checked before the first Select, so ProcessClickInfo can call the function without testing
    // it again.
    if (!_showClanInfo)
        throw std::invalid_argument(
            "BloodlineClanExplorationPopupViewModel: the clan info opener is required");
    Select(std::move(selected));
}

void BloodlineClanExplorationPopupViewModel::Select(ClanPtr clan) {
    // Stored before the event, so a listener that asks Selected() already gets the new clan. Null,
    // an unavailable clan and the current one are not turned away: they are stored and announced
    // like any other.
    _selected = std::move(clan);
    _onSelect.Invoke(_selected);
    Refresh();
}

bool BloodlineClanExplorationPopupViewModel::IsAvailable(const ClanPtr& clan) const {
    // A null clan counts as unavailable.
    return clan && clan->Available();
}

void BloodlineClanExplorationPopupViewModel::ProcessClickInfo() {
    // With no clan selected the click does nothing.
    if (!_selected) return;
    _showClanInfo(std::make_shared<Customization::UI::ClanInfoPopupViewModel>(_selected, nullptr));
}

BloodlineSectExplorationPopupViewModel::BloodlineSectExplorationPopupViewModel(
    std::vector<SectPtr> sectConfigs, SectPtr selected)
    : BasePopupViewModel(nullptr), _sectConfigs(std::move(sectConfigs)) {
    Select(std::move(selected));
}

void BloodlineSectExplorationPopupViewModel::Select(SectPtr sect) {
    _selected = std::move(sect);
    _onSelect.Invoke(_selected);
    Refresh();
}

bool BloodlineSectExplorationPopupViewModel::IsAvailable(const SectPtr& sect) const {
    return sect && sect->Available();
}

namespace {

// Binds the collection to one selector model per item, reusing the models of a previous bind so that a
// redraw does not rebuild the entries.
template <class TModel, class TItem, class TController>
void BindSelectors(Core::UI::Drawers::UICollectionDrawer& collection,
                   const std::vector<std::shared_ptr<TItem>>& items,
                   const std::shared_ptr<TController>& controller) {
    // Entries are compared by pointer and position, after the sizes, which keeps drawn[index] in
    // range. Drawn clans A, B, C against A, C, B differ at index 1, so all three models are made
    // anew. Two empty lists count as the same and nothing is bound.
    const auto drawn = collection.Items();
    bool same = drawn.size() == items.size();
    for (std::size_t index = 0; same && index < items.size(); ++index) {
        const auto bound = drawn[index]->Target().template As<TModel>();
        same = bound && bound->target == items[index] && bound->controller == controller;
    }
    if (same) return;
    auto models = std::make_shared<std::vector<std::shared_ptr<TModel>>>();
    models->reserve(items.size());
    for (const auto& item : items) models->push_back(std::make_shared<TModel>(item, controller));
    collection.Bind(Core::UI::Drawers::DrawerTarget(std::move(models)));
}

}  // namespace

void ClanExplorationCarousel::BindCollection(
    const std::shared_ptr<BloodlineClanExplorationPopupViewModel>& model) {
    auto* list = collection.Get();
    if (!list || !model) return;
    // Converted to the interface the selector models are declared with; the pointer still shares
    // ownership of the model.
    const std::shared_ptr<Core::UI::Selector::ISelectController<Customization::ClanConfig>> controller =
        model;
    BindSelectors<ClanSelectorModel>(*list, model->ClanConfigs(), controller);
}

int ClanExplorationCarousel::GetActiveIndex(float /*currentCarouselIndex*/) {
    auto* list = collection.Get();
    return list ? std::max(Customization::Drawers::FirstSelectedIndex<ClanSelector>(list->Items()), 0) : 0;
}

void BloodlineClanExplorationPopupView::Draw(
    const std::shared_ptr<BloodlineClanExplorationPopupViewModel>& model) {
    if (!model) return;
    // The carousel redraws itself on each refresh of the model.
    if (auto* live = carousel.Get()) live->Bind(model);
    if (auto* drawer = clanDrawer.Get()) drawer->Bind(model->Selected());
}

void BloodlineClanExplorationPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = infoButton.Get()) button->OnClick().AddListener(_info);
}

void BloodlineClanExplorationPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    // The same member action that OnSubscribe added, so the removal matches that listener.
    if (auto* button = infoButton.Get()) button->OnClick().RemoveListener(_info);
}

void BloodlineSectExplorationPopupView::Draw(
    const std::shared_ptr<BloodlineSectExplorationPopupViewModel>& model) {
    if (!model) return;
    if (auto* collection = sectsDrawer.Get()) {
        const std::shared_ptr<Core::UI::Selector::ISelectController<Customization::SectConfig>> controller =
            model;
        BindSelectors<SectSelectorModel>(*collection, model->SectConfigs(), controller);
    }
    if (auto* drawer = sectDrawer.Get()) drawer->Bind(model->Selected());
    // Comes after both binds, so the layout is computed with the current entries and the selected
    // sect in place.
    Utils::LayoutUtils::RebuildLayout(GetTransform());
}

}  // namespace Gameplay::Lobby::Profile::Exploration
