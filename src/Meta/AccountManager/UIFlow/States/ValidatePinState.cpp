/*
 * Drives a PIN keypad from entry to outcome and limits how fast wrong PINs can be tried.
 * ValidateInputAsync checks an input and either stores the PIN with a true result or passes to
 * ValidateInputError, which updates the saved count and time; DrawCurrentState derives the blocked
 * look from those two values. ValidatePin wraps entry and exit around a loop that polls the result
 * once a frame, so whatever ends the prompt has to set it. Awaits may outlast the state or the
 * screen, hence the life tokens, the generation number and the repeated screen lookups.
 * ValidatePinEntry runs such a state on its own and reports through a callback.
 */
#include "Meta/AccountManager/UIFlow/States/ValidatePinState.h"

#include <chrono>
#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/LoadAccountScreen.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/PopupHeaderIconView.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

constexpr auto PinDigitsCount = static_cast<std::size_t>(AccountManager::PinDigitsCount);
constexpr std::int32_t FeedbackDelayInMs = 500;

// The saved attempt time counts 100 ns ticks from the first day of year 1; the wire instants count
// them from 1970.
std::int64_t TicksOf(Engine::Clock::TimePoint utc) {
    // Subtracting the wire value of the first day of year 1 moves the origin from 1970 to that
    // day, so the result can be compared with the saved attempt time.
    const auto sinceEpoch = std::chrono::duration_cast<Wire::TimeSpan>(utc.time_since_epoch());
    return Wire::Ticks(sinceEpoch) - Wire::Ticks(Wire::DateTimeMinValue);
}

}  // namespace

ValidatePinState::ValidatePinState() : ValidatePinState(true) {}

ValidatePinState::ValidatePinState(bool withBackButton) {
    useBackButton = withBackButton;
    showForgotPinPanel = true;
    SaveToTemp = true;
}

ValidatePinState::~ValidatePinState() {
    CancelCheck();
}

void ValidatePinState::CancelCheck() {
    _check.Cancel();
}

double ValidatePinState::SecondsSinceLastAttempt() {
    // A tick is 100 ns, so 300,000,000 passed ticks give 30.0 seconds. A saved time of 0 gives a
    // span of some two thousand years, which reads as no recent attempt.
    const std::int64_t passedTicks =
        TicksOf(Engine::Clock::UtcNow()) - AccountPrefsManager::PinInputAttemptDate();
    return static_cast<double>(passedTicks) / 10'000'000.0;
}

bool ValidatePinState::IsInputBlocked() {
    // The count is not cleared when the block runs out; the elapsed time alone lifts it. With 5
    // failures, 60.0 s still blocks and 60.1 s does not.
    return AccountPrefsManager::PinInputsCount() >= MaxPinInputAttempts &&
           SecondsSinceLastAttempt() <= static_cast<double>(BlockDurationInSeconds);
}

Tasks::Task<void> ValidatePinState::OnEnter(Tasks::CancellationToken token) {
    // Makes redraws scheduled under an earlier entry stale before the new one draws anything.
    ++_generation;
    auto baseEnter = BaseValidatedInputState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;
    auto* screen = pinInputScreen.Get();
    if (screen == nullptr) co_return;
    if (auto* title = screen->TitleLocalize()) title->SetTerm(PinTitleKey);
    if (auto* description = screen->DescriptionLocalize()) description->SetTerm(PinDescriptionKey);
    _forgotPin = screen->onForgotPinClicked.Subscribe([this] { OnForgotPinClicked(); });
    // The count and time are saved values, so a block from an earlier visit shows up again here.
    DrawCurrentState();
}

Tasks::Task<void> ValidatePinState::OnExit(Tasks::CancellationToken token) {
    // Raised first, so a block timer or delayed redraw that fires during or after the exit finds
    // another generation and leaves the screen alone.
    ++_generation;
    CancelCheck();
    if (auto* screen = pinInputScreen.Get()) {
        if (auto* error = screen->ErrorMessageLocalize()) error->SetTerm("");
        if (auto* timer = screen->ErrorMessageTimer()) timer->StopTimer();
        // A dropped check returns without releasing the keys it had locked, so they are released
        // here.
        screen->SetIsInteractable(true);
    }
    _forgotPin.Unsubscribe();
    auto baseExit = BaseValidatedInputState::OnExit(token);
    co_await std::move(baseExit);
}

void ValidatePinState::DrawCurrentState() {
    auto* screen = pinInputScreen.Get();
    if (screen == nullptr) return;
    const bool blocked = IsInputBlocked();
    if (auto* error = screen->ErrorMessageLocalize()) error->SetTerm(blocked ? PinBlockedKey : "");
    screen->SetErrorMessageActive(blocked);
    screen->SetIsInteractable(!blocked);
    if (blocked) ShowInputBlockedTimer();
}

