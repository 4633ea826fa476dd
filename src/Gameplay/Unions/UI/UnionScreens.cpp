/*
 * Draws the alliance popup with its tabs and ally rows, and the blood dialog, and builds their
 * objects in code. The model takes the selected tab's unions from the manager as copies, the view
 * binds them to pooled rows, and a click in a row goes through the model back to the manager or
 * its blood service. Changes return as events: a union update refreshes the model, a change of the
 * sharing state redraws the popup, a new selection redraws the rows. A row draws only once it
 * knows its popup, which the view hands over around the bind.
 */
#include "Gameplay/Unions/UI/UnionScreens.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Engine/Sprite.h"
#include "Engine/Time.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Online/UI/IOnlinePopupsEnvironment.h"
#include "Gameplay/Online/UI/OnlinePopupLayouts.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Unions/IUnionsEnvironment.h"
#include "Gameplay/Unions/ShareBloodService.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "UI/uGUIManager/UICategory.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TextUtils.h"

namespace Gameplay::Unions::UI {

namespace {

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

void SetInteractable(const Engine::Ref<Engine::Button>& button, bool interactable) {
    if (auto* live = button.Get()) live->SetInteractable(interactable);
}

// The curve's value at t by linear steps between its keys, held flat outside them.
float Evaluate(const Engine::AnimationCurve& curve, float t) {
    const auto& keys = curve.Keys();
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            const float span = b.time - a.time;
            // Keys (0, 0) and (0.5, 1) with t = 0.2 give 0 + 1 * 0.2 / 0.5 = 0.4.
            return span <= 0.0f ? b.value : a.value + (b.value - a.value) * (t - a.time) / span;
        }
    return keys.back().value;
}

ShareBloodService* Blood(IUnionManager& manager) {
    return manager.ShareBlood();
}

}  // namespace

// ---- the popup's model ----

UnionPopupViewModel::UnionPopupViewModel(UnionScreensContext context, std::int64_t selectedRivuruvId)
    : BasePopupViewModel(nullptr), _context(std::move(context)), _selectedRivuruvId(selectedRivuruvId) {
    // Refused here because the other methods use both pointers without a test.
    if (!_context.manager || !_context.environment)
        throw std::invalid_argument("UnionPopupViewModel needs the union manager and its environment");
    // The handler captures this; ClearCallbacks drops the subscription again.
    _unionUpdated = _context.manager->OnUnionUpdated.Subscribe([this](const Union&) { Refresh(); });
    // Each available state becomes a tab, in the configuration's order and as the model's own
    // copy. Without a configuration there are no tabs, nothing is selected and the list stays
    // empty.
    if (const auto* config = _context.manager->ModuleConfig())
        for (const auto& info : config->stateInfos)
            if (info.isAvailable) _categories.push_back(std::make_shared<UnionStateInfo>(info));
    if (!_categories.empty()) Select(_categories.front());
}

bool UnionPopupViewModel::IsShareBloodEnabled() const {
    const auto* blood = Blood(*_context.manager);
    return blood && blood->IsEnabled();
}

std::int32_t UnionPopupViewModel::IncomingUnions() const {
    return _context.manager->CountIncomingUnions();
}
std::int32_t UnionPopupViewModel::OutgoingUnions() const {
    return _context.manager->CountOutgoingUnions();
}

// Only requests still waiting, in either direction, are counted; for 0 the tab hides its badge.
std::int32_t UnionPopupViewModel::BadgeCount(UnionState state) const {
    if (state == UnionState::Outgoing) return OutgoingUnions();
    if (state == UnionState::Incoming) return IncomingUnions();
    return 0;
}

std::vector<UnionPtr> UnionPopupViewModel::SelectedUnions() const {
    std::vector<UnionPtr> rows;
    if (!_selectedUnionState) return rows;
    // The rows get copies, so what a row changes in its union, as OnReceive does, leaves the
    // manager's record alone.
    for (const auto& union_ : _context.manager->Unions())
        if (union_.state == _selectedUnionState->state) rows.push_back(std::make_shared<Union>(union_));
    const auto* blood = Blood(*_context.manager);
    if (_selectedUnionState->state != UnionState::Active || !blood) return rows;
    const auto now = _context.environment->ServerNow();
    // Brings allies with blood to collect to the front by swapping: of A, B, C, D with blood from
    // B and D, the first swap gives B, A, C, D and the second B, D, C, A. Those in front keep
    // their order, the others may not.
    std::size_t front = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]->IsBloodReceiveAvailable(now, blood->TimeToAcceptUnionBlood())) continue;
        if (i != front) std::swap(rows[i], rows[front]);
        ++front;
    }
    return rows;
}

