#pragma once

// A trigger volume that plays its music on the Zone channel while the player is inside. Main thread.

#include "Core/Effects/FogZones.h"
#include "Core/Media/MusicId.h"

namespace Core::Media {

class PlayerMusicZone : public Effects::PlayerTriggerVolume {
public:
    MusicId _musicId = MusicId::None;
    // Clear the Zone channel when the player leaves.
    bool _abortOnExit = true;

    void Apply();
    void Cancel();
    bool IsActivated() const { return _isActivated; }

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void OnPlayerEnter() override;
    void OnPlayerExit() override { Cancel(); }

private:
    bool _isActivated = false;
};

}  // namespace Core::Media
