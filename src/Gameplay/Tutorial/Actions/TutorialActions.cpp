/*
 * Implements tutorial actions for the tutorial manager, which awaits each one's task and takes its
 * end as the end of the tutorial. The popup actions built on PopupTutorialActionBase share one way
 * of waiting: a flag is set by the popup's close callback and polled once per frame, so a
 * ShowPopup override only fills in the popup and sees that onClosed runs. The remaining actions
 * wait for a delay or a close callback, or call a function handed in and end at once. Where a
 * screen cannot be shown for want of a UIManager, std::logic_error is thrown, so that the tutorial
 * does not pass as played.
 */
#include "Gameplay/Tutorial/Actions/TutorialActions.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "Core/MainThreadActionExecutor.h"
#include "Engine/Debug.h"
#include "Engine/SystemBrowser.h"
#include "Gameplay/Location/UI/RivuruvSense/RivuruvSenseTutorialPopup.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace Gameplay::Tutorial {

namespace {

using ::UI::UIElements::PopupHeaderIconType;
using ::UI::UIElements::Popups::DialogPopupView;
using ::UI::UIElements::Popups::DialogPopupViewModel;
using ::UI::UIElements::Popups::InfoPopupView;
using ::UI::UIElements::Popups::InfoPopupViewModel;

constexpr const char* InfoPopupId = "InfoPopup";

void ShowInfoPopup(const UIManagerPtr& uiManager, std::string title, std::string text, std::string button,
                   PopupHeaderIconType icon, std::function<void()> onClosed) {
    if (!uiManager) throw std::logic_error("Tutorial actions: no UIManager for the info popup");
    uiManager->ViewShow<InfoPopupView, InfoPopupViewModel>(
        InfoPopupId,
        std::make_shared<InfoPopupViewModel>(std::move(title), std::move(text), std::move(onClosed),
                                             std::move(button), icon, false, false, false, 1000, true));
}

}  // namespace

PopupTutorialActionBase::PopupTutorialActionBase(UIManagerPtr uiManager,
                                                 ::Core::MainThreadActionExecutor* executor,
                                                 std::string stepName)
    : _uiManager(std::move(uiManager)), _executor(executor), _stepName(std::move(stepName)) {}

// The show function captures this, so the action has to stay alive until it has run; the manager
// keeps a shared pointer to the action for as long as it awaits this task. If the popup closes
// before the loop is reached, no frame is waited.
Tasks::Task<void> PopupTutorialActionBase::PlayTutorial(Tasks::CancellationToken token) {
    // The flag is shared rather than a local bool because the popup can outlive this coroutine:
    // after a cancellation the popup stays on screen, and closing it still writes the flag.
    auto completed = std::make_shared<bool>(false);
    auto show = [this, completed] { ShowPopup([completed] { *completed = true; }); };
    if (_executor != nullptr)
        _executor->Add(_stepName, std::move(show));
    else
        show();
    // A cancelled token ends the wait; the popup stays on screen.
    while (!*completed && !token.IsCancellationRequested()) co_await Tasks::NextFrame();
}

ShowEventLocationsUnlockTutorialAction::ShowEventLocationsUnlockTutorialAction(
    UIManagerPtr uiManager, ::Core::MainThreadActionExecutor* executor, std::function<void()> onFinishAction)
    : PopupTutorialActionBase(std::move(uiManager), executor, "ShowEventLocationsInfo"),
      _onFinishAction(std::move(onFinishAction)) {}

void ShowEventLocationsUnlockTutorialAction::ShowPopup(std::function<void()> onClosed) {
    ShowInfoPopup(UIManager(), "popup/event_locations_unlock_title",
                  "popup/event_locations_unlock_description", "popup/event_locations_unlock_button",
                  PopupHeaderIconType::Info, [finish = _onFinishAction, onClosed = std::move(onClosed)] {
                      // Runs before the flag is set, so the finish action's work is done by the
                      // time PlayTutorial sees the popup as closed. The lambda holds copies
                      // instead of this, because the popup may still be open when the action is
                      // gone.
                      if (finish) finish();
                      onClosed();
                  });
}

ShowUnionsInfoTutorialAction::ShowUnionsInfoTutorialAction(UIManagerPtr uiManager,
                                                           ::Core::MainThreadActionExecutor* executor)
    : PopupTutorialActionBase(std::move(uiManager), executor, "PlayTutorial") {}