// The state is stored before the event and the refresh, so whoever reacts reads the new one. Null
// is allowed and leaves the list empty.
void UnionPopupViewModel::Select(UnionStateInfoPtr value) {
    _selectedUnionState = std::move(value);
    _onSelectUnionState.Invoke(_selectedUnionState);
    Refresh();
}

void UnionPopupViewModel::OpenUnionCategory(UnionState state) {
    for (const auto& category : _categories)
        if (category->state == state) {
            Select(category);
            return;
        }
    // There is no tab for that state: the selection is cleared, not left on the earlier tab.
    Select(nullptr);
}

void UnionPopupViewModel::ProcessClickOpen() {
    _context.manager->OpenUnionsRoom();
}

void UnionPopupViewModel::ProcessClickFAQ() {
    if (auto ui = Core::App::UIManager())
        ui->ViewShow<UnionFAQPopupView, UnionFAQPopupViewModel>(UnionFAQPopupViewModel::ViewId,
                                                                std::make_shared<UnionFAQPopupViewModel>());
}

// Without a chosen ally, or without the blood service, nothing is sent and an info popup is shown
// in place of sharing.
void UnionPopupViewModel::ProcessClickShare() {
    auto* blood = Blood(*_context.manager);
    if (blood && blood->IsAnyUnionSelected()) {
        blood->Share();
        return;
    }
    _context.environment->ShowInfoPopup("popup/union_info_no_allies_selected_title",
                                        "popup/union_info_no_allies_selected_description",
                                        "popup/union_info_no_allies_selected_select", "Blood", nullptr);
}

void UnionPopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    _unionUpdated.Unsubscribe();
}

// ---- the popup ----

std::vector<UnionDrawer*> UnionPopupView::Rows() const {
    std::vector<UnionDrawer*> rows;
    if (auto* list = _unionsDrawer.Get())
        for (auto* item : list->Items())
            if (auto* row = dynamic_cast<UnionDrawer*>(item)) rows.push_back(row);
    return rows;
}

void UnionPopupView::Draw(const std::shared_ptr<UnionPopupViewModel>& model) {
    if (!model) return;
    const auto selected = model->Selected();
    if (auto* title = _titleText.Get(); title && selected) title->SetTerm(selected->titleKey);
    using Tab = Core::UI::Selector::UISelectorModel<UnionStateInfo,
                                                    Core::UI::Selector::ISelectController<UnionStateInfo>>;
    if (auto* tabs = _unionsCatagoriesDrawer.Get()) {
        // The model goes along with each tab as its select controller.
        auto selectors = std::make_shared<std::vector<std::shared_ptr<Tab>>>();
        for (const auto& category : model->Categories())
            selectors->push_back(std::make_shared<Tab>(category, model));
        tabs->Bind(selectors);
        // Every drawn tab, new or reused, shows its badge.
        for (auto* item : tabs->Items())
            if (auto* tab = dynamic_cast<UnionStateSelectorDrawer*>(item))
                if (auto entry = tab->Target() ? tab->Target()->target : nullptr)
                    tab->RefreshNotification(model->BadgeCount(entry->state));
    }
    if (auto* rows = _unionsDrawer.Get()) {
        auto unions = std::make_shared<std::vector<UnionPtr>>(model->SelectedUnions());
        // The rows reach the manager and the images through the popup's context. A new row, or one the
        // pool kept from an earlier showing, learns it after the bind and draws again.
        for (auto* row : Rows()) row->popup = model;
        rows->Bind(unions);
        // An unset or expired popup locks to null, which differs from the model, so new rows and
        // rows kept from a closed popup are both caught here. Rows that already hold this model
        // are not redrawn.
        for (auto* row : Rows())
            if (row->popup.lock() != model) {
                row->popup = model;
                row->Redraw();
            }
    }
    // Made once and kept, so later redraws show the same statistics model; without the online
    // context there is none and the panel is not shown.
    if (!_statisticsPopupModelView && model->Context().online)
        _statisticsPopupModelView =
            std::make_shared<Online::UI::StatisticsPopupViewModel>(model->Context().online);
    if (auto* panel = sectStatisticsPopupView.Get(); panel && _statisticsPopupModelView)
        if (auto ui = Core::App::UIManager()) ui->ViewShow(panel, _statisticsPopupModelView);
    // The two buttons exclude each other: sharing is offered on the Active tab while IsEnabled
    // holds, the room button otherwise.
    const bool shareMode = model->IsShareBloodEnabled() && selected && selected->state == UnionState::Active;
    if (auto* share = _shareButton.Get()) share->GetGameObject()->SetActive(shareMode);
    if (auto* open = _openButtons.Get()) open->GetGameObject()->SetActive(!shareMode);
    // Runs on each draw with an id set, so a redraw scrolls to that ally and starts its glow
    // again; 0 means that no ally was asked for.
    if (model->SelectedRivuruvId() != 0) ScrollTo(model->SelectedRivuruvId());
}

