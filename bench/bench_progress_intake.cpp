// Taking in a player progress of 100,000 currency and 100,000 customization entries, as the sign-in does:
// the record read from its wire bytes and handed to a new player model; the same record taken in again by a
// model that holds its items (a refresh); the wire read alone. Each reports the time of one intake and
// "heap_peak_MB", the most heap it held at once above what was live before it (counted by a replaced global
// operator new). One thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "Engine/Debug.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/Wire/WireCodec.h"

namespace {

using GameShared::User::Data::PlayerProgressDto;

constexpr int Entries = 100000;

PlayerProgressDto LargeProgress() {
    PlayerProgressDto progress;
    progress.Level = 30;
    progress.MaxHealth = 100;
    progress.Health = 100;
    auto& inventory = progress.Inventory;
    inventory.Currency.reserve(Entries);
    inventory.Customizations.reserve(Entries);
    for (int i = 0; i < Entries; ++i) {
        inventory.Currency.emplace_back("currency_" + std::to_string(i),
                                        static_cast<std::uint32_t>(i % 997 + 1));
        inventory.Customizations.emplace_back("customization_" + std::to_string(i));
    }
    return progress;
}

const std::vector<std::uint8_t>& ProgressBytes() {
    static const std::vector<std::uint8_t> bytes = Wire::Serialize(LargeProgress());
    return bytes;
}

// Runs one intake between two peak readings and adds the peak above the start to `peak`.
template <class Intake>
void Measured(double& peak, Intake&& intake) {
    const std::size_t before = Bench::LiveBytes();
    Bench::ResetPeak();
    intake();
    peak = std::max(peak, static_cast<double>(Bench::PeakBytes() - before) / (1024.0 * 1024.0));
}

void BM_SignInIntake(benchmark::State& state) {
    Engine::Debug::SetDefaultSinkEnabled(false);
    const auto& bytes = ProgressBytes();
    double peak = 0;
    for (auto _ : state) {
        std::shared_ptr<Gameplay::Player::PlayerInfo> player;
        Measured(peak, [&] {
            const auto progress = Wire::Deserialize<PlayerProgressDto>(bytes);
            player = std::make_shared<Gameplay::Player::PlayerInfo>();
            player->InitializePlayerProgress(progress);
        });
        benchmark::DoNotOptimize(player->Inventory().Items().size());
        state.PauseTiming();
        player.reset();
        state.ResumeTiming();
    }
    state.counters["heap_peak_MB"] = peak;
    state.counters["items"] = static_cast<double>(Entries);
}
BENCHMARK(BM_SignInIntake)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RefreshIntake(benchmark::State& state) {
    Engine::Debug::SetDefaultSinkEnabled(false);
    const auto progress = LargeProgress();
    auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
    player->InitializePlayerProgress(progress);
    double peak = 0;
    for (auto _ : state) Measured(peak, [&] { player->InitializePlayerProgress(progress); });
    benchmark::DoNotOptimize(player->Inventory().Items().size());
    state.counters["heap_peak_MB"] = peak;
}
BENCHMARK(BM_RefreshIntake)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WireRead(benchmark::State& state) {
    const auto& bytes = ProgressBytes();
    double peak = 0;
    for (auto _ : state)
        Measured(peak, [&] { benchmark::DoNotOptimize(Wire::Deserialize<PlayerProgressDto>(bytes)); });
    state.counters["heap_peak_MB"] = peak;
    state.counters["wire_MB"] = static_cast<double>(bytes.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_WireRead)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
