/*
 * Drives two popups: one shows the whole reward list with a button at the reward that is due, the
 * other shows that single reward and takes it. The first view model fixes the due reward and the
 * period when it is built, and its Get button closes the popup and opens the second one. The
 * second calls TryTakeReward and closes on success. The check-in view also starts timed tasks in
 * AfterShow that share one cancellation source, cancelled when the view is hidden, disabled or
 * destroyed. The layout builders at the end create the objects the views refer to.
 */
#include "Gameplay/DailyCheckIn/UI/DailyCheckInPopup.h"

#include <chrono>
#include <exception>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Transform.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInGeometry.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/GameConstants.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::DailyCheckIn::UI {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

// The popup's period and countdown run on the device clock, while the service judges a take on the
// server clock.
Wire::DateTime DeviceUtcNow() {
    return std::chrono::time_point_cast<Wire::TimeSpan>(Engine::Clock::UtcNow());
}

// The x of an object's origin in another object's space.
float XIn(Engine::Transform& space, Engine::Component& object) {
    // Going through the world position lets objects under different parents be compared on one x
    // axis.
    return space.InverseTransformPoint(object.GetTransform()->Position()).x;
}

void Centre(Engine::RectTransform& rect) {
    // With anchors and pivot in the middle, the anchored x places the rect's own centre, which is
    // the form DailyCheckInGeometry gives for segments and background.
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
}

void SetX(Engine::RectTransform& rect, float x) {
    auto position = rect.AnchoredPosition();
    position.x = x;
    rect.SetAnchoredPosition(position);
}

// A missing rect counts as zero wide, so callers need no null check of their own.
float Width(const Engine::RectTransform* rect) {
    return rect ? rect->GetRect().width : 0.0f;
}

}  // namespace

// ---- check-in popup ----

DailyCheckInPopupViewModel::DailyCheckInPopupViewModel(std::shared_ptr<IDailyCheckInService> service,
                                                       Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback), nullptr, -1), _service(std::move(service)) {
    const auto& rewards = _service->GetRewards();
    // Fixed once here, so the countdown keeps aiming at the end of the period in which the popup
    // was opened, even after that period has passed.
    _openedAtPeriod =
        GameShared::GameConstants::GetPeriodNumber(DeviceUtcNow(), _service->NextRewardPeriod());
    const auto current = DailyCheckInGeometry::CurrentReward(_service->LastActivatedRewardIndex(),
                                                             _service->IsDailyPeriodFailed(), rewards.size());
    _currentRewardIndex = current.index;
    _wasReset = current.wasReset;
    // An empty list still yields index 0, so the bound is checked and _currentReward stays null.
    // The shared pointer keeps the reward alive when the service refills its list.
    if (static_cast<std::size_t>(_currentRewardIndex) < rewards.size())
        _currentReward = rewards[_currentRewardIndex];
}

// A popup opened in period 7 counts down to the start of period 8. The result turns negative once
// that moment has passed.
Wire::TimeSpan DailyCheckInPopupViewModel::GetTimeUntilPeriodExpiration() const {
    const auto end =
        GameShared::GameConstants::GetPeriodStart(_openedAtPeriod + 1, _service->NextRewardPeriod());
    return end - DeviceUtcNow();
}

void DailyCheckInPopupViewModel::ProcessClickGetButton() {
    // Closes first, so the check-in popup goes away even when there is no reward or no UI manager
    // to show the next one.
    ProcessClickClose();
    if (!_currentReward) {
        Engine::Debug::LogError("DailyCheckInPopupViewModel no reward to take");
        return;
    }
    auto ui = Core::App::UIManager();
    if (!ui) return;
    ui->ViewShow<DailyRewardPopupView, DailyRewardPopupViewModel>(
        DailyRewardPopupView::ScreenId,
        std::make_shared<DailyRewardPopupViewModel>(_currentReward, _service, nullptr));
}

// ---- reward popup ----

DailyRewardPopupViewModel::DailyRewardPopupViewModel(std::shared_ptr<DailyCheckIn::DailyCheckInReward> reward,
                                                     std::shared_ptr<IDailyCheckInService> service,
                                                     Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback), nullptr, -1),
      _reward(std::move(reward)),
      _service(std::move(service)) {}

void DailyRewardPopupViewModel::ProcessClickGetButton() {
    // Ignores clicks on either button while a take is running or after one has succeeded.
    if (_rewardTaken) return;
    TakeReward(false).Forget();
}

