/*
 * Switches a journal button's available look and its attention mark. OnEnable subscribes to the
 * bus, the quest service and the dialog manager, and OnDisable undoes this. Every signal leads to
 * Refresh, which computes both states anew from the services and keeps no result between calls.
 */
#include "Gameplay/Progression/UI/Popup/OpenQuestsButton.h"

#include "Core/App.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Progression/Quest/IQuestService.h"

namespace Gameplay::Progression::UI::Popup {

using GameplayFlow::TryGameplayService;

void OpenQuestsButton::OnEnable() {
    Component::OnEnable();
    _messageBus = Core::App::MessageBus();
    if (_messageBus) _messageBus->Subscribe(this);
    if (auto quests = TryGameplayService<Quest::IQuestService>())
        _journalUnlocked = quests->OnQuestJournalUnlocked.Subscribe([this] { Refresh(); });
    if (auto dialogs = TryGameplayService<Location::Dialog::IDialogManager>())
        _globalVariableChanged =
            dialogs->OnGlobalVariableChanged.Subscribe([this](const std::string&, int) { Refresh(); });
    // Changes made while the component was disabled raised no refresh here, so the state is read
    // once on enabling.
    Refresh();
}

void OpenQuestsButton::OnDisable() {
    Component::OnDisable();
    if (_messageBus) _messageBus->Unsubscribe(this);
    _messageBus.reset();
    _journalUnlocked.Unsubscribe();
    _globalVariableChanged.Unsubscribe();
}

// Looks the services up on each call, and a missing quest service or location manager counts as
// unavailable. Without a tutorial manager the tutorial counts as unseen, so the mark shows
// whenever the button is available.
void OpenQuestsButton::Refresh() {
    auto quests = TryGameplayService<Quest::IQuestService>();
    auto locations = TryGameplayService<Location::LocationManager>();
    const bool available =
        quests && quests->IsQuestJournalUnlocked() && locations && locations->CurrentLocation() != nullptr;
    auto tutorial = TryGameplayService<Tutorial::ITutorialManager>();
    const bool seen = tutorial && tutorial->GetGlobalVariable(QuestsTutorialVariable);
    if (auto* state = questsAvailableState.Get()) state->SetActive(available);
    if (auto* mark = alarmMark.Get()) mark->SetActive(available && !seen);
}

void OpenQuestsButton::OnMessage(const GameplayFlow::LocationTransitionedMessage&) {
    Refresh();
}

void OpenQuestsButton::OnMessage(const GameplayFlow::LeaveFromOnlineRoomMessage&) {
    Refresh();
}

}  // namespace Gameplay::Progression::UI::Popup
