// A room of 50 remote players at 60 frames per second: each frame the remote players' interpolation and
// the room updater's tick and send step; every 0.1 s a server batch moves every participant. Reports
// nanoseconds and heap allocations per frame (counted by a replaced global operator new), and positions
// packed and unpacked per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/OnlinePlayerActorConfiguration.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomUpdater.h"
#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "Support/RoomStatics.h"

namespace {

using namespace Gameplay::Online;
using GameShared::Room::Data::PackedPosition;

constexpr int RemotePlayers = 50;
constexpr std::uint16_t LocalId = 0;
constexpr float FrameTime = 1.0f / 60.0f;
constexpr int FramesPerBatch = 6;

class Host final : public IRoomUpdaterHost {
public:
    std::shared_ptr<Room> CurrentRoom() const override { return room; }
    bool CanSendPosition() const override { return true; }
    bool IsInRoom() const override { return true; }
    bool IsNetworkReady() const override { return true; }
    Tasks::Task<void> SendLocalPlayerPosition(PackedPosition position, float) override {
        benchmark::DoNotOptimize(position);
        ++sent;
        return {};
    }
    std::shared_ptr<Room> room;
    std::uint64_t sent = 0;
};

class Actors final : public IRoomActors {
public:
    Engine::Transform* LocalPlayerTransform() override { return local->GetTransform(); }
    bool IsLocalPlayerInMainState() override { return true; }
    NetworkPlayer* CreateRemotePlayer(
        std::shared_ptr<const OnlinePlayerActorConfiguration> configuration) override {
        auto* object = Engine::GameObject::Create(configuration->Id());
        auto* player = object->AddComponent<NetworkPlayer>();
        player->characterCreator = object->AddComponent<Gameplay::Customization::CharacterCreator>();
        return player;
    }
    void DestroyRemotePlayer(NetworkPlayer&) override {}
    Engine::GameObject* local = nullptr;
};

// Every participant walks its own circle; a batch holds them all at the room's tick.
class RoomRun {
public:
    RoomRun() {
        host->room =
            std::make_shared<Room>(RoomType::Arena, TestSupport::ArenaRoomStatic(), 0, "bench", LocalId);
        actors->local = Engine::GameObject::Create("player");
        for (std::uint16_t id = 0; id <= RemotePlayers; ++id) {
            host->room->RoomPlayerAdd(Record(id, 0.0f), 1000 + id,
                                      std::make_shared<Gameplay::Customization::CustomizationInfo>(),
                                      std::nullopt, true);
            batch.RoomPlayers.push_back(Record(id, 0.0f));
        }
        updater = Engine::GameObject::Create("[Room updater]")->AddComponent<RoomUpdater>(actors);
        updater->Init(0.1f, 0.2f, RoomType::Arena, host);
        // Spawns everyone and fills the queues to their steady size.
        for (int i = 0; i < 120; ++i) Frame();
    }

    void Frame() {
        if (++frame % FramesPerBatch == 0) {
            ++tick;
            const float phase = static_cast<float>(tick) * 0.05f;
            for (auto& record : batch.RoomPlayers) record = Record(record.RoomPlayerId, phase);
            batch.Tick = tick;
            host->room->UpdateRoomState(batch);
        }
        runtime.Step(FrameTime);
    }

    Engine::Runtime runtime;
    std::shared_ptr<Host> host = std::make_shared<Host>();

private:
    GameShared::Room::Data::RoomPlayer Record(std::uint16_t id, float phase) const {
        const float angle = phase + static_cast<float>(id);
        const Engine::Vector3 at(10.0f * std::cos(angle) + id * 0.5f - 12.0f, 0.0f, 10.0f * std::sin(angle));
        GameShared::Room::Data::RoomPlayer record;
        record.RoomPlayerId = id;
        record.Position = PackedPosition::FromVector3(at, host->room->RoomStatic().Bounds);
        record.ViewDirection = static_cast<std::uint8_t>(id * 5);
        return record;
    }

    std::shared_ptr<Actors> actors = std::make_shared<Actors>();
    RoomUpdater* updater = nullptr;
    GameShared::Room::Data::RoomBatch batch;
    std::uint16_t tick = 0;
    std::uint64_t frame = 0;
};

void BM_RoomFrame50RemotePlayers(benchmark::State& state) {
    Engine::Debug::SetDefaultSinkEnabled(false);
    RoomRun run;
    const auto before = Bench::ThreadAllocations();
    const auto sentBefore = run.host->sent;
    for (auto _ : state) run.Frame();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(Bench::ThreadAllocations() - before) / frames;
    state.counters["sends/s"] = static_cast<double>(run.host->sent - sentBefore) / (frames * FrameTime);
    Engine::Debug::SetDefaultSinkEnabled(true);
}
BENCHMARK(BM_RoomFrame50RemotePlayers);

void BM_PackAndUnpackPosition(benchmark::State& state) {
    const auto room = TestSupport::ArenaRoomStatic();
    Engine::Vector3 at(-49.0f, -4.0f, -49.0f);
    for (auto _ : state) {
        const PackedPosition packed = PackedPosition::FromVector3(at, room->Bounds);
        at = packed.ToVector3(room->Bounds);
        at.x += 0.37f;
        at.z += 0.21f;
        if (at.x > 49.0f) at.x = -49.0f;
        if (at.z > 49.0f) at.z = -49.0f;
        benchmark::DoNotOptimize(at);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PackAndUnpackPosition);

}  // namespace
