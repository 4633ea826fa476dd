/*
 * Drives the chat phrase manager against a real player inventory and statics, with the server's
 * side of a spend replaced by a coroutine that waits until the test answers it. The bench fills
 * the statics and hands the manager its dependencies; a test then stocks the inventory before
 * calling Initialize, because the phrase list is built from what is owned at that point. The last
 * test leaves the bench aside and checks the configuration data that the manager depends on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/CapturingLogSink.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/ChatActionPhrasesManager.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Player/PlayerCustomizationDouble.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/ConfigRootJson.h"
#include "Tasks/TaskCompletionSource.h"
#include "Utils/ChatUtils.h"

namespace {

using Gameplay::Battle::ChatActionPhrasesManager;

// The server's answer to each spend, given by the test.
struct SpendServer {
    std::vector<std::pair<std::string, std::uint32_t>> sent;
    std::vector<Tasks::TaskCompletionSource<void>> answers;
    // Records the request, then suspends on a completion source of its own, so the caller stays
    // pending until the test completes or fails the entry with the same index in answers. The
    // parameters are taken by value because the coroutine may outlive the call that started it.
    Tasks::Task<void> Spend(std::string id, std::uint32_t amount) {
        sent.emplace_back(id, amount);
        answers.emplace_back();
        co_await answers.back().Task();
    }
};

// Must stay where it was built: the spend callback captures this, so a copy's manager would still
// reach the first bench's server.
struct PhrasesBench {
    PhrasesBench() {
        GameShared::Config::SharedConfigRoot root;
        // The order here is the record order that the tests expect: hi, bye, boo.
        for (const char* id :
             {"currency_chat_phrase_hi", "currency_chat_phrase_bye", "currency_chat_phrase_boo"}) {
            GameShared::Config::PhraseConfig phrase;
            phrase.StaticId = id;
            phrase.LocalizationKey = std::string("chat/") + id;
            phrase.SoundId = 7;
            root.Phrases.push_back(phrase);
        }
        statics->Initialize(root);
        ChatActionPhrasesManager::Dependencies d;
        d.playerInfo = player;
        d.statics = statics;
        d.spendCurrency = [this](std::string id, std::uint32_t amount) {
            return server.Spend(std::move(id), amount);
        };
        manager = std::make_shared<ChatActionPhrasesManager>(std::move(d));
    }
    std::int32_t Count(const std::string& id) { return player->Inventory().GetItemOrCreate(id)->Count(); }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const auto& phrase : manager->Phrases()) ids.push_back(phrase->StaticId());
        return ids;
    }

    std::shared_ptr<GameplayTests::PlayerCustomizationDouble> look =
        std::make_shared<GameplayTests::PlayerCustomizationDouble>();
    // Built from look, so look has to be declared above it; members are initialised in declaration
    // order.
    std::shared_ptr<Gameplay::Player::PlayerInfo> player =
        std::make_shared<Gameplay::Player::PlayerInfo>(look);
    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
    SpendServer server;
    std::shared_ptr<ChatActionPhrasesManager> manager;
};

}  // namespace

TEST(ChatActionPhrasesManagerTest, LoadsTheOwnedPhrasesInRecordOrderAndAddsEachOnce) {
    Engine::CapturingLogSink log;
    PhrasesBench bench;
    // Stocked in the reverse of the record order, so the expected hi, boo shows that the records
    // decide the order. The bye phrase is left out because none is owned.
    bench.player->Inventory().GetItemOrCreate("currency_chat_phrase_boo")->SetCount(1);
    bench.player->Inventory().GetItemOrCreate("currency_chat_phrase_hi")->SetCount(2);
    bench.manager->Initialize();
    EXPECT_EQ(bench.Ids(), (std::vector<std::string>{"currency_chat_phrase_hi", "currency_chat_phrase_boo"}))
        << "two copies make one phrase";
    const auto& line = *bench.manager->Phrases()[0]->Replic();
    EXPECT_EQ(line.Text, "chat/currency_chat_phrase_hi");
    EXPECT_EQ(static_cast<int>(line.Sound), 7);
    EXPECT_EQ(bench.manager->Phrases()[0]->SkillData(), nullptr) << "a record without a skill id";

    // Three cases: hi is already listed and is not added again, bye goes to the end although its
    // record stands before boo, and nope has no record, so it adds nothing and logs an error.
    bench.manager->AddPhrase("currency_chat_phrase_hi");
    bench.manager->AddPhrase("currency_chat_phrase_bye");
    bench.manager->AddPhrase("currency_chat_phrase_nope");
    EXPECT_EQ(bench.Ids(), (std::vector<std::string>{"currency_chat_phrase_hi", "currency_chat_phrase_boo",
                                                     "currency_chat_phrase_bye"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Failed to find phrase static with id: currency_chat_phrase_nope"));
}

TEST(ChatActionPhrasesManagerTest,
     ThrowingAPhraseAwaySpendsEveryCopyAndChangesNothingBeforeTheServerAccepts) {
    for (bool accepted : {true, false}) {
        SCOPED_TRACE(accepted ? "accepted" : "refused");
        PhrasesBench bench;
        bench.player->Inventory().GetItemOrCreate("currency_chat_phrase_hi")->SetCount(2);
        bench.manager->Initialize();
        // Held in a local because an accepted removal takes the phrase out of the manager's list.
        auto phrase = bench.manager->Phrases()[0];
        auto removal = bench.manager->RemovePhrase(phrase);
        auto again = bench.manager->RemovePhrase(phrase);
        EXPECT_TRUE(again.IsCompleted()) << "a second throw-away while the first is on its way sends nothing";
        // Two calls for a phrase with a count of 2 leave one request with amount 2, not two
        // requests or an amount of 1.
        ASSERT_EQ(bench.server.sent,
                  (std::vector<std::pair<std::string, std::uint32_t>>{{"currency_chat_phrase_hi", 2u}}));
        EXPECT_EQ(bench.Count("currency_chat_phrase_hi"), 2) << "nothing changes while the server answers";
        EXPECT_EQ(bench.Ids().size(), 1u);
        if (accepted) {
            // Completing the answer lets the pending removal run on to its end, so its result, the
            // count and the list can be checked straight away without pumping frames.
            bench.server.answers[0].TrySetResult();
            EXPECT_NO_THROW(removal.Result());
            EXPECT_EQ(bench.Count("currency_chat_phrase_hi"), 0);
            EXPECT_TRUE(bench.Ids().empty());
        } else {
            // The refusal travels through the awaited spend into the removal task and is rethrown
            // by Result, with the count still 2 and the phrase still listed.
            bench.server.answers[0].TrySetException(std::make_exception_ptr(std::runtime_error("refused")));
            EXPECT_THROW(removal.Result(), std::runtime_error);
            EXPECT_EQ(bench.Count("currency_chat_phrase_hi"), 2);
            EXPECT_EQ(bench.Ids().size(), 1u);
        }
    }
}

// The manager reads held phrase items: every checked-in phrase is such an item and has its storage entry.
TEST(ChatActionPhrasesManagerTest, TheCheckedInPhrasesAreInventoryItemsWithTheirStorageEntries) {
    const auto root = ConfigRootJson::CheckedInRoot();
    // With no phrases the loop below would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(root.Phrases.empty());
    const auto global = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault();
    ASSERT_NE(global->ItemStorages(), nullptr);
    for (const auto& phrase : root.Phrases) {
        SCOPED_TRACE(phrase.StaticId.Str());
        EXPECT_TRUE(Utils::ChatUtils::IsPhraseId(phrase.StaticId.Str()));
        // The lookup reports a missing entry by throwing, so the returned item itself is not
        // examined.
        EXPECT_NO_THROW(global->ItemStorages()->GetInventoryItem(phrase.StaticId.Str()));
    }
}
