/*
 * Drives a player through the online arena without hands, polling the scene and UI on each Update
 * and taking a small step. One half joins the arena from the lobby map; the other answers popups,
 * walks, chats, fights and finally leaves the room. Steps do not wait: they return a bool and keep
 * their progress in member timestamps, room pointers and the set of answered view models, so the
 * next Update resumes where the last stopped. Popups are handled before movement, and seeing a
 * result splash through switches the room play from seeking a fight to walking out.
 */
#include "Gameplay/Online/Dev/ArenaPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Gameplay/Lobby/Profile/Interactions/RivuruvInteractions.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Lobby/RateUs/RateUsPopup.h"
#include "Gameplay/Location/Dev/InteractPanelPress.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/Online/Chat/UI/ChatButtonPanel.h"
#include "Gameplay/Online/Chat/UI/ChatPopupView.h"
#include "Gameplay/Online/Dev/DevPlayerSteps.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomObjects.h"
#include "Gameplay/Online/UI/OnlineBattleUIProvider.h"
#include "Gameplay/Online/UI/PvpHistoryPopup.h"
#include "Gameplay/Online/UI/SplashWinOnlinePopupView.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Online::Dev {

namespace {

// This dialog id alone does not identify the invitation, so PressConfirmation also compares the
// title with the key below and leaves dialogs with another title alone.
constexpr const char* ConfirmationDialogId = "GenericDialog";
constexpr const char* ConfirmationTitle = "account/arena_start_pvp_button_title";

constexpr const char* ThanksViewId = "ThanksForFeedbackPopupView";

}  // namespace

void ArenaPlayer::Update() {
    auto session = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    // A changed session, including one that has just ended, drops what was learnt about other
    // players and the running lobby and fight timers. A time of -1.0 means "not started"; the code
    // tests for it with < 0.0 or >= 0.0.
    if (session.get() != _session) {
        _session = session.get();
        _lobbyShownSince = -1.0;
        _seenSince.clear();
        _invitedAt.clear();
        _seenAt.clear();
        _movedAt.clear();
        _fightWalkSince = -1.0;
    }
    if (!session) return;
    if (joinsArena) JoinArena();
    if (playsPvp) PlayRoom();
}

// Works as three stages over successive updates, with the latest tested first: tap the arena point
// on the map, wait for the history popup, then join and report the result. _tappedAt and
// _joinStarted mark the stage reached.
void ArenaPlayer::JoinArena() {
    if (_joinStarted) {
        if (_join.IsValid() && _join.IsCompleted()) {
            // IsFaulted is tested first so that Result is not taken from a failed task; a fault is
            // logged as "false". Emptying _join afterwards keeps the outcome from being logged
            // again on the next update.
            const bool joined = !_join.IsFaulted() && std::move(_join).Result();
            _join = {};
            Engine::Debug::Log(std::string("ArenaPlayer joined the arena: ") + (joined ? "true" : "false"));
        }
        return;
    }
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    if (_tappedAt >= 0.0) {
        // The PvP history the point opens is where the player asks to enter the arena, once it shows (its
        // button joins as this does, and the join takes the history down).
        const auto ui = Core::App::UIManager();
        auto* history = ui ? ui->GetUiElement<UI::PvpHistoryPopupView>(UI::PvpHistoryPopupViewModel::ViewId,
                                                                       false, nullptr, -1)
                           : nullptr;
        const bool shown = history && history->IsVisible() && history->Target();
        // Waits only until historyGiveUpSeconds after the tap. Past that the missing popup is
        // logged as an error and the join goes ahead anyway, since it does not depend on the
        // popup.
        if (!shown && Engine::Time::RealtimeSinceStartup() - _tappedAt < historyGiveUpSeconds) return;
        if (!shown) Engine::Debug::LogError("ArenaPlayer does not see the PvP history");
        _joinStarted = true;
        Engine::Debug::Log("ArenaPlayer joins the arena as " +
                           std::to_string(Meta::AccountManager::AccountPrefsManager::RivuruvId()));
        // Without the rooms service the task stays empty: _joinStarted is already set, so later
        // calls return early with nothing to report.
        _join = rooms ? rooms->TryJoinArenaRoom() : Tasks::Task<bool>{};
        return;
    }
    const auto tap = TapMapPoint("ArenaPlayer", Lobby::Map::PinnedLocationType::Arena, "Arena",
                                 _lobbyShownSince, lobbySettleSeconds);
    // A locked point ends the attempt: _joinStarted is set with no task behind it, so the point is
    // not tapped again. An outcome other than Locked or Tapped changes nothing here, and the next
    // update tries again.
    if (tap == PointTap::Locked) _joinStarted = true;
    if (tap == PointTap::Tapped) _tappedAt = Engine::Time::RealtimeSinceStartup();
}