bool UnionPopupView::ScrollTo(std::int64_t rivuruvId) {
    for (auto* row : Rows()) {
        const auto target = row->Target();
        if (!target || target->rivuruvId != rivuruvId) continue;
        auto* scroll = _scrollRect.Get();
        auto* content = scroll ? scroll->Content() : nullptr;
        if (content) {
            // Both heights in the scroll view's own space: the row lies inside the content, so its own
            // anchored height would scroll further on every redraw.
            const auto* space = scroll->GetTransform();
            const float contentY = space->InverseTransformPoint(content->Position()).y;
            const float rowY = space->InverseTransformPoint(row->GetTransform()->Position()).y;
            // The difference is the row's distance below the content's origin, which scrolling
            // does not change, so it is set and not added: content at 100 and row at 40 give 60,
            // and after both have moved up by 60 it is 60 again.
            content->SetAnchoredPosition({content->AnchoredPosition().x, contentY - rowY});
        }
        row->Highlight();
        return true;
    }
    return false;
}

// A new selection changes what the rows show. A full Draw would also bind the lists and scroll
// again.
void UnionPopupView::RedrawRows() {
    for (auto* row : Rows()) row->Redraw();
}

void UnionPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto model = Target())
        if (auto* blood = Blood(model->Manager())) {
            _stateChanged = blood->OnStateChanged.Subscribe([this] { Redraw(); });
            _selectionChanged = blood->OnSelectionChanged.Subscribe([this] { RedrawRows(); });
        }
    // The listeners are members, so OnUnsubscribe can remove the very same ones; left in place,
    // they would answer one click twice after the popup is shown again.
    if (auto* button = _openButtons.Get()) button->OnClick().AddListener(_open);
    if (auto* button = _shareButton.Get()) button->OnClick().AddListener(_share);
    if (auto* button = faqButton.Get()) button->OnClick().AddListener(_faq);
}

void UnionPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    _stateChanged.Unsubscribe();
    _selectionChanged.Unsubscribe();
    if (auto* button = _openButtons.Get()) button->OnClick().RemoveListener(_open);
    if (auto* button = _shareButton.Get()) button->OnClick().RemoveListener(_share);
    if (auto* button = faqButton.Get()) button->OnClick().RemoveListener(_faq);
}

// ---- tabs and rows ----

void UnionStateSelectorDrawer::RefreshNotification(std::int32_t count) {
    if (auto* badge = notification.Get()) badge->SetActive(count > 0);
    if (auto* text = counter.Get()) text->SetText(std::to_string(count));
}

void ReceiveBloodButton::Draw(std::uint32_t amount) {
    if (auto* text = count.Get()) text->SetText(std::to_string(amount));
}

