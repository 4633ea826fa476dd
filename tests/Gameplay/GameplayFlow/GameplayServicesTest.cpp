#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Core/Doubles/AppServiceDoubles.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"

namespace CoreTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;

class GameplayServicesTest : public ::testing::Test {
protected:
    void TearDown() override { GameplayServices::Deinitialize(); }
    EventLog events = MakeEventLog();
    Engine::CapturingLogSink log;
};

TEST_F(GameplayServicesTest, DeinitializeDisposesTheSessionServicesOnce) {
    GameplayServices::Deinitialize();  // nothing to do
    GameplayServices::Initialize({});
    auto service = std::make_shared<LogManagerDouble>(events, "gameplay");
    GameplayServices::Instance()->Services().Register<Services::Logger::ILogManager>(service);
    EXPECT_EQ(GameplayServices::GetService<Services::Logger::ILogManager>(), service);

    GameplayServices::Deinitialize();
    GameplayServices::Deinitialize();
    EXPECT_EQ(service->disposeCount, 1);
    EXPECT_EQ(GameplayServices::Instance(), nullptr);
    EXPECT_THROW((void)GameplayServices::GetService<Services::Logger::ILogManager>(), std::logic_error);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(GameplayServicesTest, ASecondInitializeReportsAndReplacesTheRunningSession) {
    GameplayServices::Initialize({});
    auto first = GameplayServices::Instance();
    auto service = std::make_shared<LogManagerDouble>(events, "gameplay");
    first->Services().Register<Services::Logger::ILogManager>(service);

    GameplayServices::Initialize({});
    EXPECT_EQ(log.Lines(Engine::LogType::Error),
              std::vector<std::string>{"[GameplayServices Initialize] there is initialized already!"});
    EXPECT_EQ(service->disposeCount, 1);
    EXPECT_NE(GameplayServices::Instance(), first);
    EXPECT_EQ(GameplayServices::Instance()->Services().Count(), 0u);
}

}  // namespace
}  // namespace CoreTests
