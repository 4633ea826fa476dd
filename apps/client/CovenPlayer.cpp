/*
 * Plays the alliance scenario through the real screens, one step per frame: each Update looks at
 * what is shown now, makes at most one press or movement step and returns. LogAlliances runs first
 * because it fills the waiting times that PlayCoven reads later in the same frame. Popup handlers
 * come next, and one that returns true ends the frame; only then does EnterCoven or, once _entered
 * is set, PlayCoven run. PlayCoven picks the player in _asking or _answering and walks to him, and
 * PressProfileButtons uses those two ids to decide which button of the opened profile to press.
 * The sets _answered, _accepted and _closed keep later frames from repeating a press.
 */
#include "CovenPlayer.h"

#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInPopup.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Profile/Interactions/RivuruvInteractions.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Online/Dev/DevPlayerSteps.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Gameplay/Unions/UI/UnionScreens.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Online::Dev {

namespace {

using Unions::UnionState;
using Unions::UI::UnionPopupView;

// The id finds the view and the title key tells this use of it from others, since the dialog and
// the info popup can show other messages too.
constexpr const char* ConfirmationDialogId = "GenericDialog";
constexpr const char* ConfirmationTitle = "account/aliances_confirm_title";
constexpr const char* NewsPopupId = "InfoPopup";
constexpr const char* NewsTitle = "account/aliances_changed_popup_title";

// The names are also compared, not just logged: LogAlliances and PressInUnionsPopup detect a
// change by comparing the text, so two states with the same name would pass for one.
const char* StateName(UnionState state) {
    switch (state) {
        case UnionState::Active:
            return "Active";
        case UnionState::Incoming:
            return "Incoming";
        case UnionState::Outgoing:
            return "Outgoing";
        case UnionState::Rejected:
            return "Rejected";
        case UnionState::Deleted:
            return "Deleted";
    }
    return "Unknown";
}

std::int64_t OwnId() {
    return Meta::AccountManager::AccountPrefsManager::RivuruvId();
}

// The times subtracted from one another in this file all come from this clock; mixing in another
// one would break the waits.
double Now() {
    return Engine::Time::RealtimeSinceStartup();
}

// Null unless the popup is visible and has a selected tab. PressInUnionsPopup reads
// Selected()->state without a check of its own and depends on this.
UnionPopupView* ShownUnionsPopup() {
    const auto ui = Core::App::UIManager();
    auto* popup =
        ui ? ui->GetUiElement<UnionPopupView>(Unions::UI::UnionPopupViewModel::ViewId, false, nullptr, -1)
           : nullptr;
    return popup && popup->IsVisible() && popup->Target() && popup->Target()->Selected() ? popup : nullptr;
}

// Looks for the player's object in the scene, which is a different source from the room's player
// list that InRoom reads; he may be in one and not yet in the other.
NetworkPlayer* RemotePlayer(std::int64_t rivuruvId) {
    for (auto* remote : Engine::Object::FindObjectsOfType<NetworkPlayer>()) {
        const auto& player = remote->GetRoomPlayer();
        if (player && !player->IsLocalPlayer && !player->IsBot && player->RivuruvId == rivuruvId)
            return remote;
    }
    return nullptr;
}

// The interact button the HUD's panel draws for that player's point: its look's button asset ("none" while
// he is not in the room or his point has no look).
std::string ButtonOf(std::int64_t rivuruvId) {
    auto* remote = RemotePlayer(rivuruvId);
    auto* point =
        remote ? remote->GetGameObject()->GetComponent<Core::Gameplay::InteractionSystem::Interactable>()
               : nullptr;
    const auto* visual = point ? point->Visual() : nullptr;
    return visual ? visual->ButtonPrefabId() : "none";
}

void LogButtonOf(std::int64_t rivuruvId) {
    Engine::Debug::Log("CovenPlayer sees the " + ButtonOf(rivuruvId) + " button of " +
                       std::to_string(rivuruvId));
}

// CurrentRoom() is used unchecked here, so the caller must have made sure there is a room, as
// PlayCoven does at its top.
bool InRoom(const OnlineRoomsManager& rooms, std::int64_t rivuruvId) {
    for (const auto& [id, player] : rooms.CurrentRoom()->ActiveRoomPlayers())
        if (player && !player->IsLocalPlayer && !player->IsBot && player->RivuruvId == rivuruvId) return true;
    return false;
}

}  // namespace

