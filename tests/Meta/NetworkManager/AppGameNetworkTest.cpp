#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Meta/NetworkManager/Doubles/OfflineFacade.h"
#include "Meta/NetworkManager/GameNetworkManager.h"

namespace NetworkTests {
namespace {

using Core::App;
using Meta::NetworkManager::GameNetworkManager;

// What the typed accessors give for the network manager App holds.
class AppGameNetworkTest : public CoreTests::EngineFixture {
protected:
    void TearDown() override {
        App::SetNetworkManager(nullptr);
        EngineFixture::TearDown();
    }

    std::shared_ptr<GameNetworkManager> MakeGameNetwork() {
        return std::make_shared<GameNetworkManager>(OfflineFacadeDependencies(transport));
    }

    FakeTransport transport;
};

TEST_F(AppGameNetworkTest, TheGameServerInterfaceIsGivenAsItselfByBoth) {
    auto network = MakeGameNetwork();
    App::SetNetworkManager(network);
    EXPECT_EQ(App::GameNetwork(), network);
    EXPECT_EQ(App::RequireGameNetwork(), network);
}

TEST_F(AppGameNetworkTest, WithoutAGameServerInterfaceTheTryFormIsEmptyAndTheRequiredOneSaysWhy) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Meta::NetworkManager::NetworkManager>()> held;
        std::string error;
    };
    const Case cases[] = {
        {"none", [] { return nullptr; }, "App: there is no Meta.NetworkManager.GameNetworkManager"},
        {"another kind",
         [] {
             return std::make_shared<CoreTests::NetworkManagerDouble>(CoreTests::MakeEventLog(), "network");
         },
         "App: the network manager is a CoreTests.NetworkManagerDouble, not a "
         "Meta.NetworkManager.GameNetworkManager"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        App::SetNetworkManager(c.held());
        EXPECT_EQ(App::GameNetwork(), nullptr);
        try {
            (void)App::RequireGameNetwork();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(e.what(), c.error);
        }
        // The untyped accessor still gives what is held.
        EXPECT_EQ(App::NetworkManager() != nullptr, std::string(c.name) != "none");
    }
}

}  // namespace
}  // namespace NetworkTests
