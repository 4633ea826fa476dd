/*
 * Checks whom a pursuer chases, when the chase is permitted, and how music and events follow the
 * list of active pursuers. Each test builds its own manager around the fixture's player, so the
 * health limit is chosen per test while health is changed from outside. Targets go in through
 * SetTarget and come back through TryGetTarget or CanPursue; starts and stops go through
 * OnPursuingStarted and OnPursuingStop. Music is observed as messages on a bus that SetUp installs
 * in the App, and since that App state outlives a test, TearDown takes it out again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Core/Media/MusicMessages.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Pursuing/PursuingManager.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/UIManager.h"

namespace {

using Core::Gameplay::ActorSystem::Actor;
using Core::Gameplay::ActorSystem::IActor;
using Core::Gameplay::States::StateNames;
using Core::Media::MusicChanelId;
using Gameplay::Pursuing::PursuingManager;

// The music messages, as "play 52 on 2" and "stop 2".
class MusicListener final : public Core::MessageSystem::IMessageListener<Core::Media::PlayMusicMessage>,
                            public Core::MessageSystem::IMessageListener<Core::Media::StopMusicMessage> {
public:
    // Ids and channels are logged as plain numbers in order of arrival, so one comparison of the
    // log checks content, order and the absence of extra messages.
    void OnMessage(const Core::Media::PlayMusicMessage& message) override {
        log.push_back("play " + std::to_string(static_cast<int>(message.MusicIdValue())) + " on " +
                      std::to_string(static_cast<int>(message.Channel())));
    }
    void OnMessage(const Core::Media::StopMusicMessage& message) override {
        log.push_back("stop " + std::to_string(static_cast<int>(message.Channel())));
    }
    std::vector<std::string> log;
};

// The members are built in the order of declaration and destroyed in reverse, so the runtime
// exists before the first actor is created and goes away after everything else in the fixture.
class PursuingManagerTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override {
        bus->Subscribe(&music);
        Core::App::SetMessageBus(bus);
        player->SetHealthLimit(100);
        player->SetMaxHealth(100);
        // Health 50 lies above the limits 0 and 10 used by the tests that are not about health, so
        // there a refusal must have another cause.
        player->SetCurrentHealth(50);
    }
    void TearDown() override {
        Core::App::SetMessageBus(nullptr);
        Core::App::SetUIManager(nullptr);
    }

    // The returned pointer does not own the actor, which belongs to its game object. The state is
    // set to Main because CanPursue refuses a target in the Interaction state.
    Actor* MakeActor(const char* name) {
        auto* actor = Engine::GameObject::Create(name)->AddComponent<Actor>();
        actor->_states = std::make_shared<Core::Gameplay::States::VirtualStatesController>();
        actor->_states->SetState(StateNames::Main);
        return actor;
    }

    Engine::Runtime runtime;
    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    MusicListener music;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
};

TEST_F(PursuingManagerTest, TargetsAreKeptByPursuerUntilReset) {
    PursuingManager manager(player, 0);
    Actor* target = MakeActor("player");
    Actor* other = MakeActor("other");
    // Starts out non-null so that the failed lookup is seen to write null, not merely to leave the
    // variable alone.
    IActor* found = other;
    EXPECT_FALSE(manager.TryGetTarget("wolf", found));
    EXPECT_EQ(found, nullptr);

    manager.SetTarget("wolf", other);
    manager.SetTarget("wolf", target);  // replaces
    EXPECT_TRUE(manager.TryGetTarget("wolf", found));
    EXPECT_EQ(found, target);
    EXPECT_EQ(manager.TryGetTarget("bat"), nullptr);
    EXPECT_TRUE(manager.CanPursue("wolf"));

    manager.ResetTarget("wolf");
    manager.ResetTarget("wolf");  // nothing left to reset
    EXPECT_EQ(manager.TryGetTarget("wolf"), nullptr);
    EXPECT_FALSE(manager.CanPursue("wolf"));

    // A target is set again so that Dispose has one to forget; after the reset above, the last
    // check would pass without it.
    manager.SetTarget("wolf", target);
    manager.Dispose();
    EXPECT_FALSE(manager.CanPursue("wolf"));
}

TEST_F(PursuingManagerTest, ATargetThatIsGoneOrOffTheSceneIsNeverTouched) {
    PursuingManager manager(player, 0);
    Actor* target = MakeActor("player");
    manager.SetTarget("wolf", target);
    // Two pursuers share the target because there are two forms of lookup. Each form then meets
    // the gone actor under its own key, and neither can profit from what the other did.
    manager.SetTarget("bat", target);
    ASSERT_TRUE(manager.CanPursue("wolf"));

    // Freed at the end of the frames: a read of the stored pointer would be caught by the sanitizer.
    Engine::Object::Destroy(target->GetGameObject());
    runtime.Step(0.016f);
    runtime.Step(0.016f);
    IActor* found = nullptr;
    EXPECT_FALSE(manager.TryGetTarget("wolf", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(manager.TryGetTarget("bat"), nullptr);
    EXPECT_FALSE(manager.CanPursue("wolf"));

    // A new target replaces the gone one.
    Actor* next = MakeActor("player");
    manager.SetTarget("wolf", next);
    EXPECT_TRUE(manager.CanPursue("wolf"));

    // A hidden actor without an object, or none at all, leaves the pursuer without a target.
    Core::Gameplay::ActorSystem::VirtualActor hidden(nullptr, {}, {});
    // The pointer is not null here, but the actor behind it has no scene object. It still
    // displaces the valid target set just before, so the wolf ends up with none.
    manager.SetTarget("wolf", &hidden);
    EXPECT_EQ(manager.TryGetTarget("wolf"), nullptr);
    EXPECT_FALSE(manager.CanPursue("wolf"));
    // A valid target goes in first, which shows that null clears an entry and not just that an
    // unset one is missing.
    manager.SetTarget("bat", next);
    manager.SetTarget("bat", nullptr);
    EXPECT_FALSE(manager.TryGetTarget("bat", found));
}

// The comparison is strict: with limit 10, health 10 is refused and 11 is allowed.
TEST_F(PursuingManagerTest, PursuitIsAllowedOnlyWhileTheHealthIsAboveTheLimit) {
    struct Case {
        std::int32_t limit;
        std::uint32_t health;
        bool allowed;
    };
    // The limit is signed and health is unsigned, so the edge rows matter. Compared as unsigned
    // 32-bit values, -1 would become 4294967295 and refuse health 0, yet that row must allow it.
    // The largest limit guards against arithmetic such as limit + 1, which would overflow.
    const Case cases[] = {
        {10, 10, false},
        {10, 11, true},
        {0, 0, false},
        {0, 1, true},
        {-1, 0, true},  // a negative limit always allows
        {std::numeric_limits<std::int32_t>::max(), 100, false},
    };
    Actor* target = MakeActor("player");
    for (const Case& c : cases) {
        PursuingManager manager(player, c.limit);
        manager.SetTarget("wolf", target);
        // Health changes after the manager is built and the target set, so CanPursue has to read
        // the player's current value at the time of the call.
        player->SetCurrentHealth(c.health);
        EXPECT_EQ(manager.CanPursue("wolf"), c.allowed) << "limit " << c.limit << " health " << c.health;
    }
}

TEST_F(PursuingManagerTest, TheHealthLimitIsTheBattleConfigurationsOfTheGlobalConfiguration) {
    auto battle = std::make_shared<Gameplay::Battle::BattleModuleConfig>();
    auto global = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
    EXPECT_EQ(PursuingManager::BattleConfigOf(global), nullptr);
    EXPECT_EQ(PursuingManager::BattleConfigOf(nullptr), nullptr);
    // The configuration is found among the module configs. Before this call there are none, and
    // the lookup gives null just as it does for a null global configuration.
    global->SetModuleConfigs({battle});
    ASSERT_EQ(PursuingManager::BattleConfigOf(global), battle);

    struct Case {
        std::optional<std::int32_t> configured;  // none: no battle module at all
        std::uint32_t health;
        bool allowed;
    };
    // The record's own default when the game has no battle module.
    const auto fallback =
        static_cast<std::uint32_t>(Gameplay::Battle::BattleModuleConfig().minHealthForPursue);
    const Case cases[] = {
        {35, 35, false},
        {35, 36, true},
        {35, 0, false},
        {-3, 0, true},
        {std::nullopt, fallback, false},
        {std::nullopt, fallback + 1, true},
    };
    Actor* target = MakeActor("player");
    for (const Case& c : cases) {
        // This is the same object the global configuration holds, so the lookup below returns the
        // row's limit. The rows without a limit leave the earlier -3 in place but pass null. Their
        // refusal at the fallback health proves that the default applies, since -3 would allow it.
        if (c.configured) battle->minHealthForPursue = *c.configured;
        PursuingManager manager(player, c.configured ? PursuingManager::BattleConfigOf(global) : nullptr);
        manager.SetTarget("wolf", target);
        player->SetCurrentHealth(c.health);
        EXPECT_EQ(manager.CanPursue("wolf"), c.allowed)
            << "limit " << (c.configured ? std::to_string(*c.configured) : "none") << " health " << c.health;
    }
}

TEST_F(PursuingManagerTest, ATargetBusyInAnInteractionOrBlockingUIForbidsPursuit) {
    PursuingManager manager(player, 10);
    Actor* target = MakeActor("player");
    manager.SetTarget("wolf", target);
    ASSERT_TRUE(manager.CanPursue("wolf"));

    target->_states->SetState(StateNames::Interaction);
    EXPECT_FALSE(manager.CanPursue("wolf"));
    target->_states->SetState(StateNames::Main);
    EXPECT_TRUE(manager.CanPursue("wolf"));

    UITests::UITestCanvas canvas;
    auto ui = std::make_shared<UI::uGUIManager::UIManager>();
    // No UI manager is registered by SetUp, so the checks above also show that pursuit works
    // without one. From here on its blocking flag is consulted on each call.
    Core::App::SetUIManager(ui);
    ui->SetIsInputBlockedByUI(true);
    EXPECT_FALSE(manager.CanPursue("wolf"));
    ui->SetIsInputBlockedByUI(false);
    EXPECT_TRUE(manager.CanPursue("wolf"));
}

// Music and the finished event depend on the list becoming non-empty and empty again, while the
// started event is raised for both pursuers.
TEST_F(PursuingManagerTest, MusicPlaysFromTheFirstStartToTheLastStop) {
    PursuingManager manager(player, 0);
    Actor* wolf = MakeActor("wolf");
    Actor* bat = MakeActor("bat");
    Lines events;
    auto started = manager.OnPursueStarted.Subscribe([&](IActor* actor) {
        // Raised before the pursuer joins the list.
        events.push_back("started " + actor->SceneObject()->Name() + " after " +
                         std::to_string(manager.ActivePursuersCount()));
    });
    auto finished = manager.OnPursueFinished.Subscribe(
        [&](IActor* actor) { events.push_back("finished " + actor->SceneObject()->Name()); });

    manager.OnPursuingStarted(wolf);
    manager.OnPursuingStarted(bat);
    manager.OnPursuingStop(wolf);
    EXPECT_EQ(music.log, Lines{"play 52 on 2"});
    // Wolf's stop leaves bat in the list, so it adds neither a finished event nor a stop message.
    EXPECT_EQ(events, (Lines{"started wolf after 0", "started bat after 1"}));

    manager.OnPursuingStop(bat);
    EXPECT_EQ(music.log, (Lines{"play 52 on 2", "stop 2"}));
    EXPECT_EQ(events.back(), "finished bat");

    // A new chase starts the music again.
    manager.OnPursuingStarted(wolf);
    EXPECT_EQ(music.log.back(), "play 52 on 2");
    EXPECT_EQ(manager.ActivePursuersCount(), 1u);
}

// Starts are not merged by actor: two starts make two entries and a stop removes one. The chase
// therefore ends at the second stop, and callers must pair each start with a stop.
TEST_F(PursuingManagerTest, APursuerListedTwiceLeavesOnceAtEachStop) {
    PursuingManager manager(player, 0);
    Actor* wolf = MakeActor("wolf");
    int finishes = 0;
    auto finished = manager.OnPursueFinished.Subscribe([&](IActor*) { ++finishes; });
    manager.OnPursuingStarted(wolf);
    manager.OnPursuingStarted(wolf);
    EXPECT_EQ(music.log, Lines{"play 52 on 2"});
    manager.OnPursuingStop(wolf);
    EXPECT_EQ(finishes, 0);
    manager.OnPursuingStop(wolf);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(music.log, (Lines{"play 52 on 2", "stop 2"}));

    // Disposal forgets the pursuers without a message or an event.
    manager.OnPursuingStarted(wolf);
    manager.Dispose();
    EXPECT_EQ(manager.ActivePursuersCount(), 0u);
    // The three messages are play, stop and the play of the restart; disposal adds no fourth.
    EXPECT_EQ(music.log.size(), 3u);
    EXPECT_EQ(finishes, 1);
}

}  // namespace
