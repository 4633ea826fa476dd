/*
 * Runs the count-up of the win splash and the choices of the lose splash. On the win side
 * ShowReward sets a time span, and Update redraws the number until the span is over. On the lose
 * side the view turns the model's state into visible groups and buttons and sends clicks back to
 * the model, which passes the work to the environment. A change of the blood count redraws the
 * view, because that count decides between the restore and shop buttons.
 */
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Time.h"

namespace Gameplay::NewBattle::View::UI::Popups {

namespace {
// Hashes of animator parameter names; each string has to match the parameter in the animator
// controller exactly, including case.
constexpr int ShowClawsTrigger = Engine::Animator::StringToHash("showClaws");
constexpr int ShowTrigger = Engine::Animator::StringToHash("show");
constexpr int HideTrigger = Engine::Animator::StringToHash("hide");
constexpr int IsCalculatingBool = Engine::Animator::StringToHash("isCalculating");

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (auto* live = object.Get()) live->SetActive(shown);
}
// Switches the button's whole game object, so a hidden button is neither drawn nor clickable.
void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (auto* live = button.Get()) live->GetGameObject()->SetActive(shown);
}
void Trigger(const Engine::Ref<Engine::Animator>& animator, int trigger) {
    if (auto* live = animator.Get()) live->SetTrigger(trigger);
}
}  // namespace

// ---- win ----

void SplashWinAnimations::ShowClaws() {
    Trigger(_popupAnimator, ShowClawsTrigger);
}

void SplashWinAnimations::ShowButton() {
    Trigger(_buttonAnimator, ShowTrigger);
}

void SplashWinAnimations::ShowReward() {
    Trigger(_rewardAnimator, ShowTrigger);
    _calculatingRewardStartTime = static_cast<float>(Engine::Time::GameTime());
    _calculatingRewardEndTime = _calculatingRewardStartTime + _calculatingRewardDuration;
    if (auto* animator = _rewardAnimator.Get()) animator->SetBool(IsCalculatingBool, true);
    _calculatingReward = true;
    // Shows "+0" at once, so the text does not keep its old content until the next Update.
    DrawCount(_calculatingRewardStartTime);
}

void SplashWinAnimations::HideButtonAndRewards() {
    Trigger(_buttonAnimator, HideTrigger);
    Trigger(_rewardAnimator, HideTrigger);
}

void SplashWinAnimations::DrawCount(float now) {
    const float span = _calculatingRewardEndTime - _calculatingRewardStartTime;
    // For a span from 10 to 12 and a count of 25, time 11 gives t = 0.5 and 12.5, cut to "+12";
    // time 13 is clamped to t = 1 and gives "+25".
    const float t = span == 0.0f ? 0.0f : std::clamp((now - _calculatingRewardStartTime) / span, 0.0f, 1.0f);
    if (auto* text = _bloodText.Get())
        text->SetText("+" + std::to_string(static_cast<int>(t * _rewardCount)));
}

void SplashWinAnimations::Update() {
    if (!_calculatingReward) return;
    const float now = static_cast<float>(Engine::Time::GameTime());
    // Drawn before the end test, so the last frame, at or past the end, leaves the full count on
    // screen.
    DrawCount(now);
    if (now >= _calculatingRewardEndTime) {
        _calculatingReward = false;
        if (auto* animator = _rewardAnimator.Get()) animator->SetBool(IsCalculatingBool, false);
    }
}

// ---- lose ----

SplashLosePopupViewModel::SplashLosePopupViewModel(Callback afterShowCallback, Callback afterHideCallback,
                                                   std::shared_ptr<IBattleSplashEnvironment> environment,
                                                   bool restoreAvailable, bool shopAvailable)
    : BasePopupViewModel(nullptr, std::move(afterHideCallback)),
      _afterShowCallback(std::move(afterShowCallback)),
      _environment(std::move(environment)),
      _restoreAvailable(restoreAvailable),
      _shopAvailable(shopAvailable) {
    // The other methods dereference the environment without a check, so a null one is refused
    // here.
    if (!_environment) throw std::invalid_argument("SplashLosePopupViewModel: environment");
}

bool SplashLosePopupViewModel::IsRestoreAvailable() const {
    // Read afresh on each call, so the answer follows the player's current blood count.
    return _restoreAvailable && !IsScenarioLocation() && _environment->BloodDrops() > 0;
}