void CovenPlayer::Update() {
    auto session = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    // The session is only compared by address and never used through _session. A change, also to
    // no session, drops what belonged to the old room, while _entered, _asking and _askDone stay,
    // so the scenario is not started over in the next session.
    if (session.get() != _session) {
        _session = session.get();
        _lobbyShownSince = -1.0;
        _seenSince.clear();
        _walkingTo = 0;
    }
    if (!session) return;
    LogAlliances();
    // The order matters. The confirmation lies over the profile, so it is looked at first, and it
    // returns true even without a press to keep the profile's close button untouched meanwhile.
    if (PressConfirmation() || PressProfileButtons() || PressAllianceNews() || PressInUnionsPopup() ||
        PressDailyReward())
        return;
    if (!_entered) {
        EnterCoven();
        return;
    }
    PlayCoven();
}

// Has two stages told apart by _tappedAt: below zero the map point is still to be tapped, from
// then on the popup is awaited. Either way out sets _entered, which ends the calls from Update.
void CovenPlayer::EnterCoven() {
    const double now = Now();
    if (_tappedAt >= 0.0) {
        // The point opens the unions popup, whose open-room button takes the player to his sect's room.
        auto* popup = ShownUnionsPopup();
        auto* open = popup ? popup->_openButtons.Get() : nullptr;
        if (Pressable(open)) {
            Engine::Debug::Log("CovenPlayer presses OpenRoomButton");
            _entered = true;
            // Starts the second wait, in which PlayCoven expects the coven to appear.
            _pressedAt = now;
            open->Press();
        } else if (now - _tappedAt > enterGiveUpSeconds) {
            Engine::Debug::LogError("CovenPlayer does not see the unions popup's open-room button");
            _entered = true;
        }
        return;
    }
    const auto tap = TapMapPoint("CovenPlayer", Lobby::Map::PinnedLocationType::Coven, "Coven",
                                 _lobbyShownSince, lobbySettleSeconds);
    // A locked point ends the entry without a tap; other results than these two leave everything
    // as it is and the tap is tried again next frame.
    if (tap == PointTap::Locked) _entered = true;
    if (tap == PointTap::Tapped) _tappedAt = now;
}

void CovenPlayer::PlayCoven() {
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    const double now = Now();
    if (!rooms || !rooms->IsInCoven() || !rooms->CurrentRoom()) {
        // Reported once, because _pressedAt goes back to -1.0. After the coven was reached,
        // _inCoven stays set and being out of the room is no longer an error.
        if (!_inCoven && _pressedAt >= 0.0 && now - _pressedAt > enterGiveUpSeconds) {
            Engine::Debug::LogError("CovenPlayer is not in the coven");
            _pressedAt = -1.0;
        }
        return;
    }
    if (!_inCoven) {
        _inCoven = true;
        Engine::Debug::Log("CovenPlayer is in the coven as " + std::to_string(OwnId()));
    }
    // A request whose news did not show is answered where the asker stands.
    if (_answering == 0)
        for (const auto& [id, since] : _pendingSince)
            if (now - since > answerDelaySeconds && !_accepted.contains(id) && InRoom(*rooms, id)) {
                // The map is ordered by id, so the smallest id wins among several overdue
                // requests. With answerDelaySeconds at 8, a request first listed at 100 s
                // qualifies after 108 s, provided its sender is in the room.
                _answering = id;
                break;
            }
    // Answering goes before asking and returns even in the frame it finishes. Both walks share
    // _walkingTo and the stick, so running them side by side would restart the walk clock again
    // and again.
    if (_answering != 0 && !_answerActionUsed) {
        _answerActionUsed = UseUnionActionOf(_answering);
        return;
    }
    if (_askDone) return;
    // The choice is kept once made, so the target does not change during the walk. _askDone also
    // becomes true when the walk was given up.
    if (_asking == 0) _asking = SomeoneToAsk(now);
    if (_asking != 0) _askDone = UseUnionActionOf(_asking);
}

