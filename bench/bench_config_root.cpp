// Loading the configuration root: compressed bytes to a filled registry (decompress, decode the typed
// root, build every static record and table). Reported as "x_lz4_unpack": the time of a load into a
// new registry divided by the time of the bare minimum on the same bytes, one raw LZ4 block
// decompression plus msgpack-cxx's generic msgpack::unpack of the plain body, measured in the same
// run. "reload_x_lz4_unpack" loads into the filled registry instead (freeing its previous tables).
// A load builds each collection as soon as its member is read; decode_ms and registry_ms time the two
// halves apart (TryParseConfig, then Initialize of the parsed root).

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "Support/ConfigRootJson.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/LoadWorkers.h"
#include "Network/GameShared/Static/Statics.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using GameShared::Config::SharedConfigRoot;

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

// As the client loads a downloaded root: parsed and built in one go.
void Load(const GameShared::Config::SharedConfigRootResult& result, GameShared::Static::Statics& statics) {
    if (!statics.TryInitialize(result)) throw std::runtime_error("root did not parse");
}

// Nanoseconds of the timed part of `run`, the best of `runs`: run(start, stop) calls start() and
// stop() around what is timed, so that setting up and tearing down stay outside.
template <class Run>
double BestNanoseconds(int runs, Run&& run) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        Clock::time_point begin;
        Clock::time_point end;
        run([&] { begin = Clock::now(); }, [&] { end = Clock::now(); });
        // A load's frees run on the load workers after it returns; loads are rare, so the next one
        // starts on an idle machine.
        GameShared::Static::Detail::LoadWorkers::Shared().WaitIdle();
        best = std::min(best, std::chrono::duration<double, std::nano>(end - begin).count());
    }
    return best;
}

void BM_ConfigRoot_CompressedToStatics(benchmark::State& state) {
    using GameShared::Static::Statics;
    const Bytes& bytes = LargeCompressedRoot();
    const GameShared::Config::SharedConfigRootResult result(true, bytes, 0);
    SharedConfigRoot decoded;
    result.TryParseConfig(decoded);
    std::vector<char> plain;
    Statics statics;
    Load(result, statics);

    // A new registry per load, as after each download; dropping it is not timed.
    auto load = [&](auto start, auto stop) {
        auto fresh = std::make_unique<Statics>();
        start();
        Load(result, *fresh);
        stop();
    };
    // Into the filled registry: the previous tables are freed inside.
    auto reload = [&](auto start, auto stop) {
        start();
        Load(result, statics);
        stop();
    };
    auto baseline = [&](auto start, auto stop) {
        start();
        RawLoad(bytes, plain);
        stop();
    };
    auto decode = [&](auto start, auto stop) {
        SharedConfigRoot root;
        start();
        result.TryParseConfig(root);
        stop();
    };
    auto build = [&](auto start, auto stop) {
        SharedConfigRoot root = decoded;
        auto fresh = std::make_unique<Statics>();
        start();
        fresh->Initialize(std::move(root));
        stop();
    };
    // Alternating short rounds, so that load on the machine touches every side alike.
    double loadNs = 1e300, reloadNs = 1e300, baseNs = 1e300, decodeNs = 1e300, buildNs = 1e300;
    for (int round = 0; round < 10; ++round) {
        loadNs = std::min(loadNs, BestNanoseconds(2, load));
        reloadNs = std::min(reloadNs, BestNanoseconds(2, reload));
        baseNs = std::min(baseNs, BestNanoseconds(2, baseline));
        decodeNs = std::min(decodeNs, BestNanoseconds(2, decode));
        buildNs = std::min(buildNs, BestNanoseconds(2, build));
    }
    for (auto _ : state) {
        Load(result, statics);
        state.PauseTiming();
        GameShared::Static::Detail::LoadWorkers::Shared().WaitIdle();
        state.ResumeTiming();
    }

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
    state.counters["x_lz4_unpack"] = loadNs / baseNs;
    state.counters["reload_x_lz4_unpack"] = reloadNs / baseNs;
    state.counters["baseline_ms"] = baseNs / 1e6;
    state.counters["load_ms"] = loadNs / 1e6;
    state.counters["decode_ms"] = decodeNs / 1e6;
    state.counters["registry_ms"] = buildNs / 1e6;
    state.counters["records"] = static_cast<double>(records);
    state.counters["compressed_kb"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["plain_kb"] = static_cast<double>(plain.size()) / 1024.0;
}

BENCHMARK(BM_ConfigRoot_CompressedToStatics)->Unit(benchmark::kMillisecond);

}  // namespace