void DailyRewardPopupViewModel::ProcessClickGetX2Button() {
    if (_rewardTaken) return;
    TakeReward(true).Forget();
}

Tasks::Task<void> DailyRewardPopupViewModel::TakeReward(bool watchAd) {
    // The popup may close (and the screen manager drop it) while the take runs.
    const auto self = weak_from_this().lock();
    // Set before the first co_await, because a second click could arrive while the take is
    // suspended and send another request.
    _rewardTaken = true;
    bool taken = false;
    try {
        taken = co_await _service->TryTakeReward(watchAd);
    } catch (const GameShared::ExceptionWithCode& error) {
        // Whatever failed, the buttons work again.
        _rewardTaken = false;
        // On NotAllowed the service has already reloaded its state, so the reward shown here may
        // no longer be the due one and the popup closes. With other codes it stays open for
        // another try, and the error ends here.
        if (error.Code == GameShared::RpcErrorCode::NotAllowed) ProcessClickClose();
        co_return;
    } catch (...) {
        // Exceptions of other types also free the buttons, but go on to the task instead of being
        // swallowed.
        _rewardTaken = false;
        throw;
    }
    // The flag stays set on success, as the popup is closing. False means that no take happened,
    // for example when the ad gave no data, so the popup stays and its buttons work again.
    if (taken) {
        ProcessClickClose();
    } else {
        _rewardTaken = false;
    }
}

// ---- drawers ----

void DailyRewardCardDrawer::Draw(const DailyCheckIn::DailyCheckInReward& reward) {
    if (auto* text = _countText.Get()) text->SetText(std::to_string(reward.Count));
    // Without an environment only the count text is updated; the reward visual is left as it is.
    if (_environment)
        _card.Show(*_environment, _rewardContainer.Get(), reward.Visual, reward.Count,
                   reward.RewardWithAd.Reward, "DailyRewardCardDrawer");
}

void DailyCheckInCheckpoint::Setup(std::int32_t index, bool isActive) {
    // Indices start at 0 and the labels at 1, so checkpoint 0 reads "1".
    _dayValue = std::to_string(index + 1);
    if (auto* label = _dayLabel.Get()) label->SetText(_dayValue);
    if (auto* active = _activeVisual.Get()) active->SetActive(isActive);
    if (auto* inactive = _inactiveVisual.Get()) inactive->SetActive(!isActive);
    SetColors(!isActive);
}

void DailyRewardsProgressLine::ClearAll() {
    // A spawned object may already be gone, in which case Get gives null and only the reference is
    // dropped.
    for (auto& checkpoint : _spawnedCheckpoints)
        if (auto* live = checkpoint.Get()) Engine::Object::Destroy(live->GetGameObject());
    for (auto& segment : _spawnedSegments)
        if (auto* live = segment.Get()) Engine::Object::Destroy(live->GetGameObject());
    _spawnedCheckpoints.clear();
    _spawnedSegments.clear();
}