void ArenaPlayer::PlayRoom() {
    // These run before the room checks because their popups can be up when there is no current
    // room. The chain stops at the first that pressed something, so at most one of these buttons
    // is pressed per update.
    if (PressResultSplash() || PressRateUs() || PressConfirmation() || PressProfileButtons()) return;
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    if (!rooms || !rooms->IsInArena() || !rooms->CurrentRoom()) return;
    // Must come before the invitation loop, which reads the _movedAt times written here.
    LogOthersPositions();
    if (_fought) {
        LeaveThroughTheExit();
        return;
    }
    if (chatsInRoom && ChatInRoom()) return;
    // True means the walk is still going, or the player object is not there yet. Once false,
    // _stoodSince holds the time the walk ended, which the delay below counts from.
    if (WalkInRoom(rooms->CurrentRoom().get())) return;
    const std::int64_t own = Meta::AccountManager::AccountPrefsManager::RivuruvId();
    const double now = Engine::Time::RealtimeSinceStartup();
    // The other sees it where it stands before the fight takes both away.
    if (now - _stoodSince < inviteDelaySeconds) return;
    for (const auto& [id, player] : rooms->CurrentRoom()->ActiveRoomPlayers()) {
        // Of two such players only the one with the lower id invites, so they do not invite each
        // other at once. With ids 5 and 9, player 5 goes to 9, while 9 skips 5 because 5 <= 9.
        if (!player || player->IsLocalPlayer || player->IsBot || player->RivuruvId <= own) continue;
        // A newcomer may still be loading the room, where an invitation does not reach him: give him time,
        // and invite again while no fight has started.
        const auto seen = _seenSince.try_emplace(player->RivuruvId, now).first->second;
        const auto invited = _invitedAt.find(player->RivuruvId);
        if (now - seen < inviteDelaySeconds) continue;
        // He walks when he comes: he is invited once he stands.
        if (const auto moved = _movedAt.find(player->RivuruvId);
            moved == _movedAt.end() || now - moved->second < inviteDelaySeconds)
            continue;
        if (invited != _invitedAt.end() && now - invited->second < reinviteSeconds) continue;
        // A true result also covers a failed approach, so a player who could not be reached is
        // likewise left alone for reinviteSeconds. The return that follows limits each update to
        // one candidate; otherwise two walks would pull the stick in different directions.
        if (PressFightButton(player->RivuruvId)) _invitedAt[player->RivuruvId] = now;
        return;
    }
}

