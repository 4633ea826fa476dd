/*
 * Drives a PvP chat manager against in-memory doubles and checks what it offers, sends and
 * reports. A bench wires generated lines, a battle double, a message registry and a recording send
 * function into the manager, then listens to its enemy phrase event. Picked lines leave through
 * the send function into one list, while pushed frames enter through the registry and come back
 * through the event into another. The tests compare those lists, the offered options and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Random.h"
#include "Gameplay/Battle/BattleInstanceDouble.h"
#include "Gameplay/Battle/Chat/PvpBattleChatManager.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Pvp/Message/PvpMessages.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Support/NewBattleManagerDoubleBase.h"

namespace {

using namespace Gameplay::Battle::Chat;
using GameShared::Static::Core::ChatReplic;

// The manager is given raw pointers to members of this struct, and the callbacks capture this, so
// a bench must stay where it was built. The chat member is declared last and is therefore released
// first, while the members it points to still exist.
struct PvpBench {
    explicit PvpBench(std::size_t lines, std::int32_t toDisplay, bool failSends = false) {
        for (std::size_t i = 0; i < lines; ++i) {
            auto line = std::make_shared<ChatReplic>();
            line->Text = "pvp/line_" + std::to_string(i);
            config.Options.push_back(line);
        }
        config.OptionsCountToDisplay = toDisplay;
        config.MessageShowDuration = 4.0f;
        manager.instance = std::make_shared<BattleTests::BattleInstanceDouble>(
            Gameplay::NewBattle::Core::BattleType::PvP, BattleTests::BattleInstanceDouble::Team{},
            BattleTests::BattleInstanceDouble::Team{});
        PvpBattleChatManager::Dependencies d;
        d.battleManager = &manager;
        d.config = config;
        d.messages = &messages;
        // The key is recorded before the throw, so a failing send still leaves its entry in sent.
        // The co_return makes the lambda a coroutine, which means the exception is raised inside
        // the coroutine body.
        d.sendPvpChatMessage = [this, failSends](std::string key) -> Tasks::Task<void> {
            sent.push_back(key);
            if (failSends) throw std::runtime_error("PlayerNotInRoom");
            co_return;
        };
        // The fixed seed keeps the drawn selections the same from run to run.
        d.random = std::make_shared<Engine::RandomSource>(5);
        chat = std::make_shared<PvpBattleChatManager>(std::move(d));
        chat->OnEnemySelectedPhrase
            .Subscribe([this](const Replic& line, const Replics& answers) {
                // A null line is a legal event argument here and is stored as "none", so a push
                // that matches nothing still leaves a countable entry.
                enemy.push_back(line ? line->Text : "none");
                EXPECT_TRUE(answers.empty());
            })
            .Release();
    }
    // Delivers the push as the socket does: a whole frame handed to the handler of its id.
    void Push(const std::string& key) {
        GameShared::Pvp::Message::PvpChatMessage message;
        message.Header = GameShared::MessageHeader(GameShared::MessageId::PvpChatMessage);
        message.Message = key;
        messages.TryGetHandler(GameShared::MessageId::PvpChatMessage)
            ->HandleMessage(Wire::Serialize(message));
    }
    // Collecting into a set collapses repeats, so a size of 4 proves four different lines and not
    // just four entries.
    std::set<std::string> Offered() const {
        std::set<std::string> texts;
        for (const auto& line : chat->PlayerChatOptions()) texts.insert(line->Text);
        return texts;
    }

    GameShared::Static::Core::PvpChatConfig config;
    TestSupport::NewBattleManagerDoubleBase manager;
    Meta::NetworkManager::Messages::NetworkMessageManager messages;
    std::vector<std::string> sent;
    std::vector<std::string> enemy;
    std::shared_ptr<PvpBattleChatManager> chat;
};

}  // namespace

TEST(PvpBattleChatTest, OffersTheConfiguredNumberOfDistinctLinesAndANewSelectionAfterEachShownRound) {
    PvpBench bench(10, 4);
    EXPECT_TRUE(bench.chat->IsEnabled());
    EXPECT_FLOAT_EQ(bench.chat->DialogShowDuration(), 4.0f);
    const auto first = bench.Offered();
    EXPECT_EQ(first.size(), 4u);
    int refreshes = 0;
    // Subscribing after construction leaves the first selection out of the count. The expected 6
    // then means one refresh per finished view turn and none from OnBattleStarted.
    bench.chat->OnPlayerPhrasesRefreshed.Subscribe([&] { ++refreshes; }).Release();
    bench.chat->OnBattleStarted();
    std::set<std::string> seen = first;
    for (int round = 0; round < 6; ++round) {
        bench.manager.instance->OnViewTurnFinished.Invoke(Gameplay::NewBattle::Core::TurnResult{});
        EXPECT_EQ(bench.Offered().size(), 4u);
        const auto now = bench.Offered();
        seen.insert(now.begin(), now.end());
    }
    EXPECT_EQ(refreshes, 6);
    // The set began with the 4 lines of the first selection, so it grows past 4 only if some later
    // round offered a line from outside them.
    EXPECT_GT(seen.size(), 4u) << "the selection is drawn again each round";
}

TEST(PvpBattleChatTest, TooFewLinesLogsAndKeepsThePreviousSelection) {
    // The sink has to exist before the bench, because the error is logged while the manager draws
    // its first selection in the constructor. No earlier selection exists at that point, so what
    // is kept is an empty list.
    Engine::CapturingLogSink log;
    PvpBench bench(3, 4);
    EXPECT_TRUE(bench.chat->PlayerChatOptions().empty());
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error,
                     "Can't refresh chat options. Options count is less than options count to display"));
}

TEST(PvpBattleChatTest, APickedLineIsShownAndItsKeySentAndAFailedSendStaysQuiet) {
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "the send fails" : "the send succeeds");
        Engine::CapturingLogSink log;
        PvpBench bench(5, 3, fail);
        std::vector<std::string> said;
        bench.chat->OnPlayerSelectedPhrase
            .Subscribe([&](const Replic& line, const Replic& answer) {
                said.push_back(line->Text);
                EXPECT_EQ(answer, nullptr);
            })
            .Release();
        const auto line = bench.chat->PlayerChatOptions()[1];
        bench.chat->SetPlayerChatOption(line);
        EXPECT_EQ(said, std::vector<std::string>{line->Text});
        EXPECT_EQ(bench.sent, std::vector<std::string>{line->Text}) << "the key, never a translation";
        // With fail set, the send has thrown by now. The error count must still be zero, and the
        // phrase event and the sent key must look just as they do on success.
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    }
}

TEST(PvpBattleChatTest, APushShowsTheOpponentsLineAndAnUnknownKeyEndsTheExchange) {
    PvpBench bench(5, 3);
    // Three pushes cover an exact key, the same key in another case and a key not in the config.
    // Matching is case sensitive, so the last two both arrive as "none".
    bench.Push("pvp/line_2");
    bench.Push("pvp/LINE_2");
    bench.Push("pvp/unknown");
    EXPECT_EQ(bench.enemy, (std::vector<std::string>{"pvp/line_2", "none", "none"}));
    bench.chat->Dispose();
    bench.Push("pvp/line_1");
    EXPECT_EQ(bench.enemy.size(), 3u) << "no push reaches a disposed manager";
}
