// Reading the configuration root member by member, side by side: the same value as one read in one go,
// and on any failure exactly the error that one read gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/ConfigRootBuilder.h"
#include "Network/GameShared/Static/ConfigRootJson.h"
#include "Network/GameShared/Static/LoadWorkers.h"
#include "Network/GameShared/Wire/WireCodec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using GameShared::Config::SharedConfigRoot;

struct Runner {
    const char* name;
    Wire::Detail::RunAll runAll;
};

// In order, in reverse (members do not depend on each other's order), and on real threads.
const std::vector<Runner>& Runners() {
    static GameShared::Static::Detail::LoadWorkers workers(3);
    static const std::vector<Runner> runners = {
        {"in order",
         [](std::span<const std::function<void()>> jobs) {
             for (const auto& job : jobs) job();
         }},
        {"reversed",
         [](std::span<const std::function<void()>> jobs) {
             for (auto it = jobs.rbegin(); it != jobs.rend(); ++it) (*it)();
         }},
        {"three workers", [](std::span<const std::function<void()>> jobs) { workers.RunAll(jobs, nullptr); }},
    };
    return runners;
}

SharedConfigRoot LargeRoot() {
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.json"));
    auto root = Wire::Deserialize<SharedConfigRoot>(ConfigRootJson::ToMessagePack(nlohmann::json::parse(in)));
    return ConfigRootFixtures::Replicated(std::move(root), 20);
}

// What one read in one go throws ("" when it reads).
std::string SerialError(const Bytes& bytes, const Wire::SerializerOptions& options) {
    try {
        (void)Wire::Deserialize<SharedConfigRoot>(bytes, options);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string SideBySideError(const Bytes& bytes, const Wire::SerializerOptions& options,
                            const Runner& runner) {
    try {
        (void)Wire::DeserializeMembersSideBySide<SharedConfigRoot>(bytes, options, runner.runAll);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(MembersSideBySideTest, GivesTheSameRootAsOneReadPlainAndCompressed) {
    const SharedConfigRoot root = LargeRoot();
    for (const auto& options : {Wire::DefaultOptions, Wire::CompressedOptions}) {
        const Bytes bytes = Wire::Serialize(root, options);
        const Bytes expected = Wire::Serialize(Wire::Deserialize<SharedConfigRoot>(bytes, options));
        for (const auto& runner : Runners()) {
            const auto read =
                Wire::DeserializeMembersSideBySide<SharedConfigRoot>(bytes, options, runner.runAll);
            EXPECT_EQ(Wire::Serialize(read), expected)
                << runner.name << ", compressed " << options.Lz4BlockCompression;
        }
    }
}

// The empty root with some of its 65 slots written by `write` instead (false: keep the slot).
Bytes HandMadeRoot(const std::function<bool(msgpack::packer<msgpack::sbuffer>&, std::uint32_t)>& write) {
    const Bytes empty = Wire::Serialize(ConfigRootFixtures::ConfigRootBuilder().Root());
    const msgpack::object_handle handle =
        msgpack::unpack(reinterpret_cast<const char*>(empty.data()), empty.size());
    const msgpack::object_array& slots = handle.get().via.array;
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> p(buffer);
    p.pack_array(slots.size);
    for (std::uint32_t k = 0; k < slots.size; ++k)
        if (!write(p, k)) p.pack(slots.ptr[k]);
    return Bytes(buffer.data(), buffer.data() + buffer.size());
}

TEST(MembersSideBySideTest, FailsExactlyAsOneReadDoes) {
    const Bytes good = Wire::Serialize(LargeRoot());
    Bytes truncated(good.begin(), good.end() - 7);
    Bytes compressedTruncated = Wire::Serialize(LargeRoot(), Wire::CompressedOptions);
    compressedTruncated.resize(compressedTruncated.size() - 7);
    // A late member of the wrong type; an early one with the body cut short after it (the structural
    // fault is the one reported).
    using Packer = msgpack::packer<msgpack::sbuffer>;
    const auto lateWrongType = HandMadeRoot([](Packer& p, std::uint32_t k) {
        if (k != 64) return false;
        p.pack(std::string("not a record list"));
        return true;
    });
    Bytes wrongTypeThenCut = HandMadeRoot([](Packer& p, std::uint32_t k) {
        if (k != 2) return false;
        p.pack(7);
        return true;
    });
    wrongTypeThenCut.resize(wrongTypeThenCut.size() - 5);
    const auto nilRoot = Bytes{0xC0};

    // Two member lists of empty records, each within the budget of the whole read but together over it.
    const std::size_t enemy = sizeof(GameShared::Config::EnemyConfig);
    const std::size_t quest = sizeof(GameShared::Config::QuestConfig);
    const std::size_t n =
        Wire::MemoryBudgetFloor / (enemy + quest - 2 * Wire::MemoryBudgetPerInputByte) * 11 / 10;
    const auto overTogether = HandMadeRoot([&](Packer& p, std::uint32_t k) {
        if (k != 1 && k != 21) return false;  // Enemies, Quests
        p.pack_array(static_cast<std::uint32_t>(n));
        for (std::size_t i = 0; i < n; ++i) p.pack_array(0);
        return true;
    });
    const std::size_t budget = Wire::MemoryBudget(overTogether.size());
    ASSERT_LT(n * enemy, budget);
    ASSERT_LT(n * quest, budget);
    ASSERT_GT(n * (enemy + quest), budget);

    const struct {
        const char* name;
        const Bytes& bytes;
        Wire::SerializerOptions options;
    } cases[] = {
        {"truncated", truncated, Wire::DefaultOptions},
        {"compressed and truncated", compressedTruncated, Wire::CompressedOptions},
        {"a late member of the wrong type", lateWrongType, Wire::DefaultOptions},
        {"a wrong type before a cut", wrongTypeThenCut, Wire::DefaultOptions},
        {"nil", nilRoot, Wire::CompressedOptions},
        {"over the budget only together", overTogether, Wire::DefaultOptions},
    };
    for (const auto& c : cases) {
        const std::string expected = SerialError(c.bytes, c.options);
        ASSERT_NE(expected, "") << c.name;  // each case is a failure of one read in one go
        for (const auto& runner : Runners())
            EXPECT_EQ(SideBySideError(c.bytes, c.options, runner), expected) << c.name << ", " << runner.name;
    }
    // Each hand-made case fails for the reason it was made for.
    EXPECT_NE(SerialError(overTogether, Wire::DefaultOptions).find("budget"), std::string::npos)
        << SerialError(overTogether, Wire::DefaultOptions);
    EXPECT_NE(SerialError(lateWrongType, Wire::DefaultOptions).find("SharedConfigRoot[64]"),
              std::string::npos)
        << SerialError(lateWrongType, Wire::DefaultOptions);
    EXPECT_EQ(SerialError(wrongTypeThenCut, Wire::DefaultOptions).find("SharedConfigRoot[2]"),
              std::string::npos)
        << SerialError(wrongTypeThenCut, Wire::DefaultOptions);
}

}  // namespace
