// Reading the configuration root member by member, side by side: the same value as one read in one go,
// and on any failure exactly the error that one read gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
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

// Runs each job as it is handed over.
struct InOrder final : Wire::Detail::SideBySide {
    void Start(std::function<void()> job) override { job(); }
    void Finish() override {}
};

// Keeps the jobs and runs them last to first (members do not depend on each other's order).
struct Reversed final : Wire::Detail::SideBySide {
    std::vector<std::function<void()>> jobs;
    void Start(std::function<void()> job) override { jobs.push_back(std::move(job)); }
    void Finish() override {
        for (auto it = jobs.rbegin(); it != jobs.rend(); ++it) (*it)();
        jobs.clear();
    }
};

// On real threads, while the structure is still being walked.
struct OnWorkers final : Wire::Detail::SideBySide {
    static GameShared::Static::Detail::LoadWorkers& Workers() {
        static GameShared::Static::Detail::LoadWorkers workers(3);
        return workers;
    }
    GameShared::Static::Detail::LoadWorkers::Stream stream{Workers()};
    void Start(std::function<void()> job) override { stream.Add(std::move(job)); }
    void Finish() override { stream.Finish(); }
};

struct Runner {
    const char* name;
    std::function<std::unique_ptr<Wire::Detail::SideBySide>()> make;
};

const std::vector<Runner>& Runners() {
    static const std::vector<Runner> runners = {
        {"in order", [] { return std::make_unique<InOrder>(); }},
        {"reversed", [] { return std::make_unique<Reversed>(); }},
        {"three workers", [] { return std::make_unique<OnWorkers>(); }},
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
        (void)Wire::DeserializeMembersSideBySide<SharedConfigRoot>(bytes, options, *runner.make());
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
                Wire::DeserializeMembersSideBySide<SharedConfigRoot>(bytes, options, *runner.make());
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
