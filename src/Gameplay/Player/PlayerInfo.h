#pragma once

#include <chrono>
#include <cstdint>

#include "Core/IDisposable.h"

namespace Gameplay::Player {

// The player model as far as the app core reads and writes it: the login-day and session counters,
// kept in the player's local save. Dates are local calendar readings on the system clock's scale
// (Engine::LocalDateTime::time). Registered in the gameplay service locator. Main thread.
class PlayerInfo : public Core::IDisposable {
public:
    using DateTime = std::chrono::system_clock::time_point;
    // The date of a player never saved.
    static constexpr DateTime EarliestDate = DateTime::min();

    std::int32_t LoginCount() const { return _loginCount; }
    void SetLoginCount(std::int32_t value) { _loginCount = value; }
    DateTime LastLoginDate() const { return _lastLoginDate; }
    void SetLastLoginDate(DateTime value) { _lastLoginDate = value; }
    std::int32_t SessionNumber() const { return _sessionNumber; }
    void SetSessionNumber(std::int32_t value) { _sessionNumber = value; }
    DateTime LastSessionDate() const { return _lastSessionDate; }
    void SetLastSessionDate(DateTime value) { _lastSessionDate = value; }

    void Dispose() override {}

private:
    std::int32_t _loginCount = 0;
    DateTime _lastLoginDate = EarliestDate;
    std::int32_t _sessionNumber = 0;
    DateTime _lastSessionDate = EarliestDate;
};

}  // namespace Gameplay::Player