std::int64_t CovenPlayer::SomeoneToAsk(double now) {
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    auto unions = GameplayFlow::TryGameplayService<Unions::IUnionManager>();
    if (!rooms || !unions) return 0;
    const std::int64_t own = OwnId();
    for (const auto& [id, player] : rooms->CurrentRoom()->ActiveRoomPlayers()) {
        // With ids 5 and 9 in the room, 5 goes on with 9 here while 9 skips 5.
        if (!player || player->IsLocalPlayer || player->IsBot || player->RivuruvId <= own) continue;
        // A newcomer may still be loading the room: he is asked once he has been in it a while.
        const auto seen = _seenSince.try_emplace(player->RivuruvId, now).first->second;
        if (now - seen < askDelaySeconds || !RemotePlayer(player->RivuruvId)) continue;
        bool linked = false;
        // A rejected or deleted alliance does not count as a link, so such a player can be asked
        // again.
        for (const auto state : {UnionState::Active, UnionState::Incoming, UnionState::Outgoing})
            linked = linked || unions->GetUnion(player->RivuruvId, state).has_value();
        if (!linked) return player->RivuruvId;
    }
    return 0;
}

// Called every frame until it returns true; false means the walk is still under way or one side's
// object is not there yet.
bool CovenPlayer::UseUnionActionOf(std::int64_t rivuruvId) {
    auto* remote = RemotePlayer(rivuruvId);
    auto* point =
        remote ? remote->GetGameObject()->GetComponent<Core::Gameplay::InteractionSystem::Interactable>()
               : nullptr;
    auto* object = PlayerObject();
    auto* interactor =
        object ? object->GetComponent<Core::Gameplay::InteractionSystem::IInteractor>() : nullptr;
    if (!point || !interactor) return false;
    const double now = Now();
    // A new target starts a new walk clock. Both endings put _walkingTo back to 0, so a second
    // walk to the same player gets its full time too.
    if (_walkingTo != rivuruvId) {
        _walkingTo = rivuruvId;
        _walkSince = now;
        Engine::Debug::Log("CovenPlayer walks to " + std::to_string(rivuruvId));
    }
    if (interactor->Targets().contains(point) && interactor->CanInteract()) {
        // Both exits that return true let go of the stick first, since the caller stops calling
        // after that.
        LetGoOfTheStick();
        _walkingTo = 0;
        LogButtonOf(rivuruvId);
        Engine::Debug::Log("CovenPlayer uses the union action of " + std::to_string(rivuruvId));
        interactor->Interact(point);
        return true;
    }
    // A screen over the room holds the walk, and its time does not count.
    if (InputBlocked()) _walkSince = now;
    // Giving up counts as done: true lets PlayCoven move on instead of trying for ever.
    if (now - _walkSince > walkGiveUpSeconds) {
        Engine::Debug::LogError("CovenPlayer cannot reach " + std::to_string(rivuruvId) + ": " +
                                WhyNotWalking());
        LetGoOfTheStick();
        _walkingTo = 0;
        return true;
    }
    // Given anew each frame with the current position, because the other player may move
    // meanwhile.
    WalkTo(remote->GetTransform()->Position(), arriveDistance);
    return false;
}