// An unavailable button is made transparent and not inactive, because whether the object is active
// belongs to the row's state groups.
void ShareBloodButton::Draw(bool isAvailable, bool checked, std::uint32_t amount) {
    if (auto* live = button.Get()) live->SetInteractable(isAvailable);
    if (auto* group = canvasGroup.Get()) group->SetAlpha(isAvailable ? 1.0f : 0.0f);
    isChecked = checked;
    if (auto* text = count.Get()) text->SetText(std::to_string(amount));
    ProcessState();
}

void ShareBloodButton::ProcessState() {
    SetActive(checkedState, isChecked);
    SetActive(uncheckedState, !isChecked);
}

void UnionDrawer::Draw(const std::shared_ptr<Union>& target) {
    const auto owner = popup.lock();
    const auto* context = owner ? &owner->Context() : nullptr;
    // A row without its popup draws nothing. That happens when a new or pooled row is bound before
    // it knows the popup; UnionPopupView::Draw then redraws it.
    if (!target || !context || !context->manager) return;
    auto& manager = *context->manager;
    if (auto* name = _nameText.Get()) {
        // Another player chose the name: no markup of theirs reaches the text beside our VIP tag.
        const auto plain = Utils::TextUtils::NeutralizeMarkup(target->name);
        name->SetText(context->online ? context->online->NameWithVipIcon(plain, target->vipCategory) : plain);
    }
    if (context->online && !target->avatarId.empty()) {
        Engine::Ref<Engine::Component> self(this);
        // The image may arrive after the row is destroyed. The reference self then reads null and
        // is tested before this is used; OnDestroy also cancels the token.
        context->online->RequestImage(
            target->avatarId,
            [this, self](std::shared_ptr<Engine::Sprite> sprite) {
                if (self.Get() != nullptr) OnSpriteLoaded(sprite);
            },
            _cts.Token());
    }
    // Every group goes off before one goes on, because groups can share objects: the decline
    // button is in both the incoming and the outgoing group, and switching group by group could
    // hide it again.
    for (const auto* group : {&_stateObjectsActive, &_stateObjectsIncoming, &_stateObjectsOutgoing,
                              &_stateObjectsRejected, &_stateObjectsShareBlood})
        SetActive(*group, false);
    auto* blood = manager.ShareBlood();
    // While sharing is enabled, an ally's share group takes the place of the active group, so its
    // unlink button is hidden.
    const bool onShareBlood = blood && blood->IsEnabled() && target->state == UnionState::Active;
    _shownGroup = nullptr;
    if (onShareBlood)
        _shownGroup = &_stateObjectsShareBlood;
    else if (target->state == UnionState::Active)
        _shownGroup = &_stateObjectsActive;
    else if (target->state == UnionState::Incoming)
        _shownGroup = &_stateObjectsIncoming;
    else if (target->state == UnionState::Outgoing)
        _shownGroup = &_stateObjectsOutgoing;
    else if (target->state == UnionState::Rejected)
        _shownGroup = &_stateObjectsRejected;
    if (_shownGroup) SetActive(*_shownGroup, true);
    SetInteractable(_acceptButton, true);
    SetInteractable(_declineButton, target->isDeclineAvailable());
    SetInteractable(_unlinkButton, target->isUnlinkAvailable());
    if (blood) {
        if (auto* share = _shareBloodButton.Get()) {
            const bool selected = blood->IsUnionSelected(target->rivuruvId);
            // At the limit, unselected allies lose their toggle while selected ones keep it, so a
            // choice can be taken back: a limit of 2 with A and B chosen leaves C unavailable
            // until one is released. SelectUnion does not test the limit, so it rests on this.
            share->Draw(selected || !blood->IsMaxUnionsSelected(), selected, blood->BloodToGivePerUnion());
        }
        if (auto* receive = _receiveBloodButton.Get()) {
            // The collect button is in no state group, so it is switched here on its own and can
            // stand beside the unlink or the share button.
            const bool collectable = target->IsBloodReceiveAvailable(context->environment->ServerNow(),
                                                                     blood->TimeToAcceptUnionBlood());
            receive->GetGameObject()->SetActive(collectable);
            if (collectable) receive->Draw(target->bloodIncoming);
        }
    }
    // A redraw during a glow leaves the alpha to the running coroutine.
    if (auto* glow = _glowGroup.Get(); glow && !_highlight) glow->SetAlpha(0.0f);
}

