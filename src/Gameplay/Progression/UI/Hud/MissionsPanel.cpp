/*
 * Keeps the HUD's mission entries in step with the pinned quests of the current location. OnShow
 * looks up the services and subscribes to them. Later signals mostly go through TryRefreshUI,
 * which waits a moment and then calls RefreshUI, while the two messages refresh at once. RefreshUI
 * reconciles the drawer's entries with the pinned quests and copies them into _missionItems, the
 * list that the expand and collapse code works on. _isCompleteAnimation and the pause state hold
 * back changes to the entries, and _closeButtonBlocked holds back collapsing.
 */
#include "Gameplay/Progression/UI/Hud/MissionsPanel.h"

#include <algorithm>
#include <typeinfo>

#include "Core/App.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Engine/Debug.h"
#include "Engine/Time.h"
#include "Engine/TypeName.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/LocationManager.h"
#include "Network/GrainInterfaces/IQuestCondition.h"
#include "Tasks/Waits.h"

namespace Gameplay::Progression::UI::Hud {

using GameplayFlow::TryGameplayService;

std::string ConditionClassName(const ::GrainInterfaces::IQuestCondition* condition) {
    // The null test must come first, since typeid on a dereferenced null pointer throws
    // std::bad_typeid. Dereferencing yields the class of the actual object rather than the
    // interface.
    return condition == nullptr ? std::string() : Engine::TypeName(typeid(*condition));
}

// ---- the entries ----

void MissionEntryCollectionDrawer::Init(MissionEntry::ExpandCallback onExpand,
                                        MissionEntry::CompleteAnimationCallback onCompleteAnimation,
                                        MissionEntry::QuestUpdatedCallback onQuestUpdated) {
    _onExpand = std::move(onExpand);
    _onCompleteAnimation = std::move(onCompleteAnimation);
    _onQuestUpdated = std::move(onQuestUpdated);
}

// Missions outvote the quest's own condition only when they agree. A quest of class A with
// missions B and B gives B, while missions B and C give A. The quest's own condition is tested
// first, so a quest without one answers empty even if its missions agree.
std::string MissionEntryCollectionDrawer::TemplateKey(const Quest::ILocationQuest& quest) {
    if (!quest.Condition()) {
        Engine::Debug::LogError("No location quest " + quest.ID() + " condition assigned");
        return {};
    }
    std::string key = ConditionClassName(quest.Condition().get());
    const auto& missions = quest.Missions();
    if (missions.empty()) return key;
    const std::string first = ConditionClassName(missions.front()->Condition().get());
    // A first mission without condition gives an empty name, and the emptiness test stops such
    // missions from counting as a shared class.
    const bool shared =
        !first.empty() && std::all_of(missions.begin(), missions.end(), [&](const auto& mission) {
            return ConditionClassName(mission->Condition().get()) == first;
        });
    return shared ? first : key;
}

Core::UI::Drawers::UIDrawer<>* MissionEntryCollectionDrawer::TemplateForTarget(
    const Core::UI::Drawers::DrawerTarget& target) {
    const auto quest = target.As<Quest::ILocationQuest>();
    if (!quest) return template_.Get();
    const auto key = TemplateKey(*quest);
    if (key.empty()) return template_.Get();
    // The first pair with a matching name and a live template wins. A pair whose template is gone
    // is passed over, so a later pair of the same name can still match before the default is used.
    for (const auto& pair : typeToDrawerPairs)
        if (pair.Type == key && pair.Template.Get() != nullptr) return pair.Template.Get();
    return template_.Get();
}

void MissionEntryCollectionDrawer::OnDrawerCreate(Core::UI::Drawers::UIDrawer<>* drawer, int, int) {
    // The entry receives the callbacks as they are at this moment, so Init has to run before
    // entries are added.
    if (auto* entry = dynamic_cast<MissionEntry*>(drawer))
        entry->Init(_onExpand, _onCompleteAnimation, _onQuestUpdated);
}

std::vector<MissionEntry*> MissionEntryCollectionDrawer::Entries() const {
    std::vector<MissionEntry*> entries;
    for (auto* item : Items())
        if (auto* entry = dynamic_cast<MissionEntry*>(item)) entries.push_back(entry);
    return entries;
}

// ---- the panel ----

void MissionsPanel::OnShow() {
    UIElement::OnShow();
    // Drops what an earlier show left behind, so a repeated show doesn't register the listeners
    // twice. It has to run before _messageBus is replaced, because it unsubscribes from the bus
    // held so far.
    Unsubscribe();
    _isCompleteAnimation = false;
    _questService = TryGameplayService<Quest::IQuestService>();
    _gameplayManager = TryGameplayService<::Core::Gameplay::GameplaySystem::IGameplayManager>();
    _dialogManager = TryGameplayService<Location::Dialog::IDialogManager>();
    _locationManager = TryGameplayService<Location::LocationManager>();
    _tutorialManager = TryGameplayService<Tutorial::ITutorialManager>();
    _messageBus = Core::App::MessageBus();
    if (_messageBus) _messageBus->Subscribe(this);
    if (_questService) {
        _pinChanged = _questService->OnQuestPinStateChanged.Subscribe(
            [this](Quest::ILocationQuest&, bool) { TryRefreshUI(); });
        _journalUnlocked = _questService->OnQuestJournalUnlocked.Subscribe([this] { TryRefreshUI(); });
    }
    // The journal's alarm follows the tutorial marks, which are global dialog variables.
    if (_dialogManager)
        _globalVariableChanged = _dialogManager->OnGlobalVariableChanged.Subscribe(
            [this](const std::string&, int) { TryRefreshUI(); });
    if (_gameplayManager) {
        // A pause drops the refresh that is waiting, and resuming asks for a new one, so changes
        // made during the pause are still picked up.
        _paused = _gameplayManager->OnGamePaused.Subscribe([this] { CancelRefresh(); });
        _resumed = _gameplayManager->OnGameResumed.Subscribe([this] { TryRefreshUI(); });
    }
    RefreshUI();
    if (auto* button = _closeButton.Get()) button->Callback().AddListener(_close);
    if (auto* button = _questsButton.Get()) button->OnClick().AddListener(_openJournal);
    // RefreshUI above may have raised the block for entries it added. Clearing it here lets the
    // first tap after showing collapse them without a wait.
    _closeButtonBlocked = false;
}

void MissionsPanel::OnHide() {
    UIElement::OnHide();
    CancelRefresh();
    Unsubscribe();
}

// Only the waiting refresh is dropped here. The subscriptions stay until OnHide or the next
// OnShow.
void MissionsPanel::OnDisable() {
    UIElement::OnDisable();
    CancelRefresh();
}

void MissionsPanel::Unsubscribe() {
    if (_messageBus) _messageBus->Unsubscribe(this);
    _messageBus.reset();
    _pinChanged.Unsubscribe();
    _journalUnlocked.Unsubscribe();
    _globalVariableChanged.Unsubscribe();
    _paused.Unsubscribe();
    _resumed.Unsubscribe();
    if (auto* button = _closeButton.Get()) button->Callback().RemoveListener(_close);
    if (auto* button = _questsButton.Get()) button->OnClick().RemoveListener(_openJournal);
}

// Without a gameplay manager the game counts as running.
bool MissionsPanel::IsPaused() const {
    return _gameplayManager && _gameplayManager->IsPaused();
}

void MissionsPanel::CancelRefresh() {
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

void MissionsPanel::BlockCloseButton() {
    _closeButtonBlocked = true;
    _blockTime = Engine::Time::GameTime();
}

// Runs at once and replaces any delayed refresh. Without a location config or a drawer it returns
// before touching the entries. During a pause or a completion animation the entries are neither
// added, redrawn nor removed, but the item list, ignore rects, journal group, alarm and close
// button are still brought up to date.
void MissionsPanel::RefreshUI() {
    CancelRefresh();
    if (!_locationManager || !_locationManager->CurrentLocationConfig()) return;
    auto* drawer = _missionsPanelDrawer.Get();
    if (drawer == nullptr) return;
    // Must precede Add below, because OnDrawerCreate passes these callbacks on to the new entries.
    drawer->Init([this](MissionEntry& entry, bool expanded,
                        bool blocker) { OnMissionEntryExpanded(entry, expanded, blocker); },
                 [this](MissionEntry& entry, bool played) { OnCompleteAnimationPlayed(entry, played); },
                 [this](MissionEntry&) { TryRefreshUI(); });
    drawer->GetGameObject()->SetActive(true);
    if (!_isCompleteAnimation && !IsPaused() && _questService) {
        const auto pinned = _questService->CurrentLocationPinnedQuests();
        // Entries() returns its own vector, so removing from the drawer inside the loop doesn't
        // disturb the iteration. Quests are matched by pointer, not by ID.
        for (auto* entry : drawer->Entries()) {
            const auto quest = entry->Quest();
            if (quest && std::find(pinned.begin(), pinned.end(), quest) != pinned.end())
                entry->Redraw();
            else
                drawer->Remove(entry);
        }
        for (const auto& quest : pinned) {
            if (!quest) continue;
            // Read again for each quest so that entries added earlier in this loop count, and a
            // quest listed twice doesn't get two entries.
            const auto drawn = drawer->Entries();
            const bool has = std::any_of(drawn.begin(), drawn.end(),
                                         [&](MissionEntry* entry) { return entry->Quest() == quest; });
            if (has) continue;
            drawer->Add(Core::UI::Drawers::DrawerTarget(quest));
            // A new entry restarts the block, so a tap meant for something else doesn't collapse
            // it right after it appears.
            BlockCloseButton();
        }
    }
    // Rebuilt from the drawer even when reconciling was skipped, since RefreshCloseButton and
    // CloseMissions walk this list and not the drawer.
    _missionItems.clear();
    std::vector<Engine::Ref<Engine::RectTransform>> rects;
    for (auto* entry : drawer->Entries()) {
        _missionItems.emplace_back(entry);
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(entry->GetGameObject()->GetTransform()))
            rects.emplace_back(rect);
    }
    // Replaces the rects as a whole with those of the current entries.
    if (auto* button = _closeButton.Get()) button->SetIgnoreRects(std::move(rects));
    const bool unlocked = _questService && _questService->IsQuestJournalUnlocked();
    // The journal group gives way to the entries: it shows only when the journal is unlocked and
    // no entry is drawn. The alarm doesn't depend on entries, and without a tutorial manager it
    // shows whenever the journal is unlocked.
    if (auto* group = _questsJournalGroup.Get()) group->SetActive(unlocked && _missionItems.empty());
    if (auto* group = _alarmGroup.Get())
        group->SetActive(unlocked &&
                         !(_tutorialManager && _tutorialManager->GetGlobalVariable(QuestsTutorialVariable)));
    RefreshCloseButton();
}

// Each request cancels the one before, so a burst ends in a single refresh. Requests at 0 ms and
// 60 ms give one refresh at about 160 ms. Linking to the destroy token ends the wait together with
// the panel.
void MissionsPanel::TryRefreshUI() {
    CancelRefresh();
    _cancellationTokenSource.emplace(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    DelayedRefreshAsync(_cancellationTokenSource->Token()).Forget();
}

// The token is taken by value so that the coroutine keeps its own copy while CancelRefresh resets
// the source.
Tasks::Task<void> MissionsPanel::DelayedRefreshAsync(Tasks::CancellationToken token) {
    co_await Tasks::Delay(std::chrono::milliseconds(RefreshDelayMilliseconds), Tasks::DelayType::DeltaTime,
                          token);
    if (token.IsCancellationRequested()) co_return;
    // Tested after the wait, because a pause or an animation may have begun in the meantime. The
    // request is then dropped, and OnGameResumed or the animation's end makes a new one.
    if (!_isCompleteAnimation && !IsPaused()) RefreshUI();
}

// Enforces at most one expanded entry: the first in list order stays open and later ones are
// collapsed. The close button is active only while one is open.
void MissionsPanel::RefreshCloseButton() {
    bool anyExpanded = false;
    for (const auto& item : _missionItems) {
        auto* entry = item.Get();
        if (entry == nullptr || !entry->Expanded()) continue;
        if (anyExpanded)
            entry->SetExpandState(false, false);
        else
            anyExpanded = true;
    }
    if (auto* button = _closeButton.Get()) button->GetGameObject()->SetActive(anyExpanded);
}

void MissionsPanel::CloseMissions() {
    if (_closeButtonBlocked) {
        // The limit itself still blocks. With a block at 10.0 and a duration of 3.0, a tap at 13.0
        // is ignored and one at 13.1 collapses. The flag isn't cleared by time alone but by the
        // first tap after the limit.
        if (Engine::Time::GameTime() <= _blockTime + _closeBlockDuration) return;
        _closeButtonBlocked = false;
    }
    for (const auto& item : _missionItems)
        if (auto* entry = item.Get()) entry->SetExpandState(false, false);
    if (auto* button = _closeButton.Get()) button->GetGameObject()->SetActive(false);
}

void MissionsPanel::OpenMissions() {
    if (!_questService || !_questService->IsQuestJournalUnlocked()) return;
    if (_openQuestsTab) _openQuestsTab();
}

// Collapses the others before the final RefreshCloseButton, which would otherwise keep the first
// expanded entry in the list instead of the one just opened. The content rect is on the button's
// ignore list only while the entry is open.
void MissionsPanel::OnMissionEntryExpanded(MissionEntry& entry, bool isExpanded, bool expandBlocker) {
    auto* button = _closeButton.Get();
    if (isExpanded) {
        for (const auto& item : _missionItems)
            if (auto* other = item.Get(); other != nullptr && other != &entry)
                other->SetExpandState(false, false);
        if (button != nullptr && entry.ContentRect() != nullptr) button->AddIgnoreRect(entry.ContentRect());
        if (expandBlocker) BlockCloseButton();
    } else if (button != nullptr && entry.ContentRect() != nullptr) {
        button->RemoveIgnoreRect(entry.ContentRect());
    }
    RefreshCloseButton();
}

// Called with true when the animation starts and with false when it ends. The start only sets the
// flag, which holds back refreshes. The end takes the entry out of both the drawer and
// _missionItems, and the refresh requested last then redraws the rest.
void MissionsPanel::OnCompleteAnimationPlayed(MissionEntry& entry, bool isPlayed) {
    _isCompleteAnimation = isPlayed;
    if (!isPlayed) {
        if (auto* drawer = _missionsPanelDrawer.Get()) drawer->Remove(&entry);
        std::erase_if(_missionItems,
                      [&](const Engine::Ref<MissionEntry>& item) { return item.Get() == &entry; });
    }
    TryRefreshUI();
}

void MissionsPanel::ClearEntries() {
    if (auto* drawer = _missionsPanelDrawer.Get())
        for (auto* entry : drawer->Entries()) drawer->Remove(entry);
    _missionItems.clear();
}

void MissionsPanel::OnMessage(const GameplayFlow::LocationTransitionedMessage&) {
    // Clearing comes first because RefreshUI can return early or skip reconciling, which would
    // leave entries of the previous location on screen.
    ClearEntries();
    RefreshUI();
}

void MissionsPanel::OnMessage(const GameplayFlow::LeaveFromOnlineRoomMessage&) {
    ClearEntries();
    RefreshUI();
}

}  // namespace Gameplay::Progression::UI::Hud
