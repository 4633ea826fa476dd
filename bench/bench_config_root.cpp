// Loading the configuration root: compressed bytes to a filled registry (decompress, decode the typed
// root, build every static record and table). Reported as "x_lz4_unpack": its time divided by the
// time of the bare minimum on the same bytes, one raw LZ4 block decompression plus msgpack-cxx's
// generic msgpack::unpack of the plain body, measured in the same run.

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "../tests/Network/GameShared/Static/ConfigRootBuilder.h"
#include "../tests/Network/GameShared/Static/ConfigRootJson.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Statics.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
using GameShared::Config::SharedConfigRoot;

// The checked-in world, every collection repeated into a root of several thousand records.
const Bytes& LargeCompressedRoot() {
    static const Bytes bytes = [] {
        std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.json"));
        const auto source = nlohmann::json::parse(in);
        auto root = Wire::Deserialize<SharedConfigRoot>(ConfigRootJson::ToMessagePack(source));
        return Wire::Serialize(ConfigRootFixtures::Replicated(std::move(root), 60), Wire::CompressedOptions);
    }();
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

void Load(const GameShared::Config::SharedConfigRootResult& result, GameShared::Static::Statics& statics) {
    SharedConfigRoot root;
    if (!result.TryParseConfig(root)) throw std::runtime_error("root did not parse");
    statics.Initialize(std::move(root));
}

template <class Op>
double BestNanoseconds(Op& op, int runs) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        op();
        best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    return best;
}

void BM_ConfigRoot_CompressedToStatics(benchmark::State& state) {
    const Bytes& bytes = LargeCompressedRoot();
    const GameShared::Config::SharedConfigRootResult result(true, bytes, 0);
    GameShared::Static::Statics statics;
    std::vector<char> plain;
    auto op = [&] { Load(result, statics); };
    auto baseline = [&] { RawLoad(bytes, plain); };
    op();
    baseline();
    // Alternating short rounds, so that load on the machine touches both sides alike.
    double opNs = 1e300;
    double baseNs = 1e300;
    for (int round = 0; round < 15; ++round) {
        opNs = std::min(opNs, BestNanoseconds(op, 2));
        baseNs = std::min(baseNs, BestNanoseconds(baseline, 2));
    }
    // The two halves apart: decode only, and building the registry from a decoded root.
    SharedConfigRoot decoded;
    auto parse = [&] {
        SharedConfigRoot root;
        result.TryParseConfig(root);
        benchmark::DoNotOptimize(root);
    };
    result.TryParseConfig(decoded);
    auto build = [&] { statics.Initialize(decoded); };
    double parseNs = 1e300;
    double buildNs = 1e300;
    for (int round = 0; round < 5; ++round) {
        parseNs = std::min(parseNs, BestNanoseconds(parse, 2));
        buildNs = std::min(buildNs, BestNanoseconds(build, 2));
    }
    for (auto _ : state) op();
    std::size_t records = 0;
    const auto& r = statics.ConfigRoot();
    records = r.Currency.size() + r.Enemies.size() + r.Victims.size() + r.LocationItems.size() +
              r.Skills.size() + r.ShopItems.size() + r.Locations.size() + r.Quests.size() +
              r.ClientConfigs.size() + r.Levels.size() + r.Equipment.size() + r.DungeonScenarios.size();
    state.counters["x_lz4_unpack"] = opNs / baseNs;
    state.counters["baseline_ms"] = baseNs / 1e6;
    state.counters["load_ms"] = opNs / 1e6;
    state.counters["decode_ms"] = parseNs / 1e6;
    state.counters["registry_ms"] = buildNs / 1e6;
    state.counters["records_sampled"] = static_cast<double>(records);
    state.counters["compressed_kb"] = static_cast<double>(bytes.size()) / 1024.0;
    state.counters["plain_kb"] = static_cast<double>(plain.size()) / 1024.0;
}

BENCHMARK(BM_ConfigRoot_CompressedToStatics)->Unit(benchmark::kMillisecond);

}  // namespace
