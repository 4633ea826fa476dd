/*
 * Lets battle instances run without screens, a scene or a server, while a test watches and steers
 * them. RecordingEnvironment owns the calls list, and the view, the UI provider and the manager
 * write into the same list by reference; this gives one order across all of them, but the
 * environment has to outlive the others. Its public fields choose the answers, so a test sets them
 * before it starts the battle. CreateBattleView hands a DrivenView to the caller and leaves a
 * plain pointer in view, through which the test plays the battle round by round. The helpers at
 * the end supply the expected set-up calls and simple enemy records.
 */
#pragma once

// Recording doubles of what the battle manager and its instances reach, and a view double that plays the
// battle as the battle view does without animations.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "BattleScenarios.h"
#include "Gameplay/Battle/Chat/IBattleChatManager.h"
#include "Gameplay/Battle/IMedicKitService.h"
#include "Gameplay/Battle/UI/IBattleUIProvider.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/NewBattle/Core/Instances/RegularBattleInstance.h"
#include "Gameplay/NewBattle/IBattleInstance.h"
#include "Gameplay/NewBattle/INewBattleEnvironment.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Location/EnemyStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/BattleChatDouble.h"
#include "Support/NewBattleManagerDoubleBase.h"
#include "Tasks/TaskCompletionSource.h"

namespace BattleManagerDoubles {

namespace NB = Gameplay::NewBattle;
using Gameplay::NewBattle::BattleActorPose;
using Gameplay::NewBattle::BattleFinishedMessage;
using Gameplay::NewBattle::BattleLocationScenario;
using Gameplay::NewBattle::IBattleInstance;
using Gameplay::NewBattle::IBattleInstanceView;
using Gameplay::NewBattle::INewBattleEnvironment;
using Gameplay::NewBattle::INewBattleManager;
using Gameplay::NewBattle::Core::BattleResult;
using Gameplay::NewBattle::Core::TurnResult;

// Plays the battle turn by turn as the view does for turns it does not animate, and ends each round as
// the view ends it (cooldowns, modifier ticks, the ignore rolls forgotten).
class DrivenView final : public IBattleInstanceView {
public:
    explicit DrivenView(std::vector<std::string>& calls) : _calls(calls) {}
    // The entry makes the end of the view's life visible in the same order as the other calls. The
    // list has to exist still at that moment, so the owner of the view must be gone before the
    // environment is.
    ~DrivenView() override { _calls.push_back("view destroyed"); }

    // Of the arguments only the processor is kept. The chat and the marking flag are visible in
    // the recorded line, and the rest is ignored. This has to run before the play methods, which
    // use the processor without a check.
    void Initialize(NB::Core::BattleType, Engine::Transform*,
                    std::shared_ptr<NB::Core::IBattleProcessor> processor,
                    std::shared_ptr<Gameplay::Battle::UI::IBattleUIProvider>,
                    std::shared_ptr<Gameplay::Battle::Chat::IBattleChatManager> chat,
                    bool markNearActors) override {
        _processor = std::move(processor);
        _calls.push_back(std::string("view Initialize") + (chat ? " with chat" : "") +
                         (markNearActors ? " marking near actors" : ""));
    }
    void UpdateRoundIndex(std::uint32_t roundIndex) override {
        // Kept as numbers besides the text entry, so that a test can ask for the first round shown
        // or for their count without parsing the calls.
        roundsShown.push_back(roundIndex);
        _calls.push_back("UpdateRoundIndex " + std::to_string(roundIndex));
    }
    NB::View::BattleView* BattleView() const override { return nullptr; }

    bool Finished() const { return _processor->BattleFinished(); }
    // Turns until a round has been shown or the battle ended.
    void PlayRound() {
        while (!_processor->BattleFinished()) {
            _turn = _processor->PlayNextTurn();
            // Checked straight after the turn, because the deciding turn ends everything at once:
            // both end events are sent with the result, the round is not closed, and
            // OnViewFinishedTurn is not sent for it.
            if (_processor->BattleFinished()) {
                const auto& result = *_processor->BattleResult();
                OnLastTurnPlayed.Invoke(result);
                OnBattleFinished.Invoke(result);
                return;
            }
            if (_turn.IsLastTurn) {
                // The round is closed before it is reported, so a listener that saves the battle
                // on this event stores the cooldowns and modifiers with which the next round
                // begins. IsLastTurn means the last turn of the round, not of the battle.
                FinishRound();
                OnViewFinishedTurn.Invoke(_turn);
                return;
            }
        }
    }
    void PlayToEnd() {
        while (!_processor->BattleFinished()) PlayRound();
    }
    NB::Core::IBattleProcessor& Processor() { return *_processor; }

