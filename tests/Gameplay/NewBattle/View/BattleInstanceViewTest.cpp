/*
 * Plays one seeded battle in two ways and compares the endings: whole through the fixture's
 * Headless run, and through a scene view that is destroyed after two rounds and built again from
 * the saved JSON. SceneEnvironment makes each view and remembers its object, so that both the test
 * and TearDown can destroy it. The two shown halves share one random source, so the resumed battle
 * draws on from where the first half stopped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../BattleManagerDoubles.h"
#include "BattleViewFixture.h"
#include "Gameplay/Location/Battle/AppNewBattleEnvironment.h"

namespace BattleViewTests {
namespace {

using Gameplay::NewBattle::Core::Instances::BattleInstanceContext;
using Gameplay::NewBattle::Core::Instances::RegularBattleInstance;

// Battle views made from the shipped layout, as the app's environment makes them.
class SceneEnvironment final : public BattleManagerDoubles::RecordingEnvironment {
public:
    std::unique_ptr<Gameplay::NewBattle::IBattleInstanceView> CreateBattleView() override {
        // The wrapper returned below only points at the object's component; the object itself is
        // tracked in the list for destruction.
        auto* object = Gameplay::NewBattle::View::BattleViewLayouts::MakeBattleView("BattleView", nullptr);
        objects.emplace_back(object);
        return std::make_unique<Gameplay::NewBattle::SceneBattleView>(object->GetComponent<BattleView>(),
                                                                      nullptr);
    }
    std::vector<Engine::Ref<Engine::GameObject>> objects;
};

class BattleInstanceViewTest : public BattleViewFixture {
protected:
    void TearDown() override {
        // The test destroys views itself without emptying the list, hence the null check before
        // Destroy.
        for (auto& object : environment.objects)
            if (auto* o = object.Get()) Engine::Object::Destroy(o);
        // Destruction gets two frames to finish while the base fixture still runs the engine.
        Frames(2);
        BattleViewFixture::TearDown();
    }

    // The context holds plain pointers to the random source and to fixture members, so these must
    // outlive the returned instance.
    std::shared_ptr<RegularBattleInstance> Instance(SeededRandom& battleRandom,
                                                    std::shared_ptr<Gameplay::Player::PlayerInfo> player) {
        BattleInstanceContext context;
        context.Manager = &manager;
        context.Environment = &environment;
        context.PlayerInfo = std::move(player);
        context.Rules.Random = &battleRandom;
        context.Rules.SkillStatics = &skills;
        context.Rules.DamageProgressionStep = setup.DamageProgressionStep;
        context.Rules.BattleLog = &battleLog;
        return std::make_shared<RegularBattleInstance>(
            Gameplay::NewBattle::Dev::HeadlessBattle::BuildTeam(setup.PlayerTeam, skills, true),
            Gameplay::NewBattle::Dev::HeadlessBattle::BuildTeam(setup.EnemyTeam, skills, false), "enemy_1",
            nullptr, std::vector<Gameplay::Items::InventoryItemPair>{}, provider, 0, context);
    }

    // The manager keeps a reference to managerCalls, which therefore has to be declared before it.
    SceneEnvironment environment;
    std::vector<std::string> managerCalls;
    BattleManagerDoubles::RecordingManager manager{managerCalls};
};

// The battle shown by the real view is saved after its second round, the game is killed, and the resumed
// battle, shown again, ends as the engine's driver plays it whole.
TEST_F(BattleInstanceViewTest, AShownBattleKilledAfterARoundResumesAndEndsAsTheDriverPlaysIt) {
    for (int seed : {1, 42}) {
        SCOPED_TRACE(seed);
        const auto whole = Headless(seed);
        ASSERT_TRUE(whole.Result.has_value());
        // Seeded once for both halves: a generator seeded again for the resumed battle would
        // repeat the first rounds' draws and part from the whole run.
        SeededRandom battleRandom(seed);
        std::string saved;
        {
            auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
            auto first = Instance(battleRandom, player);
            int rounds = 0;
            auto s = first->OnViewTurnFinished.Subscribe([&](const TurnResult&) { ++rounds; });
            first->StartBattle().Result();
            ASSERT_NE(first->BattleView(), nullptr) << "the instance shows the scene's view";
            while (rounds < 2 && frame < 20000) Step();
            // The loop also gives up at frame 20000, so a stalled battle fails here and not in the
            // comparison.
            ASSERT_EQ(rounds, 2);
            // Only this text and the random source pass from the first half to the second.
            saved = player->BattleStateData()->ToJson();
            for (auto& object : environment.objects)
                if (auto* o = object.Get()) Engine::Object::Destroy(o);
            Frames(2);
        }
        auto record = std::make_shared<Gameplay::Battle::BattleStateData>(
            Gameplay::Battle::BattleStateData::FromJson(saved, {1, 1}));
        // With two rounds finished the record already stands at the third.
        EXPECT_EQ(record->RoundIndex, 3u);
        auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
        player->SetBattleStateData(record);
        auto resumed = Instance(battleRandom, player);
        std::optional<BattleResult> shown;
        auto s = resumed->OnBattleViewFinished.Subscribe([&](const BattleResult& result) { shown = result; });
        resumed->StartBattle().Result();
        // The frame counter runs on from the first half, so the limit is relative: from frame 900
        // it would be 20900.
        const int limit = frame + 20000;
        while (!shown && frame < limit) Step();
        ASSERT_TRUE(shown.has_value()) << "the resumed battle was shown to its end";
        EXPECT_EQ(shown->ResultType, whole.Result->ResultType);
        EXPECT_EQ(shown->PlayerHealthLeft, whole.Result->PlayerHealthLeft);
        EXPECT_EQ(shown->TurnsCount, whole.Result->TurnsCount);
        resumed->Dispose();
    }
}

}  // namespace
}  // namespace BattleViewTests
