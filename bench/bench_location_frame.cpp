// One frame of a location as the client runs it: 100 actors whose observers watch the player, 20 of them
// walking across the characters' navigation mesh (in the second run, half of the 20 chase the player and
// renew their path every 0.1 s). A frame is the engine's frame loop: the observation
// manager's refresh (once a frame with the frame time, as the gameplay runtime drives it) and the movement
// handlers' steps, which resume in the task pass at their fixed period. Heap allocations are counted with
// a replaced global operator new while the frames are timed, in the steady state once every walker has a
// path; "allocs_per_frame" is their number divided by the frames, "frames_allocating" the frames with any,
// "arrivals" counts walkers that reached their point during the timed frames (a new move would start and
// may allocate its path).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/Fields/TargetPointProviders.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/ObservationSystem/FieldOfView.h"
#include "Core/Gameplay/ObservationSystem/IObserverInteractable.h"
#include "Core/Gameplay/ObservationSystem/IViewPoint.h"
#include "Core/Gameplay/ObservationSystem/Observation.h"
#include "Core/Gameplay/ObservationSystem/ObservationManager.h"
#include "Core/Gameplay/ObservationSystem/RaycastField.h"
#include "Core/Gameplay/States/Movement/NavMeshMovementStateHandlers.h"
#include "CountingAllocator.h"
#include "Engine/Collider.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/NavMesh.h"
#include "Engine/NavMeshAgent.h"
#include "Engine/Runtime.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Pursuing/PursuingManager.h"
#include "Support/TestNavMesh.h"

namespace {

namespace OS = Core::Gameplay::ObservationSystem;
using Core::Gameplay::ActorSystem::Actor;
using Core::Gameplay::InteractionSystem::InteractionNames;
using Core::Gameplay::States::Movement::BaseAsyncMovementStateHandler;
using Core::Gameplay::States::Movement::NavMeshMovementStateHandler;
using Core::Gameplay::States::Movement::NavMeshPursueStateHandler;
using Engine::GameObject;
using Engine::Vector3;

constexpr int ActorCount = 100;
constexpr int WalkerCount = 20;
constexpr float Side = 60.0f;  // the ground is Side x Side metres
constexpr float FrameTime = 1.0f / 60.0f;
constexpr int WarmUpFrames = 30;
// 10 s of frames: walkers at 1.5 m/s on a walk of at least 40 m do not arrive.
constexpr int TimedFrames = 600;

// The location runtime's per-frame call of the observation manager.
class ObservationRefresh final : public Engine::Component {
public:
    void Update() override { manager->Refresh(Engine::Time::DeltaTime()); }
    OS::ObservationManager* manager = nullptr;
};

// An actor's interaction point: counts what the observation and the movement run on it.
class CountingInteractable final : public Engine::Component,
                                   public Core::Gameplay::InteractionSystem::IInteractable,
                                   public OS::IObserverInteractable {
public:
    Core::Gameplay::ActorSystem::IActor* Actor() const override { return actor; }
    Core::Gameplay::InteractionSystem::InteractionType Type() const override {
        return Core::Gameplay::InteractionSystem::InteractionType::General;
    }
    Engine::GameObject* SceneObject() const override { return GetGameObject(); }
    void ExecuteInteraction(InteractionNames id, Core::Gameplay::InteractionSystem::IInteractor*) override {
        if (id == InteractionNames::OnTarget) ++arrivals;
    }
    void RequestToCancelInteractions() override {}
    void ExecuteIn(OS::ObservedInteractor*) override { ++seen; }
    void ExecuteStay(OS::ObservedInteractor*) override { ++seen; }
    void ExecuteOut(OS::ObservedInteractor*) override {}

    Core::Gameplay::ActorSystem::IActor* actor = nullptr;
    int arrivals = 0;
    long seen = 0;
};

// A fixed far point for each walker, on the other side of the ground.
class FarPoint final : public Core::Gameplay::Fields::ITargetPoint {
public:
    explicit FarPoint(Vector3 point) : _point(point) {}
    bool TryGetTargetPoint(Vector3, const Core::Gameplay::Fields::PositionSet&, Vector3& position) override {
        position = _point;
        return true;
    }

private:
    Vector3 _point;
};

Actor* MakeActor(const std::string& name, Vector3 position) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    auto* actor = object->AddComponent<Actor>();
    actor->_viewPoint = std::make_shared<OS::TransformViewPoint>(object->GetTransform(), Vector3(0, 1.6f, 0));
    return actor;
}