bool CovenPlayer::PressProfileButtons() {
    auto* page = ShownProfilePage();
    if (!page) return false;
    auto* interactions = page->interactionsView.Get();
    const auto model = page->Target();
    const auto panel = model ? model->Interactions() : nullptr;
    if (!interactions || !panel) return false;
    const std::int64_t id = panel->RivuruvId();
    // The page's model stands for one showing of the profile. Once accept or ask was pressed in
    // it, only closing is left to do.
    if (_answered.contains(model.get())) {
        // Done with him: the profile goes once the confirmation has.
        auto* close = page->closeButtons.empty() ? nullptr : page->closeButtons[0].Get();
        // _closed is kept apart from _answered so that a page still visible after its close press
        // is not pressed again.
        if (_closed.contains(model.get()) || !Pressable(close)) return false;
        _closed.insert(model.get());
        Engine::Debug::Log("CovenPlayer closes the profile of " + std::to_string(id));
        close->Press();
        return true;
    }
    // Accepts only in the profile opened for the overdue request. Adding the id to _accepted also
    // stops PlayCoven and the popup's rows from taking the same request up again.
    if (auto* accept = interactions->acceptUnionButton.Get(); Pressable(accept) && id == _answering) {
        _answered.insert(model.get());
        _accepted.insert(id);
        Engine::Debug::Log("CovenPlayer accepts " + std::to_string(id));
        accept->Press();
        return true;
    }
    if (auto* ask = interactions->unionButton.Get(); Pressable(ask) && id == _asking) {
        _answered.insert(model.get());
        Engine::Debug::Log("CovenPlayer asks " + std::to_string(id) + " for an alliance");
        ask->Press();
        return true;
    }
    return false;
}

// True for as long as this dialog shows, pressed or not, which holds back everything after it in
// Update.
bool CovenPlayer::PressConfirmation() {
    const auto ui = Core::App::UIManager();
    using ::UI::UIElements::Popups::DialogPopupView;
    auto* dialog = ui ? ui->GetUiElement<DialogPopupView>(ConfirmationDialogId, false, nullptr, -1) : nullptr;
    if (!dialog || !dialog->IsVisible() || !dialog->Target() || dialog->Target()->title != ConfirmationTitle)
        return false;
    if (_answered.contains(dialog->Target().get())) return true;  // going away: nothing under it yet
    auto* yes = dialog->yesButton.Get();
    if (!Pressable(yes)) return true;
    // Marked before the press, while Target() is still the model that was just checked.
    _answered.insert(dialog->Target().get());
    Engine::Debug::Log("CovenPlayer confirms the request");
    yes->Press();
    return true;
}

// Unlike the confirmation, this returns false while its button is not ready or already pressed, so
// the handlers after it get their turn in that frame.
bool CovenPlayer::PressAllianceNews() {
    const auto ui = Core::App::UIManager();
    using ::UI::UIElements::Popups::InfoPopupView;
    auto* news = ui ? ui->GetUiElement<InfoPopupView>(NewsPopupId, false, nullptr, -1) : nullptr;
    if (!news || !news->IsVisible() || !news->Target() || news->Target()->Title != NewsTitle ||
        _answered.contains(news->Target().get()) || news->closeButtons.empty())
        return false;
    auto* ok = news->closeButtons[0].Get();
    if (!Pressable(ok)) return false;
    _answered.insert(news->Target().get());
    Engine::Debug::Log("CovenPlayer reads the alliance news");
    ok->Press();
    return true;
}

namespace {

// Presses the get button of the shown popup V once per showing; true while it shows.
template <typename V>
bool PressGet(std::unordered_set<const void*>& answered) {
    const auto ui = Core::App::UIManager();
    auto* popup = ui ? ui->GetUiElement<V>(V::ScreenId, false, nullptr, -1) : nullptr;
    if (!popup || !popup->IsVisible() || !popup->Target()) return false;
    // Answered but still visible: the true keeps the frame from reaching what lies under the
    // popup.
    if (answered.contains(popup->Target().get())) return true;
    auto* get = popup->_getButton.Get();
    if (!Pressable(get)) return true;
    answered.insert(popup->Target().get());
    Engine::Debug::Log(std::string("CovenPlayer presses the get button of ") + V::ScreenId);
    get->Press();
    return true;
}

}  // namespace

