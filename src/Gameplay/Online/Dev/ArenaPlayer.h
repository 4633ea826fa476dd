#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Engine/Component.h"
#include "Tasks/Task.h"

namespace Gameplay::Online::Dev {

// Test tooling, the rooms' twin of the location player: plays the arena as a player would. With joinsArena,
// once per run, when the lobby's tab bar shows and the player is in no room, it taps the world map's Arena
// point ("ArenaPlayer taps the Arena point"; the point opens the PvP history) and then joins the arena as
// the history's join button does ("ArenaPlayer joins the arena", then "ArenaPlayer joined the arena:
// <bool>"). With playsPvp, in the arena it invites the first other real player it sees whose vampire id is
// greater than its own (the other side waits to be invited, so two such players never invite each other): it
// opens his profile for a fight ("ArenaPlayer invites <id>"), presses the profile's battle button and the
// confirmation's yes; an invitation shown in a profile it accepts ("ArenaPlayer accepts <id>"). After the
// fight it taps the result splash's button ("ArenaPlayer presses <view id>"). With chatsInRoom, once per
// room, when another real player is in it, it opens the chat through the HUD's chat button ("ArenaPlayer
// opens the chat"), types and submits one line in the popup ("ArenaPlayer says in the chat: Hello from <own
// id>") and closes the popup; the invitations wait until it has. Main thread.
class ArenaPlayer : public Engine::Component {
public:
    bool joinsArena = false;
    bool playsPvp = false;
    bool chatsInRoom = false;
    // Seconds the lobby has to show before the tap, so that its opening steps have run.
    float lobbySettleSeconds = 1.0f;
    // Seconds another player has to be in the room before the invitation, and between invitations while no
    // fight starts.
    float inviteDelaySeconds = 2.0f;
    float reinviteSeconds = 10.0f;
    // Seconds it tries to say its chat line once another player is in the room.
    float chatGiveUpSeconds = 15.0f;

protected:
    void Update() override;

private:
    void JoinArena();
    void PlayRoom();
    // True when it pressed a button this frame.
    bool PressProfileButtons();
    bool PressConfirmation();
    bool PressResultSplash();
    // True while its line of the current room is not said yet.
    bool ChatInRoom();

    const void* _session = nullptr;
    bool _joinStarted = false;
    double _lobbyShownSince = -1.0;
    Tasks::Task<bool> _join;
    // By vampire id: when it was first seen in the room, when it was invited last.
    std::unordered_map<std::int64_t, double> _seenSince;
    std::unordered_map<std::int64_t, double> _invitedAt;
    std::unordered_set<const void*> _answered;
    // The room whose chat it has spoken in, and whether its chat popup is open for that.
    const void* _chattedRoom = nullptr;
    const void* _chatRoom = nullptr;
    double _chatSince = 0.0;
    bool _chatOpened = false;
};

}  // namespace Gameplay::Online::Dev
