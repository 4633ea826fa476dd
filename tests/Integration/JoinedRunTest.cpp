// The whole client against the loopback server double, signed in as guest and into the gameplay: every
// app-wide manager and every gameplay service is there, and each one is either the real one or a
// placeholder that said so in the log. The placeholders are exactly the parts the README lists as not
// built; building one (or adding a new placeholder) changes the list here and there.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Graphics/GraphicsManager.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Placeholder.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Settings/SettingsManager.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/GameObject.h"
#include "Engine/SystemInfo.h"
#include "Engine/TypeName.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Notifications/NotificationsController.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/Authentication/IAuthenticationManager.h"
#include "Meta/ImageManager/IImageManager.h"
#include "Meta/NetworkManager/NetworkManager.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "Services/Logger/ILogManager.h"
#include "Services/Wallets/IWalletManager.h"
#include "Support/ConfigRootJson.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

using Core::App;
using Gameplay::GameplayFlow::GameplayServices;

// The parts not built yet, by the full type name of their placeholder.
const std::vector<std::string>& NotBuiltYet() {
    static const std::vector<std::string> names = {};
    return names;
}

// What the running client holds in one place: the object's full type name ("" when there is none) and
// whether it is a placeholder.
struct Held {
    std::string place;
    std::string type;
    bool placeholder = false;
};

template <class T>
Held Describe(std::string place, const std::shared_ptr<T>& object) {
    Held held{std::move(place), {}, false};
    if (!object) return held;
    if constexpr (std::is_polymorphic_v<T>) {
        held.type = Engine::FullTypeName(typeid(*object));
        held.placeholder = dynamic_cast<const Core::Placeholder*>(object.get()) != nullptr;
    } else {
        held.type = Engine::FullTypeName<T>();
        held.placeholder = std::is_base_of_v<Core::Placeholder, T>;
    }
    return held;
}

// Each app-wide manager of the table, read through its own accessor.
struct ManagerRead {
    App::Manager id;
    std::function<Held()> read;
};
template <class T>
ManagerRead Manager(App::Manager id, std::shared_ptr<T> (*accessor)()) {
    return {id, [id, accessor] { return Describe(App::ManagerName(id), accessor()); }};
}
std::vector<ManagerRead> Managers() {
    using M = App::Manager;
    return {
        Manager(M::MessageBus, &App::MessageBus),
        Manager(M::AssetsManager, &App::AssetsManager),
        Manager(M::ObjectsPool, &App::ObjectsPool),
        Manager(M::SettingsManager, &App::SettingsManager),
        Manager(M::NotificationsController, &App::NotificationsController),
        Manager(M::GraphicsManager, &App::GraphicsManager),
        Manager(M::UIManager, &App::UIManager),
        Manager(M::ScreenOperations, &App::ScreenOperations),
        Manager(M::PreviewManager, &App::PreviewManager),
        Manager(M::AccountManager, &App::AccountManager),
        Manager(M::NetworkManager, &App::NetworkManager),
    };
}

class JoinedRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier("0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e");
        server.SetConfigRoot(CheckedInConfigRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    // Whether the log has the placeholder line of the type.
    bool SaidPlaceholder(const std::string& type) const {
        const std::string start = Core::Placeholder::LogPrefix + type + ": ";
        const auto lines = log->Lines(Engine::LogType::Log);
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }
};

TEST_F(JoinedRunTest, EveryManagerAndGameplayServiceIsRealOrAPlaceholderThatSaysSo) {
    ASSERT_TRUE(FramesUntil([] {
        auto instance = GameplayServices::Instance();
        return instance && instance->InitializerCompleted();
    })) << "stopped in "
        << CurrentState() << "\n"
        << testing::PrintToString(log->Lines(Engine::LogType::Error));

    std::vector<Held> held;
    const auto managers = Managers();
    // One read per manager of the table, in its order.
    ASSERT_EQ(managers.size(), static_cast<std::size_t>(App::ManagerCount));
    for (std::size_t i = 0; i < managers.size(); ++i) {
        ASSERT_EQ(static_cast<int>(managers[i].id), static_cast<int>(i));
        held.push_back(managers[i].read());
    }
    // The six app services of the app's locator.
    held.push_back(Describe("App service AnalyticManager", App::AnalyticManager()));
    held.push_back(Describe("App service LocalizationService", App::LocalizationService()));
    held.push_back(Describe("App service LogManager", App::LogManager()));
    held.push_back(Describe("App service ImageManager", App::ImageManager()));
    held.push_back(Describe("App service WalletManager", App::WalletManager()));
    held.push_back(Describe("App service AuthenticationManager", App::AuthenticationManager()));
    const auto instance = GameplayServices::Instance();
    const auto& types = instance->RegisteredTypes();
    const auto services = instance->RegisteredServices();
    ASSERT_EQ(types.size(), services.size());
    for (std::size_t i = 0; i < types.size(); ++i)
        held.push_back(Describe("GameplayServices " + Engine::FullTypeName(*types[i]), services[i]));

    // The lobby's tabs, once the lobby has brought its navigation bar back.
    ASSERT_TRUE(FramesUntil([&] {
        auto* panel = instance->NavigationPanel();
        return panel && panel->Initialized();
    }));
    for (const auto& tab : instance->NavigationPanel()->Tabs())
        held.push_back(Describe("NavigationPanel tab " + Gameplay::Lobby::Navigation::ToString(tab->Id()),
                                tab->ViewModelProvider()));

    std::vector<std::string> placeholders;
    for (const auto& h : held) {
        SCOPED_TRACE(h.place);
        EXPECT_NE(h.type, "") << "nothing is there";
        EXPECT_EQ(SaidPlaceholder(h.type), h.placeholder) << h.type;
        if (h.placeholder &&
            std::find(placeholders.begin(), placeholders.end(), h.type) == placeholders.end())
            placeholders.push_back(h.type);
    }
    std::sort(placeholders.begin(), placeholders.end());
    EXPECT_EQ(placeholders, NotBuiltYet());
}

}  // namespace
}  // namespace IntegrationTests