void UnionDrawer::OnSpriteLoaded(const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite) return;
    if (auto* placeholder = _defaultPhoto.Get()) placeholder->SetActive(false);
    if (auto* photo = _playerPhoto.Get()) {
        photo->GetGameObject()->SetActive(true);
        photo->SetSprite(sprite);
    }
}

void UnionDrawer::Highlight() {
    // An earlier glow is cancelled before emplace destroys its source; otherwise two coroutines
    // would write the same alpha.
    if (_highlight) _highlight->Cancel();
    _highlight.emplace();
    auto* glow = _glowGroup.Get();
    if (glow) glow->SetAlpha(0.0f);
    const auto token = _highlight->Token();
    Engine::Ref<Engine::CanvasGroup> group(glow);
    // The lambda captures nothing: a coroutine keeps its parameters in its own frame, while
    // captures live in the temporary lambda, which is gone after this statement.
    [](UnionDrawer* self, Engine::Ref<Engine::CanvasGroup> group,
       Tasks::CancellationToken token) -> Tasks::Task<void> {
        float elapsed = 0.0f;
        // A duration of 0 or less becomes 1, which keeps the loop running and the division valid.
        const float duration = self->_glowUpDuration > 0.0f ? self->_glowUpDuration : 1.0f;
        const auto curve = self->_glowUpCurve;
        while (elapsed < duration) {
            co_await Tasks::NextFrame(token);
            elapsed += Engine::Time::DeltaTime();
            // With a duration of 2, an elapsed time of 0.5 reads the curve at 0.25. The last frame
            // can read it slightly past 1.
            if (auto* live = group.Get()) live->SetAlpha(Evaluate(curve, elapsed / duration));
        }
        if (auto* live = group.Get()) live->SetAlpha(0.0f);
        // A cancelled run keeps off _highlight: by then it may hold the source of a newer glow, or
        // the row may be gone.
        if (!token.IsCancellationRequested()) self->_highlight.reset();
    }(this, group, token)
                                              .Forget();
}

void UnionDrawer::ResetHighlight() {
    if (auto* glow = _glowGroup.Get()) glow->SetAlpha(0.0f);
}

void UnionDrawer::OnProfile() {
    // Locking popup keeps the model alive for the call; once the popup's model is gone, the click
    // does nothing. The other click handlers follow the same pattern.
    const auto owner = popup.lock();
    if (const auto target = Target(); target && owner)
        owner->Context().environment->ShowUnionProfile(target->rivuruvId);
}
void UnionDrawer::OnAccept() {
    const auto owner = popup.lock();
    if (const auto target = Target(); target && owner) owner->Manager().Accept(*target);
}
void UnionDrawer::OnDecline() {
    const auto owner = popup.lock();
    if (const auto target = Target(); target && owner) owner->Manager().Decline(*target);
}
void UnionDrawer::OnUnlink() {
    const auto owner = popup.lock();
    if (const auto target = Target(); target && owner) owner->Manager().Unlink(*target);
}
void UnionDrawer::OnShareToggle() {
    const auto owner = popup.lock();
    // The row does not redraw itself: SelectUnion raises OnSelectionChanged, on which the view
    // redraws all rows, since reaching the limit changes the other toggles too.
    if (const auto target = Target(); target && owner)
        if (auto* blood = owner->Manager().ShareBlood()) blood->SelectUnion(target->rivuruvId);
}
void UnionDrawer::OnReceive() {
    const auto target = Target();
    const auto owner = popup.lock();
    if (!target || !owner) return;
    // Not awaited. The service takes the amount from the manager's record, so clearing this row's
    // copy does not touch the reward.
    if (auto* blood = owner->Manager().ShareBlood()) blood->ReceiveBloodAsync(target->rivuruvId).Forget();
    // The collected blood is gone from this row's copy too.
    target->bloodIncoming = 0;
    if (auto* receive = _receiveBloodButton.Get()) receive->GetGameObject()->SetActive(false);
}