// Called again on each update until the attempt ends. False means still walking, still waiting for
// the button, or an object not found; true means the attempt is over, whether the button was
// pressed or the approach was given up.
bool ArenaPlayer::PressFightButton(std::int64_t rivuruvId) {
    using Core::Gameplay::InteractionSystem::Interactable;
    NetworkPlayer* remote = nullptr;
    for (auto* candidate : Engine::Object::FindObjectsOfType<NetworkPlayer>())
        if (candidate->GetRoomPlayer() && candidate->GetRoomPlayer()->RivuruvId == rivuruvId)
            remote = candidate;
    auto* point = remote ? remote->GetGameObject()->GetComponent<Interactable>() : nullptr;
    auto* object = PlayerObject();
    auto* interactor =
        object ? object->GetComponent<Core::Gameplay::InteractionSystem::IInteractor>() : nullptr;
    if (!point || !interactor) return false;
    const std::string id = std::to_string(rivuruvId);
    const double now = Engine::Time::RealtimeSinceStartup();
    // Starts the walk's clock once per attempt. Each ending below puts it back to -1.0, so the
    // next attempt gets the full walkGiveUpSeconds.
    if (_fightWalkSince < 0.0) {
        _fightWalkSince = now;
        Engine::Debug::Log("ArenaPlayer walks to " + id);
    }
    // Being near is not enough: the interactor must list this very point among its targets and be
    // able to interact. The stick is released first so that the character does not walk out of
    // range while the button is awaited.
    if (interactor->Targets().contains(point) && interactor->CanInteract()) {
        LetGoOfTheStick();
        // The fight is asked for as a player does, through the button the HUD's interact panel shows for him.
        const auto look = _fightButton.Look(buttonWait, point);
        using Outcome = Location::Dev::InteractPanelPress::Outcome;
        if (look.outcome == Outcome::Waiting) return false;
        _fightWalkSince = -1.0;
        if (look.outcome == Outcome::NoButton) {
            Engine::Debug::LogError("ArenaPlayer sees no interact button for " + id);
            return true;
        }
        Engine::Debug::Log("ArenaPlayer invites " + id);
        look.button->Press();
        return true;
    }
    // Out of reach again, so the button wait starts over when the point is next reached.
    _fightButton.Reset();
    // A screen over the room holds the walk, and its time does not count.
    if (InputBlocked()) _fightWalkSince = now;
    if (now - _fightWalkSince > walkGiveUpSeconds) {
        Engine::Debug::LogError("ArenaPlayer cannot reach " + id + ": " + WhyNotWalking());
        LetGoOfTheStick();
        _fightWalkSince = -1.0;
        return true;
    }
    WalkTo(point->GetTransform()->Position());
    return false;
}

// Walks once per room. Returns true while the walk should hold up the rest of the play, and false
// once it has ended. The room pointer serves only as an identity and is not dereferenced.
bool ArenaPlayer::WalkInRoom(const void* room) {
    if (_walkedRoom == room) return false;
    auto* object = PlayerObject();
    // Until the player object exists the play is held, and the walk's clock has not started yet.
    if (!object) return true;
    const double now = Engine::Time::RealtimeSinceStartup();
    if (_walkRoom != room) {
        _walkRoom = room;
        _walkSince = now;
        const Engine::Vector3 from = object->GetTransform()->Position();
        // Points from the player to the origin on the floor plane, keeping the height. From (6, y,
        // 8) the direction is (-0.6, 0, -0.8), so a walkDistance of 5 would give (3, y, 4). At the
        // origin there is no direction to normalize, so the walk goes along +x instead.
        const Engine::Vector3 inward{-from.x, 0.0f, -from.z};
        _walkTarget = inward.Magnitude() < 1e-3f ? from + Engine::Vector3{walkDistance, 0.0f, 0.0f}
                                                 : from + inward.Normalized() * walkDistance;
        Engine::Debug::Log("ArenaPlayer walks to " + At(_walkTarget));
    }
    // A screen over the room (an overlay still going) holds the walk, and its time does not count.
    if (InputBlocked()) _walkSince = now;
    const bool arrived = WalkTo(_walkTarget);
    // Arrival is tested before the time limit, so reaching the target on the last update still
    // counts as success.
    if (!arrived && now - _walkSince <= walkGiveUpSeconds) return true;
    if (!arrived) {
        Engine::Debug::LogError("ArenaPlayer cannot reach " + At(_walkTarget) + ": " + WhyNotWalking());
        LetGoOfTheStick();
    }
    // Set after a failed walk too; otherwise an unreachable target would hold up chat and
    // invitations in this room for good.
    _walkedRoom = room;
    _stoodSince = now;
    Engine::Debug::Log("ArenaPlayer stands at " + At(object->GetTransform()->Position()));
    return false;
}

bool ArenaPlayer::WalkTo(Engine::Vector3 target) {
    return Dev::WalkTo(target, arriveDistance);
}

// Records where and when the other real players moved. A first sighting counts as a move, so a
// player whose object has not been seen has no _movedAt entry and is not invited.
void ArenaPlayer::LogOthersPositions() {
    for (auto* remote : Engine::Object::FindObjectsOfType<NetworkPlayer>()) {
        const auto& player = remote->GetRoomPlayer();
        if (!player || player->IsBot || player->IsLocalPlayer) continue;
        const Engine::Vector3 at = remote->GetTransform()->Position();
        const auto [seen, first] = _seenAt.try_emplace(player->RivuruvId, at);
        if (first) LogLook(*remote);
        // Compares with the last logged position, not the one of the previous update, so slow
        // movement adds up. With a seenStep of 1, two steps of 0.6 the same way give 0.6, skipped,
        // then 1.2, logged.
        if (!first && (seen->second - at).Magnitude() <= seenStep) continue;
        seen->second = at;
        _movedAt[player->RivuruvId] = Engine::Time::RealtimeSinceStartup();
        Engine::Debug::Log("ArenaPlayer sees " + std::to_string(player->RivuruvId) + " at " + At(at));
    }
}