void DailyRewardsProgressLine::Setup(std::int32_t currentRewardIndex,
                                     const std::vector<DailyRewardCardDrawer*>& cards) {
    // Removes the previous line first, so a redraw does not stack new checkpoints and segments on
    // the old ones. With no cards the line then stays empty.
    ClearAll();
    if (cards.empty()) return;
    if (auto* background = _backgroundLine.Get()) {
        std::vector<float> xs;
        for (auto* card : cards) xs.push_back(XIn(*background->Parent(), *card));
        // Only the background is used from this result, so a current index of 0 is enough and no
        // segments are built.
        const auto line = DailyCheckInGeometry::Progress(xs, 0);
        Centre(*background);
        SetX(*background, line.background.x);
        background->SetSizeWithCurrentAnchors(0, line.background.width);
    }
    if (auto* container = _checkpointsContainer.Get()) {
        for (std::size_t i = 0; i < cards.size(); ++i) {
            auto* checkpoint = ChildWith<DailyCheckInCheckpoint>(container, "Checkpoint" + std::to_string(i));
            checkpoint->_activeVisual = Child(Under(*checkpoint), "Active");
            checkpoint->_inactiveVisual = Child(Under(*checkpoint), "Inactive");
            checkpoint->_dayLabel = ChildWith<Engine::Text>(Under(*checkpoint), "Day");
            // Checkpoints before the current reward are active and the current one is not: with
            // index 2, checkpoints 0 and 1 light up.
            checkpoint->Setup(static_cast<std::int32_t>(i),
                              static_cast<std::int32_t>(i) < currentRewardIndex);
            auto* rect = RectOf(checkpoint->GetGameObject());
            Centre(*rect);
            SetX(*rect, XIn(*container, *cards[i]));
            _spawnedCheckpoints.emplace_back(checkpoint);
        }
    }
    if (auto* container = _segmentsContainer.Get()) {
        std::vector<float> xs;
        // The positions are measured again because segments are placed in their own container's
        // space, which may differ from that of the background's parent.
        for (auto* card : cards) xs.push_back(XIn(*container, *card));
        // The segments run up to the current card, one step past the last active checkpoint: index
        // 2 joins cards 0 to 1 and 1 to 2.
        const auto line = DailyCheckInGeometry::Progress(xs, currentRewardIndex);
        for (std::size_t i = 0; i < line.segments.size(); ++i) {
            auto* rect = RectOf(Child(container, "Segment" + std::to_string(i)));
            Centre(*rect);
            SetX(*rect, line.segments[i].x);
            rect->SetSizeWithCurrentAnchors(0, line.segments[i].width);
            _spawnedSegments.emplace_back(rect);
        }
    }
}

// ---- check-in popup view ----

void DailyCheckInPopupView::Draw(const std::shared_ptr<DailyCheckInPopupViewModel>& model) {
    auto* scroll = _scrollRect.Get();
    auto* content = scroll ? scroll->Content() : nullptr;
    // Nothing can be placed without the scroll content, so the earlier cards are left untouched as
    // well.
    if (!content) return;
    // Half a viewport of room on each side, so that every card can be centred.
    _leftPadding = static_cast<float>(static_cast<int>(Width(scroll->Viewport()) / 2.0f));
    // The list holds plain pointers, so it is emptied right after its cards are destroyed and
    // before new ones are added.
    for (auto* card : _cards) Engine::Object::Destroy(card->GetGameObject());
    _cards.clear();
    const auto& rewards = model->DailyCheckInRewards();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto* card = ChildWith<DailyRewardCardDrawer>(content, "Card" + std::to_string(i));
        card->_countText = ChildWith<Engine::Text>(Under(*card), "Count");
        card->_rewardContainer = Under(Child(Under(*card), "Reward"));
        card->SetEnvironment(_cardEnvironment);
        card->Draw(*rewards[i]);
        // Collected follows the position before the due reward, not the reward's own activated
        // flag, so after a reset to index 0 no card is shown as collected.
        card->SetCollected(static_cast<std::int32_t>(i) < model->CurrentRewardIndex());
        auto* rect = RectOf(card->GetGameObject());
        // Anchored to the content's left edge, so x counts from there to the card's centre.
        rect->SetAnchorMin({0.0f, 0.5f});
        rect->SetAnchorMax({0.0f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        // The half step puts a card in the middle of its slot: with a padding of 500 and a spacing
        // of 200, card 0 sits at 600 and card 1 at 800.
        rect->SetAnchoredPosition({_leftPadding + _cardSpacing * (static_cast<float>(i) + 0.5f), 0.0f});
        _cards.push_back(card);
    }
    // The width must be set before CenterOnReward, which reads it to find the scroll range. Three
    // cards with the numbers above need 1000 + 600 = 1600.
    content->SetSizeWithCurrentAnchors(
        0, _leftPadding * 2.0f + _cardSpacing * static_cast<float>(_cards.size()));
    PositionButton(model->CurrentRewardIndex());
    CenterOnReward(model->CurrentRewardIndex());
    if (auto* line = _progressLine.Get()) line->Setup(model->CurrentRewardIndex(), _cards);
}

void DailyCheckInPopupView::PositionButton(std::int32_t currentIndex) {
    auto* button = _getButton.Get();
    // An empty list comes with index 0, so the upper bound matters here too; the button then keeps
    // its place.
    if (!button || currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= _cards.size()) return;
    auto* rect = RectOf(button->GetGameObject());
    SetX(*rect, XIn(*rect->Parent(), *_cards[currentIndex]));
}

void DailyCheckInPopupView::CenterOnReward(std::int32_t index) {
    if (_cards.empty()) {
        Engine::Debug::LogError("[DailyCheckInPopupView] No items in collection");
        return;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= _cards.size()) {
        Engine::Debug::LogError(Engine::Format("[{0}] Invalid index: {1}, items count: {2}",
                                               "DailyCheckInPopupView", index, _cards.size()));
        return;
    }
    // Used without a null check, relying on Draw to have returned already when the scroll rect is
    // missing.
    auto* scroll = _scrollRect.Get();
    // The card's x as its layout places it, counted from the padding's end.
    const float cardX = RectOf(_cards[index]->GetGameObject())->AnchoredPosition().x - _leftPadding;
    scroll->SetHorizontalNormalizedPosition(DailyCheckInGeometry::CenterOnReward(
        _leftPadding, cardX, Width(scroll->Viewport()), Width(scroll->Content())));
}

void DailyCheckInPopupView::OnShow() {
    BasePopupView::OnShow();
    // Each show starts with the reset notice hidden; AfterShow turns it on when the series was
    // reset.
    if (auto* overlay = _resetPopup.Get()) overlay->SetActive(false);
}

void DailyCheckInPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    SubscribeButton(_getButton.Get(), [this] {
        // The model is looked up at the click, not captured, so the handler follows whichever
        // model the view holds then.
        if (auto model = Target()) model->ProcessClickGetButton();
    });
}