    std::vector<std::uint32_t> roundsShown;

private:
    void FinishRound() {
        const auto player = _processor->PlayerTeamActors();
        const auto enemy = _processor->EnemyTeamActors();
        for (auto team : {player, enemy})
            for (auto* actor : team)
                for (const auto& piece : actor->BattleEquipment()) {
                    piece->TickCooldown();
                    piece->ApplyCooldownToObservable();
                }
        // The snapshot has to be filled before the tick, which receives it as the state the actors
        // were in until then.
        NB::Core::BattleCharactersStatesSnapshot before;
        NB::Utils::BattleUtils::CaptureStateSnapshot(player, enemy, before);
        _processor->TickModifiers(player, enemy, before);
        // An empty optional stands for a roll not made yet. A value left here would carry the
        // answer of this round over into the next one.
        for (auto team : {player, enemy})
            for (auto* actor : team) actor->BattleCharacter().SetIgnoreNegativeEffects(std::nullopt);
    }

    std::vector<std::string>& _calls;
    std::shared_ptr<NB::Core::IBattleProcessor> _processor;
    TurnResult _turn;
};

// A send that succeeds at once, fails at once, or waits for the test.
enum class SendAnswer { Accept, Refuse, Hold };

// The defaults describe an ordinary case: a location with a player and the single actor enemy_1,
// strategy 0 picked, a view that can be made and sends that are accepted. A test changes only the
// fields that matter to it.
class RecordingEnvironment : public INewBattleEnvironment {
public:
    std::vector<std::string> calls;
    std::vector<std::pair<Services::Analytics::AnalyticEventId, Services::Analytics::AnalyticParameters>>
        events;
    std::vector<BattleResult> published;
    Gameplay::Location::LocationEvents locationEvents;
    // When false, only LocationEvents turns to null; the location ids and the poses are still
    // answered.
    bool hasLocation = true;
    std::optional<BattleActorPose> player = BattleActorPose{"Player", {1.0f, 0.0f, 2.0f}, 90.0f};
    std::map<std::string, BattleActorPose> actors{{"enemy_1", {"Ghoul", {4.0f, 0.0f, 5.0f}, 270.0f}}};
    std::optional<BattleLocationScenario> scenario;
    std::optional<std::uint32_t> strategyPick = 0u;  // none: the choice is closed
    SendAnswer sendAnswer = SendAnswer::Accept;
    // The held sends, in order: true answers one as taken, false as refused.
    std::vector<Tasks::TaskCompletionSource<bool>> heldAnswers;
    // The battle's UI providers record into calls; none: no result popup is asked of them.
    bool makeProviders = false;
    std::shared_ptr<GameShared::Static::Core::PveChatConfig> chatConfig;
    // Does not own the view. It is null until CreateBattleView has made one, and it dangles as
    // soon as the owner has destroyed that view.
    DrivenView* view = nullptr;
    bool makeView = true;