// The caller must have checked that GetRoomPlayer is not null. A look counts as built only when
// both the entity config and the character view exist; otherwise "no model" is logged and the
// slots are skipped.
void ArenaPlayer::LogLook(const NetworkPlayer& remote) {
    const auto* entity = remote.characterCreator ? remote.characterCreator->EntityConfig() : nullptr;
    const bool built = entity && remote.characterCreator->CharacterView();
    Engine::Debug::Log("ArenaPlayer sees " + std::to_string(remote.GetRoomPlayer()->RivuruvId) + " wear " +
                       (built ? entity->name : std::string("no model")));
    // The models its look put into the model's slots (hair, weapon, the VIP model ...), in slot order.
    auto* view = built ? remote.characterCreator->CustomizableView() : nullptr;
    if (!view) return;
    std::string shown;
    for (const auto& slot : view->modelSlots)
        if (slot && !slot->ActiveModelId().empty()) shown += " " + slot->ActiveModelId();
    Engine::Debug::Log("ArenaPlayer sees " + std::to_string(remote.GetRoomPlayer()->RivuruvId) + " show" +
                       shown);
}

// Repeated on each update after the fight until _exitUsed is set, which happens on the press and
// also when the button or the exit is given up.
void ArenaPlayer::LeaveThroughTheExit() {
    if (_exitUsed) return;
    using Core::Gameplay::InteractionSystem::Interactable;
    Interactable* exit = nullptr;
    for (auto* point : Engine::Object::FindObjectsOfType<Interactable>())
        if (point->GetGameObject()->Name() == RoomObjects::ExitName) exit = point;
    auto* object = PlayerObject();
    auto* interactor =
        object ? object->GetComponent<Core::Gameplay::InteractionSystem::IInteractor>() : nullptr;
    // An exit or interactor not found yet is simply looked for again on the next update, before
    // any clock starts.
    if (!exit || !interactor) return;
    const double now = Engine::Time::RealtimeSinceStartup();
    if (_exitWalkSince < 0.0) {
        _exitWalkSince = now;
        Engine::Debug::Log(std::string("ArenaPlayer walks to ") + RoomObjects::ExitName);
    }
    if (interactor->Targets().contains(exit) && interactor->CanInteract()) {
        LetGoOfTheStick();
        // It leaves as a player does, through the button the HUD's interact panel shows for the exit.
        const auto look = _exitButton.Look(buttonWait, exit);
        using Outcome = Location::Dev::InteractPanelPress::Outcome;
        if (look.outcome == Outcome::Waiting) return;
        _exitUsed = true;
        if (look.outcome == Outcome::NoButton) {
            Engine::Debug::LogError(std::string("ArenaPlayer sees no interact button for ") +
                                    RoomObjects::ExitName);
            return;
        }
        Engine::Debug::Log(std::string("ArenaPlayer uses ") + RoomObjects::ExitName);
        look.button->Press();
        return;
    }
    _exitButton.Reset();
    // A screen over the room holds the walk, and its time does not count, unless it stays for good.
    if (!InputBlocked()) {
        // _exitBlockedSince marks the start of an unbroken blocked spell. With a limit of 60
        // seconds, 40 blocked, a clear update and 40 more would not give up, while 61 in a row
        // would.
        _exitBlockedSince = -1.0;
    } else {
        if (_exitBlockedSince < 0.0) _exitBlockedSince = now;
        _exitWalkSince = now;
    }
    if (now - _exitWalkSince > walkGiveUpSeconds ||
        (_exitBlockedSince >= 0.0 && now - _exitBlockedSince > blockedGiveUpSeconds)) {
        Engine::Debug::LogError(std::string("ArenaPlayer cannot reach ") + RoomObjects::ExitName + ": " +
                                WhyNotWalking());
        LetGoOfTheStick();
        _exitUsed = true;
        return;
    }
    WalkTo(exit->GetTransform()->Position());
}

