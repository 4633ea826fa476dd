// A shown one-against-one battle played through the battle view on the shipped "BattleView" scene object,
// its models paced by the shipped battle controller's clips, with silent logs (no log sink) and the app's
// message bus. Each timed iteration is one frame (Runtime::Step at 30 frames a second of game time, not paced
// in real time) from the frame the battle started to the frame its end was reported; a new battle is set up,
// untimed, when one ends. "allocs_per_frame" counts the heap allocations of those frames, "frames_allocating"
// the frames with any, "allocs_per_turn" the same per shown turn. What a shown turn still makes on the heap:
// the copy of its result that TurnResults keeps, the frames of its tasks (the turn, its skill use, the
// attack's animation, a round's end), the hit's two event entries (the sound and the blood: their task
// frames, each with the token source a restart cancels it by) and the view modifiers that the fighters'
// states are shown with.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <optional>

#include "BenchBattles.h"
#include "Core/App.h"
#include "Core/MessageSystem/MessageBus.h"
#include "CountingAllocator.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Runtime.h"
#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Gameplay/NewBattle/Core/IRandom.h"
#include "Gameplay/NewBattle/Core/Logging/BattleLogs.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/BattleViewLayouts.h"

namespace {

namespace BattleCore = Gameplay::NewBattle::Core;
namespace View = Gameplay::NewBattle::View;
namespace Dev = Gameplay::NewBattle::Dev;
using BenchBattles::OneOnOne;
using BenchBattles::Skills;
using Clock = std::chrono::steady_clock;

constexpr float FrameDt = 1.0f / 30.0f;
constexpr int TimedFrames = 20000;

// No HUD, no damage layer, no popups: the view's own work.
class ScreenlessUIProvider final : public Gameplay::Battle::UI::IBattleUIProvider {
public:
    void Initialize() override {}
    View::UI::NewBattleUI* GetBattleUI() override { return nullptr; }
    Gameplay::Battle::UI::DamageUI* GetDamageUI() override { return nullptr; }
    Tasks::Task<void> ShowPopupWin(std::vector<Gameplay::Items::InventoryItemPair>, std::int64_t) override {
        return {};
    }
    Tasks::Task<void> ShowPopupLose() override { return {}; }
};

// One shown battle: the processor, the scene object and whether the end was reported.
struct ShownBattle {
    std::unique_ptr<BattleCore::SeededRandom> random;
    std::shared_ptr<BattleCore::PveBattleProcessor> processor;
    Engine::GameObject* object = nullptr;
    Engine::Subscription turnStarted;
    Engine::Subscription finished;
    bool started = false;
    bool ended = false;
    int turns = 0;
};

void Start(ShownBattle& battle, const Dev::HeadlessBattleSetup& setup, int seed,
           const std::shared_ptr<ScreenlessUIProvider>& provider, Engine::Runtime& runtime) {
    if (battle.object) Engine::Object::Destroy(battle.object);
    runtime.Step(FrameDt);
    battle = ShownBattle{};
    battle.random = std::make_unique<BattleCore::SeededRandom>(seed);
    BattleCore::PveBattleRules rules;
    rules.DamageProgressionStep = setup.DamageProgressionStep;
    rules.Random = battle.random.get();
    rules.SkillStatics = setup.Skills;
    rules.BattleLog = &BattleCore::Logging::SilentBattleLog::Instance();
    battle.processor = std::make_shared<BattleCore::PveBattleProcessor>(
        setup.Type, setup.BattleId, Dev::HeadlessBattle::BuildTeam(setup.PlayerTeam, *setup.Skills, true),
        Dev::HeadlessBattle::BuildTeam(setup.EnemyTeam, *setup.Skills, false),
        BattleCore::Logging::SilentSkillActionLogger::Instance(), 1u, 0u, 0u, std::move(rules));
    battle.processor->Initialize();
    battle.object = View::BattleViewLayouts::MakeBattleView("BattleView", nullptr);
    auto* view = battle.object->GetComponent<View::BattleView>();
    ShownBattle* self = &battle;
    battle.turnStarted = view->OnViewTurnStarted.Subscribe([self] { ++self->turns; });
    battle.finished =
        view->OnBattleFinished.Subscribe([self](const BattleCore::BattleResult&) { self->ended = true; });
    view->Initialize(BattleCore::BattleType::PvE, nullptr, battle.processor, provider, nullptr, false,
                     View::BattleViewServices{});
    // The loop's first frame and the first attack's set-up belong to the start.
    runtime.Step(FrameDt);
    battle.started = true;
}

void BM_ShownBattleFrame(benchmark::State& state) {
    Engine::Debug::SetDefaultSinkEnabled(false);
    // As in the client, a hit's sound goes out on the app's message bus (with no listener here).
    Core::App::SetMessageBus(std::make_shared<Core::MessageSystem::MessageBus>());
    const auto skills = Skills();
    const auto setup = OneOnOne(skills);
    auto provider = std::make_shared<ScreenlessUIProvider>();
    std::size_t allocations = 0;
    int framesAllocating = 0;
    int turns = 0;
    int battles = 0;
    int seed = 1;
    {
        Engine::Runtime runtime;
        ShownBattle battle;
        for (auto _ : state) {
            if (!battle.started || battle.ended) {
                state.PauseTiming();
                if (battle.ended) {
                    turns += battle.turns;
                    ++battles;
                }
                Start(battle, setup, seed++, provider, runtime);
                state.ResumeTiming();
            }
            const std::size_t before = Bench::ThreadAllocations();
            const auto start = Clock::now();
            runtime.Step(FrameDt);
            const auto took = Clock::now() - start;
            const std::size_t made = Bench::ThreadAllocations() - before;
            allocations += made;
            framesAllocating += made > 0;
            state.SetIterationTime(std::chrono::duration<double>(took).count());
        }
        turns += battle.turns;
        if (battle.object) Engine::Object::Destroy(battle.object);
        runtime.Step(FrameDt);
    }
    Core::App::SetMessageBus(nullptr);
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["frames_allocating"] = framesAllocating;
    state.counters["allocs_per_turn"] = turns > 0 ? static_cast<double>(allocations) / turns : 0.0;
    state.counters["battles_ended"] = battles;
    state.counters["turns"] = turns;
}
BENCHMARK(BM_ShownBattleFrame)->Iterations(TimedFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
