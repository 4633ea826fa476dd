/*
 * Exercises conditions that answer yes or no: groups of conditions, the state of a registered
 * actor and the sect of the player. Groups are filled with members that count how often they are
 * asked, so a test can see where evaluation stopped. The other two conditions read the shared
 * GameplayServices instance, so their tests start without it and then register what is needed. The
 * fixture takes that instance down after each test, which restores the empty starting point the
 * next one relies on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/Gameplay/Conditions/Conditions.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/SectConfig.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Player/IPlayerInfo.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::Conditions;
using ActorDoubles::FakeActor;
using ActorDoubles::FakeActorManager;
using Core::Gameplay::States::StateNames;
using Gameplay::GameplayFlow::GameplayServices;
using GameShared::User::Data::RivuruvSect;

// Answers a fixed value and counts the questions.
class FixedCondition final : public ICondition {
public:
    explicit FixedCondition(bool value) : value(value) {}
    // The counter tells a member that was skipped from one that answered false, and lastTarget
    // shows whether the group handed on its own argument.
    bool Check(Engine::GameObject* target) override {
        ++asked;
        lastTarget = target;
        return value;
    }
    bool value;
    int asked = 0;
    Engine::GameObject* lastTarget = nullptr;
};

// A look whose sect is the record's sect id, with a configuration only for the ids given.
class SectLook final : public Gameplay::Player::IPlayerCustomization {
public:
    int ClanId() const override { return 0; }
    int EntityId() const override { return 0; }
    std::vector<GameShared::User::Data::CustomizationData> GetCustomizationData() const override {
        return {};
    }
    GameShared::User::Data::RivuruvSect RivuruvSect() const override {
        // The enum value is one below the sect id: id 2 gives value 1. Id 0 gives -1, which the
        // cast to an unsigned 8-bit number turns into 255.
        return static_cast<GameShared::User::Data::RivuruvSect>(static_cast<std::uint8_t>(sectId - 1));
    }
    int SectId() const override { return sectId; }
    Utils::ObservableVars::Observable<std::string>& Name() override { return name; }
    const Gameplay::Customization::ClanEntityConfig* SelectedEntity() const override { return nullptr; }
    Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() override { return vip; }
    // The result points into configs, so it holds until that vector is next changed. An id without
    // an entry gives null, and id 0 is searched for like any other id.
    const Gameplay::Customization::SectConfig* SelectedSect() const override {
        for (const auto& config : configs)
            if (config.id == sectId) return &config;
        return nullptr;
    }
    void SetCustomizationData(const std::string&, int, int, int, int,
                              const std::optional<GameShared::User::Data::RivuruvCustomization>&,
                              std::optional<GameShared::User::Data::VipCategory>,
                              const std::vector<GameShared::Config::IdLevel>&, bool) override {}
    void SetCustomizationLevel(int) override {}
    void SetCustomizationEquipment(const std::vector<GameShared::Config::IdLevel>&) override {}
    std::string VisualId() const override { return {}; }

    // RivuruvSect, SectId and SelectedSect all read this one number, so a test changes the whole
    // look by setting it.
    int sectId = 0;
    std::vector<Gameplay::Customization::SectConfig> configs;
    Utils::ObservableVars::Observable<std::string> name{"Name", ""};
    Utils::ObservableVars::Observable<OptionalVipCategory> vip{"VipCategory", std::nullopt};
};

class ActionConditionsTest : public EngineFixture {
protected:
    void TearDown() override {
        // An instance left over from one test would spoil the next, since the actor and sect tests
        // both begin by expecting false while no services exist.
        GameplayServices::Deinitialize();
        EngineFixture::TearDown();
    }
};

TEST_F(ActionConditionsTest, GroupsStopAskingOnceTheAnswerIsKnownAndPassTheObjectOn) {
    struct Case {
        const char* name;
        MultiCondition::ConditionType type;
        std::vector<bool> members;
        bool expected;
        // Expected number of calls per member, in order; 0 marks a member the group must not
        // reach.
        std::vector<int> asked;
    };
    using T = MultiCondition::ConditionType;
    // An empty And is true and an empty Or is false. With And over true, false, true the second
    // member settles the answer, so the counts are 1, 1, 0.
    const std::vector<Case> cases{
        {"empty and", T::And, {}, true, {}},
        {"empty or", T::Or, {}, false, {}},
        {"and all true", T::And, {true, true}, true, {1, 1}},
        {"and stops at the first false", T::And, {false, true}, false, {1, 0}},
        {"and stops at a later false", T::And, {true, false, true}, false, {1, 1, 0}},
        {"or stops at the first true", T::Or, {false, true, true}, true, {1, 1, 0}},
        {"or all false", T::Or, {false, false}, false, {1, 1}},
    };
    auto* target = Engine::GameObject::Create("Door");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MultiCondition group;
        group.type = c.type;
        // The same objects are kept here under their concrete type, because the counters cannot be
        // read through ICondition.
        std::vector<std::shared_ptr<FixedCondition>> members;
        for (bool value : c.members) {
            members.push_back(std::make_shared<FixedCondition>(value));
            group.conditions.push_back(members.back());
        }
        EXPECT_EQ(group.Check(target), c.expected);
        std::vector<int> asked;
        for (const auto& member : members) {
            asked.push_back(member->asked);
            // A member that was not reached still has a null lastTarget, so the comparison has to
            // be limited to those that were asked.
            if (member->asked) EXPECT_EQ(member->lastTarget, target);
        }
        EXPECT_EQ(asked, c.asked);
    }
}

TEST_F(ActionConditionsTest, GroupsNestAndRejectAnUnknownType) {
    auto inner = std::make_shared<MultiCondition>();
    inner->type = MultiCondition::ConditionType::Or;
    inner->conditions = {std::make_shared<FixedCondition>(false), std::make_shared<FixedCondition>(true)};
    MultiCondition outer;
    // The type of the outer group is left at its default, which behaves as And: under Or the
    // leading true would settle the answer before the null member added below could matter.
    outer.conditions = {std::make_shared<FixedCondition>(true), inner};
    EXPECT_TRUE(outer.Check(nullptr));
    outer.conditions.push_back(nullptr);
    EXPECT_FALSE(outer.Check(nullptr)) << "a missing member is no yes";

    // The value 2 is neither And nor Or. The group must throw for it instead of falling back to
    // one of the two rules.
    outer.type = static_cast<MultiCondition::ConditionType>(2);
    EXPECT_THROW(outer.Check(nullptr), std::out_of_range);
}

TEST_F(ActionConditionsTest, ActorStateComparesTheRegisteredActorsCurrentState) {
    ActorStateCondition condition;
    condition._actorId = "gate";
    condition._state = StateNames::Dead;
    EXPECT_FALSE(condition.Check(nullptr)) << "no gameplay services";

    // From here the instance exists but holds no actor manager, which is a separate reason for a
    // false answer.
    GameplayServices::Initialize({});
    EXPECT_FALSE(condition.Check(nullptr)) << "no actor registry";
    auto manager = std::make_shared<FakeActorManager>();
    GameplayServices::Instance()->Services().Register<Core::Gameplay::ActorSystem::IActorManager>(manager);
    EXPECT_FALSE(condition.Check(nullptr)) << "no such actor";

    // The condition looks for "gate", the id handed to the component; the object itself is named
    // "Gate".
    auto* gate = Engine::GameObject::Create("Gate")->AddComponent<FakeActor>("gate");
    manager->actors.push_back(gate);
    EXPECT_FALSE(condition.Check(nullptr)) << "no state yet";
    // A registered actor in another state must still give false, so that the true answer below can
    // be put down to the state alone.
    gate->states.SetState(StateNames::Main);
    EXPECT_FALSE(condition.Check(nullptr));
    gate->states.SetState(StateNames::Dead);
    EXPECT_TRUE(condition.Check(nullptr));
}

TEST_F(ActionConditionsTest, PlayerSectNeedsAConfigurationOfThePlayersSect) {
    struct Case {
        const char* name;
        int sectId;
        std::vector<int> configIds;
        RivuruvSect asked;
        bool expected;
    };
    // In the third row the look has id 1 but configurations for 2 and 3, so SelectedSect gives
    // null and the answer is false. In the fourth row a configuration with id 0 is found, yet the
    // answer must still be false.
    const std::vector<Case> cases{
        {"lyssa is sect id 2", 2, {1, 2, 3}, RivuruvSect::Lyssa, true},
        {"another sect", 2, {1, 2, 3}, RivuruvSect::Pluto, false},
        {"no configuration of the id", 1, {2, 3}, RivuruvSect::Pluto, false},
        {"configuration id 0", 0, {0, 1}, RivuruvSect::Pluto, false},
        {"melinoe", 3, {3}, RivuruvSect::Melinoe, true},
    };
    PlayerSectCondition condition;
    EXPECT_FALSE(condition.Check(nullptr)) << "no player model";
    GameplayServices::Initialize({});
    // One look serves all rows: PlayerInfo is built around it once, and the loop then changes it
    // in place.
    auto look = std::make_shared<SectLook>();
    GameplayServices::Instance()->Services().Register<Gameplay::Player::PlayerInfo>(
        std::make_shared<Gameplay::Player::PlayerInfo>(look));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        look->sectId = c.sectId;
        look->configs.clear();
        for (int id : c.configIds) look->configs.push_back({id});
        condition.sect = c.asked;
        EXPECT_EQ(condition.Check(nullptr), c.expected);
    }
}

}  // namespace
}  // namespace CoreTests