// Handles two popups in turn, one press per update: the rating prompt, then the thanks popup. Once
// the prompt's model is in _answered it no longer matches, which lets later calls reach the second
// part.
bool ArenaPlayer::PressRateUs() {
    // The prompt that follows its own fight; another (after a story location) is the location player's.
    const auto ui = Core::App::UIManager();
    if (!_fought || !ui) return false;
    using Lobby::RateUs::RateUsPopupView;
    if (auto* stars = ui->GetUiElement<RateUsPopupView>(Lobby::RateUs::RateUsPopupViewModel::ViewId, false,
                                                        nullptr, -1);
        stars && stars->IsVisible() && stars->Target() && !_answered.contains(stars->Target().get())) {
        auto* yes = stars->_yesButton.Get();
        if (!Pressable(yes)) return false;
        // Marked and logged before the press, because pressing can close the popup and take its
        // target away.
        _answered.insert(stars->Target().get());
        Engine::Debug::Log("ArenaPlayer rates the game " + std::to_string(stars->Target()->rate()));
        yes->Press();
        return true;
    }
    using Lobby::Feedback::ThanksForFeedbackPopupView;
    auto* thanks = ui->GetUiElement<ThanksForFeedbackPopupView>(ThanksViewId, false, nullptr, -1);
    if (!thanks || !thanks->IsVisible() || !thanks->Target() || _answered.contains(thanks->Target().get()) ||
        thanks->closeButtons.empty() || !Pressable(thanks->closeButtons[0].Get()))
        return false;
    _answered.insert(thanks->Target().get());
    Engine::Debug::Log(std::string("ArenaPlayer presses ") + ThanksViewId);
    thanks->closeButtons[0]->Press();
    return true;
}

// Says one line per room. True holds up the walk and the invitations for this update; false lets
// them go on, because the line was said or given up, or there is nobody to talk to.
bool ArenaPlayer::ChatInRoom() {
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    const void* room = rooms ? rooms->CurrentRoom().get() : nullptr;
    if (!room || _chattedRoom == room) return false;
    bool company = false;
    // Bots and the local player are not company. The chat's clock below therefore starts only once
    // another real player is in the room.
    for (const auto& [id, player] : rooms->CurrentRoom()->ActiveRoomPlayers())
        company = company || (player && !player->IsLocalPlayer && !player->IsBot);
    const auto ui = Core::App::UIManager();
    if (!company || !ui) return false;
    // A chat that does not open in time is given up, so that the rest of the play goes on.
    const double now = Engine::Time::RealtimeSinceStartup();
    // A new room gets its own time limit and opens the chat afresh, even if the last room was left
    // halfway through.
    if (_chatRoom != room) {
        _chatRoom = room;
        _chatSince = now;
        _chatOpened = false;
    }
    if (now - _chatSince > chatGiveUpSeconds) {
        Engine::Debug::LogError("ArenaPlayer cannot say its line in the chat");
        _chattedRoom = room;
        return false;
    }
    using Chat::UI::ChatButtonPanel;
    using Chat::UI::ChatPopupView;
    if (!_chatOpened) {
        auto* panel = ui->GetUiElement<ChatButtonPanel>(ChatButtonPanel::Id, false, nullptr, -1);
        auto* open = panel && panel->IsVisible() && !panel->_openChatButtons.empty()
                         ? panel->_openChatButtons[0].Get()
                         : nullptr;
        if (!Pressable(open)) return true;
        Engine::Debug::Log("ArenaPlayer opens the chat");
        // Later updates skip the button and look for the popup, so the chat is opened by one press
        // per room.
        _chatOpened = true;
        open->Press();
        return true;
    }
    auto* popup = ui->GetUiElement<ChatPopupView>(Chat::UI::ChatPopupViewModel::ViewId, false, nullptr, -1);
    auto* input = popup && popup->IsVisible() && popup->Target() ? popup->_messageInputField.Get() : nullptr;
    // Typed once the popup has finished showing (its close button answers then).
    auto* close = input && !popup->closeButtons.empty() ? popup->closeButtons[0].Get() : nullptr;
    if (!input || !input->IsInteractable() || !Pressable(close)) return true;
    const std::string line =
        "Hello from " + std::to_string(Meta::AccountManager::AccountPrefsManager::RivuruvId());
    Engine::Debug::Log("ArenaPlayer says in the chat: " + line);
    // The line goes through the input field as typed text does, not straight to the view model's
    // SendMessage.
    input->SetText(line);
    input->Submit();
    _chattedRoom = room;
    _chatOpened = false;
    close->Press();
    return true;
}

