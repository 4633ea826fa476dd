#pragma once

#include <stdexcept>
#include <string>

#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Network/GameShared/User/Rpc/GetServerTimeResponse.h"
#include "Tasks/Task.h"

namespace NetworkTests {

// The parts of a network manager that the connection doubles have no use for: device settings and the
// configuration root fail when asked, the server clock answers an empty time, pushes go to a manager
// of its own, Dispose does nothing.
class PartialNetworkManager : public Meta::NetworkManager::NetworkManager {
public:
    Tasks::Task<void> SetUserDeviceSettingsAsync(const std::string&) override {
        throw std::logic_error("this double sends no device settings");
    }
    Tasks::Task<void> UpdatePushTokenAsync(std::string) override {
        throw std::logic_error("this double sends no push token");
    }
    Tasks::Task<std::shared_ptr<const GameShared::Config::SharedConfigRootResult>> GetSharedConfigRoot()
        override {
        throw std::logic_error("this double downloads no configuration root");
    }
    Tasks::Task<GameShared::User::Rpc::GetServerTimeResponse> GetServerTime() override {
        co_return GameShared::User::Rpc::GetServerTimeResponse{};
    }
    Tasks::Task<Meta::AccountManager::HostOverrideResult> GetHostOverrideAsync() override {
        throw std::logic_error("this double asks for no host override");
    }
    void ClearSharedConfigCash() override {}
    Meta::NetworkManager::Messages::NetworkMessageManager& NetworkMessageManager() override {
        return _messages;
    }
    void Dispose() override {}

private:
    Meta::NetworkManager::Messages::NetworkMessageManager _messages;
};

}  // namespace NetworkTests
