/*
 * Runs the choice of a sect on a single piece of state, the sect id of the edited look. The list
 * and carousel entries get the view-model as their controller; its Select writes the id, and the
 * id's change event then refreshes the price, announces the sect and redraws. Selected and Price
 * look the sect up again on each call instead of caching it. The views bind their child drawers in
 * Draw and undo in Unsubscribe or OnHide what Subscribe or OnShow attached.
 */
#include "Gameplay/Customization/UI/SectSelection.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Transform.h"
#include "Gameplay/Customization/Drawers/CarouselSelection.h"
#include "Gameplay/Customization/PreviewCustomizationInfo.h"
#include "Tasks/Task.h"

namespace Gameplay::Customization::UI {

namespace {

using SectController = Core::UI::Selector::ISelectController<SectConfig>;

// The look whose sect id the shown look shows: itself, or the look a preview wraps.
std::shared_ptr<CustomizationInfo> EditedLook(const std::shared_ptr<Player::ICustomizationInfo>& shown) {
    // Peels wrappers one at a time: for a preview over a look, the first pass takes the wrapped
    // look and the second returns it. A null look, or one that is neither kind, ends in nullptr.
    auto look = shown;
    while (look) {
        if (auto edited = std::dynamic_pointer_cast<CustomizationInfo>(look)) return edited;
        auto wrapper = std::dynamic_pointer_cast<WrappedCustomizationInfo>(look);
        look = wrapper ? wrapper->Wrapped() : nullptr;
    }
    return nullptr;
}

std::shared_ptr<std::vector<std::shared_ptr<SectSelector::Model>>> SelectorModels(
    const std::shared_ptr<SectSelectPopupViewModel>& model) {
    auto entries = std::make_shared<std::vector<std::shared_ptr<SectSelector::Model>>>();
    const std::shared_ptr<SectController> controller = model;
    for (const auto& sect : model->AvailableSects())
        entries->push_back(std::make_shared<SectSelector::Model>(sect, controller));
    return entries;
}

}  // namespace

// _look is computed from the _shown member because the parameter is already moved from by then, so
// _shown must stay declared before _look.
SectSelectPopupViewModel::SectSelectPopupViewModel(
    std::shared_ptr<Player::ICustomizationInfo> customizationInfo, Callback closeCallback,
    Callback afterHideCallback, std::shared_ptr<ICustomizationScreensEnvironment> environment)
    : BasePopupViewModel(std::move(closeCallback), std::move(afterHideCallback)),
      _shown(std::move(customizationInfo)),
      _look(EditedLook(_shown)),
      _environment(std::move(environment)) {
    // The other methods dereference _look without a check and rely on this throw.
    if (!_look) throw std::invalid_argument("SectSelectPopupViewModel: the look is required");
    // The handler captures a raw this, so Dispose has to end the subscription. It also catches
    // sect id changes that do not come from Select.
    _sectChanged = _look->SectIdObservable.OnValueChanged.Subscribe([this](const int&) { OnSectChanged(); });
}

SectSelectPopupViewModel::~SectSelectPopupViewModel() = default;

std::vector<std::shared_ptr<SectConfig>> SectSelectPopupViewModel::AvailableSects() const {
    return _environment ? _environment->AvailableSects() : std::vector<std::shared_ptr<SectConfig>>{};
}

// Matches by id among the enabled sects. With sects 1 and 2 enabled and a look holding 7, the
// result is nullptr and Price is empty.
std::shared_ptr<SectConfig> SectSelectPopupViewModel::Selected() const {
    for (const auto& sect : AvailableSects())
        if (sect && sect->id == _look->SectId()) return sect;
    return nullptr;
}

void SectSelectPopupViewModel::Select(std::shared_ptr<SectConfig> value) {
    // Null is ignored, so a selection can be replaced here but not cleared.
    if (!value) return;
    _look->SectIdObservable.SetValue(value->id);
    Engine::Debug::Log(Engine::Format("Sect selected {0}", value->id));
}

std::vector<Items::InventoryItemPair> SectSelectPopupViewModel::Price() {
    const auto sect = Selected();
    return sect ? sect->price : std::vector<Items::InventoryItemPair>{};
}

void SectSelectPopupViewModel::OnSectChanged() {
    onRefreshPrice.Invoke();
    // Subscribers can receive nullptr, when the new id matches no enabled sect.
    onSelectSect.Invoke(Selected());
    Refresh();
}

// The id is read from the look, so the event is sent even when Selected would find nothing. The
// choice already sits in the look; what remains is to hide the view.
void SectSelectPopupViewModel::PaidAction() {
    using namespace Services::Analytics;
    if (_environment)
        _environment->FireEvent(AnalyticEventId::SectSelect,
                                {{AnaliticParameterId::SectId, _look->SectId()}});
    if (auto* view = View()) view->Hide();
}

void SectSelectPopupViewModel::ProcessClickAbout() {
    if (_environment) _environment->ShowSectInfo(std::make_shared<SectInfoPopupViewModel>(Selected()));
}

void SectSelectPopupViewModel::Dispose() {
    BasePopupViewModel::Dispose();
    _sectChanged.Unsubscribe();
}

void SectSelectPopupView::Subscribe(const std::shared_ptr<SectSelectPopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    if (!model) return;
    _selectSect = model->onSelectSect.Subscribe([this](const std::shared_ptr<SectConfig>&) {
        if (auto* viewer = characterUIViewer.Get()) viewer->ResetCamera();
    });
}

void SectSelectPopupView::Unsubscribe(const std::shared_ptr<SectSelectPopupViewModel>& model) {
    _selectSect.Unsubscribe();
    BasePopupView::Unsubscribe(model);
}

void SectSelectPopupView::Draw(const std::shared_ptr<SectSelectPopupViewModel>& model) {
    if (!model) return;
    if (auto* viewer = characterUIViewer.Get()) viewer->Bind(model->CustomizationInfo());
    if (auto* list = sectCollection.Get()) list->Bind(SelectorModels(model));
    if (auto* drawer = sectDrawer.Get()) drawer->Bind(model->Selected());
    if (auto* button = confirmButton.Get()) {
        // The button gets its environment before the controller is bound to it.
        if (model->Environment()) button->Initialize(model->Environment()->PriceButton());
        button->Bind(std::static_pointer_cast<IButtonWithPriceController>(model));
    }
}

void SectSelectPopupView::OnShow() {
    BasePopupView::OnShow();
    // The listener is a member so that OnHide can remove the same object that was added here.
    if (auto* button = aboutButton.Get()) button->OnClick().AddListener(_about);
}

void SectSelectPopupView::OnHide() {
    BasePopupView::OnHide();
    if (auto* button = aboutButton.Get()) button->OnClick().RemoveListener(_about);
    if (auto* viewer = characterUIViewer.Get()) viewer->Clean();
}

void SectCarouselDrawer::BindCollection(const std::shared_ptr<SectSelectPopupViewModel>& model) {
    if (auto* list = collection.Get()) list->Bind(SelectorModels(model));
}

int SectCarouselDrawer::GetActiveIndex(float /*currentCarouselIndex*/) {
    auto* list = collection.Get();
    // A negative index, meaning no entry is selected, is raised to 0. With sects 4, 7 and 9 listed
    // and 7 selected, the result is 1.
    return list ? std::max(Drawers::FirstSelectedIndex<SectSelector>(list->Items()), 0) : 0;
}

void SectSelectorDrawer::SetPosition(Engine::Vector3 position) {
    GetTransform()->SetLocalPosition(position);
}

void SectSelectorDrawer::SetAlpha(float alpha) {
    if (auto* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

void SectInfoPopupView::Draw(const std::shared_ptr<SectInfoPopupViewModel>& model) {
    // Without a model the drawer is still rebound, to nullptr, where the other views return early.
    if (auto* drawer = sectDrawer.Get()) drawer->Bind(model ? model->Sect() : nullptr);
}

SectSelectionCompletePopupViewModel::SectSelectionCompletePopupViewModel(
    std::shared_ptr<SectConfig> sect, std::shared_ptr<Player::ICustomizationInfo> look,
    Callback closeCallback, Callback afterHideCallback,
    std::shared_ptr<ICustomizationScreensEnvironment> environment)
    : RateUsClosingPopupViewModel(std::move(closeCallback), std::move(afterHideCallback),
                                  std::move(environment)),
      _sect(std::move(sect)),
      _look(std::move(look)) {}

std::string SectSelectionCompletePopupViewModel::Title() const {
    const auto& environment = ScreensEnvironment();
    if (!environment) return {};
    const std::string format = environment->Translate(SectSelectionCompletePopupView::TitleLocalizationKey);
    // The sect's name is itself a translation term, so it is translated before it fills {0}:
    // "Joined {0}" with a name translated as "Raven" gives "Joined Raven". Without a sect, {0}
    // becomes empty text.
    return Engine::Format(format, _sect ? environment->Translate(_sect->name) : std::string());
}

void SectSelectionCompletePopupView::Draw(const std::shared_ptr<SectSelectionCompletePopupViewModel>& model) {
    if (!model) return;
    if (auto* viewer = characterUIViewer.Get()) viewer->Bind(model->CustomizationInfo());
    if (auto* text = title.Get()) text->SetText(model->Title());
}

void SectSelectionCompletePopupView::OnHide() {
    BasePopupView::OnHide();
    if (auto* viewer = characterUIViewer.Get()) viewer->Clean();
}

}  // namespace Gameplay::Customization::UI