    Tasks::Task<void> ShowBattleStartPopup(
        const std::vector<std::shared_ptr<Gameplay::Battle::IBattleCharacterStats>>& allies,
        const std::vector<std::shared_ptr<Gameplay::Battle::IBattleCharacterStats>>& enemies) override {
        // Only the team sizes are recorded, allies first: one ally against three enemies gives
        // "ShowBattleStartPopup 1:3".
        calls.push_back("ShowBattleStartPopup " + std::to_string(allies.size()) + ":" +
                        std::to_string(enemies.size()));
        co_return;
    }
    void HideBattleStartPopup() override { calls.push_back("HideBattleStartPopup"); }
    Tasks::Task<std::optional<std::uint32_t>> SelectPveStrategy() override {
        calls.push_back("SelectPveStrategy");
        co_return strategyPick;
    }
    void ShowPopupWin(Gameplay::Battle::UI::IBattleUIProvider&,
                      const std::vector<Gameplay::Items::InventoryItemPair>&) override {
        // Recorded without a reward count, unlike the entry RecordingUIProvider makes for its own
        // win splash, so the two can be told apart in one list.
        calls.push_back("ShowPopupWin");
    }
    void ShowPopupLose(Gameplay::Battle::UI::IBattleUIProvider&) override {
        calls.push_back("ShowPopupLose");
    }
    void ShowOutcomeRefused() override { calls.push_back("ShowOutcomeRefused"); }
    void HideScreensOnBattleStart() override { calls.push_back("HideScreensOnBattleStart"); }
    void HideScreensOnBattleEnd() override { calls.push_back("HideScreensOnBattleEnd"); }