void ValidatePinState::ShowInputBlockedTimer() {
    auto* screen = pinInputScreen.Get();
    if (screen == nullptr) return;
    const double passed = SecondsSinceLastAttempt();
    screen->SetIsInteractable(false);
    if (auto* error = screen->ErrorMessageLocalize()) error->SetTerm(PinBlockedKey);
    screen->SetErrorMessageActive(true);
    const auto left =
        std::chrono::seconds(BlockDurationInSeconds - static_cast<std::int64_t>(std::trunc(passed)));
    const std::uint64_t generation = _generation;
    // Lets the timer callback notice that the state is gone before it touches this.
    const auto alive = LifeToken();
    auto* timer = screen->ErrorMessageTimer();
    if (timer == nullptr) {
        // Without a timer element the same wait runs unseen, and the redraw still lifts the block.
        RedrawAfter(std::chrono::duration_cast<std::chrono::milliseconds>(left), generation).Forget();
        return;
    }
    const auto span = std::chrono::duration_cast<::UI::UIElements::UITimer::TimeSpan>(left);
    // The redraw waits for the next frame: at exactly 60 s the block holds, and a zero timer ends at once.
    timer->StartTimer(span, span, nullptr, [this, alive, generation] {
        if (!alive.expired()) RedrawAfter(std::chrono::milliseconds(0), generation).Forget();
    });
}

Tasks::Task<void> ValidatePinState::RedrawAfter(std::chrono::milliseconds delay, std::uint64_t generation) {
    const auto alive = LifeToken();
    co_await Tasks::Delay(delay);
    // The life token is tested first, because _generation may be read only while the state exists.
    // DrawCurrentState then decides afresh and starts another timer if the block still holds.
    if (alive.expired() || generation != _generation) co_return;
    DrawCurrentState();
}

Tasks::Task<void> ValidatePinState::ValidateInputAsync(std::string input) {
    // An incomplete input is ignored and does not count as a failure.
    if (input.size() < PinDigitsCount) co_return;
    const auto account = Core::App::AccountManager();
    bool unlocked = false;
    if (account) {
        const auto alive = LifeToken();
        // The keys stay still while the PIN is stretched, so a second PIN cannot start a second check.
        auto* screen = pinInputScreen.Get();
        if (screen != nullptr) screen->SetIsInteractable(false);
        // Replaced for each check, so that CancelCheck acts on the current one. The token taken
        // here is what the test after the await looks at.
        _check = Tasks::CancellationTokenSource();
        const auto check = _check.Token();
        auto unlocking = account->TryDecryptTempAccountAsync(input, check);
        unlocked = co_await std::move(unlocking);
        // Nothing below may run for a dropped check: it would store a PIN or count a failure after
        // the player had left.
        if (alive.expired() || check.IsCancellationRequested()) co_return;
        // Looked up again, since the screen may have gone during the await.
        if ((screen = pinInputScreen.Get()) != nullptr) screen->SetIsInteractable(true);
    }
    if (unlocked) {
        if (auto* screen = pinInputScreen.Get()) {
            const auto alive = LifeToken();
            auto feedback = screen->SetCorrectAndWaitDelay(FeedbackDelayInMs);
            co_await std::move(feedback);
            if (alive.expired()) co_return;
        }
        // With the time at 0 the next wrong PIN falls outside the 60 s window and starts again at
        // 1, so the count itself needs no reset.
        AccountPrefsManager::SetPinInputAttemptDate(0);
        pin = input;
        // Ends the polling loop in ValidatePin, which returns pin; both are set without an await
        // between them.
        result = true;
        if (SaveToTemp) account->SetTempPin(pin);
        Confirm().Forget();
        co_return;
    }
    auto failure = ValidateInputError();
    co_await std::move(failure);
}

Tasks::Task<void> ValidatePinState::ValidateInputError() {
    // The elapsed time must be read before the new attempt time is saved, or each failure would
    // look recent. With 4 failures, the last 20 s ago, the count becomes 5 and blocks; with the
    // last 61 s ago it starts again at 1.
    const std::int32_t count = SecondsSinceLastAttempt() <= static_cast<double>(BlockDurationInSeconds)
                                   ? AccountPrefsManager::PinInputsCount() + 1
                                   : 1;
    AccountPrefsManager::SetPinInputsCount(count);
    AccountPrefsManager::SetPinInputAttemptDate(TicksOf(Engine::Clock::UtcNow()));
    auto* screen = pinInputScreen.Get();
    if (screen == nullptr) co_return;
    // Empties the entered digits for the next try, on the blocking failure too.
    screen->PinModel().SetValue("");
    if (count >= MaxPinInputAttempts) {
        ShowInputBlockedTimer();
        co_return;
    }
    if (auto* error = screen->ErrorMessageLocalize()) error->SetTerm(PinErrorKey);
    auto feedback = screen->SetIncorrectAndWaitDelay(FeedbackDelayInMs);
    co_await std::move(feedback);
}

