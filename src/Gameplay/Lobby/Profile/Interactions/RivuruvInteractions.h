#pragma once

// The interaction panel of another vampire's profile: alliance requests and their shortcuts, the PvP
// invitation and its acceptance. Which buttons it offers depends on why the profile was opened, on the
// alliances and on the online rooms; the services decide the rules and report refusals. Main thread.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/Profile/Interactions/IRivuruvInteractionsEnvironment.h"
#include "Gameplay/Lobby/Profile/RivuruvInteractionsActionType.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Lobby::Profile::Data {
class RivuruvProfileData;
}

namespace Gameplay::Lobby::Profile::Interactions {

class RivuruvInteractionsViewModel {
public:
    using ActionType = RivuruvInteractionsActionType;

    static constexpr const char* BloodDropId = "currency_blooddrop";
    static constexpr const char* GloryFragmentsId = "currency_glory_fragments";
    static constexpr const char* DefaultTimerFormat = "{0:00}:{1:00}:{2:00}";

    // std::invalid_argument without the profile, the alliances or the environment.
    RivuruvInteractionsViewModel(std::shared_ptr<const Data::RivuruvProfileData> profile, ActionType action,
                                 std::string enemyStrategyName, std::shared_ptr<Unions::IUnionManager> unions,
                                 std::shared_ptr<IRivuruvInteractionsEnvironment> environment);
    ~RivuruvInteractionsViewModel();
    RivuruvInteractionsViewModel(const RivuruvInteractionsViewModel&) = delete;
    RivuruvInteractionsViewModel& operator=(const RivuruvInteractionsViewModel&) = delete;

    // The panel redraws on it.
    Engine::Event<> OnRefresh;

    std::int64_t RivuruvId() const { return rivuruvId; }
    ActionType Action() const { return _action; }
    const std::string& EnemyStrategyName() const { return _enemyStrategyName; }

    // Computed on each read.
    bool IsUnionRequestAvailable() const;
    bool IsUnionIncoming() const;
    bool IsUnionOutgoing() const;
    bool IsUnionActive() const;
    std::int32_t CountIncomingUnions() const { return _unionManager->CountIncomingUnions(); }
    std::int32_t CountCurrentUnions() const { return _unionManager->CountCurrentUnions(); }
    std::int32_t CountMaxUnions() const { return _unionManager->CountMaxUnions(); }
    bool IsUnionTimeLimited() const { return _unionManager->IsTimeLimited(); }
    bool IsUnionCountLimited() const { return _unionManager->IsUnionCountLimited(); }
    std::chrono::milliseconds TimeUnlockUnions() const { return _unionManager->TimeForUnlock(); }
    // The profile has a sect and the local player stands in the arena.
    bool CanStartBattle() const;
    bool IsBattleStart() const;
    bool IsBattleInvite() const { return _action == ActionType::InvitePvp; }

    // The wait in the timer format: total hours (days counted in), minutes and seconds.
    static std::string TimerText(const std::string& format, std::chrono::milliseconds wait);
    // The total count of that item id in the items.
    static std::uint32_t TotalCount(const std::vector<GameShared::Config::ItemPair>& items,
                                    const std::string& itemId);

    void ProcessClickUnion();
    // std::runtime_error "{id} AcceptUnion not found." (or DeclineUnion) without an incoming union.
    void AcceptUnion();
    void DeclineUnion();
    void OpenIncomingUnions();
    void OpenOutgoingUnions();
    void OpenActiveUnions();
    // The PvP invitation dialog; its yes button sends the invitation. std::runtime_error when the player
    // has no PvP strategy (nothing is shown).
    Tasks::Task<void> ProcessClickBattle();
    // Starts the fight the other vampire offered. std::runtime_error when the player has no PvP strategy
    // (nothing is sent).
    Tasks::Task<void> ProcessAcceptPvpInvitationClick();
    // Declining tells nobody: the server has no command for it.
    void ProcessDeclinePvpInvitationClick() {}

    // Follows the alliance push and the alliances' changes and purchases (each raises OnRefresh); once.
    void Subscribe();
    void Unsubscribe();
    // Asks for the alliances tutorial.
    void ShowUnionsTutorial();
    bool IsSubscribed() const { return _isSubscribed; }

private:
    Unions::Union FindIncomingUnion(const char* operation) const;
    static std::string FirstPvpStrategyName(IRivuruvInteractionsEnvironment& environment, std::int64_t enemy);

    std::int64_t rivuruvId;
    std::shared_ptr<const Data::RivuruvProfileData> _playerProgress;
    ActionType _action;
    std::string _enemyStrategyName;
    std::shared_ptr<Unions::IUnionManager> _unionManager;
    std::shared_ptr<IRivuruvInteractionsEnvironment> _environment;
    bool _isSubscribed = false;
    Engine::Subscription _pushSubscription;
    Engine::Subscription _unionUpdated;
    Engine::Subscription _unionPurchased;
};

// The panel: one button per operation, the incoming panel, the alliance limits and the unlock timer.
class RivuruvInteractionsView : public Core::UI::Drawers::UIDrawer<RivuruvInteractionsViewModel> {
public:
    Engine::Ref<Engine::Button> battleButton;
    Engine::Ref<Engine::GameObject> pvpInvitationPanel;
    Engine::Ref<Engine::Button> declinePvpButton;
    Engine::Ref<Engine::Button> acceptPvpButton;
    Engine::Ref<Engine::Button> unionButton;
    Engine::Ref<Engine::GameObject> incomingPanel;
    Engine::Ref<Engine::Button> incomingButton;
    Engine::Ref<Engine::Text> incomingCountText;
    Engine::Ref<Engine::Button> declineUnionButton;
    Engine::Ref<Engine::Button> acceptUnionButton;
    Engine::Ref<Engine::Button> outgoingButton;
    Engine::Ref<Engine::Button> activeButton;
    Engine::Ref<Engine::GameObject> unionLimitedGroup;
    Engine::Ref<Engine::GameObject> unionAvailableGroup;
    Engine::Ref<Engine::GameObject> noTimerObject;
    Engine::Ref<Engine::Text> timerText;
    std::string timerFormat = RivuruvInteractionsViewModel::DefaultTimerFormat;
    std::vector<Engine::Ref<Engine::Text>> currentUnionsTexts;
    std::vector<Engine::Ref<Engine::Text>> maxUnionsTexts;

    // Whether the alliance refresh routine runs.
    bool IsRefreshRunning() const { return _refresh != nullptr; }

protected:
    void Subscribe(const std::shared_ptr<RivuruvInteractionsViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<RivuruvInteractionsViewModel>& model) override;
    void Draw(const std::shared_ptr<RivuruvInteractionsViewModel>& model) override;
    void OnDestroy() override;

private:
    void Listen(const Engine::Ref<Engine::Button>& button, std::function<void()> action);
    void StopRefresh();
    // One pass of the routine; false once it has nothing more to count down.
    bool RefreshLimits(const RivuruvInteractionsViewModel& model);
    static Tasks::Task<void> RefreshRoutine(RivuruvInteractionsView* view,
                                            std::shared_ptr<RivuruvInteractionsViewModel> model,
                                            Tasks::CancellationToken token);

    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Action<>>> _listeners;
    Engine::Subscription _onRefresh;
    std::unique_ptr<Tasks::CancellationTokenSource> _refresh;
};

}  // namespace Gameplay::Lobby::Profile::Interactions
