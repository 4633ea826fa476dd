#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "Engine/Component.h"

namespace Gameplay::Online::Dev {

// Test tooling, the coven's twin of the arena player: plays the alliances as a player would. Once per run,
// when the lobby's tab bar shows and the player is in no room, it taps the world map's Coven point
// ("CovenPlayer taps the Coven point"; a locked point is an error, "CovenPlayer finds the Coven point
// locked"), which opens the unions popup, and presses its open-room button ("CovenPlayer presses
// OpenRoomButton"); once in the coven it says so ("CovenPlayer is in the coven as <own id>"). There it asks
// the first other real player whose vampire id is greater than its own (the other side waits to be asked,
// so two such players never ask each other), once he has been in the room for askDelaySeconds: it walks to
// him ("CovenPlayer walks to <id>"), uses his union action, which opens his profile ("CovenPlayer uses the
// union action of <id>"), presses the profile's alliance button ("CovenPlayer asks <id> for an alliance")
// and the confirmation's yes ("CovenPlayer confirms the request"). A request shown to it it accepts: it
// presses the alliance news popup's button ("CovenPlayer reads the alliance news"), which opens the unions
// popup on the incoming tab, and the accept button of the request's row ("CovenPlayer accepts <id>"), then
// the active tab ("CovenPlayer opens the Active tab"); a request that no news popup shows within
// answerDelaySeconds it answers through the asker's union action and his profile's accept button. It logs
// each change of its alliance list ("CovenPlayer lists <id> as <state>") and the rows each shown tab of
// the unions popup holds ("CovenPlayer sees on the <state> tab: <ids>"). Main thread.
class CovenPlayer : public Engine::Component {
public:
    // Seconds the lobby has to show before the tap, so that its opening steps have run.
    float lobbySettleSeconds = 1.0f;
    // Seconds it waits for the unions popup after the tap, and for the coven after the press.
    float enterGiveUpSeconds = 30.0f;
    // Seconds the other player has to be in the room before he is asked.
    float askDelaySeconds = 2.0f;
    // Seconds a pending request waits for its news popup before it is answered through the asker's profile.
    float answerDelaySeconds = 8.0f;
    // Seconds a walk to another player may take.
    float walkGiveUpSeconds = 30.0f;
    float arriveDistance = 0.3f;

protected:
    void Update() override;

private:
    void EnterCoven();
    void PlayCoven();
    // The first other real player in the room to ask, or 0.
    std::int64_t SomeoneToAsk(double now);
    // Walks to the other player and uses his union action; true once it used it (or gave up).
    bool UseUnionActionOf(std::int64_t rivuruvId);
    // True when it pressed a button this frame.
    bool PressProfileButtons();
    bool PressConfirmation();
    bool PressAllianceNews();
    // The daily check-in that opens over the room, and the reward popup that its claim opens.
    bool PressDailyReward();
    bool PressInUnionsPopup();
    void LogAlliances();

    const void* _session = nullptr;
    double _lobbyShownSince = -1.0;
    double _tappedAt = -1.0;
    double _pressedAt = -1.0;
    bool _entered = false;
    bool _inCoven = false;
    // The player it asks, and the one whose request it answers through his profile.
    std::int64_t _asking = 0;
    std::int64_t _answering = 0;
    bool _askDone = false;
    bool _answerActionUsed = false;
    // The showing of the unions popup in which it opened the active tab: the accept reloads the popup, and
    // a popup shown anew opens on its first tab again.
    std::weak_ptr<const void> _activeTabOpenedIn;
    std::int64_t _walkingTo = 0;
    double _walkSince = 0.0;
    std::map<std::int64_t, double> _seenSince;
    // Since when each request to the player has waited unanswered.
    std::map<std::int64_t, double> _pendingSince;
    std::unordered_set<std::int64_t> _accepted;
    std::unordered_set<const void*> _answered;
    std::unordered_set<const void*> _closed;
    std::map<std::int64_t, std::string> _listed;
    std::string _seenRows;
};

}  // namespace Gameplay::Online::Dev
