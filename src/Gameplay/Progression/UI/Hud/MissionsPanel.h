#pragma once

// The HUD panel "MissionsPanel": one mission entry per pinned quest of the current location, a tap outside
// the entries collapses them, an entry that completes plays its animation and leaves, and the journal
// button opens the lobby's Quests tab. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/MessageSystem/IMessageBus.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Interfaces/GameplayMessages.h"
#include "Gameplay/Location/UI/MissionEntries.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "UI/UIElements/UINonBlockingButton.h"

namespace Core::Gameplay::GameplaySystem {
class IGameplayManager;
}
namespace Gameplay::Location {
class LocationManager;
}
namespace Gameplay::Location::Dialog {
class IDialogManager;
}
namespace Gameplay::Tutorial {
class ITutorialManager;
}

namespace Gameplay::Progression::UI::Hud {

using Location::UI::MissionEntry;

// The simple class name of a quest condition (e.g. "CollectLocationItemsQuestCondition"); empty for none.
std::string ConditionClassName(const ::GrainInterfaces::IQuestCondition* condition);

// The entries of the panel: each quest drawn by the template of its condition's class (or of its missions'
// class when they all share the first one's), the default template otherwise.
class MissionEntryCollectionDrawer : public Core::UI::Drawers::UICollectionDrawer {
public:
    struct TypeToDrawerTemplatePair {
        std::string Type;
        Engine::Ref<MissionEntry> Template;
    };

    std::vector<TypeToDrawerTemplatePair> typeToDrawerPairs;

    // Handed to every entry made or reused.
    void Init(MissionEntry::ExpandCallback onExpand,
              MissionEntry::CompleteAnimationCallback onCompleteAnimation,
              MissionEntry::QuestUpdatedCallback onQuestUpdated);

    // The class name that picks a quest's template; logs "No location quest <id> condition assigned" for a
    // quest without condition and answers empty.
    static std::string TemplateKey(const Quest::ILocationQuest& quest);
    std::vector<MissionEntry*> Entries() const;

protected:
    Core::UI::Drawers::UIDrawer<>* TemplateForTarget(const Core::UI::Drawers::DrawerTarget& target) override;
    void OnDrawerCreate(Core::UI::Drawers::UIDrawer<>* drawer, int index, int total) override;

private:
    MissionEntry::ExpandCallback _onExpand;
    MissionEntry::CompleteAnimationCallback _onCompleteAnimation;
    MissionEntry::QuestUpdatedCallback _onQuestUpdated;
};

class MissionsPanel : public Core::UI::UIElement,
                      public Core::UI::IUIBlocker,
                      public Core::MessageSystem::IMessageListener<GameplayFlow::LocationTransitionedMessage>,
                      public Core::MessageSystem::IMessageListener<GameplayFlow::LeaveFromOnlineRoomMessage> {
public:
    static constexpr const char* Id = "MissionsPanel";
    static constexpr const char* QuestsTutorialVariable = "tutor_quests_open";
    static constexpr int RefreshDelayMilliseconds = 100;

    // Screen data.
    Engine::Ref<MissionEntryCollectionDrawer> _missionsPanelDrawer;
    Engine::Ref<::UI::UIElements::UINonBlockingButton> _closeButton;
    Engine::Ref<Engine::GameObject> _questsJournalGroup;
    Engine::Ref<Engine::Button> _questsButton;
    Engine::Ref<Engine::GameObject> _alarmGroup;
    float _closeBlockDuration = 3.0f;
    // Switches the lobby's tab bar to its Quests tab; the tab bar is on a floor above, so the view catalogue
    // hands the switch in. None: the journal button does nothing.
    std::function<void()> _openQuestsTab;

    bool IsBlock() const override { return false; }

    void RefreshUI();
    // Refreshes 100 ms later, unless another request, a pause or the panel's end comes first.
    void TryRefreshUI();
    // A tap outside the entries: collapses them, unless an entry appeared or changed less than
    // _closeBlockDuration ago.
    void CloseMissions();
    // Switches the lobby tab bar to the Quests tab (_openQuestsTab) while the journal is unlocked.
    void OpenMissions();

    void OnMissionEntryExpanded(MissionEntry& entry, bool isExpanded, bool expandBlocker);
    void OnCompleteAnimationPlayed(MissionEntry& entry, bool isPlayed);

    void OnMessage(const GameplayFlow::LocationTransitionedMessage& message) override;
    void OnMessage(const GameplayFlow::LeaveFromOnlineRoomMessage& message) override;

    bool IsCloseButtonBlocked() const { return _closeButtonBlocked; }
    bool IsCompleteAnimation() const { return _isCompleteAnimation; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDisable() override;

private:
    Tasks::Task<void> DelayedRefreshAsync(Tasks::CancellationToken token);
    void CancelRefresh();
    void RefreshCloseButton();
    void BlockCloseButton();
    void ClearEntries();
    bool IsPaused() const;
    void Unsubscribe();

    std::shared_ptr<Quest::IQuestService> _questService;
    std::shared_ptr<::Core::Gameplay::GameplaySystem::IGameplayManager> _gameplayManager;
    std::shared_ptr<Location::Dialog::IDialogManager> _dialogManager;
    std::shared_ptr<Location::LocationManager> _locationManager;
    std::shared_ptr<Tutorial::ITutorialManager> _tutorialManager;
    std::shared_ptr<Core::MessageSystem::IMessageBus> _messageBus;

    std::optional<Tasks::CancellationTokenSource> _cancellationTokenSource;
    bool _isCompleteAnimation = false;
    bool _closeButtonBlocked = false;
    double _blockTime = 0.0;
    std::vector<Engine::Ref<MissionEntry>> _missionItems;

    Engine::Subscription _pinChanged;
    Engine::Subscription _journalUnlocked;
    Engine::Subscription _globalVariableChanged;
    Engine::Subscription _paused;
    Engine::Subscription _resumed;
    Engine::Action<> _close{[this] { CloseMissions(); }};
    Engine::Action<> _openJournal{[this] { OpenMissions(); }};
};

}  // namespace Gameplay::Progression::UI::Hud
