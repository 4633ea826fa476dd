// The whole client against the loopback server double with the checked-in configuration root, played as
// guest into the gameplay: the skills manager's strategies come from the server's progress record, an edit
// reaches the double's progress, and an edit the double refuses is rebuilt from the refreshed record.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CreationWalkSupport.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using GameShared::Config::DeckType;
using GameShared::Config::SkillId;

constexpr const char* Device = "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a";

class SkillsRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        StartAsGuest(Device, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    }

    static std::vector<std::string> Ids(
        const Gameplay::NewBattle::Core::Strategies::BattleStrategyData& strategy) {
        std::vector<std::string> ids;
        for (const auto& skill : strategy.Skills()) ids.push_back(skill->Id().ToString());
        return ids;
    }

    std::size_t CallCount(const std::string& name) const {
        const auto calls = server.Calls();
        return static_cast<std::size_t>(std::count_if(
            calls.begin(), calls.end(), [&](const auto& call) { return call.CommandName == name; }));
    }
};

TEST_F(SkillsRunTest, TheGuestsStrategiesComeFromTheServerAndEditsReachItOrAreRebuiltWhenRefused) {
    WalkCreationStages();
    ASSERT_TRUE(FramesUntil([] {
        auto instance = GameplayServices::Instance();
        return instance && instance->InitializerCompleted();
    })) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());
    auto skills = GameplayServices::SkillsManager();
    ASSERT_NE(skills, nullptr);

    // The new guest's record: the root's start skills and decks.
    auto pve = skills->StrategiesByType(DeckType::Pve);
    auto pvp = skills->StrategiesByType(DeckType::Pvp);
    ASSERT_EQ(pve.size(), 1u);
    ASSERT_EQ(pvp.size(), 1u);
    EXPECT_EQ(pve[0]->Name, "Strategy 1");
    EXPECT_EQ(Ids(*pve[0]), (std::vector<std::string>{"fang:1", "mist:1"}));
    EXPECT_EQ(Ids(*pvp[0]), (std::vector<std::string>{"claw:1"}));
    EXPECT_EQ(skills->GetOrCreateSkillCountPairBySkillId(SkillId("fang", 1))->CountObservable().Value(), 2u);
    EXPECT_TRUE(log->Contains("Player deck initialized"));
    // Each skill has the shipped look its record names.
    EXPECT_EQ(skills->GetOrCreateSkillCountPairBySkillId(SkillId("mist", 1))->SkillData()->Visual().Id(),
              "skill_mist");
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "battleSkillVisualMapping"));

    // An edit of the PvE strategy reaches the double's progress; the PvP one of the same name stays.
    auto mist = skills->GetOrCreateSkillCountPairBySkillId(SkillId("mist", 1))->SkillData();
    auto removal = skills->RemoveSkillFromStrategy(mist, pve[0]);
    Await(removal);
    EXPECT_EQ(server.StrategyOrder(*address, 0, "Strategy 1"), (std::vector<std::string>{"fang:1"}));
    EXPECT_EQ(server.StrategyOrder(*address, 1, "Strategy 1"), (std::vector<std::string>{"claw:1"}));
    EXPECT_EQ(Ids(*skills->StrategiesByType(DeckType::Pve)[0]), (std::vector<std::string>{"fang:1"}));
    EXPECT_TRUE(log->Contains("Deck [Pve] selected: [fang:1]"));

    // A refused edit shows at once, then the refreshed record replaces it.
    server.SetRefuseSkillChanges(true);
    const auto progressReads = CallCount("GetSelectedProgressCommand");
    int updates = 0;
    auto counted = skills->OnDecksUpdated.Subscribe([&] { ++updates; });
    auto addition = skills->AddSkillToStrategy(mist, skills->StrategiesByType(DeckType::Pve)[0]);
    EXPECT_EQ(Ids(*skills->StrategiesByType(DeckType::Pve)[0]),
              (std::vector<std::string>{"fang:1", "mist:1"}));
    Await(addition);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(CallCount("GetSelectedProgressCommand"), progressReads + 1);
    EXPECT_EQ(Ids(*skills->StrategiesByType(DeckType::Pve)[0]), (std::vector<std::string>{"fang:1"}));
    EXPECT_EQ(server.StrategyOrder(*address, 0, "Strategy 1"), (std::vector<std::string>{"fang:1"}));
    // The manager logs the refusal it absorbed.
    EXPECT_TRUE(log->Contains(Engine::LogType::Exception, "ExceptionWithCode: deck refused"));
}

}  // namespace
}  // namespace IntegrationTests
