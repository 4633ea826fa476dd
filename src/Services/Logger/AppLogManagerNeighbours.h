#pragma once

#include "Services/Logger/ILogManagerNeighbours.h"

namespace Services::Logger {

// The neighbours as the running app has them: the device facts (Engine::SystemInfo, Application), the
// saved account (AccountPrefsManager), the analytics service and the game-server interface of App.
//
// The engine has no memory figures (they read 0) and the impostor tier reads "Normal".
class AppLogManagerNeighbours final : public ILogManagerNeighbours {
public:
    LogUploadHeader ReadHeader() override;
    std::int64_t CharacterId() override;
    // Through App::NetworkManager(); at once without one.
    Tasks::Task<void> WaitForInternetReach() override;
    // Through App::NetworkManager()'s call path; fails (std::logic_error) when it has none.
    Tasks::Task<void> SendUserReviewAsync(std::string message) override;
    // Through App::AnalyticManager() (its missing-service error when there is none).
    void FireFeedbackEvent(bool isBug) override;
    // The first configured address of App::NetworkManager()'s game server; empty without one.
    std::string MainHost() override;
};

}  // namespace Services::Logger
