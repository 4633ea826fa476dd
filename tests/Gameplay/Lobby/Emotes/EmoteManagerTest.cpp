/*
 * Runs the emote manager against doubles for the server, the visuals, the character and the popup
 * screen. A test first sets the player's record and the environment, then calls Make, because the
 * manager reads both when it starts. Commands go from the manager to the environment, whose server
 * calls wait a frame, so Run steps frames until the task ends. The outcome is read from the
 * inventory, from the log of server calls and from a counter of update events.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Lobby/Emotes/EmoteManager.h"
#include "Gameplay/Lobby/Emotes/IEmoteEnvironment.h"
#include "Gameplay/Lobby/Emotes/UI/IEmoteScreens.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Tasks/Waits.h"
#include "Utils/Doubles/RuntimeFixture.h"

namespace EmoteTests {
namespace {

using Gameplay::Lobby::Emotes::EmoteManager;
using Gameplay::Lobby::Emotes::EmoteVisualConfig;
using GameShared::User::Data::CharacterAnimationType;

// Answers from public fields that a test may set at will. Only the two server requests write to
// `calls`, so an empty list means that the server was not contacted; visual lookups and animations
// leave no entry there.
class Environment final : public Gameplay::Lobby::Emotes::IEmoteEnvironment {
public:
    // Hands out the same object that tests pass to Fill as `*environment->record`, so what they
    // write before Make is what the manager finds at its start.
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto() const override {
        return record;
    }
    Tasks::Task<GameShared::User::Data::PlayerProgressDto> GetProgressAsync() override {
        calls.push_back("progress");
        // The request is noted before this wait and the answer comes after it, so a test can look
        // at the state between the two.
        co_await Tasks::NextFrame();
        co_return serverRecord;
    }
    // The ids come by value because the coroutine suspends: its frame keeps its own copy, whatever
    // the caller does with the original list meanwhile.
    Tasks::Task<void> SelectEmoteDeckAsync(std::vector<std::string> ids) override {
        std::string text;
        // Ids are joined with commas, so {"a", "b"} becomes "deck a,b". An empty deck leaves just
        // "deck " with its trailing space, and that is the exact text the test expects when the
        // active emote is cleared.
        for (const auto& id : ids) text += (text.empty() ? "" : ",") + id;
        calls.push_back("deck " + text);
        co_await Tasks::NextFrame();
        // The refusal comes a frame after the request, when the manager has already changed its
        // own state, so the test covers undoing a change and not merely preventing one.
        if (refuse) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotEnoughResources);
    }
    std::shared_ptr<const Gameplay::Items::InventoryItemVisualConfig> FindItemVisual(
        const std::string& id) const override {
        // `find` suits a const method and adds no entry for an unknown id; such an id gives null.
        const auto found = visuals.find(id);
        return found == visuals.end() ? nullptr : found->second;
    }
    bool TriggerPlayerAnimation(CharacterAnimationType animation) override {
        // Without a character the request is declined before it is noted, so `played` holds
        // accepted animations only.
        if (!hasCharacter) return false;
        played.push_back(animation);
        return true;
    }

    std::shared_ptr<GameShared::User::Data::PlayerProgressDto> record =
        std::make_shared<GameShared::User::Data::PlayerProgressDto>();
    // Kept apart from `record`, so the reply to GetProgressAsync can be set independently of the
    // state the manager starts from. It is empty until a test fills it.
    GameShared::User::Data::PlayerProgressDto serverRecord;
    std::map<std::string, std::shared_ptr<const Gameplay::Items::InventoryItemVisualConfig>> visuals;
    bool refuse = false;
    bool hasCharacter = true;
    std::vector<std::string> calls;
    std::vector<CharacterAnimationType> played;
};

class Screens final : public Gameplay::Lobby::Emotes::UI::IEmoteScreens {
public:
    void ShowEmotePopup() override { ++shown; }
    int shown = 0;
};

// Emote records wave, hiss and bow; wave and hiss have emote visuals (animations 1 and 3), bow only a plain
// item visual, and "howl" has no record at all.
class EmoteManagerTest : public UtilsTest::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameShared::Config::SharedConfigRoot root;
        for (const char* id : {"emote_wave", "emote_hiss", "emote_bow"}) root.Emotes.push_back({id});
        statics->Initialize(root);
        environment->visuals["emote_wave"] = Emote("emote_wave", 1);
        environment->visuals["emote_hiss"] = Emote("emote_hiss", 3);
        // This object has the base type and not EmoteVisualConfig. The id therefore has a visual,
        // yet the start logs it as the wrong kind, which is a different error from having no
        // visual at all.
        auto plain = std::make_shared<Gameplay::Items::InventoryItemVisualConfig>();
        plain->_id = "emote_bow";
        environment->visuals["emote_bow"] = plain;
    }
    void TearDown() override {
        // The fixture lets go of the manager while the runtime set up by the base class still
        // stands; the other order would leave it alive past that teardown.
        manager.reset();
        RuntimeFixture::TearDown();
    }

    static std::shared_ptr<EmoteVisualConfig> Emote(const std::string& id, int animation) {
        auto config = std::make_shared<EmoteVisualConfig>();
        config->_id = id;
        config->animationIndex = animation;
        return config;
    }
    // Replaces both lists entirely, so in a loop over cases nothing from the preceding case stays
    // in the shared record.
    static void Fill(GameShared::User::Data::PlayerProgressDto& record, std::vector<Wire::Text> owned,
                     std::vector<Wire::Text> deck) {
        record.Inventory.Emotes = std::move(owned);
        record.Inventory.EmotesDeck = std::move(deck);
    }
    // Each call builds a new manager from the present state of the doubles and replaces the
    // previous one. `updatedCount` is not reset here, so a test that calls this repeatedly must
    // zero it itself.
    EmoteManager& Make() {
        manager = std::make_shared<EmoteManager>(EmoteManager::Dependencies{statics, screens, environment});
        // Subscribed before Initialize, so that an event raised during the start would be counted.
        // The expectation of zero events at start rests on this order.
        updates = manager->OnEmoteUpdated.Subscribe([this] { ++updatedCount; });
        manager->Initialize();
        return *manager;
    }
    // Renders the inventory in its own order, with a star after the active id: wave off and hiss
    // on give {"emote_wave", "emote_hiss*"}. One comparison thus checks ownership, order and
    // activity.
    std::vector<std::string> Owned() const {
        std::vector<std::string> ids;
        for (const auto& emote : manager->EmotesInventory())
            ids.push_back(emote->StaticId + (emote->IsActive.Value() ? "*" : ""));
        return ids;
    }
    void Run(Tasks::Task<void> task) {
        // The limit turns a task that never ends into a failed assertion instead of an endless
        // loop. The refusal path needs the most here, with two server calls that wait one frame
        // each, which is far below 20.
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frames(1);
        // A failed ASSERT leaves only this function, not the test that called it, so the result is
        // not read from an unfinished task but the test's later checks still run.
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    // Searches the current inventory and gives null for an id that is not owned. After a refusal
    // the manager holds new objects, so a pointer fetched earlier is no longer the one in the
    // inventory.
    EmoteManager::EmotePtr Get(const std::string& id) const {
        for (const auto& emote : manager->EmotesInventory())
            if (emote->StaticId == id) return emote;
        return nullptr;
    }

    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
    std::shared_ptr<Screens> screens = std::make_shared<Screens>();
    std::shared_ptr<Environment> environment = std::make_shared<Environment>();
    std::shared_ptr<EmoteManager> manager;
    Engine::Subscription updates;
    int updatedCount = 0;
};

TEST_F(EmoteManagerTest, TheInventoryAndTheActiveEmoteComeFromTheRecord) {
    struct Case {
        const char* name;
        std::vector<Wire::Text> owned, deck;
        std::vector<std::string> expected;  // "*" marks the active emote
        std::vector<std::string> errors;
    };
    // The order of the result follows the owned list, while the deck only decides the star. In the
    // first case the deck starts with hiss, so hiss is starred although it stays second. A deck id
    // that is not owned stars nothing, and an owned id without a record is left out.
    const std::vector<Case> cases = {
        {"the first deck id is active",
         {"emote_wave", "emote_hiss"},
         {"emote_hiss", "emote_wave"},
         {"emote_wave", "emote_hiss*"},
         {}},
        {"a deck id that is not owned", {"emote_wave"}, {"emote_hiss"}, {"emote_wave"}, {}},
        {"no deck", {"emote_hiss"}, {}, {"emote_hiss"}, {}},
        {"an owned id without configuration",
         {"howl", "emote_wave"},
         {"emote_wave"},
         {"emote_wave*"},
         {"[EmoteManager] Emote config howl not found"}},
    };
    for (const auto& c : cases) {
        Fill(*environment->record, c.owned, c.deck);
        // Cleared for each case, so the errors checked below must come from this case's own start.
        log->Clear();
        updatedCount = 0;
        Make();
        EXPECT_EQ(Owned(), c.expected) << c.name;
        EXPECT_EQ(updatedCount, 0) << c.name << ": the start raises nothing";
        for (const auto& error : c.errors)
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, error)) << c.name;
        // The bow's visual is no emote visual; the records log each kind of gap once.
        EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                                  "[EmoteManager] Emote visual emote_bow is not a EmoteVisualConfig"))
            << c.name;
    }
}

TEST_F(EmoteManagerTest, ARecordWithoutAnyVisualIsLoggedAtStart) {
    // Removed before Make, because the gap is reported while the manager starts.
    environment->visuals.erase("emote_hiss");
    Make();
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "[EmoteManager] Could not find emote config for: emote_hiss"));
    std::shared_ptr<const EmoteVisualConfig> config;
    EXPECT_FALSE(manager->TryGetEmote("emote_hiss", config));
    EXPECT_EQ(config, nullptr);
    EXPECT_TRUE(manager->TryGetEmote("emote_wave", config));
    // SetUp gave wave the animation index 1, which must come out as Emotion_1.
    EXPECT_EQ(config->CharacterAnimationType(), CharacterAnimationType::Emotion_1);
}

TEST_F(EmoteManagerTest, ChoosingAnEmoteChangesTheStateFirstThenTellsTheServer) {
    Fill(*environment->record, {"emote_wave", "emote_hiss"}, {"emote_wave"});
    Make();
    auto wave = Get("emote_wave");
    auto hiss = Get("emote_hiss");

    // The task is held and no frame is run yet. The call has already worked up to the wait inside
    // SelectEmoteDeckAsync, so the checks that follow see the local change while the server's
    // answer is still pending.
    auto change = manager->ChangeEmoteStatus(hiss, true);
    EXPECT_FALSE(wave->IsActive.Value()) << "before the server answers";
    EXPECT_TRUE(hiss->IsActive.Value());
    EXPECT_EQ(manager->ActiveEmote(), hiss);
    EXPECT_EQ(updatedCount, 0) << "the update follows the answer";
    Run(std::move(change));
    EXPECT_EQ(updatedCount, 1);

    // Switching off the active emote sends an empty deck, noted as "deck " with nothing after the
    // space.
    Run(manager->ChangeEmoteStatus(hiss, false));
    EXPECT_EQ(manager->ActiveEmote(), nullptr);
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"deck emote_hiss", "deck "}));

    log->Clear();
    // Hiss is off already, so this call only logs. The two counts below stay at 2, one request and
    // one event for each of the two real changes above.
    Run(manager->ChangeEmoteStatus(hiss, false));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[EmoteManager] Emote emote_hiss already False"));
    EXPECT_EQ(environment->calls.size(), 2u);
    EXPECT_EQ(updatedCount, 2);
}

TEST_F(EmoteManagerTest, ARefusalTakesTheStateFromAFreshRecordAndStillRaisesTheUpdate) {
    Fill(*environment->record, {"emote_wave", "emote_hiss"}, {"emote_wave"});
    Fill(environment->serverRecord, {"emote_wave", "emote_hiss"}, {"emote_wave"});
    Make();
    // A copy of the list taken before the change; it shares the emote objects with the manager and
    // so shows later what became of them.
    const auto before = manager->EmotesInventory();
    environment->refuse = true;

    Run(manager->ChangeEmoteStatus(Get("emote_hiss"), true));
    // The rejected deck comes first and the request for a fresh record second. That record has
    // wave at the head of its deck, which is why wave carries the star again.
    EXPECT_EQ(environment->calls, (std::vector<std::string>{"deck emote_hiss", "progress"}));
    EXPECT_EQ(Owned(), (std::vector<std::string>{"emote_wave*", "emote_hiss"}));
    EXPECT_EQ(updatedCount, 1);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "[EmoteManager]"));
    // A holder of the old array keeps the old objects; the refused choice is undone on them too.
    EXPECT_NE(before[0], manager->EmotesInventory()[0]);
    // Index 1 is the old hiss object, the very one that was chosen and then refused.
    EXPECT_FALSE(before[1]->IsActive.Value());
}

TEST_F(EmoteManagerTest, RewardsAddAnEmoteOnceWithoutTheServer) {
    Fill(*environment->record, {"emote_wave"}, {});
    Make();
    const auto before = manager->EmotesInventory();
    std::shared_ptr<const EmoteVisualConfig> config;
    // The number in the pair does not matter to the lookup: hiss is found with 0 here and with 1
    // further down.
    ASSERT_TRUE(manager->TryGetEmoteFromItem(Gameplay::Items::InventoryItemPair("emote_hiss", 0), config));
    // `config` still points to hiss from the lookup above, so the null check after this line
    // proves that a failed lookup clears the output.
    EXPECT_FALSE(manager->TryGetEmoteFromItem(Gameplay::Items::InventoryItemPair("gold", 3), config));
    EXPECT_EQ(config, nullptr);

    // Fetched again because the failed lookup emptied `config`.
    ASSERT_TRUE(manager->TryGetEmoteFromItem(Gameplay::Items::InventoryItemPair("emote_hiss", 1), config));
    EXPECT_TRUE(manager->TryGiveRewardEmote(config));
    // The reward goes to the end of the list and is not made active, hence no star.
    EXPECT_EQ(Owned(), (std::vector<std::string>{"emote_wave", "emote_hiss"}));
    EXPECT_EQ(before.size(), 1u) << "the array is replaced, not changed";
    EXPECT_EQ(updatedCount, 1);
    EXPECT_TRUE(manager->HasEmote("emote_hiss"));

    // A second grant of the same emote is declined and raises no event, so the counter stays at 1.
    EXPECT_FALSE(manager->TryGiveRewardEmote(config));
    EXPECT_EQ(updatedCount, 1);
    EXPECT_TRUE(environment->calls.empty());
}

TEST_F(EmoteManagerTest, PlayingAnEmoteNeedsThePlayerCharacter) {
    Fill(*environment->record, {"emote_hiss"}, {});
    Make();
    manager->ActivateEmote(Get("emote_hiss"));
    // Hiss was set up with animation index 3, so Emotion_3 is the one to be played.
    EXPECT_EQ(environment->played, std::vector<CharacterAnimationType>{CharacterAnimationType::Emotion_3});
    environment->hasCharacter = false;
    manager->ActivateEmote(Get("emote_hiss"));
    // Still the one entry from before: the second attempt found no character and was not noted.
    EXPECT_EQ(environment->played.size(), 1u);
    manager->OpenEmotesPopupView();
    EXPECT_EQ(screens->shown, 1);
}

}  // namespace
}  // namespace EmoteTests
