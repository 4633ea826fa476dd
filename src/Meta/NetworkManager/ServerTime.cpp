/*
 * Turns a single server timestamp into a running clock by remembering how far it lies from the
 * device's UTC time.
 */
#include "Meta/NetworkManager/ServerTime.h"

#include "Core/App.h"
#include "Engine/Clock.h"
#include "Meta/NetworkManager/NetworkManager.h"

namespace Meta::NetworkManager {

namespace {

ServerTime::DateTime DeviceUtcNow() {
    return std::chrono::time_point_cast<ServerTime::TimeSpan>(Engine::Clock::UtcNow());
}

}  // namespace

void ServerTime::SetTime(DateTime time) {
    serverTime = time;
    clientTime = DeviceUtcNow();
    // Signed difference: server 12:00:05 at device 12:00:00 stores +5 s, so a later device reading
    // of 12:01:00 is reported as 12:01:05.
    deltaTime = serverTime - clientTime;
}

ServerTime::DateTime ServerTime::CurrentServerTime() const {
    return DeviceUtcNow() + deltaTime;
}

Tasks::Task<void> ServerTime::RefreshServerTime() {
    auto manager = Core::App::NetworkManager();
    if (!manager) throw std::runtime_error("ServerTime RefreshServerTime: no network manager");
    auto response = co_await manager->GetServerTime();
    SetTime(response.ServerTime);
}

}  // namespace Meta::NetworkManager
