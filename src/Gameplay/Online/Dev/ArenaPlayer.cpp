#include "Gameplay/Online/Dev/ArenaPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/UI/Button.h"
#include "Gameplay/GameplayFlow/GameplayServiceLookup.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Profile/Interactions/RivuruvInteractions.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/Online/Chat/UI/ChatButtonPanel.h"
#include "Gameplay/Online/Chat/UI/ChatPopupView.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/UI/OnlineBattleUIProvider.h"
#include "Gameplay/Online/UI/SplashWinOnlinePopupView.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Online::Dev {

namespace {

constexpr const char* ConfirmationDialogId = "GenericDialog";
constexpr const char* ConfirmationTitle = "account/arena_start_pvp_button_title";

// A live button that shows and answers a press.
bool Pressable(Engine::Button* button) {
    return button && button->GetGameObject()->ActiveInHierarchy() && button->OnClick().ListenerCount() > 0;
}

}  // namespace

void ArenaPlayer::Update() {
    auto session = GameplayFlow::GameplayServices::Instance();
    if (session.get() != _session) {
        _session = session.get();
        _lobbyShownSince = -1.0;
        _seenSince.clear();
        _invitedAt.clear();
    }
    if (!session) return;
    if (joinsArena) JoinArena();
    if (playsPvp) PlayRoom();
}

void ArenaPlayer::JoinArena() {
    if (_joinStarted) {
        if (_join.IsValid() && _join.IsCompleted()) {
            const bool joined = !_join.IsFaulted() && std::move(_join).Result();
            _join = {};
            Engine::Debug::Log(std::string("ArenaPlayer joined the arena: ") + (joined ? "true" : "false"));
        }
        return;
    }
    auto session = GameplayFlow::GameplayServices::Instance();
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    auto map = GameplayFlow::TryGameplayService<Lobby::Map::IMapService>();
    auto* panel = session->NavigationPanel();
    if (!rooms || !map || !panel || !panel->IsVisible() ||
        rooms->CurrentState.Value() != OnlineRoomsManager::State::NotInRoom) {
        _lobbyShownSince = -1.0;
        return;
    }
    const double now = Engine::Time::RealtimeSinceStartup();
    if (_lobbyShownSince < 0.0) _lobbyShownSince = now;
    if (now - _lobbyShownSince < lobbySettleSeconds) return;
    _joinStarted = true;
    if (map->GetPinnedLocationStatus(Lobby::Map::PinnedLocationType::Arena) !=
        Lobby::Map::DestinationState::AVAILABLE) {
        Engine::Debug::LogError("ArenaPlayer finds the Arena point locked");
        return;
    }
    Engine::Debug::Log("ArenaPlayer taps the Arena point");
    map->TryOpenPinnedLocation(Lobby::Map::PinnedLocationType::Arena);
    // The PvP history the point opens is where the player asks to enter the arena.
    Engine::Debug::Log("ArenaPlayer joins the arena as " +
                       std::to_string(Meta::AccountManager::AccountPrefsManager::RivuruvId()));
    _join = rooms->TryJoinArenaRoom();
}

void ArenaPlayer::PlayRoom() {
    if (PressResultSplash() || PressConfirmation() || PressProfileButtons()) return;
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    if (!rooms || !rooms->IsInArena() || !rooms->CurrentRoom()) return;
    if (chatsInRoom && ChatInRoom()) return;
    const std::int64_t own = Meta::AccountManager::AccountPrefsManager::RivuruvId();
    const double now = Engine::Time::RealtimeSinceStartup();
    for (const auto& [id, player] : rooms->CurrentRoom()->ActiveRoomPlayers()) {
        if (!player || player->IsLocalPlayer || player->IsBot || player->RivuruvId <= own) continue;
        // A newcomer may still be loading the room, where an invitation does not reach him: give him time,
        // and invite again while no fight has started.
        const auto seen = _seenSince.try_emplace(player->RivuruvId, now).first->second;
        const auto invited = _invitedAt.find(player->RivuruvId);
        if (now - seen < inviteDelaySeconds) continue;
        if (invited != _invitedAt.end() && now - invited->second < reinviteSeconds) continue;
        _invitedAt[player->RivuruvId] = now;
        Engine::Debug::Log("ArenaPlayer invites " + std::to_string(player->RivuruvId));
        rooms->StartPvp(player->RivuruvId);
        return;
    }
}

bool ArenaPlayer::ChatInRoom() {
    auto rooms = GameplayFlow::TryGameplayService<OnlineRoomsManager>();
    const void* room = rooms ? rooms->CurrentRoom().get() : nullptr;
    if (!room || _chattedRoom == room) return false;
    bool company = false;
    for (const auto& [id, player] : rooms->CurrentRoom()->ActiveRoomPlayers())
        company = company || (player && !player->IsLocalPlayer && !player->IsBot);
    const auto ui = Core::App::UIManager();
    if (!company || !ui) return false;
    // A chat that does not open in time is given up, so that the rest of the play goes on.
    const double now = Engine::Time::RealtimeSinceStartup();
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
    input->SetText(line);
    input->Submit();
    _chattedRoom = room;
    _chatOpened = false;
    close->Press();
    return true;
}

bool ArenaPlayer::PressProfileButtons() {
    const auto ui = Core::App::UIManager();
    using Lobby::Profile::RivuruvInfoPopupView;
    auto* page = ui ? ui->GetUiElement<RivuruvInfoPopupView>(
                          Lobby::Profile::RivuruvInfoPopupViewModel::ViewId, false, nullptr, -1)
                    : nullptr;
    if (!page || !page->IsVisible()) return false;
    auto* interactions = page->interactionsView.Get();
    const auto model = page->Target();
    if (!interactions || !model || _answered.contains(model.get())) return false;
    const auto panel = model->Interactions();
    const std::string id = panel ? std::to_string(panel->RivuruvId()) : std::string("?");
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
        if (_answered.contains(splash.model) || !Pressable(splash.button)) continue;
        _answered.insert(splash.model);
        Engine::Debug::Log(std::string("ArenaPlayer presses ") + splash.id);
        splash.button->Press();
        return true;
    }
    return false;
}

}  // namespace Gameplay::Online::Dev