namespace {

Tasks::Task<void> WaitForPeriodExpirationAsync(Engine::Ref<DailyCheckInPopupView> view, Wire::TimeSpan left,
                                               Tasks::CancellationToken token) {
    // When the period is already over the task ends at once and leaves the popup open.
    if (left <= Wire::TimeSpan::zero()) co_return;
    co_await Tasks::Delay(std::chrono::duration<double>(left), Tasks::DelayType::DeltaTime);
    auto* live = view.Get();
    // The delay does not receive the token, so cancelling does not cut it short. The view and the
    // token are checked once it ends, which keeps an old timer from closing a later show.
    if (!live || token.IsCancellationRequested()) co_return;
    if (auto model = live->Target()) model->ProcessClickClose();
}

Tasks::Task<void> ShowResetPopupTemporaryAsync(Engine::Ref<Engine::GameObject> overlay,
                                               Tasks::CancellationToken token) {
    if (auto* live = overlay.Get()) live->SetActive(true);
    co_await Tasks::Delay(std::chrono::duration<double>(DailyCheckInPopupView::ResetPopupDisplayDuration),
                          Tasks::DelayType::DeltaTime);
    // A cancelled task leaves the overlay alone: OnHide has its own switch-off, and a later show
    // may have turned the notice on again.
    if (token.IsCancellationRequested()) co_return;
    if (auto* live = overlay.Get()) live->SetActive(false);
}

}  // namespace

void DailyCheckInPopupView::AfterShow() {
    BasePopupView::AfterShow();
    auto model = Target();
    if (!model) return;
    // Ends the tasks of an earlier show before new ones start, so two countdowns never compete for
    // the same popup.
    StopBackgroundActivity();
    _periodCheckCts = std::make_shared<Tasks::CancellationTokenSource>();
    WaitForPeriodExpirationAsync(Engine::Ref<DailyCheckInPopupView>(this),
                                 model->GetTimeUntilPeriodExpiration(), _periodCheckCts->Token())
        .Forget();
    // Shares the countdown's token, so one cancel stops both tasks from acting.
    if (model->WasReset()) ShowResetPopupTemporaryAsync(_resetPopup, _periodCheckCts->Token()).Forget();
}

void DailyCheckInPopupView::OnHide() {
    BasePopupView::OnHide();
    if (auto* overlay = _resetPopup.Get()) overlay->SetActive(false);
    StopBackgroundActivity();
}

void DailyCheckInPopupView::OnDisable() {
    BasePopupView::OnDisable();
    StopBackgroundActivity();
}

void DailyCheckInPopupView::OnDestroy() {
    BasePopupView::OnDestroy();
    StopBackgroundActivity();
}

void DailyCheckInPopupView::StopBackgroundActivity() {
    // Hiding, disabling and destroying can follow one another, so repeated calls must do nothing;
    // the reset below ensures that.
    if (!_periodCheckCts) return;
    _periodCheckCts->Cancel();
    _periodCheckCts->Dispose();
    _periodCheckCts.reset();
}