void ShowUnionsInfoTutorialAction::ShowPopup(std::function<void()> onClosed) {
    ShowInfoPopup(UIManager(), "tomb/info_aliances_title", "tomb/info_aliances_text",
                  "tomb/info_aliances_button_got_it", PopupHeaderIconType::Alliances, std::move(onClosed));
}

ShowThanksForPlayingTutorialAction::ShowThanksForPlayingTutorialAction(
    UIManagerPtr uiManager, ::Core::MainThreadActionExecutor* executor,
    std::function<std::string()> telegramUrl, std::function<void()> openStore)
    : PopupTutorialActionBase(std::move(uiManager), executor, "PlayTutorial"),
      _telegramUrl(std::move(telegramUrl)),
      _openStore(std::move(openStore)) {}

bool ShowThanksForPlayingTutorialAction::OpenSecureUrl(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    // Only the first 8 characters are lowered, for the comparison, since a scheme is
    // case-insensitive. An address shorter than that, even an empty one, gives a shorter string
    // here and fails the test below.
    std::string lowered = address.substr(0, scheme.size());
    // std::tolower is undefined for negative values, which a plain char above 127 can be, hence
    // the unsigned char parameter.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The bare scheme, exactly 8 characters long, is refused as well, and so is an address with a
    // space, tab or line break at any position.
    const bool secure = lowered == scheme && address.size() > scheme.size() &&
                        address.find_first_of(" \t\r\n") == std::string::npos;
    if (!secure) {
        Engine::Debug::LogError("ThanksForPlaying: refused to open a non-https address '" + address + "'");
        return false;
    }
    Engine::SystemBrowser::OpenURL(address);
    return true;
}

void ShowThanksForPlayingTutorialAction::ShowPopup(std::function<void()> onClosed) {
    if (!UIManager()) throw std::logic_error("Tutorial actions: no UIManager for the thanks popup");
    // A button answer drops the popup's close callback, so each button ends the tutorial too.
    auto model = std::make_shared<DialogPopupViewModel>(
        "game/dialog_thank_for_playing_title", "game/dialog_thank_for_playing_text", onClosed,
        [url = _telegramUrl, onClosed] {
            // The address is asked for at the press, not when the popup is built. Without a
            // function the empty string is refused and logged by OpenSecureUrl; the result is not
            // used, so the tutorial ends whether or not a page opened.
            OpenSecureUrl(url ? url() : std::string());
            onClosed();
        },
        "game/thanks_for_playing_telegram",
        [store = _openStore, onClosed] {
            if (store) store();
            onClosed();
        },
        "game/thanks_for_playing_google_play", true, true, PopupHeaderIconType::Info);
    UIManager()->ViewShow<DialogPopupView, DialogPopupViewModel>(ViewId, std::move(model));
}

Tasks::Task<void> TimeDelayTutorialAction::PlayTutorial(Tasks::CancellationToken /*token*/) {
    co_await Tasks::Delay(std::chrono::milliseconds(milliseconds));
}

Tasks::Task<void> ShowBattleDeckButtonTutorialAction::PlayTutorial(Tasks::CancellationToken /*token*/) {
    // An empty function is skipped and the action still ends normally, unlike the quests action
    // below, which throws.
    if (_showTooltip) _showTooltip();
    co_return;
}

Tasks::Task<void> ShowRivuruvSenseTutorialAction::PlayTutorial(Tasks::CancellationToken /*token*/) {
    using Location::UI::RivuruvSenseTutorialPopupView;
    using Location::UI::RivuruvSenseTutorialPopupViewModel;
    if (!_uiManager) throw std::logic_error("Tutorial actions: no UIManager for the sense tutorial");
    // The close callback holds its own copy of this source, so the wait relies on both copies
    // standing for one completion. Since the token is not used, only that callback ends the wait.
    Tasks::TaskCompletionSource<void> closed;
    _uiManager->ViewShow<RivuruvSenseTutorialPopupView, RivuruvSenseTutorialPopupViewModel>(
        RivuruvSenseTutorialPopupView::Id,
        std::make_shared<RivuruvSenseTutorialPopupViewModel>([closed]() mutable { closed.TrySetResult(); }));
    co_await closed.Task();
}

Tasks::Task<void> ShowQuestsTutorialAction::PlayTutorial(Tasks::CancellationToken /*token*/) {
    // Throwing keeps the manager from marking the tour as played when there was nothing to start
    // it with.
    if (!_showQuestsTour) throw std::logic_error("Tutorial actions: no UIManager for the quests tutorial");
    _showQuestsTour();
    co_return;
}

}  // namespace Gameplay::Tutorial
