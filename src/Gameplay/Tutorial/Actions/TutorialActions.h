#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Gameplay/Interfaces/ITutorialAction.h"
#include "Gameplay/Tutorial/UI/ITutorialPanel.h"
#include "UI/uGUIManager/UIManager.h"

namespace Core {
class MainThreadActionExecutor;
}

// The tutorial actions: each object plays one tutorial once and knows nothing of ids or marks (the
// tutorial manager keeps those). Failures while showing a screen reach the manager. Main thread.
namespace Gameplay::Tutorial {

using UIManagerPtr = std::shared_ptr<::UI::uGUIManager::UIManager>;

// The part of the polling actions that shows an info or dialog popup through the main-thread action
// executor (at once without one) and then waits, frame by frame, until the popup has closed or the token
// is cancelled (the popup then stays on screen).
class PopupTutorialActionBase : public ITutorialAction {
public:
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) final;

protected:
    PopupTutorialActionBase(UIManagerPtr uiManager, ::Core::MainThreadActionExecutor* executor,
                            std::string stepName);
    // Shows the popup; onClosed must run when it closes.
    virtual void ShowPopup(std::function<void()> onClosed) = 0;
    const UIManagerPtr& UIManager() const { return _uiManager; }

private:
    UIManagerPtr _uiManager;
    ::Core::MainThreadActionExecutor* _executor;
    std::string _stepName;
};

// "InfoPopup" telling that the event locations are open; onFinishAction (may be empty) runs when it closes.
class ShowEventLocationsUnlockTutorialAction final : public PopupTutorialActionBase {
public:
    ShowEventLocationsUnlockTutorialAction(UIManagerPtr uiManager, ::Core::MainThreadActionExecutor* executor,
                                           std::function<void()> onFinishAction);

protected:
    void ShowPopup(std::function<void()> onClosed) override;

private:
    std::function<void()> _onFinishAction;
};

// "InfoPopup" about the alliances.
class ShowUnionsInfoTutorialAction final : public PopupTutorialActionBase {
public:
    ShowUnionsInfoTutorialAction(UIManagerPtr uiManager, ::Core::MainThreadActionExecutor* executor);

protected:
    void ShowPopup(std::function<void()> onClosed) override;
};

// "ThanksForPlayingPopup": the "no" button opens the community channel, the "yes" button the store page.
class ShowThanksForPlayingTutorialAction final : public PopupTutorialActionBase {
public:
    // telegramUrl gives the configured address at the press; openStore opens the store page.
    ShowThanksForPlayingTutorialAction(UIManagerPtr uiManager, ::Core::MainThreadActionExecutor* executor,
                                       std::function<std::string()> telegramUrl,
                                       std::function<void()> openStore);

    static constexpr const char* ViewId = "ThanksForPlayingPopup";

    // Opens address in the system browser when it is an https address; anything else is refused and
    // logged (the address comes from the server's configuration).
    static bool OpenSecureUrl(const std::string& address);

protected:
    void ShowPopup(std::function<void()> onClosed) override;

private:
    std::function<std::string()> _telegramUrl;
    std::function<void()> _openStore;
};

// Holds the queue for a span of game time and shows nothing; ignores the token.
class TimeDelayTutorialAction final : public ITutorialAction {
public:
    explicit TimeDelayTutorialAction(int milliseconds) : milliseconds(milliseconds) {}
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) override;

    int milliseconds;
};

// Asks the current battle's view for its battle-deck button tooltip; completes at once.
class ShowBattleDeckButtonTutorialAction final : public ITutorialAction {
public:
    explicit ShowBattleDeckButtonTutorialAction(std::function<void()> showTooltip)
        : _showTooltip(std::move(showTooltip)) {}
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) override;

private:
    std::function<void()> _showTooltip;
};

// "RivuruvSenseTutorialPopupView" until it closes.
class ShowRivuruvSenseTutorialAction final : public ITutorialAction {
public:
    explicit ShowRivuruvSenseTutorialAction(UIManagerPtr uiManager) : _uiManager(std::move(uiManager)) {}
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) override;

private:
    UIManagerPtr _uiManager;
};

// Starts the quests popup's tour and completes at once. The quests popup is on a floor above the tutorials,
// so the start of its tour is handed in.
class ShowQuestsTutorialAction final : public ITutorialAction {
public:
    explicit ShowQuestsTutorialAction(std::function<void()> showQuestsTour)
        : _showQuestsTour(std::move(showQuestsTour)) {}
    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken token) override;

private:
    std::function<void()> _showQuestsTour;
};

// Plays the tour of a popup that is already made (looked up without making it); completes at once when
// there is none. TPopup is the popup's view type.
template <class TPanel, class TPopup>
class IPopupPanelTutorialAction : public ITutorialAction {
public:
    explicit IPopupPanelTutorialAction(UIManagerPtr uiManager) : _uiManager(std::move(uiManager)) {}

    Tasks::Task<void> PlayTutorial(Tasks::CancellationToken /*token*/) override {
        auto* popup = _uiManager ? _uiManager->GetUiElement<TPopup>(PopupId(), false) : nullptr;
        if (popup == nullptr) co_return;
        if (TPanel* panel = GetTutorialPanel(*popup)) co_await panel->PlayAsync(nullptr);
    }

    virtual std::string PopupId() const = 0;
    virtual TPanel* GetTutorialPanel(TPopup& popupView) = 0;

private:
    UIManagerPtr _uiManager;
};

}  // namespace Gameplay::Tutorial
