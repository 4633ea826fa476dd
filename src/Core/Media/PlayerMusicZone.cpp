/*
 * Sends a play message for the Zone channel on entry and a stop message on exit, disable or
 * destruction, with one flag keeping repeated calls from sending twice.
 */
#include "Core/Media/PlayerMusicZone.h"

#include "Core/App.h"
#include "Core/Media/MusicMessages.h"
#include "Core/MessageSystem/IMessageBus.h"

namespace Core::Media {

void PlayerMusicZone::OnPlayerEnter() {
    if (_isActivated) return;
    _isActivated = true;
    Apply();
}

void PlayerMusicZone::Apply() {
    if (auto bus = App::MessageBus()) bus->SendMessage(PlayMusicMessage(_musicId, MusicChanelId::Zone));
}

void PlayerMusicZone::Cancel() {
    if (!_isActivated) return;
    // Cleared before the _abortOnExit test, so a zone that leaves its music on still plays it at
    // the next entry.
    _isActivated = false;
    if (!_abortOnExit) return;
    if (auto bus = App::MessageBus()) bus->SendMessage(StopMusicMessage(MusicChanelId::Zone));
}

void PlayerMusicZone::OnDisable() {
    PlayerTriggerVolume::OnDisable();
    Cancel();
}

void PlayerMusicZone::OnDestroy() {
    Cancel();
}

}  // namespace Core::Media
