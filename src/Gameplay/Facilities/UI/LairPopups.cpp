/*
 * Leads the player from the lair through a zone and a facility to an upgrade, and fills the popups
 * on that way. A view's Draw wraps the model objects in selector models that share the view model
 * as controller, so a choice on a card arrives at that view model's Select, which passes it to the
 * facilities manager. Choosing a zone or a facility replaces the popup with the next one, while
 * choosing a level leaves the popup open. The model objects are held by plain or non-owning
 * pointers throughout, so they must outlive the popups.
 */
#include "Gameplay/Facilities/UI/LairPopups.h"

#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Facilities/IFacilitiesManager.h"
#include "Gameplay/Items/View/ItemTooltip.h"

namespace Gameplay::Facilities::UI {

namespace {

// One selector model per item, all sharing the popup's view model as their controller.
template <class T, class TController, class TItems>
void BindSelectors(const Engine::Ref<Core::UI::Drawers::UICollectionDrawer>& collection, const TItems& items,
                   const std::shared_ptr<TController>& controller) {
    using Model = Core::UI::Selector::UISelectorModel<T, TController>;
    auto models = std::make_shared<std::vector<std::shared_ptr<Model>>>();
    // Each item is dereferenced, so the list must hold no null. The item is not kept alive by its
    // selector model, but the controller is, since it is a real shared pointer.
    for (T* item : items) models->push_back(std::make_shared<Model>(Unowned(*item), controller));
    if (auto* drawer = collection.Get()) drawer->Bind(Core::UI::Drawers::DrawerTarget(models));
}

// The home button, with the view's other subscriptions.
template <class TView>
void SubscribeHome(TView& view) {
    view.SubscribeButton(view._homeButton.Get(), [&view] {
        // The view model is fetched at the click and not captured, so the click acts on whatever
        // is bound then and does nothing when nothing is. The view itself is captured by reference
        // and must outlive the subscription.
        if (auto model = view.Target()) model->ProcessClickHome();
    });
}

}  // namespace

// ---- view models ----

void LairPopupViewModel::Select(std::shared_ptr<LairZone> zone) {
    // A false from the manager means the zone did not open: listeners hear nothing and the popup
    // stays. On success they are told before this popup closes.
    if (!zone || !Manager().OpenBuildingZone(*zone)) return;
    _onSelect.Invoke(zone);
    ProcessClickClose();
}

bool LairPopupViewModel::IsAvailable(const std::shared_ptr<LairZone>& zone) const {
    return zone && zone->IsAvailable();
}

void LairZonePopupViewModel::Select(std::shared_ptr<LairFacility> facility) {
    if (!facility || !Manager().OpenBuildingFacility(*facility)) return;
    _onSelect.Invoke(facility);
    ProcessClickClose();
}

bool LairZonePopupViewModel::IsAvailable(const std::shared_ptr<LairFacility>& facility) const {
    // A facility has no lock of its own here; it follows its zone, so all cards of one zone popup
    // are available or locked together.
    return facility && facility->Zone().IsAvailable();
}

void LairZonePopupViewModel::ProcessClickHome() {
    // The popup closes without looking at the outcome of the call, unlike Select, which stays open
    // on a refusal.
    Manager().OpenBuildingLocation(_zone->Location());
    ProcessClickClose();
}

LairFacilityPopupViewModel::LairFacilityPopupViewModel(IFacilitiesManager& manager, LairFacility& facility)
    : LairListPopupViewModel(manager), _facility(&facility) {
    // Visibility is checked once, here. A level that becomes visible later appears only in a new
    // view model. The list borrows the pointers; the facility keeps owning its levels.
    for (const auto& level : facility.Levels())
        if (level->IsVisible()) _levels.push_back(level.get());
}

void LairFacilityPopupViewModel::Select(std::shared_ptr<LairFacilityLevel> level) {
    if (!level) return;
    Manager().UpgradeFacility(*_facility, *level);
    _onSelect.Invoke(level);
}

bool LairFacilityPopupViewModel::IsAvailable(const std::shared_ptr<LairFacilityLevel>& level) const {
    // The same flag that the card's RefreshState uses for its button, so the selector's look and
    // the button agree.
    return level && level->IsAvailable();
}

void LairFacilityPopupViewModel::ProcessClickHome() {
    Manager().OpenBuildingZone(_facility->Zone());
    ProcessClickClose();
}

// ---- views ----

void LairLevelParts::Draw(std::int32_t level, std::int32_t levelMax, std::int32_t levelNext,
                          float progress) const {
    SetLevelParameter(_levelCurrentParams, level);
    // At level 3 of 3 the group is hidden; at 2 of 3 it shows levelNext. The text below is set in
    // both cases, which does no harm while hidden.
    if (auto* group = _levelNextGroup.Get()) group->SetActive(level < levelMax);
    SetLevelParameter(_levelNextParams, levelNext);
    if (auto* strip = _levelsDrawer.Get()) strip->Draw(level, levelMax, progress);
    if (auto* bar = _levelProgress.Get()) bar->SetProgress(progress);
}

void LairPopupView::Draw(const std::shared_ptr<LairPopupViewModel>& viewModel) {
    if (!viewModel) return;
    const LairLocation& location = viewModel->Location();
    BindSelectors<LairZone>(_zonesCollectionDrawer, location.Zones(), viewModel);
    // The call has to be qualified: the view's own Draw hides the inherited one with four
    // parameters.
    LairLevelParts::Draw(location.Level(), location.LevelMax(), location.LevelNext(),
                         location.LevelProgress());
}

void LairZonePopupView::Subscribe(const std::shared_ptr<LairZonePopupViewModel>& viewModel) {
    // The base subscribes first and also gets a null view model; the home button is wired only
    // when there is a model to act on.
    BasePopupView::Subscribe(viewModel);
    if (viewModel) SubscribeHome(*this);
}

void LairZonePopupView::Draw(const std::shared_ptr<LairZonePopupViewModel>& viewModel) {
    if (!viewModel) return;
    const LairZone& zone = viewModel->Zone();
    // Without a visual config the name keeps the text it had, while the rest of the popup is still
    // drawn.
    if (auto* name = _zoneName.Get(); name && zone.VisualConfig()) name->SetTerm(zone.VisualConfig()->Name());
    BindSelectors<LairFacility>(_facilitiesCollectionDrawer, viewModel->Facilities(), viewModel);
    LairLevelParts::Draw(zone.Level(), zone.LevelMax(), zone.LevelNext(), zone.LevelProgress());
}

void LairFacilityPopupView::Subscribe(const std::shared_ptr<LairFacilityPopupViewModel>& viewModel) {
    BasePopupView::Subscribe(viewModel);
    if (viewModel) SubscribeHome(*this);
}

void LairFacilityPopupView::Draw(const std::shared_ptr<LairFacilityPopupViewModel>& viewModel) {
    if (!viewModel) return;
    const LairFacility& facility = viewModel->Facility();
    if (auto* name = _facilityName.Get(); name && facility.VisualConfig())
        name->SetTerm(facility.VisualConfig()->Name());
    if (auto* icon = _zoneIcon.Get()) {
        const auto* zoneVisual = facility.Zone().VisualConfig();
        // A zone without a picture sets a null sprite, so no icon from an earlier draw remains.
        icon->SetSprite(zoneVisual && zoneVisual->Icon()
                            ? Items::View::NamedSprite(zoneVisual->Icon()->Name())
                            : nullptr);
    }
    // The list holds only the visible levels gathered by the view model, not all levels of the
    // facility.
    BindSelectors<LairFacilityLevel>(_levelsCollectionDrawer, viewModel->Levels(), viewModel);
}

void LairFacilityUpgradedPopupView::Draw(
    const std::shared_ptr<LairFacilityUpgradedPopupViewModel>& viewModel) {
    if (!viewModel) return;
    SetLevelParameter(_levelText, viewModel->Level().Id());
    // Binding the ordinary level card means it also follows later level changes of the facility
    // while this popup is open.
    if (auto* drawer = _facilityLevelDrawer.Get()) drawer->Bind(Unowned(viewModel->Level()));
}

void LairZoneUpgradedPopupView::Draw(const std::shared_ptr<LairZoneUpgradedPopupViewModel>& viewModel) {
    // The number is read when the popup is drawn, not when the view model was made, so it is the
    // zone's level at that moment.
    if (viewModel) SetLevelParameter(_levelText, viewModel->Zone().Level());
}

void LairUpgradedPopupView::Draw(const std::shared_ptr<LairUpgradedPopupViewModel>& viewModel) {
    // Shows the level of the whole location, again as it stands at drawing time; without a view
    // model the text is left alone.
    if (viewModel) SetLevelParameter(_levelText, viewModel->Location().Level());
}

}  // namespace Gameplay::Facilities::UI