// Answers each profile page model at most once. While neither button can be pressed the model
// stays unmarked, so the page is tried again on the next update and the rest of the play goes on
// meanwhile.
bool ArenaPlayer::PressProfileButtons() {
    auto* page = ShownProfilePage();
    if (!page) return false;
    auto* interactions = page->interactionsView.Get();
    const auto model = page->Target();
    if (!interactions || !model || _answered.contains(model.get())) return false;
    const auto panel = model->Interactions();
    const std::string id = panel ? std::to_string(panel->RivuruvId()) : std::string("?");
    // Accepting comes before challenging: if the page offers both, an invitation already made is
    // taken up instead of a new one being sent.
    if (auto* accept = interactions->acceptPvpButton.Get(); Pressable(accept)) {
        _answered.insert(model.get());
        Engine::Debug::Log("ArenaPlayer accepts " + id);
        accept->Press();
        return true;
    }
    if (auto* battle = interactions->battleButton.Get(); Pressable(battle)) {
        _answered.insert(model.get());
        Engine::Debug::Log("ArenaPlayer presses the battle button of " + id);
        battle->Press();
        return true;
    }
    return false;
}

bool ArenaPlayer::PressConfirmation() {
    const auto ui = Core::App::UIManager();
    using ::UI::UIElements::Popups::DialogPopupView;
    auto* dialog = ui ? ui->GetUiElement<DialogPopupView>(ConfirmationDialogId, false, nullptr, -1) : nullptr;
    if (!dialog || !dialog->IsVisible() || !dialog->Target() ||
        dialog->Target()->title != ConfirmationTitle || _answered.contains(dialog->Target().get()))
        return false;
    auto* yes = dialog->yesButton.Get();
    if (!Pressable(yes)) return false;
    _answered.insert(dialog->Target().get());
    Engine::Debug::Log("ArenaPlayer confirms the invitation");
    yes->Press();
    return true;
}

bool ArenaPlayer::PressResultSplash() {
    const auto ui = Core::App::UIManager();
    if (!ui) return false;
    using Win = UI::SplashWinOnlinePopupView;
    using Lose = NewBattle::View::UI::Popups::SplashLosePopupView;
    // Win and lose splashes are unrelated view types, so each is reduced to its id, model address
    // and close button, and one loop can handle both.
    struct Shown {
        const char* id;
        const void* model;
        Engine::Button* button;
    };
    std::vector<Shown> shown;
    if (auto* win = ui->GetUiElement<Win>(UI::OnlineBattleUIProvider::WinSplashViewId, false, nullptr, -1);
        win && win->IsVisible() && win->Target() && !win->closeButtons.empty())
        shown.push_back(
            {UI::OnlineBattleUIProvider::WinSplashViewId, win->Target().get(), win->closeButtons[0].Get()});
    if (auto* lose = ui->GetUiElement<Lose>(UI::OnlineBattleUIProvider::LoseSplashViewId, false, nullptr, -1);
        lose && lose->IsVisible() && lose->Target() && !lose->closeButtons.empty())
        shown.push_back({UI::OnlineBattleUIProvider::LoseSplashViewId, lose->Target().get(),
                         lose->closeButtons[0].Get()});
    for (const auto& splash : shown) {
        // Skips rather than returns, so an answered or not yet pressable win splash does not hide
        // a lose splash.
        if (_answered.contains(splash.model) || !Pressable(splash.button)) continue;
        _answered.insert(splash.model);
        // From here on PlayRoom heads for the exit instead of seeking another fight, and
        // PressRateUs begins to answer its popups.
        _fought = true;
        Engine::Debug::Log(std::string("ArenaPlayer presses ") + splash.id);
        splash.button->Press();
        return true;
    }
    return false;
}

}  // namespace Gameplay::Online::Dev