// ---- reward popup view ----

void DailyRewardPopupView::Draw(const std::shared_ptr<DailyRewardPopupViewModel>& model) {
    // A model without a reward leaves the card as it was, while the buttons are still set up.
    if (auto* card = _dailyRewardCardDrawer.Get(); card && model->DailyCheckInReward())
        card->Draw(*model->DailyCheckInReward());
    // VIP players see only the VIP button and others see the plain and the ad button. A missing
    // service counts as no VIP.
    const bool vip = model->DailyCheckInService() && model->DailyCheckInService()->IsVipFree();
    if (auto* live = _getContainer.Get()) live->SetActive(!vip);
    if (auto* live = _getX2Container.Get()) live->SetActive(!vip);
    if (auto* live = _getX2VipContainer.Get()) live->SetActive(vip);
}

void DailyRewardPopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // Serves the VIP button as well: it needs no ad, because the service itself picks the ad
    // reward for a VIP player.
    const auto plain = [this] {
        if (auto model = Target()) model->ProcessClickGetButton();
    };
    SubscribeButton(_getButton.Get(), plain);
    SubscribeButton(_getX2VipButton.Get(), plain);
    SubscribeButton(_getX2Button.Get(), [this] {
        if (auto model = Target()) model->ProcessClickGetX2Button();
    });
}

// ---- layouts ----

void DailyCheckInLayouts::CheckInPopup(DailyCheckInPopupView& view) {
    auto* scroll = ChildWith<Engine::ScrollRect>(Under(view), "Scroll");
    scroll->SetVertical(false);
    auto* viewport = RectOf(Child(Under(*scroll), "Viewport"));
    viewport->SetSizeDelta({1000.0f, 400.0f});
    auto* content = RectOf(Child(viewport, "Content"));
    // Anchors and pivot at the left edge let the content grow to the right when Draw sets its
    // width, so card positions counted from that edge stay valid.
    content->SetAnchorMin({0.0f, 0.5f});
    content->SetAnchorMax({0.0f, 0.5f});
    content->SetPivot({0.0f, 0.5f});
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    view._scrollRect = scroll;
    view._cardEnvironment = std::make_shared<Shop::UI::AppGiftCardEnvironment>();
    // The line and the button move with the cards.
    auto* line = ChildWith<DailyRewardsProgressLine>(content, "ProgressLine");
    line->_backgroundLine = RectOf(Child(Under(*line), "BackgroundLine"));
    line->_segmentsContainer = Under(Child(Under(*line), "Segments"));
    line->_checkpointsContainer = Under(Child(Under(*line), "Checkpoints"));
    view._progressLine = line;
    view._getButton = ::UI::uGUIManager::LayoutBuilders::Button(content, "GetButton");
    // Placed under the view and not in the content, so the notice does not scroll with the cards.
    view._resetPopup = Child(Under(view), "ResetPopup");
    view.closeButtons = {::UI::uGUIManager::LayoutBuilders::Button(Under(view), "CloseButton")};
}

void DailyCheckInLayouts::RewardPopup(DailyRewardPopupView& view) {
    auto* card = ChildWith<DailyRewardCardDrawer>(Under(view), "Card");
    card->_countText = ChildWith<Engine::Text>(Under(*card), "Count");
    card->_rewardContainer = Under(Child(Under(*card), "Reward"));
    card->SetEnvironment(std::make_shared<Shop::UI::AppGiftCardEnvironment>());
    view._dailyRewardCardDrawer = card;
    view._getContainer = Child(Under(view), "GetContainer");
    // Each button is a child of its container, so Draw shows or hides it by switching the
    // container alone.
    view._getButton = ::UI::uGUIManager::LayoutBuilders::Button(Under(view._getContainer.Get()), "GetButton");
    view._getX2Container = Child(Under(view), "GetX2Container");
    view._getX2Button =
        ::UI::uGUIManager::LayoutBuilders::Button(Under(view._getX2Container.Get()), "GetX2Button");
    view._getX2VipContainer = Child(Under(view), "GetX2VipContainer");
    view._getX2VipButton =
        ::UI::uGUIManager::LayoutBuilders::Button(Under(view._getX2VipContainer.Get()), "GetX2VipButton");
    view.closeButtons = {::UI::uGUIManager::LayoutBuilders::Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::DailyCheckIn::UI