// Adds the listeners that OnDisable takes off. A pooled row can be switched on and off repeatedly,
// and a listener left behind would run its action twice per click.
void UnionDrawer::OnEnable() {
    UIDrawer::OnEnable();
    if (auto* b = _profileButton.Get()) b->OnClick().AddListener(_profile);
    if (auto* b = _acceptButton.Get()) b->OnClick().AddListener(_accept);
    if (auto* b = _declineButton.Get()) b->OnClick().AddListener(_decline);
    if (auto* b = _unlinkButton.Get()) b->OnClick().AddListener(_unlink);
    if (auto* share = _shareBloodButton.Get())
        if (auto* b = share->button.Get()) b->OnClick().AddListener(_shareToggle);
    if (auto* receive = _receiveBloodButton.Get())
        if (auto* b = receive->button.Get()) b->OnClick().AddListener(_receive);
}

void UnionDrawer::OnDisable() {
    if (auto* b = _profileButton.Get()) b->OnClick().RemoveListener(_profile);
    if (auto* b = _acceptButton.Get()) b->OnClick().RemoveListener(_accept);
    if (auto* b = _declineButton.Get()) b->OnClick().RemoveListener(_decline);
    if (auto* b = _unlinkButton.Get()) b->OnClick().RemoveListener(_unlink);
    if (auto* share = _shareBloodButton.Get())
        if (auto* b = share->button.Get()) b->OnClick().RemoveListener(_shareToggle);
    if (auto* receive = _receiveBloodButton.Get())
        if (auto* b = receive->button.Get()) b->OnClick().RemoveListener(_receive);
    // A hidden row glows no more: the pool may bind it to another ally next time.
    if (_highlight) {
        _highlight->Cancel();
        _highlight.reset();
    }
    // Sets the alpha directly, since a cancelled glow may never reach its own last step.
    ResetHighlight();
    UIDrawer::OnDisable();
}

void UnionDrawer::OnDestroy() {
    if (_highlight) _highlight->Cancel();
    _cts.Cancel();
    UIDrawer::OnDestroy();
}

// ---- the blood reminders ----

void UnionsBloodDialogPopupViewModel::OpenUnions() {
    // 0 is the id for which UnionPopupView::Draw scrolls to no row.
    _manager.OpenUnionsPopup(UnionState::Active, 0);
    ProcessClickClose();
}

void UnionsBloodDialogPopupView::Draw(const std::shared_ptr<UnionsBloodDialogPopupViewModel>& model) {
    if (!model) return;
    if (auto* text = bloodCounter.Get()) text->SetText(std::to_string(model->bloodAmount));
}

void UnionsBloodDialogPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    if (auto* button = distributeButton.Get()) button->OnClick().AddListener(_distribute);
}

void UnionsBloodDialogPopupView::OnUnsubscribe() {
    BasePopupView::OnUnsubscribe();
    if (auto* button = distributeButton.Get()) button->OnClick().RemoveListener(_distribute);
}

// ---- the look ----

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;

Engine::Text* Label(Engine::Transform* parent, const char* name) {
    return ChildWith<Engine::Text>(parent, name);
}

Engine::GameObject* UnionTabPrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "UnionTab");
    object->SetActive(false);
    auto* tab = object->AddComponent<UnionStateSelectorDrawer>();
    tab->_buttons = {Button(Under(*tab), "SelectButton")};
    tab->_iconActive = ChildWith<Engine::Image>(Under(*tab), "IconActive");
    tab->_iconPassive = ChildWith<Engine::Image>(Under(*tab), "IconPassive");
    tab->_selectedStateElements = {tab->_iconActive->GetGameObject()};
    tab->_unSelectedStateElements = {tab->_iconPassive->GetGameObject()};
    tab->notification = Child(Under(*tab), "Badge");
    // The counter hangs under the badge, so hiding the badge hides the number too.
    tab->counter = Label(tab->notification->GetTransform(), "Count");
    object->SetActive(true);
    return object;
}

