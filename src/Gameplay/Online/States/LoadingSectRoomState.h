/*
 * Supplies the coven's scene name, analytics event and loading text to the shared loading
 * sequence, which calls these three overrides while it runs; no loading logic lives here.
 */
#pragma once

#include "Gameplay/Online/States/LoadingRoomState.h"

namespace Gameplay::Online::States {

// The load of the coven's location.
class LoadingSectRoomState final : public LoadingRoomState {
public:
    explicit LoadingSectRoomState(OnlineRoomsStateContext context) : LoadingRoomState(std::move(context)) {}

protected:
    std::string RoomSceneName() const override;
    Services::Analytics::AnalyticEventId AnalyticEventId() const override;
    std::string LoadingLocalizationKey() const override;
};

}  // namespace Gameplay::Online::States