class Location {
public:
    // The first `pursuers` walkers chase the player instead of walking to a far point.
    explicit Location(int pursuers) {
        Engine::Debug::SetDefaultSinkEnabled(false);
        _player->SetHealthLimit(100);
        _player->SetMaxHealth(100);
        _player->SetCurrentHealth(100);
        _ground = Engine::NavMesh::AddNavMeshData(TestSupport::GridGround({{0, 0, Side, Side}}, {}));

        // A few low walls between the actors and the player: some lines of sight are blocked.
        for (int i = 0; i < 6; ++i) {
            GameObject* wall = GameObject::Create("Wall");
            wall->GetTransform()->SetPosition({10.0f + 8.0f * static_cast<float>(i), 1.0f, 24.0f});
            wall->AddComponent<Engine::BoxCollider>()->SetSize({3, 2, 0.3f});
        }

        Actor* player = MakeActor("Player", {Side / 2, 0, Side / 2});
        // The pursuers' actors have no configuration: they share the empty id, and so the target.
        _pursuit->SetTarget("", player);
        player->GetGameObject()->AddComponent<OS::ObservedInteractor>();
        player->GetGameObject()->AddComponent<OS::Observable>()->Initialize(_observation);

        for (int i = 0; i < ActorCount; ++i) {
            const bool walker = i < WalkerCount;
            // Walkers in lanes along x on the near edge; the others on a grid over the ground.
            const Vector3 position = walker ? Vector3(2.0f + 2.8f * static_cast<float>(i), 0, 2.0f)
                                            : Vector3(3.0f + 6.0f * static_cast<float>(i % 10), 0,
                                                      3.0f + 6.0f * static_cast<float>(i / 10));
            Actor* actor = MakeActor("Actor" + std::to_string(i), position);
            GameObject* object = actor->GetGameObject();
            auto* interactable = object->AddComponent<CountingInteractable>();
            interactable->actor = actor;
            _interactables.push_back(interactable);

            auto* observer = object->AddComponent<OS::Observer>();
            observer->m_fieldOfView =
                std::make_shared<OS::FieldOfView>(std::make_shared<OS::ActorViewPoint>(actor), 25.0f, 120.0f,
                                                  std::make_shared<OS::RaycastField>());
            observer->m_interactable = interactable;
            observer->Initialize(_observation);

            if (!walker) continue;
            auto* agent = object->AddComponent<Engine::NavMeshAgent>();
            agent->SetSpeed(1.5f);
            agent->SetStoppingDistance(0.1f);
            if (i < pursuers) {
                auto handler = std::make_unique<NavMeshPursueStateHandler>();
                handler->_interactable = interactable;
                handler->_actor = actor;
                handler->_navMeshAgent = agent;
                auto chased = std::make_shared<Core::Gameplay::Fields::PursuitTargetPointProvider>();
                chased->_actor = actor;
                chased->pursuitTargets = _pursuit;
                handler->_targetPoint = chased;
                handler->pursuingManager = _pursuit;
                _walkers.push_back(std::move(handler));
                continue;
            }
            auto handler = std::make_unique<NavMeshMovementStateHandler>();
            handler->_interactable = interactable;
            handler->m_navMeshAgent = agent;
            handler->m_targetPoint = std::make_shared<FarPoint>(Vector3(position.x, 0, Side - 2.0f));
            _walkers.push_back(std::move(handler));
        }

        GameObject::Create("Gameplay")->AddComponent<ObservationRefresh>()->manager = &_observation;
        _runtime.Step(FrameTime);  // starts the components
        for (auto& walker : _walkers) walker->OnStateEnter({}, {});
        for (int i = 0; i < WarmUpFrames; ++i) _runtime.Step(FrameTime);
    }

    ~Location() {
        for (auto& walker : _walkers) walker->OnStateExit({}, {});
    }

    void Frame() { _runtime.Step(FrameTime); }

    int Arrivals() const {
        int arrivals = 0;
        for (const auto* interactable : _interactables) arrivals += interactable->arrivals;
        return arrivals;
    }
    long Observations() const {
        long seen = 0;
        for (const auto* interactable : _interactables) seen += interactable->seen;
        return seen;
    }
    int Moving() const {
        int moving = 0;
        for (const auto& walker : _walkers) moving += walker->IsMoving();
        return moving;
    }

private:
    Engine::Runtime _runtime;
    std::shared_ptr<Gameplay::Player::PlayerInfo> _player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<Gameplay::Pursuing::PursuingManager> _pursuit =
        std::make_shared<Gameplay::Pursuing::PursuingManager>(_player, 0);
    Engine::NavMeshDataInstance _ground;
    OS::ObservationManager _observation;
    std::vector<CountingInteractable*> _interactables;
    std::vector<std::unique_ptr<BaseAsyncMovementStateHandler>> _walkers;
};

void BM_LocationFrame(benchmark::State& state) {
    Location location(static_cast<int>(state.range(0)));
    const int arrivalsBefore = location.Arrivals();
    const long observationsBefore = location.Observations();
    const int movingAtStart = location.Moving();
    std::size_t allocations = 0;
    int framesAllocating = 0;
    for (auto _ : state) {
        const std::size_t before = Bench::Allocations();
        location.Frame();
        const std::size_t made = Bench::Allocations() - before;
        allocations += made;
        framesAllocating += made > 0;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["frames_allocating"] = framesAllocating;
    state.counters["walkers_moving"] = movingAtStart;
    state.counters["arrivals"] = location.Arrivals() - arrivalsBefore;
    state.counters["observations_per_frame"] =
        static_cast<double>(location.Observations() - observationsBefore) / frames;
}
// Wanderers only; then ten of the twenty walkers pursuing.
BENCHMARK(BM_LocationFrame)
    ->Arg(0)
    ->Arg(WalkerCount / 2)
    ->Iterations(TimedFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
