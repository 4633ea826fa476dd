// Loading the configuration root as the client loads a downloaded one (Statics::TryInitializeAsync):
// decoded and built on a thread of its own, then, in a task pass on the main thread, the quests made
// (with the client's quest factories) and the tables swapped in. Two figures for a large root:
// - "frame_ms": how long the load holds the frame loop: the task pass that finishes it, the main
//   thread's share once the thread's part is done;
// - "x_lz4_unpack": the whole load, from the call to the end of that pass, divided by the bare minimum
//   on the same bytes, one raw LZ4 block decompression plus msgpack-cxx's generic msgpack::unpack of
//   the plain body, measured in the same run.
// Each load replaces a registry filled from the same root, as a second login does.

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "../tests/Network/GameShared/Static/ConfigRootJson.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GrainInterfaces/QuestActionFactory.h"
#include "Network/GrainInterfaces/QuestConditionFactory.h"
#include "Tasks/Scheduler.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using GameShared::Config::SharedConfigRoot;
using GameShared::Config::SharedConfigRootResult;
using GameShared::Static::Statics;

// The checked-in world, every collection repeated into a root of several thousand records.
const Bytes& LargeCompressedRoot() {
    static const Bytes bytes = Wire::Serialize(ConfigRootJson::CheckedInWorld(60), Wire::CompressedOptions);
    return bytes;
}

std::uint32_t Load32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The baseline: unwrap the extension by hand, decompress the block, unpack the body generically.
void RawLoad(const Bytes& bytes, std::vector<char>& plain) {
    std::size_t header = 0;
    std::size_t size = 0;
    switch (bytes[0]) {
        case 0xC7:
            header = 3, size = bytes[1];
            break;
        case 0xC8:
            header = 4, size = (std::size_t{bytes[1]} << 8) | bytes[2];
            break;
        case 0xC9:
            header = 6, size = Load32(&bytes[1]);
            break;
        default:
            throw std::runtime_error("not a compressed body");
    }
    const std::uint8_t* body = bytes.data() + header;
    const std::uint32_t plainSize = Load32(body + 1);  // after the int 32 marker
    plain.resize(plainSize);
    const int n = LZ4_decompress_safe(reinterpret_cast<const char*>(body + 5), plain.data(),
                                      static_cast<int>(size - 5), static_cast<int>(plainSize));
    if (n != static_cast<int>(plainSize)) throw std::runtime_error("LZ4 block did not decompress");
    msgpack::object_handle handle = msgpack::unpack(plain.data(), plain.size());
    benchmark::DoNotOptimize(handle.get().type);
}

double Since(Clock::time_point begin) {
    return std::chrono::duration<double, std::nano>(Clock::now() - begin).count();
}

struct LoadTimes {
    double wholeNs = 0;  // from the call to the end of the pass that finished the load
    double frameNs = 0;  // the longer of the two stretches on the main thread: the call, that pass
};

// One load of `result` into `statics`, as the frame loop runs it: task passes back to back until the
// load has ended. The call itself counts as a frame too: when the system runs the new thread first on
// this core, the load is done before the call gets to wait for it, and the call finishes it.
LoadTimes Load(Statics& statics, const std::shared_ptr<const SharedConfigRootResult>& result) {
    const auto begin = Clock::now();
    auto task = statics.TryInitializeAsync(result, std::make_shared<GrainInterfaces::QuestActionFactory>(),
                                           std::make_shared<GrainInterfaces::QuestConditionFactory>());
    const double callNs = Since(begin);
    double passNs = 0;
    while (!task.IsCompleted()) {
        const auto passBegin = Clock::now();
        Tasks::Scheduler::Main().RunUpdatePass({});
        passNs = Since(passBegin);
    }
    const double wholeNs = Since(begin);
    if (!task.Result()) throw std::runtime_error("root did not parse");
    return {wholeNs, std::max(callNs, passNs)};
}

void BM_ConfigRoot_CompressedToStatics(benchmark::State& state) {
    const Bytes& bytes = LargeCompressedRoot();
    const auto result = std::make_shared<const SharedConfigRootResult>(true, bytes, 0);
    SharedConfigRoot decoded;
    if (!result->TryParseConfig(decoded)) throw std::runtime_error("root did not parse");
    std::vector<char> plain;

    // Alternating short rounds, so that load on the machine touches every side alike; the best of
    // each. decode_ms and registry_ms time the two parts of a load apart, on this thread: decoding,
    // and Initialize of the decoded root (which builds the quests and swaps too). Making the registry
    // that a load replaces, and dropping it, are not timed.
    double wholeNs = 1e300, frameNs = 1e300, baseNs = 1e300, decodeNs = 1e300, buildNs = 1e300;
    for (int round = 0; round < 100; ++round) {
        auto statics = std::make_unique<Statics>();
        SharedConfigRoot copy = decoded;
        auto begin = Clock::now();
        statics->Initialize(std::move(copy));
        buildNs = std::min(buildNs, Since(begin));
        const LoadTimes times = Load(*statics, result);
        wholeNs = std::min(wholeNs, times.wholeNs);
        frameNs = std::min(frameNs, times.frameNs);
        statics.reset();
        begin = Clock::now();
        benchmark::DoNotOptimize(result->ParseConfig());
        decodeNs = std::min(decodeNs, Since(begin));
        begin = Clock::now();
        RawLoad(bytes, plain);
        baseNs = std::min(baseNs, Since(begin));
    }
    Statics statics;
    for (auto _ : state) Load(statics, result);

    const auto& r = statics.ConfigRoot();
    const auto count = [](const auto&... lists) { return (lists.size() + ...); };
    const std::size_t records =
        count(r.Currency, r.Enemies, r.Victims, r.LocationItems, r.Skills, r.ShopItems, r.Locations,
              r.LocalizationEntries, r.Rooms, r.InteractiveObjects, r.ClientConfigs, r.Levels, r.Quests,
              r.ActionPoints, r.Customizations, r.LocationScenarios, r.DungeonStations, r.DungeonScenarios,
              r.RandomRewards, r.RandomClanSkills, r.RandomSectSkills, r.DestroyableActors, r.LairZones,
              r.LairFacilities, r.Equipment, r.LairTraps, r.LairGuards, r.Ratings, r.AbTests, r.Recipes,
              r.TrophyRoadLevels, r.ClientGifts, r.DungeonEvents, r.PetCare, r.ClanSpecificRewards, r.Phrases,
              r.PowerLevels, r.SkillUpgrades, r.DailyCheckInRewards, r.AdWatchedRewards,
              r.ItemWithPriceProgression, r.Emotes);
    state.counters["frame_ms"] = frameNs / 1e6;
    state.counters["x_lz4_unpack"] = wholeNs / baseNs;
    state.counters["load_ms"] = wholeNs / 1e6;
    state.counters["baseline_ms"] = baseNs / 1e6;
    state.counters["decode_ms"] = decodeNs / 1e6;
    state.counters["registry_ms"] = buildNs / 1e6;
    state.counters["quests"] = static_cast<double>(r.Quests.size());
    state.counters["records"] = static_cast<double>(records);
    state.counters["compressed_kb"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["plain_kb"] = static_cast<double>(plain.size()) / 1024.0;
}

BENCHMARK(BM_ConfigRoot_CompressedToStatics)->Unit(benchmark::kMillisecond);

}  // namespace
