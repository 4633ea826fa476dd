#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "Core/Flow/FlowState.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::Data::AssetsManager {
class AssetsManager;
}
namespace Meta::NetworkManager {
class NetworkManager;
}

namespace Core::AppFlow {

// The start-up: makes the app-wide managers one after another, chooses the game server's host, checks a
// host override (test builds only), loads the account preferences and the language, then asks for
// "ToLogin". After every wait the state ends quietly when its token is cancelled; an exception ends it
// with the error line "AppInitState SetupAsync catch exception ..." and the app stays on the intro.
class AppInitState final : public Flow::FlowState {
public:
    // How the assets manager and the game-server interface are made (tests put doubles in; empty: the
    // real ones, the network manager from the account module configuration's network configurations).
    struct Makers {
        std::function<std::shared_ptr<Data::AssetsManager::AssetsManager>()> assetsManager;
        std::function<std::shared_ptr<Meta::NetworkManager::NetworkManager>()> networkManager;
    };
    static void SetMakers(Makers makers);

    // The host override query is asked at most this often; the pause before each new query doubles from
    // the first one. When every query fails the default host is kept with a warning.
    static constexpr int MaxHostOverrideQueries = 4;
    static constexpr std::chrono::milliseconds FirstHostOverrideRetryPause{500};

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;

    Tasks::Task<void> SetupAsync(Tasks::CancellationToken token);
    // True when an override was applied.
    Tasks::Task<bool> TryOverrideHostAsync(Tasks::CancellationToken token);
};

}  // namespace Core::AppFlow