// A row: photo, name, profile button, and per state its buttons: accept and decline for a request to
// the player, cancel for the player's request, unlink for an ally, the share toggle and the collect
// button while blood sharing is possible.
Engine::GameObject* UnionRowPrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "UnionRow");
    // Inactive until it is wired: OnEnable adds listeners to the buttons it finds, and with the
    // references still empty it would add none.
    object->SetActive(false);
    auto* row = object->AddComponent<UnionDrawer>();
    row->_glowGroup = ChildWith<Engine::CanvasGroup>(Under(*row), "Glow");
    row->_defaultPhoto = Child(Under(*row), "DefaultPhoto");
    auto* photo = ChildWith<Engine::Image>(Under(*row), "Photo");
    // Hidden until OnSpriteLoaded has a picture; the placeholder stands in till then.
    photo->GetGameObject()->SetActive(false);
    row->_playerPhoto = photo;
    row->_nameText = Label(Under(*row), "Name");
    row->_profileButton = Button(Under(*row), "ProfileButton");
    row->_acceptButton = Button(Under(*row), "AcceptButton");
    row->_declineButton = Button(Under(*row), "DeclineButton");
    row->_unlinkButton = Button(Under(*row), "UnlinkButton");
    auto* share = ChildWith<ShareBloodButton>(Under(*row), "ShareBloodButton");
    // Sits on the button's own object, so the alpha set in ShareBloodButton::Draw covers the
    // toggle, the count and both marks beneath it.
    share->canvasGroup = share->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    share->button = Button(Under(*share), "Toggle");
    share->count = Label(Under(*share), "Count");
    share->checkedState = {Child(Under(*share), "Checked")};
    share->uncheckedState = {Child(Under(*share), "Unchecked")};
    row->_shareBloodButton = share;
    auto* receive = ChildWith<ReceiveBloodButton>(Under(*row), "ReceiveBloodButton");
    receive->button = Button(Under(*receive), "Collect");
    receive->count = Label(Under(*receive), "Count");
    row->_receiveBloodButton = receive;
    auto* accept = row->_acceptButton->GetGameObject();
    auto* decline = row->_declineButton->GetGameObject();
    auto* unlink = row->_unlinkButton->GetGameObject();
    // These are the groups that UnionDrawer::Draw switches. The decline button stands in two of
    // them, and the collect button in none, as Draw switches that one separately.
    row->_stateObjectsActive = {unlink};
    row->_stateObjectsIncoming = {accept, decline};
    row->_stateObjectsOutgoing = {decline};
    row->_stateObjectsRejected = {Child(Under(*row), "RejectedLabel")};
    row->_stateObjectsShareBlood = {share->GetGameObject()};
    object->SetActive(true);
    return object;
}

}  // namespace

void UnionLayouts::UnionPopup(UnionPopupView& view) {
    // Leaving for the sect's room closes it with the other screens of that category.
    view.uiCategories = ::UI::uGUIManager::UICategory::CloseOnSearchRoom;
    view._titleText = LocalizedLabel(Under(view), "Title");
    view._unionsCatagoriesDrawer = List(Under(view), "Tabs", &UnionTabPrefab);
    auto* scroll = ChildWith<Engine::ScrollRect>(Under(view), "Scroll");
    auto* rows = List(scroll->GetGameObject()->GetTransform(), "Rows", &UnionRowPrefab);
    // This is the content that ScrollTo moves. Should the cast give null, ScrollTo still
    // highlights the row but does not scroll.
    scroll->SetContent(dynamic_cast<Engine::RectTransform*>(rows->GetGameObject()->GetTransform()));
    view._scrollRect = scroll;
    view._unionsDrawer = rows;
    view._openButtons = Button(Under(view), "OpenRoomButton");
    view._shareButton = Button(Under(view), "ShareButton");
    view.faqButton = Button(Under(view), "FaqButton");
    view.sectStatisticsPopupView = Online::UI::OnlinePopupLayouts::SectStatisticsPanel(Under(view));
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void UnionLayouts::UnionFAQPopup(UnionFAQPopupView& view) {
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void UnionLayouts::UnionsBloodDialogPopup(UnionsBloodDialogPopupView& view) {
    // Draw writes the amount into this label and OnSubscribe hooks the button below; both skip a
    // reference that is not set.
    view.bloodCounter = Label(Under(view), "BloodCounter");
    view.distributeButton = Button(Under(view), "DistributeButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Unions::UI
