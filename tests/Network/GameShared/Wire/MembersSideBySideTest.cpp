// Reading the configuration root member by member, side by side: the same value as one read in one go,
// and on any failure exactly the error that one read gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Support/ConfigRootBuilder.h"
#include "Support/ConfigRootJson.h"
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
    return ConfigRootJson::CheckedInWorld(20);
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

// Passes the jobs on to `inner` and records, in order, what it is told of the members read.
struct Recording final : Wire::Detail::SideBySide {
    explicit Recording(std::unique_ptr<Wire::Detail::SideBySide> inner) : inner(std::move(inner)) {}
    struct Told {
        const void* member;
        bool whole;  // Read, else ReadElements [first, last)
        std::size_t first = 0;
        std::size_t last = 0;
    };
    std::unique_ptr<Wire::Detail::SideBySide> inner;
    std::mutex mutex;
    std::vector<Told> told;
    // Called under the lock when `member` is told read whole.
    std::function<void(const void* member)> onRead;
    void Start(std::function<void()> job) override { inner->Start(std::move(job)); }
    void Finish() override { inner->Finish(); }
    void Read(const void* member) override {
        std::lock_guard lock(mutex);
        told.push_back({member, true});
        if (onRead) onRead(member);
    }
    void ReadElements(const void* member, std::size_t first, std::size_t last) override {
        std::lock_guard lock(mutex);
        told.push_back({member, false, first, last});
    }
};

TEST(MembersSideBySideTest, TellsEachMemberOnceWhenItIsReadWhole) {
    const SharedConfigRoot expected = LargeRoot();
    const Bytes bytes = Wire::Serialize(expected, Wire::CompressedOptions);
    for (const auto& runner : Runners()) {
        SharedConfigRoot value;
        Recording recording(runner.make());
        // The one list large enough here to be read in slices; it is whole when told so.
        Bytes configsWhenTold;
        recording.onRead = [&](const void* member) {
            if (member == &value.ClientConfigs) configsWhenTold = Wire::Serialize(value.ClientConfigs);
        };
        ASSERT_TRUE(Wire::DeserializeMembersSideBySide<SharedConfigRoot>(bytes, Wire::CompressedOptions,
                                                                         recording, value))
            << runner.name;
        EXPECT_EQ(Wire::Serialize(value), Wire::Serialize(expected)) << runner.name;
        EXPECT_EQ(configsWhenTold, Wire::Serialize(expected.ClientConfigs)) << runner.name;

        std::vector<const void*> members;
        [&]<class... Fs>(Wire::FieldList<Fs...>) {
            (members.push_back(&(value.*(Fs::Pointer))), ...);
        }(Wire::LayoutOf<SharedConfigRoot>{});
        for (const void* member : members) {
            const auto toldWhole =
                std::count_if(recording.told.begin(), recording.told.end(),
                              [&](const auto& t) { return t.whole && t.member == member; });
            EXPECT_EQ(toldWhole, 1) << runner.name;
        }
        EXPECT_EQ(recording.told.size(),
                  members.size() + std::count_if(recording.told.begin(), recording.told.end(),
                                                 [](const auto& t) { return !t.whole; }))
            << "only members of the root are told";

        // The slices of the list cover it once, each told before the whole.
        std::vector<std::pair<std::size_t, std::size_t>> slices;
        bool wholeSeen = false;
        for (const auto& t : recording.told) {
            if (t.member != &value.ClientConfigs) continue;
            if (t.whole) {
                wholeSeen = true;
            } else {
                EXPECT_FALSE(wholeSeen) << runner.name << ": a slice told after the whole list";
                slices.emplace_back(t.first, t.last);
            }
        }
        std::sort(slices.begin(), slices.end());
        ASSERT_GE(slices.size(), 3u) << runner.name;
        EXPECT_EQ(slices.front().first, 0u);
        for (std::size_t i = 1; i < slices.size(); ++i) EXPECT_EQ(slices[i].first, slices[i - 1].second);
        EXPECT_EQ(slices.back().second, expected.ClientConfigs.size());
    }
}

// Cannot start a job: every member is then read again in one go.
struct Refusing final : Wire::Detail::SideBySide {
    void Start(std::function<void()>) override { throw std::runtime_error("no threads"); }
    void Finish() override {}
};

TEST(MembersSideBySideTest, SaysWhenTheBodyHadToBeReadAgainInOneGo) {
    const SharedConfigRoot expected = LargeRoot();
    const Bytes bytes = Wire::Serialize(expected);
    SharedConfigRoot value;
    Refusing refusing;
    EXPECT_FALSE(
        Wire::DeserializeMembersSideBySide<SharedConfigRoot>(bytes, Wire::DefaultOptions, refusing, value));
    EXPECT_EQ(Wire::Serialize(value), bytes);
}

// The empty root with some of its 65 slots written by `write` instead (false: keep the slot).
Bytes HandMadeRoot(const std::function<bool(msgpack::packer<msgpack::sbuffer>&, std::uint32_t)>& write) {
    return ConfigRootFixtures::WithSlotsRewritten(
        Wire::Serialize(ConfigRootFixtures::ConfigRootBuilder().Root()),
        [&](auto& p, std::uint32_t k, const msgpack::object&) { return write(p, k); });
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
    // A list long enough to be read in slices, one of its last elements of the wrong type.
    const SharedConfigRoot large = LargeRoot();
    const auto lateBadElement = HandMadeRoot([&](Packer& p, std::uint32_t k) {
        if (k != 18) return false;  // ClientConfigs
        p.pack_array(static_cast<std::uint32_t>(large.ClientConfigs.size()));
        for (std::size_t i = 0; i < large.ClientConfigs.size(); ++i) {
            if (i + 3 == large.ClientConfigs.size()) {
                p.pack(std::string("not a record"));
                continue;
            }
            const Bytes element = Wire::Serialize(large.ClientConfigs[i]);
            const msgpack::object_handle h =
                msgpack::unpack(reinterpret_cast<const char*>(element.data()), element.size());
            p.pack(h.get());
        }
        return true;
    });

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
        {"a bad element late in a long list", lateBadElement, Wire::DefaultOptions},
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
    EXPECT_NE(SerialError(lateBadElement, Wire::DefaultOptions).find("SharedConfigRoot[18]"),
              std::string::npos)
        << SerialError(lateBadElement, Wire::DefaultOptions);
    EXPECT_EQ(SerialError(wrongTypeThenCut, Wire::DefaultOptions).find("SharedConfigRoot[2]"),
              std::string::npos)
        << SerialError(wrongTypeThenCut, Wire::DefaultOptions);
}

}  // namespace
