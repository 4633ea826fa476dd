// A room of 50 remote players at 60 frames per second: each frame the remote players' interpolation and
// animator feed, their models' animators, and the room updater's tick and 0.2 s send step; every 0.1 s a
// server batch moves every participant. The remote players are the client's own arena template, each
// wearing a look whose model the assets manager spawns from the client's model prefabs; the send ends at a
// host that stands for the rooms service (the network call itself is not part of the frame). Reports
// nanoseconds and heap allocations per frame (counted by a replaced global operator new), the sends a
// second, the remote players with a model, and positions packed and unpacked per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/MessageSystem/MessageBus.h"
#include "CountingAllocator.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/LocationWorld/RemotePlayerPrefabs.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/OnlinePlayerActorConfiguration.h"
#include "Gameplay/Online/Room.h"
#include "Gameplay/Online/RoomUpdater.h"
#include "Network/GameShared/Room/Data/PackedPosition.h"
#include "Network/GameShared/Static/Location/RoomStatic.h"
#include "Support/RoomStatics.h"
#include "UI/uGUIManager/ViewPrefabs.h"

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

// Remote players from the arena's actor template, placed as the actor manager places them.
class Actors final : public IRoomActors {
public:
    Engine::Transform* LocalPlayerTransform() override { return local->GetTransform(); }
    bool IsLocalPlayerInMainState() override { return true; }
    NetworkPlayer* CreateRemotePlayer(
        std::shared_ptr<const OnlinePlayerActorConfiguration> configuration) override {
        auto* object = RemotePlayerPrefabs::MakeRemotePlayer(configuration->StaticId(), nullptr,
                                                             RoomType::Arena, assets, bus);
        object->SetName(configuration->Id());
        object->GetTransform()->SetPosition(configuration->Position());
        object->GetTransform()->SetEulerAngles(configuration->Rotation());
        return object->GetComponent<NetworkPlayer>();
    }
    void DestroyRemotePlayer(NetworkPlayer&) override {}
    Engine::GameObject* local = nullptr;
    std::shared_ptr<Core::Data::AssetsManager::AssetsManager> assets;
    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
};

// Looks of both models (clan, entity).
constexpr int Looks[][2] = {{3, 1}, {7, 0}, {1, 0}, {5, 1}};

// Every participant walks its own circle; a batch holds them all at the room's tick.
class RoomRun {
public:
    RoomRun() {
        // The client's prefabs, among them the looks' character models.
        Engine::Addressables::AddressableAssets::Reset();
        UI::uGUIManager::ViewPrefabs::Register();
        actors->assets = std::make_shared<Core::Data::AssetsManager::AssetsManager>();
        host->room =
            std::make_shared<Room>(RoomType::Arena, TestSupport::ArenaRoomStatic(), 0, "bench", LocalId);
        actors->local = Engine::GameObject::Create("player");
        for (std::uint16_t id = 0; id <= RemotePlayers; ++id) {
            auto look = std::make_shared<Gameplay::Customization::CustomizationInfo>();
            const auto& [clan, entity] = Looks[id % std::size(Looks)];
            look->SetCustomizationData("player " + std::to_string(id), clan, entity, 1, 1, std::nullopt,
                                       std::nullopt, {}, true);
            host->room->RoomPlayerAdd(Record(id, 0.0f), 1000 + id, std::move(look), std::nullopt, true);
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

    // Spawned remote players wearing a model whose animator their animations view drives.
    int Animated() const {
        int count = 0;
        for (std::uint16_t id = 1; id <= RemotePlayers; ++id) {
            auto* player = updater->SpawnedPlayer(id);
            if (!player || !player->characterCreator || !player->characterCreator->CharacterView()) continue;
            auto* view = player->GetComponent<Gameplay::CharacterControl::LocationCharacterAnimationsView>();
            count +=
                view && view->Animator() && view->Animator() == player->characterCreator->CharacterAnimator();
        }
        return count;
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
    const int animated = run.Animated();
    if (animated != RemotePlayers) {
        state.SkipWithError("not every remote player wears an animated model");
        for (auto _ : state) {
        }
        Engine::Debug::SetDefaultSinkEnabled(true);
        return;
    }
    const auto before = Bench::ThreadAllocations();
    const auto sentBefore = run.host->sent;
    for (auto _ : state) run.Frame();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(Bench::ThreadAllocations() - before) / frames;
    state.counters["sends/s"] = static_cast<double>(run.host->sent - sentBefore) / (frames * FrameTime);
    state.counters["animated"] = animated;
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
