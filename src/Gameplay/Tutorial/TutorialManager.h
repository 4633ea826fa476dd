#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Tasks/Cancellation.h"

namespace Core {
class MainThreadActionExecutor;
}
namespace UI::uGUIManager {
class UIManager;
}
namespace Gameplay::Location::Dialog {
class IDialogManager;
}

namespace Gameplay::Tutorial {

// Plays the one-time tutorials strictly one after another from a first-in first-out queue, and marks each
// id as shown by the global dialog variable of that id (value 1), written through the dialog manager. A
// tutorial already marked plays again only when forced. Main thread.
//
// The caller whose request finds the manager idle starts the queue run and waits for all of it (its force
// applies to every entry of the run); a request made while a tutorial plays is queued and answered at once.
// However a run ends (the queue ran dry, the manager was disposed, an action failed), the playing state is
// cleared, so that the next request starts a new run.
class TutorialManager : public ITutorialManager {
public:
    struct Dependencies {
        // Required: keeps the marks.
        std::shared_ptr<Location::Dialog::IDialogManager> dialogManager;
        // The screens the tutorials show on; none in tests of the queue.
        std::shared_ptr<::UI::uGUIManager::UIManager> uiManager;
        // Hands the popups of some tutorials to the next frame; may be none (they then show at once).
        ::Core::MainThreadActionExecutor* mainThreadActionExecutor = nullptr;
        // Whether the event locations are open (LocationManager::IsEventLocationsUnlocked).
        std::function<bool()> isEventLocationsUnlocked;
        // The community channel's address of the client configuration (ThanksTelegram), read at the press.
        std::function<std::string()> thanksTelegramUrl;
        // Opens the store page (NetworkManager::OpenStoreURL).
        std::function<void()> openStoreUrl;
        // Shows the current battle view's battle-deck button tooltip.
        std::function<void()> showBattleDeckButtonTooltip;
        // Starts the quests popup's tour ("QuestsPopupView", made when missing); none without screens.
        std::function<void()> showQuestsTour;
    };

    // The location and dialog under which the marks are sent to the server.
    static constexpr const char* MarksLocationId = "location1";
    static constexpr const char* MarksDialogId = "TutorialManager";

    // Without a dialog manager no mark reads as set and writes are dropped (logged as warnings).
    explicit TutorialManager(Dependencies dependencies);
    ~TutorialManager() override;

    bool IsActive() const override { return _isActive; }
    void SetActive(bool value) override { _isActive = value; }
    bool IsPlayingAnyTutorial() const override { return _currentPlayingTutorialAction != nullptr; }

    Tasks::Task<bool> TryShow(TutorialType tutorialType, std::function<void()> callback, bool force) override;
    Tasks::Task<bool> TryShowTutorialAction(const std::string& tutorialId,
                                            std::shared_ptr<ITutorialAction> tutorialAction,
                                            bool force) override;
    Tasks::Task<bool> TryShowTutorialAction(const std::string& tutorialId,
                                            std::function<Tasks::Task<void>()> action, bool force) override;

    bool GetGlobalVariable(const std::string& variable) const override;
    void SetGlobalVariable(const std::string& variable, bool value) override;
    void SetGlobalVariable(const std::string& variable, int value) override;
    void SetGlobalVariables(const std::vector<std::string>& variables, int value) override;

    // Hides every screen of the category CloseOnTutorial.
    void HideTutorialOverridePopups();

    // Cancels the manager's token: the playing action is told, the run stops after it, and that tutorial
    // is not marked.
    void Dispose() override;

    // The id being played; empty while idle.
    const std::string& CurrentPlayingTutorialKey() const { return _currentPlayingTutorialKey; }
    std::size_t QueuedCount() const { return _tutorialQueue.size(); }

    // The tutorials that TryShow plays, one per served kind (a new object each call).
    virtual std::shared_ptr<ITutorialAction> ShowEventLocationsUnlock(std::function<void()> callback);
    virtual std::shared_ptr<ITutorialAction> ShowUnionsInfo();
    virtual std::shared_ptr<ITutorialAction> ShowThanksForPlaying();
    virtual std::shared_ptr<ITutorialAction> ShowTransferDone();
    virtual std::shared_ptr<ITutorialAction> ShowBattleDeckButton();
    virtual std::shared_ptr<ITutorialAction> ShowRivuruvSenseTutorial();
    virtual std::shared_ptr<ITutorialAction> ShowQuestsTutorial();

protected:
    const std::shared_ptr<::UI::uGUIManager::UIManager>& UIManager() const { return _uiManager; }

private:
    struct Entry {
        std::shared_ptr<ITutorialAction> action;
        std::string id;
    };

    Tasks::Task<void> PlayTutorialQueue(bool force);
    Tasks::Task<void> PlayTutorial(std::shared_ptr<ITutorialAction> action, std::string key);
    bool Disposed() const { return _cancellationTokenSource.IsCancellationRequested(); }
    void ClearPlaying();

    bool _isActive = true;
    std::shared_ptr<::UI::uGUIManager::UIManager> _uiManager;
    std::shared_ptr<Location::Dialog::IDialogManager> _dialogManager;
    ::Core::MainThreadActionExecutor* _mainThreadActionExecutor;
    std::function<bool()> _isEventLocationsUnlocked;
    std::function<std::string()> _thanksTelegramUrl;
    std::function<void()> _openStoreUrl;
    std::function<void()> _showBattleDeckButtonTooltip;
    std::function<void()> _showQuestsTour;
    std::deque<Entry> _tutorialQueue;
    std::shared_ptr<ITutorialAction> _currentPlayingTutorialAction;
    std::string _currentPlayingTutorialKey;
    Tasks::CancellationTokenSource _cancellationTokenSource;
};

}  // namespace Gameplay::Tutorial