    std::string CurrentLocationId() const override { return "location1"; }
    std::string CurrentLocationConfigId() const override { return "location1"; }
    std::optional<BattleLocationScenario> CurrentLocationScenario() const override { return scenario; }
    Gameplay::Location::ILocationBattleEvents* LocationEvents() override {
        return hasLocation ? &locationEvents : nullptr;
    }
    std::optional<BattleActorPose> PlayerActorPose() const override { return player; }
    std::optional<BattleActorPose> ActorPose(const std::string& actorId) const override {
        auto found = actors.find(actorId);
        // An id without an entry in actors is an ordinary answer, not an error. Tests use it for
        // an enemy that is no longer in the location.
        if (found == actors.end()) return std::nullopt;
        return found->second;
    }
    void SwitchLocationUiToBattle() override { calls.push_back("SwitchLocationUiToBattle"); }
    void SetLocationCharacterActive(bool active) override {
        calls.push_back(std::string("SetLocationCharacterActive ") + (active ? "true" : "false"));
    }
    void PlayMusicOnCurrentLocation() override { calls.push_back("PlayMusicOnCurrentLocation"); }
    Engine::Transform* BattlePositionTransform(const std::string& name) override {
        // There is no scene to search, so the asked name is recorded and null is returned;
        // DrivenView ignores the transform it is given.
        calls.push_back("BattlePositionTransform " + name);
        return nullptr;
    }
    void ChangeGameplayCameraLayers(const std::vector<std::uint32_t>& add,
                                    const std::vector<std::uint32_t>& remove) override {
        calls.push_back("ChangeGameplayCameraLayers " + std::to_string(add.size()) + ":" +
                        std::to_string(remove.size()));
    }
    void EnableGameplayCamera() override { calls.push_back("EnableGameplayCamera"); }
    std::unique_ptr<IBattleInstanceView> CreateBattleView() override {
        // Recorded before makeView is looked at, so a creation that yields no view is in the list
        // too.
        calls.push_back("CreateBattleView");
        if (!makeView) return nullptr;
        auto made = std::make_unique<DrivenView>(calls);
        // The plain pointer is taken before the ownership goes to the caller, since made is empty
        // once it has been returned.
        view = made.get();
        return made;
    }
    void DestroyBattleView(NB::View::BattleView&) override { calls.push_back("DestroyBattleView"); }
    ::Core::Media::MusicId BattleMusicId(const std::string& visualId) const override {
        // Two different answers let a test see whether the visual of the enemy was used:
        // boss_visual, which Enemy("boss", ...) produces, gives 120, and any other visual gives
        // the default music.
        return visualId == "boss_visual" ? ::Core::Media::MusicId(120)
                                         : ::Core::Media::MusicId::Battle_Default;
    }
    void PlayMusic(::Core::Media::MusicId musicId) override {
        calls.push_back("PlayMusic " + std::to_string(static_cast<int>(musicId)));
    }
    std::shared_ptr<Gameplay::Battle::UI::IBattleUIProvider> CreateOfflineBattleUIProvider(
        INewBattleManager&) override {
        calls.push_back("CreateOfflineBattleUIProvider");
        // The request is recorded in both cases; with makeProviders off the caller has to manage
        // with a null provider.
        return makeProviders ? MakeProvider() : nullptr;
    }
    std::shared_ptr<Gameplay::Battle::UI::IBattleUIProvider> CreateDungeonBattleUIProvider(
        INewBattleManager&) override {
        calls.push_back("CreateDungeonBattleUIProvider");
        return nullptr;
    }
    bool IsAvailableEquipment(const Gameplay::Equipment::EquipmentData&) const override { return true; }
    void PublishBattleFinished(const BattleFinishedMessage& message) override {
        calls.push_back("PublishBattleFinished");
        published.push_back(message.battleResult);
    }
    void FireAnalyticEvent(Services::Analytics::AnalyticEventId id,
                           const Services::Analytics::AnalyticParameters& parameters) override {
        // Analytics go to a list of their own, so that they do not disturb the tests that compare
        // the order of calls.
        events.emplace_back(id, parameters);
    }
    std::shared_ptr<const GameShared::Static::Core::PveChatConfig> PveChatConfig() const override {
        return chatConfig;
    }
    Tasks::Task<void> FailLocationBattleAsync(std::string location, std::string enemy, std::uint32_t health,
                                              std::uint32_t kits) override {
        return Send("FailLocationBattle " + location + " " + enemy + " " + std::to_string(health) + " " +
                    std::to_string(kits));
    }
    Tasks::Task<void> SetLocationPlayerPositionAsync(std::string location,
                                                     GameShared::Config::SharedVector3 position) override {
        // The conversion to int drops the fraction, so 1.9 is recorded as 1 and -0.5 as 0.
        // Positions that differ only after the point cannot be told apart here.
        return Send("SetLocationPlayerPosition " + location + " " + std::to_string(int(position.X)) + "," +
                    std::to_string(int(position.Y)) + "," + std::to_string(int(position.Z)));
    }
    Tasks::Task<void> KillLocationEnemyAsync(std::string location, std::string enemy, std::uint32_t health,
                                             std::uint32_t kits) override {
        return Send("KillLocationEnemy " + location + " " + enemy + " " + std::to_string(health) + " " +
                    std::to_string(kits));
    }
    Tasks::Task<void> RefreshLocationProgressAsync(std::string location) override {
        // This does not go through Send, so it succeeds at once even while sendAnswer refuses or
        // holds the other requests.
        calls.push_back("RefreshLocationProgress " + location);
        co_return;
    }

private:
    // Only declared here, because RecordingUIProvider is defined further down and has to be
    // complete before one can be made.
    std::shared_ptr<Gameplay::Battle::UI::IBattleUIProvider> MakeProvider();
    // The text is taken by value because a held send is suspended and outlives the expression that
    // built the string, and the text is needed again after the wait for the error message.
    Tasks::Task<void> Send(std::string call) {
        // Comes before the answer is chosen, so refused and held sends are recorded like accepted
        // ones.
        calls.push_back(call);
        if (sendAnswer == SendAnswer::Hold) {
            // The coroutine keeps its own copy, because a later held send can make the vector grow
            // and move its elements. The copy and the entry in heldAnswers have to share one
            // state, since the test answers the entry while this code waits on the copy.
            auto held = heldAnswers.emplace_back();
            if (!co_await held.Task()) throw std::runtime_error("the server refused " + call);
            co_return;
        }
        if (sendAnswer == SendAnswer::Refuse) throw std::runtime_error("the server refused " + call);
        co_return;
    }
};

// Records the result splashes it is asked for; the win splash's vampire id goes to winners.
class RecordingUIProvider final : public Gameplay::Battle::UI::IBattleUIProvider {
public:
    explicit RecordingUIProvider(std::vector<std::string>& calls) : _calls(calls) {}
    void Initialize() override {}
    Gameplay::NewBattle::View::UI::NewBattleUI* GetBattleUI() override { return nullptr; }
    Gameplay::Battle::UI::DamageUI* GetDamageUI() override { return nullptr; }
    Tasks::Task<void> ShowPopupWin(std::vector<Gameplay::Items::InventoryItemPair> rewards,
                                   std::int64_t winnerRivuruvId) override {
        _calls.push_back("ShowPopupWin " + std::to_string(rewards.size()));
        winners.push_back(winnerRivuruvId);
        co_return;
    }
    Tasks::Task<void> ShowPopupLose() override {
        _calls.push_back("ShowPopupLose");
        co_return;
    }
    std::vector<std::int64_t> winners;

private:
    std::vector<std::string>& _calls;
};

// The function is defined in a header outside its class, so it needs inline to be included by more
// than one source file. The provider writes into the list of this environment and must not outlive
// it.
inline std::shared_ptr<Gameplay::Battle::UI::IBattleUIProvider> RecordingEnvironment::MakeProvider() {
    return std::make_shared<RecordingUIProvider>(calls);
}

// A battle manager double for instances made without the real manager: it records the calls the
// instances make of it and makes a stand-in chat.
class RecordingManager final : public TestSupport::NewBattleManagerDoubleBase {
public:
    explicit RecordingManager(std::vector<std::string>& calls) : _calls(calls) {}
    void CreateChatManager(bool isPve) override {
        _calls.push_back(std::string("CreateChatManager ") + (isPve ? "true" : "false"));
        // The chat has to exist before the view is set up: DrivenView writes "with chat" only when
        // it receives one, and SetUpCalls expects those words.
        chat = std::make_shared<TestSupport::BattleChatDouble>();
    }
    void DisposeChatManager() override {
        _calls.push_back("DisposeChatManager");
        chat = nullptr;
    }
    void DestroyCurrentBattleView() override { _calls.push_back("DestroyCurrentBattleView"); }

private:
    std::vector<std::string>& _calls;
};

class CountingMedicKits final : public Gameplay::Battle::IMedicKitService {
public:
    void BattleStarted(const std::shared_ptr<Gameplay::NewBattle::IBattleInstance>& instance) override {
        ++started;
        // Keeps the instance it was last called with, so a test can check which battle was
        // announced as well as how often.
        startedWith = instance;
    }
    // Only the call is counted. The value of used stays, so UsedCount answers the same number
    // after a reset as before it.
    void ResetMedicKitUsedCount() override { ++resets; }
    std::uint32_t UsedCount() const override { return used; }
    bool HealthKitPopupOpened() const override { return false; }
    Tasks::Task<void> TryShowMedicKit() override { return {}; }
    void Dispose() override {}
    // Weak: the instance holds the kits it was given, and a strong link back would keep both alive.
    std::weak_ptr<Gameplay::NewBattle::IBattleInstance> startedWith;
    int started = 0;
    int resets = 0;
    std::uint32_t used = 0;
};

// What an instance's set-up asks of its environment, in order, between the chat and the start report.
inline const std::vector<std::string>& SetUpCalls() {
    // The list fits a new battle in a location. A resumed battle shows its stored round in the
    // last entry instead of 1. It is static so that the returned reference stays valid after the
    // call.
    static const std::vector<std::string> calls{"ChangeGameplayCameraLayers 0:0",
                                                "SwitchLocationUiToBattle",
                                                "SetLocationCharacterActive false",
                                                "CreateBattleView",
                                                "view Initialize with chat marking near actors",
                                                "UpdateRoundIndex 1"};
    return calls;
}

inline std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    // The parts are appended in the order given and nothing is removed: {"a"} and {"b", "c"} give
    // a, b, c, and an empty part adds nothing.
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// An enemy record without skills.
inline std::shared_ptr<GameShared::Static::Location::EnemyStatic> Enemy(const std::string& id,
                                                                        std::uint32_t health) {
    GameShared::Config::EnemyConfig c;
    c.StaticId = id;
    // The visual is derived from the id, so a test chooses it through the id: ghoul gives
    // ghoul_visual.
    c.Visual = id + "_visual";
    c.MaxHealth = health;
    c.MaxShield = 0;
    // The skill list is made empty because the statics below are empty as well; a skill id listed
    // here would have no record to be found in them.
    c.SkillsIds.SetEmpty();
    const GameShared::Static::Statics statics;
    return std::make_shared<GameShared::Static::Location::EnemyStatic>(c, statics);
}

}  // namespace BattleManagerDoubles