bool CovenPlayer::PressDailyReward() {
    // The reward popup is tried first as it opens from the check-in; while it shows, the check-in
    // is not looked at.
    return PressGet<DailyCheckIn::UI::DailyRewardPopupView>(_answered) ||
           PressGet<DailyCheckIn::UI::DailyCheckInPopupView>(_answered);
}

bool CovenPlayer::PressInUnionsPopup() {
    auto* popup = ShownUnionsPopup();
    if (!popup) return false;
    const auto model = popup->Target();
    const auto tab = model->Selected()->state;
    std::string ids;
    for (auto* row : popup->Rows())
        if (row->Target()) ids += (ids.empty() ? "" : " ") + std::to_string(row->Target()->rivuruvId);
    const std::string seen = std::string(StateName(tab)) + " tab: " + (ids.empty() ? "none" : ids);
    // Logs only when the text differs from the last one, for example when "Incoming tab: 7 9"
    // becomes "Incoming tab: 9"; otherwise it would log every frame.
    if (seen != _seenRows) {
        _seenRows = seen;
        Engine::Debug::Log("CovenPlayer sees on the " + seen);
    }
    // Before the entry is done the popup belongs to EnterCoven, which needs its open-room button;
    // false lets Update get there.
    if (!_entered) return false;
    for (auto* row : popup->Rows()) {
        const auto target = row->Target();
        if (!target || target->state != UnionState::Incoming || _accepted.contains(target->rivuruvId))
            continue;
        auto* accept = row->_acceptButton.Get();
        // A row whose button is not ready does not hold up the rows after it.
        if (!Pressable(accept)) continue;
        _accepted.insert(target->rivuruvId);
        Engine::Debug::Log("CovenPlayer accepts " + std::to_string(target->rivuruvId));
        accept->Press();
        return true;
    }
    // Once an accepted one is an ally, his row is on the active tab.
    auto unions = GameplayFlow::TryGameplayService<Unions::IUnionManager>();
    bool allied = false;
    for (const auto id : _accepted) allied = allied || (unions && unions->GetUnion(id, UnionState::Active));
    // The weak pointer neither keeps the popup's model alive nor matches a later one: once that
    // showing is gone, lock() gives null, and the tab may be opened again in the new showing.
    if (tab == UnionState::Active || !allied || _activeTabOpenedIn.lock() == model) return false;
    auto* tabs = popup->_unionsCatagoriesDrawer.Get();
    if (!tabs) return false;
    for (auto* item : tabs->Items()) {
        auto* selector = dynamic_cast<Unions::UI::UnionStateSelectorDrawer*>(item);
        const auto entry = selector && selector->Target() ? selector->Target()->target : nullptr;
        if (!entry || entry->state != UnionState::Active || selector->_buttons.empty() ||
            !Pressable(selector->_buttons[0].Get()))
            continue;
        _activeTabOpenedIn = model;
        Engine::Debug::Log("CovenPlayer opens the Active tab");
        selector->_buttons[0]->Press();
        return true;
    }
    return false;
}

void CovenPlayer::LogAlliances() {
    auto unions = GameplayFlow::TryGameplayService<Unions::IUnionManager>();
    if (!unions) return;
    const double now = Now();
    for (const auto& union_ : unions->Unions()) {
        const std::string state = StateName(union_.state);
        // A player met for the first time gets an empty entry here, which differs from every state
        // name, so his first state is logged as well.
        auto& listed = _listed[union_.rivuruvId];
        if (union_.state == UnionState::Incoming)
            _pendingSince.try_emplace(union_.rivuruvId, now);
        else
            _pendingSince.erase(union_.rivuruvId);
        if (listed == state) continue;
        listed = state;
        Engine::Debug::Log("CovenPlayer lists " + std::to_string(union_.rivuruvId) + " as " + state);
        // His button follows the alliance: once asked or made, no other request is available.
        if (RemotePlayer(union_.rivuruvId)) LogButtonOf(union_.rivuruvId);
    }
}

}  // namespace Gameplay::Online::Dev
