/*
 * Shows the player's past PvP fights as a won and a lost list, with one tab per category. The view
 * model sorts both lists once and keeps the selected category; Select changes it, announces it and
 * calls Refresh. The view's Draw then binds the title, tabs and rows to that selection and shows
 * the statistics panel. Rows get the environment only after they have been bound, and use it to
 * format their texts, open profiles and request photos that arrive later through a callback.
 */
#include "Gameplay/Online/UI/PvpHistoryPopup.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Engine/Sprite.h"
#include "Gameplay/Online/UI/IOnlinePopupsEnvironment.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TextUtils.h"

namespace Gameplay::Online::UI {

namespace {

// Moves each row into a shared pointer, so the sort shifts pointers instead of whole rows and the
// drawers can share the entries. Rows with equal times keep their incoming order: times 5, 9, 5
// become 9, then the first 5, then the second.
std::vector<PvpHistoryResultPtr> NewestFirst(std::vector<PvpHistoryResult> rows) {
    std::vector<PvpHistoryResultPtr> sorted;
    sorted.reserve(rows.size());
    for (auto& row : rows) sorted.push_back(std::make_shared<PvpHistoryResult>(std::move(row)));
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const PvpHistoryResultPtr& a, const PvpHistoryResultPtr& b) { return a->DateTime > b->DateTime; });
    return sorted;
}

}  // namespace

PvpHistoryPopupViewModel::PvpHistoryPopupViewModel(std::vector<PvpHistoryResult> wins,
                                                   std::vector<PvpHistoryResult> looses,
                                                   const std::vector<PvpHistoryStateInfo>& stateInfos,
                                                   std::shared_ptr<IOnlinePopupsEnvironment> environment)
    : BasePopupViewModel(nullptr),
      _wins(NewestFirst(std::move(wins))),
      _looses(NewestFirst(std::move(looses))),
      _environment(std::move(environment)) {
    if (!_environment) throw std::invalid_argument("PvpHistoryPopupViewModel needs an environment");
    // The categories are copied into shared objects because the selection and the tabs refer to
    // them by pointer. The first becomes the selection; with an empty list nothing is selected,
    // and Draw shows no rows.
    for (const auto& info : stateInfos) _categories.push_back(std::make_shared<PvpHistoryStateInfo>(info));
    if (!_categories.empty()) Select(_categories.front());
}

void PvpHistoryPopupViewModel::Select(PvpHistoryStateInfoPtr value) {
    // The new value is stored before the event fires, so a listener that reads the selection back
    // already sees it.
    _selectedPvpHistoryType = std::move(value);
    _onSelectHistoryType.Invoke(_selectedPvpHistoryType);
    Refresh();
}

void PvpHistoryPopupViewModel::ProcessBattleClick() {
    _environment->TryJoinArenaRoom();
}

void PvpHistoryPopupViewModel::ProcessClickFAQ() {
    _environment->ShowPvpHistoryFaq();
}

// ---- the popup ----

const std::vector<PvpHistoryResultPtr>& PvpHistoryPopupView::GetSelectedHistoryEntries(
    const PvpHistoryStateInfo& selectedState) const {
    const auto model = Target();
    if (!model) throw std::logic_error("PvpHistoryPopupView: nothing is bound");
    // Won and Lost map to the lists sorted by the view model, returned by reference without a
    // copy. The switch has no default, so another value falls through to the out_of_range below.
    switch (selectedState.historyType) {
        case PvpHistoryType::Won:
            return model->wins();
        case PvpHistoryType::Lost:
            return model->looses();
    }
    throw std::out_of_range("selectedState");
}

void PvpHistoryPopupView::Draw(const std::shared_ptr<PvpHistoryPopupViewModel>& model) {
    if (!model) return;
    const auto selected = model->Selected();
    if (auto* title = _titleText.Get(); title && selected) title->SetTerm(selected->titleKey);
    using Tab =
        Core::UI::Selector::UISelectorModel<PvpHistoryStateInfo,
                                            Core::UI::Selector::ISelectController<PvpHistoryStateInfo>>;
    // Tabs are rebuilt at each draw. Each one pairs a category with the view model as its select
    // controller, which is how choosing a tab reaches the model.
    if (auto* tabs = _pvpCategoriesDrawer.Get()) {
        auto selectors = std::make_shared<std::vector<std::shared_ptr<Tab>>>();
        for (const auto& category : model->categories())
            selectors->push_back(std::make_shared<Tab>(category, model));
        tabs->Bind(selectors);
    }
    if (auto* rows = _pvpHistoryEntriesDrawer.Get()) {
        // The list gets its own vector, but the entries in it are the shared rows of the model, so
        // only pointers are copied. Without a selection the vector is empty, which clears the rows
        // of an earlier draw.
        auto entries = std::make_shared<std::vector<PvpHistoryResultPtr>>(
            selected ? GetSelectedHistoryEntries(*selected) : std::vector<PvpHistoryResultPtr>{});
        rows->Bind(entries);
        // The rows reach the profile opener and the images through the popup's environment; a new row
        // learns it here and draws again.
        for (auto* item : rows->Items())
            if (auto* row = dynamic_cast<PvpHistoryDrawer*>(item); row && !row->environment) {
                // Binding alone leaves a new row blank, since its Draw returns while the
                // environment is empty. Hence the order: assign the environment, then redraw. Rows
                // that already have one are skipped and do not draw a second time.
                row->environment = model->Environment();
                row->Redraw();
            }
    }
    // Made at the first draw and kept, so switching tabs shows the panel with the same statistics
    // model instead of starting a new one.
    if (!_statisticsPopupModelView)
        _statisticsPopupModelView = std::make_shared<StatisticsPopupViewModel>(model->Environment());
    if (auto* panel = pvpStatisticsPopupView.Get())
        if (auto ui = Core::App::UIManager()) ui->ViewShow(panel, _statisticsPopupModelView);
}

void PvpHistoryPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The listeners are members, so OnUnsubscribe can pass the very same objects to
    // RemoveListener. A lambda written in place here could not be removed that way.
    if (auto* button = _openButtons.Get()) button->OnClick().AddListener(_battle);
    if (auto* button = faqButton.Get()) button->OnClick().AddListener(_faq);
}

void PvpHistoryPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = _openButtons.Get()) button->OnClick().RemoveListener(_battle);
    if (auto* button = faqButton.Get()) button->OnClick().RemoveListener(_faq);
}

void PvpHistoryPopupView::ProcessBattleClick() {
    if (auto model = Target()) model->ProcessBattleClick();
}

void PvpHistoryPopupView::ProcessClickFAQ() {
    if (auto model = Target()) model->ProcessClickFAQ();
}

// ---- one row ----

void PvpHistoryDrawer::Draw(const std::shared_ptr<PvpHistoryResult>& target) {
    // Reached without an environment when the row is first bound; the popup supplies it and
    // redraws.
    if (!target || !environment) return;
    // The name is neutralized before NameWithVipIcon adds to it; the other way round, the VIP tag
    // would be neutralized as well.
    if (auto* name = _nameText.Get())
        // Another player chose the name: no markup of theirs reaches the text beside our VIP tag.
        name->SetText(environment->NameWithVipIcon(Utils::TextUtils::NeutralizeMarkup(target->Name),
                                                   target->VipCategory));
    if (auto* date = _dateText.Get()) date->SetText(environment->LocalDateTime(target->DateTime));
    SetIcon();
}

void PvpHistoryDrawer::SetIcon() {
    const auto target = Target();
    if (!target || !environment) return;
    // The image may arrive after this row is destroyed. The callback therefore carries a reference
    // that it tests before touching any member, in addition to the token that OnDestroy cancels.
    Engine::Ref<Engine::Component> self(this);
    environment->RequestImage(
        target->AvatarId,
        [this, self](std::shared_ptr<Engine::Sprite> sprite) {
            if (self.Get() != nullptr) OnSpriteLoaded(sprite);
        },
        _cancellationTokenSource.Token());
}

void PvpHistoryDrawer::OnSpriteLoaded(const std::shared_ptr<Engine::Sprite>& sprite) {
    // A null sprite leaves the row as it is, so the default photo stays when no image could be
    // had.
    if (!sprite) return;
    if (auto* placeholder = _defaultPhoto.Get()) placeholder->SetActive(false);
    if (auto* photo = _playerPhoto.Get()) {
        photo->GetGameObject()->SetActive(true);
        photo->SetSprite(sprite);
    }
}

void PvpHistoryTypeSelectorDrawer::OnDraw(const std::shared_ptr<Model>& model) {
    // A missing model or a model without a target gives null, and both icons then lose their
    // sprite instead of keeping one from an earlier category.
    const auto* info = model && model->target ? model->target.get() : nullptr;
    const auto sprite = [](const std::string& id) {
        // The sprite is made from its id alone, with an empty rectangle and a zero vector. An
        // empty id gives no sprite at all.
        return id.empty() ? nullptr : std::make_shared<Engine::Sprite>(id, Engine::Rect{}, Engine::Vector2{});
    };
    if (auto* image = _iconActive.Get()) image->SetSprite(info ? sprite(info->iconActive) : nullptr);
    if (auto* image = _iconPassive.Get()) image->SetSprite(info ? sprite(info->iconPassive) : nullptr);
}

void PvpHistoryDrawer::OnProfileButtonClick() {
    // A click on a row that is not bound yet, or has no environment, does nothing.
    if (const auto target = Target(); target && environment) environment->ShowProfile(target->RivuruvId);
}

void PvpHistoryDrawer::OnEnable() {
    UIDrawer::OnEnable();
    // Attached on enable and removed in OnDisable, so a row that is switched off and on again does
    // not collect a second listener and open the profile twice.
    if (auto* button = _profileButton.Get()) button->OnClick().AddListener(_profile);
}

void PvpHistoryDrawer::OnDisable() {
    if (auto* button = _profileButton.Get()) button->OnClick().RemoveListener(_profile);
    UIDrawer::OnDisable();
}

void PvpHistoryDrawer::OnDestroy() {
    // Cancelled before the base class tears the drawer down, so that pending image requests learn
    // that their row is going away.
    _cancellationTokenSource.Cancel();
    UIDrawer::OnDestroy();
}

}  // namespace Gameplay::Online::UI
