#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Gameplay/Location/Dev/InteractPanelPress.h"
#include "Tasks/Task.h"

namespace Gameplay::Online {
class NetworkPlayer;
}

namespace Gameplay::Online::Dev {

// Test tooling, the rooms' twin of the location player: plays the arena as a player would. With joinsArena,
// once per run, when the lobby's tab bar shows and the player is in no room, it taps the world map's Arena
// point ("ArenaPlayer taps the Arena point"; the point opens the PvP history) and, once the history shows,
// joins the arena as the history's join button does ("ArenaPlayer joins the arena", then "ArenaPlayer joined
// the arena: <bool>"). With playsPvp, in the arena it invites the first other real player it sees whose
// vampire id is greater than its own (the other side waits to be invited, so two such players never invite
// each other): it opens his profile for a fight ("ArenaPlayer invites <id>"), presses the profile's battle
// button and the confirmation's yes; an invitation shown in a profile it accepts ("ArenaPlayer accepts
// <id>"). After the fight it taps the result splash's button ("ArenaPlayer presses <view id>"). With
// chatsInRoom, once per room, when another real player is in it, it opens the chat through the HUD's chat
// button ("ArenaPlayer opens the chat"), types and submits one line in the popup ("ArenaPlayer says in the
// chat: Hello from <own id>") and closes the popup; the invitations wait until it has. In each room, after
// its line, it walks its character walkDistance towards the room's centre ("ArenaPlayer walks to (x, z)",
// then "ArenaPlayer stands at (x, z)"), and its invitations wait until it, and the one it invites, have stood
// still for inviteDelaySeconds; it logs where it sees each other real player whenever he has moved by more
// than seenStep ("ArenaPlayer sees <id> at (x, z)"), and what it wears when first seen ("ArenaPlayer sees
// <id> wear <entity>", then "ArenaPlayer sees <id> show" and the models its look put into the slots). It
// fights once per run: after the fight it answers the rate-us prompt as a pleased player (five stars,
// "ArenaPlayer rates the game 5", then "ArenaPlayer presses ThanksForFeedbackPopupView"), and back in the
// arena it walks to the room's exit and presses the button the HUD's interact panel shows for it
// ("ArenaPlayer uses RoomExit"). Main thread.
class ArenaPlayer : public Engine::Component {
public:
    bool joinsArena = false;
    bool playsPvp = false;
    bool chatsInRoom = false;
    // Seconds the lobby has to show before the tap, so that its opening steps have run.
    float lobbySettleSeconds = 1.0f;
    // Seconds it waits for the PvP history after the tap before it joins without it.
    float historyGiveUpSeconds = 10.0f;
    // Seconds another player has to be in the room before the invitation, and between invitations while no
    // fight starts.
    float inviteDelaySeconds = 2.0f;
    float reinviteSeconds = 10.0f;
    // Seconds it tries to say its chat line once another player is in the room.
    float chatGiveUpSeconds = 15.0f;
    float walkDistance = 2.5f;
    // The distance at which a walk counts as arrived, and the seconds a walk may take.
    float arriveDistance = 0.3f;
    float walkGiveUpSeconds = 15.0f;
    // The seconds a screen may hold the walk to the exit before it is given up (the log says which).
    float blockedGiveUpSeconds = 30.0f;
    // Game seconds the exit's (or the other player's fight) button may stay missing on the HUD's interact
    // panel once the exit is in reach
    // ("ArenaPlayer sees no interact button for RoomExit", an error; the exit is then given up).
    float buttonWait = 2.0f;
    float seenStep = 0.3f;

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
    bool PressRateUs();
    // True while its walk in the current room is not done.
    bool WalkInRoom(const void* room);
    // Steers the character towards target; true once it stands within arriveDistance (the stick let go).
    bool WalkTo(Engine::Vector3 target);
    void LogOthersPositions();
    // The clan entity model another player's remote player wears ("no model" without one).
    void LogLook(const NetworkPlayer& remote);
    // Walks up to the other player and presses the fight button the HUD shows for him; true once it pressed
    // (or gave up: no button, out of reach), so that the next try waits for the invitation's interval.
    bool PressFightButton(std::int64_t rivuruvId);
    // After the fight, back in the arena: walks to the exit and uses it.
    void LeaveThroughTheExit();

    const void* _session = nullptr;
    bool _joinStarted = false;
    double _tappedAt = -1.0;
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
    // The room whose walk is done, the room being walked in, the walk's target and times.
    const void* _walkedRoom = nullptr;
    const void* _walkRoom = nullptr;
    Engine::Vector3 _walkTarget;
    double _walkSince = 0.0;
    double _stoodSince = 0.0;
    // Where each other player was seen last, by vampire id.
    std::unordered_map<std::int64_t, Engine::Vector3> _seenAt;
    // When each other player was last seen to move, by vampire id.
    std::unordered_map<std::int64_t, double> _movedAt;
    bool _fought = false;
    bool _exitUsed = false;
    double _exitWalkSince = -1.0;
    double _exitBlockedSince = -1.0;
    Location::Dev::InteractPanelPress _exitButton;
    double _fightWalkSince = -1.0;
    Location::Dev::InteractPanelPress _fightButton;
};

}  // namespace Gameplay::Online::Dev