void ValidatePinState::Back() {
    CancelCheck();
    // A false result makes a running ValidatePin leave its loop and return nullopt.
    result = false;
    RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
}

void ValidatePinState::OnForgotPinClicked() {
    using ::UI::UIElements::Popups::DialogPopupView;
    using ::UI::UIElements::Popups::DialogPopupViewModel;
    // Opening the dialog leaves result untouched, so the prompt keeps waiting unless
    // OnForgotPinConfirmClicked runs.
    auto model = std::make_shared<DialogPopupViewModel>(
        "", "", nullptr, nullptr, "", [this] { OnForgotPinConfirmClicked(); }, "", true, true,
        ::UI::UIElements::PopupHeaderIconType::Info);
    Core::App::RequireUIManager()->ViewShow<DialogPopupView, DialogPopupViewModel>(ForgotPinDialogId,
                                                                                   std::move(model));
}

void ValidatePinState::OnForgotPinConfirmClicked() {
    Engine::Debug::Log("OnForgotPinConfirmClicked isPinForgotten");
    CancelCheck();
    auto account = Core::App::RequireAccountManager();
    // Set before the return to the login is started, so the flag is already in place when that
    // runs.
    account->SetIsPinForgotten(true);
    result = false;
    account->ReturnToLogin(false).Forget();
}

Tasks::Task<std::optional<std::string>> ValidatePinState::ValidatePin(Tasks::CancellationToken token) {
    Engine::Debug::Log("ValidatePinState");
    // A result left from an earlier run would end the loop below at once.
    result.reset();
    auto entry = OnEnter(token);
    co_await std::move(entry);
    if (token.IsCancellationRequested()) co_return std::nullopt;
    while (!result.has_value()) {
        co_await Tasks::NextFrame();
        // Returns without OnExit, which is why a cancelled prompt leaves the keypad open.
        if (token.IsCancellationRequested()) co_return std::nullopt;
    }
    auto exit = OnExit(token);
    co_await std::move(exit);
    if (token.IsCancellationRequested()) co_return std::nullopt;
    const bool accepted = *result;
    Engine::Debug::Log(std::string("ValidatePinState ValidatePin result ") + (accepted ? "true" : "false"));
    if (!accepted) co_return std::nullopt;
    co_return pin;
}

Tasks::Task<void> ValidatePinState::ValidatePin(std::function<void(std::optional<std::string>)> onComplete,
                                                Tasks::CancellationToken token) {
    auto waiting = ValidatePin(std::move(token));
    auto entered = co_await std::move(waiting);
    // Called on cancellation too, with nullopt, so the callback cannot tell that from the player
    // giving up.
    if (onComplete) onComplete(std::move(entered));
}

namespace {

LoadAccountScreen* ExistingLoadAccountScreen() {
    const auto ui = Core::App::UIManager();
    return ui ? ui->GetUiElement<LoadAccountScreen>(LoadAccountScreen::ScreenId, false) : nullptr;
}

}  // namespace

// The default hooks look the screen up at each call instead of keeping a pointer, so they work
// whether it appears or goes later. The hide hook returns true only if the screen was visible and
// its container was hidden.
ValidatePinEntry::ValidatePinEntry()
    : ValidatePinEntry(
          [] {
              auto* screen = ExistingLoadAccountScreen();
              if (screen == nullptr || !screen->IsVisible()) return false;
              screen->HideLoadingContainer();
              return true;
          },
          [] {
              if (auto* screen = ExistingLoadAccountScreen()) screen->ShowLoadingContainer();
          }) {}

ValidatePinEntry::ValidatePinEntry(std::function<bool()> hideLoadingContainerIfVisible,
                                   std::function<void()> showLoadingContainer)
    : _hideLoadingContainerIfVisible(std::move(hideLoadingContainerIfVisible)),
      _showLoadingContainer(std::move(showLoadingContainer)) {}

void ValidatePinEntry::ValidatePin(std::function<void(std::optional<std::string>)> onComplete,
                                   Tasks::CancellationToken token) {
    auto state = std::make_shared<ValidatePinState>(false);
    state->SaveToTemp = false;
    // The state is owned by the running prompt until it has an outcome.
    [](std::shared_ptr<ValidatePinState> owned, std::function<void(std::optional<std::string>)> done,
       Tasks::CancellationToken cancel) -> Tasks::Task<void> {
        auto prompt = owned->ValidatePin(std::move(done), std::move(cancel));
        co_await std::move(prompt);
    }(std::move(state), std::move(onComplete), std::move(token))
                                               .Forget();
}

bool ValidatePinEntry::HideLoadingContainerIfVisible() {
    // Calling an empty std::function throws, so a hook that was not given counts as nothing
    // hidden.
    return _hideLoadingContainerIfVisible ? _hideLoadingContainerIfVisible() : false;
}

void ValidatePinEntry::ShowLoadingContainer() {
    if (_showLoadingContainer) _showLoadingContainer();
}

}  // namespace Meta::AccountManager::UIFlow::States