bool SplashLosePopupViewModel::IsShopAvailable() const {
    // Restore takes precedence over the shop. Outside a scenario with both flags set, 5 drops
    // offer restore and 0 drops offer the shop; with the restore flag off, the shop is offered
    // whatever the count.
    return _shopAvailable && !IsScenarioLocation() && !IsRestoreAvailable();
}

void SplashLosePopupViewModel::Restart() {
    Engine::Debug::Log("SplashLosePopupViewModel Restart");
    ProcessClickClose();
    _environment->ReplayLocation();
}

void SplashLosePopupViewModel::RestoreHealth() {
    Engine::Debug::Log("SplashLosePopupViewModel RestoreHealth");
    _environment->RestoreHealth();
    ProcessClickClose();
}

void SplashLosePopupViewModel::OpenShop() {
    // The splash is not closed here. Blood gained while it is open arrives through the view's
    // subscription, and the redraw can then swap the shop button for the restore button.
    _environment->OpenBloodShop();
}

void SplashLosePopupViewModel::LeftLocation() {
    Engine::Debug::Log("SplashLosePopupViewModel LeftLocation");
    // The task is started but not awaited, so the popup closes without waiting for the leaving to
    // finish.
    _environment->LeaveLocationAsync().Forget();
    ProcessClickClose();
}

void SplashLosePopupViewModel::AfterShow() {
    BasePopupViewModel::AfterShow();
    if (_afterShowCallback) _afterShowCallback();
}

void SplashLosePopupViewModel::ClearCallbacks() {
    BasePopupViewModel::ClearCallbacks();
    // Releases whatever the callback captured; AfterShow tests for an empty one, so a later call
    // is still fine.
    _afterShowCallback = nullptr;
}

void SplashLosePopupView::OnEnable() {
    BasePopupView::OnEnable();
    // Everything starts hidden, so nothing from an earlier showing is visible before Draw picks
    // the groups and buttons for the model.
    SetShown(scenarioGroup, false);
    SetShown(baseGroup, false);
    for (auto* button : {&restartLevelButton, &shopButton, &restoreHealthButton, &leftButton})
        SetShown(*button, false);
}

void SplashLosePopupView::Subscribe(const std::shared_ptr<SplashLosePopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    // The handler captures this view as a plain pointer, so the subscription must not outlive the
    // view; it is held in a member and dropped in Unsubscribe.
    if (model) _bloodDrops = model->Environment().OnBloodDropsChanged([this] { Redraw(); });
}

void SplashLosePopupView::Unsubscribe(const std::shared_ptr<SplashLosePopupViewModel>& model) {
    // Ended before the base lets go of the model, so a blood change cannot ask for a redraw during
    // the detaching.
    _bloodDrops.Unsubscribe();
    BasePopupView::Unsubscribe(model);
}

void SplashLosePopupView::OnSubscribe() {
    BasePopupView::OnSubscribe();
    // The model is looked up at the click, not captured, so the handlers do not keep it alive and
    // a click without a model does nothing.
    auto model = [this] { return Target(); };
    SubscribeButton(restartLevelButton.Get(), [model] {
        if (auto live = model()) live->Restart();
    });
    SubscribeButton(shopButton.Get(), [model] {
        if (auto live = model()) live->OpenShop();
    });
    SubscribeButton(restoreHealthButton.Get(), [model] {
        if (auto live = model()) live->RestoreHealth();
    });
    SubscribeButton(leftButton.Get(), [model] {
        if (auto live = model()) live->LeftLocation();
    });
}

void SplashLosePopupView::Draw(const std::shared_ptr<SplashLosePopupViewModel>& model) {
    // Health 30, maximum 100 and limit 150 read "30/100/150".
    if (auto* text = counter.Get())
        text->SetText(std::to_string(model->CurrentHealth()) + "/" + std::to_string(model->MaxHealth()) +
                      "/" + std::to_string(model->HealthLimit()));
    // The two layouts exclude each other: a scenario location offers only leaving, any other
    // location offers restart plus at most one of restore and shop.
    const bool scenario = model->IsScenarioLocation();
    SetShown(scenarioGroup, scenario);
    SetShown(leftButton, scenario);
    SetShown(baseGroup, !scenario);
    SetShown(restartLevelButton, !scenario);
    SetShown(restoreHealthButton, model->IsRestoreAvailable());
    SetShown(shopButton, model->IsShopAvailable());
}

}  // namespace Gameplay::NewBattle::View::UI::Popups
