/*
 * Drives the handler that maps hashed event names to actions, in separate lists for plain events,
 * visual effects, sounds and animations. Tests put entries straight into those lists, fire them by
 * name or by hash, and then read four traces: the journal written by the actions, the notices from
 * OnFireEvent, the list of active actions and the log. Actions may last several frames, so tests
 * step the engine with Frames or RunUntilDone before reading results. Further tests cover
 * cancellation, failures, validation and the relaying of animator state changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/ActionDoubles.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Animator.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Utils/Animations/StateEventsTrigger.h"

namespace CoreTests {
namespace {

using ActionsDoubles::JournalAction;
using Core::Gameplay::Actions::ActionsSequence;
using Core::Gameplay::EventActionSystem::EventActionsHandler;
using Core::Gameplay::EventActionSystem::EventNames;
using Category = EventActionsHandler::EventCategory;
using Journal = std::vector<std::string>;

class SoundListener final : public Core::MessageSystem::IMessageListener<Core::Media::PlaySoundMessage> {
public:
    // Stores the sound together with its sender, so a test can check both what was played and
    // which transform it came from.
    void OnMessage(const Core::Media::PlaySoundMessage& message) override {
        sounds.emplace_back(message.SoundIdValue(), message.Sender());
    }
    std::vector<std::pair<Core::Media::SoundId, Engine::Transform*>> sounds;
};

class EventActionsHandlerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        model = Engine::GameObject::Create("Model");
        handler = model->AddComponent<EventActionsHandler>();
        fired = std::make_shared<std::vector<std::pair<Category, int>>>();
        // The callback holds its own shared pointer to the list and does not reach through the
        // fixture, so the list lives as long as either of them does.
        firedSubscription =
            handler->OnFireEvent.Subscribe([f = fired](Category c, int h) { f->emplace_back(c, h); });
    }

    // A named sequence holding one journal action, appended to the handler's list.
    std::shared_ptr<JournalAction> AddSequence(const std::string& name, bool single = false,
                                               const std::string& label = {}) {
        // The journal label falls back to the entry name. A separate label is needed when two
        // entries share a name and the test must tell which one ran. The action is returned so
        // that the caller can set its length in frames or read its last token.
        auto action = std::make_shared<JournalAction>(label.empty() ? name : label, journal);
        auto sequence = std::make_shared<ActionsSequence>();
        sequence->AddAction(action);
        handler->_actions.push_back(
            std::make_shared<EventActionsHandler::NamedActionsSequence>(name, single, sequence));
        return action;
    }

    // Gives the animator's hash for a name, for those names that the tests do not take from
    // EventNames.
    static int Hash(const char* name) { return Engine::Animator::StringToHash(name); }

    Engine::GameObject* model = nullptr;
    EventActionsHandler* handler = nullptr;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<std::vector<std::pair<Category, int>>> fired;
    Engine::Subscription firedSubscription;
};

TEST_F(EventActionsHandlerTest, StartRunsTheStartSequenceAndIsSilentWithoutOne) {
    // The first frame runs the start of the handler, which raises the Start notice even though no
    // entry is listed for it.
    Frames(1);
    EXPECT_EQ(*fired, (std::vector<std::pair<Category, int>>{{Category::Base, EventNames::StartHash}}));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << "no Start entry is not an error";

    // The fixture's handler has already been through its start, so a fresh one is used, with its
    // entry added before its first frame.
    auto* other = Engine::GameObject::Create("Other")->AddComponent<EventActionsHandler>();
    auto sequence = std::make_shared<ActionsSequence>();
    sequence->AddAction(std::make_shared<JournalAction>("start", journal));
    other->_actions.push_back(
        std::make_shared<EventActionsHandler::NamedActionsSequence>("Start", false, sequence));
    Frames(1);
    EXPECT_EQ(*journal, (Journal{"start", "start done"}));
}

TEST_F(EventActionsHandlerTest, LooksEntriesUpByHashInTheirOwnCategoryAndTheFirstOfANameWins) {
    AddSequence("Hit", false, "first");
    AddSequence("Hit", false, "second");
    // A null entry at the front of the list must be passed over; the search still has to arrive at
    // "first".
    handler->_actions.insert(handler->_actions.begin(), nullptr);

    auto hit = handler->FireEventById(EventNames::HitHash);
    // No frame has been run: an action with its default length finishes within the call, so the
    // task is already complete.
    ASSERT_TRUE(hit.IsCompleted());
    EXPECT_TRUE(std::move(hit).Result());
    EXPECT_EQ(*journal, (Journal{"first", "first done"}));

    // "Hit" is listed for plain events but not for visual effects, so the same hash finds nothing
    // here and the task yields false.
    auto vfx = handler->VFXById(EventNames::HitHash);
    ASSERT_TRUE(vfx.IsCompleted());
    EXPECT_FALSE(std::move(vfx).Result()) << "the lists are separate per category";
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{
                  Engine::Format("[Model ExecuteActionInternal] {0} not found", EventNames::HitHash)}));
    // The notice is there although the lookup failed, so a subscriber cannot take it as a sign
    // that an action ran.
    EXPECT_EQ(fired->back(), std::make_pair(Category::VFX, EventNames::HitHash))
        << "raised before the lookup";

    // Both the call and the reading of the result are inside the block, so the exception is caught
    // whether it leaves the call directly or is kept in the task until Result.
    EXPECT_THROW(
        {
            auto bad = handler->ExecuteActionInternal(1, static_cast<Category>(7), true);
            std::move(bad).Result();
        },
        std::out_of_range);
}

TEST_F(EventActionsHandlerTest, AnUnlistedNameGivenByNameLogsTheHashAndTheName) {
    // The calls by name return no task to look at, so the log is what shows the outcome. Each miss
    // leaves two lines, the first with the hash from the inner lookup and the second with the name
    // from the outer call.
    handler->FireEvent("Dance");
    handler->SFX("Dance");
    Frames(1);
    const int hash = Hash("Dance");
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{Engine::Format("[Model ExecuteActionInternal] {0} not found", hash),
                                        "[Model FireEvent] Dance not found",
                                        Engine::Format("[Model ExecuteActionInternal] {0} not found", hash),
                                        "[Model SFX] Dance not found"}));
}

TEST_F(EventActionsHandlerTest, ASingleEntryRestartsAndOthersOverlap) {
    struct Case {
        bool single;
        std::size_t listed;
        bool firstCancelled;
    };
    for (const Case c : {Case{true, 1, true}, Case{false, 2, false}}) {
        SCOPED_TRACE(c.single);
        // The entry of the previous pass has to go: both are called "Blood" and the first of a
        // name wins, so the old single setting would be used again.
        handler->_actions.clear();
        journal->clear();
        auto action = AddSequence("Blood", c.single);
        // With three frames to run, the first action is still under way when the second is fired,
        // which is what makes restarting and overlapping differ.
        action->frames = 3;
        auto first = handler->FireEventById(EventNames::BloodHash);
        // The token is copied now because the second run overwrites lastToken on the same action
        // object.
        const Tasks::CancellationToken firstToken = action->lastToken;
        auto second = handler->FireEventById(EventNames::BloodHash);
        // No frame has passed since the second call. For a single entry the first run must already
        // be cancelled and off the list, leaving 1; otherwise both are listed, giving 2.
        EXPECT_EQ(handler->ActiveActions().size(), c.listed);
        EXPECT_EQ(firstToken.IsCancellationRequested(), c.firstCancelled);
        EXPECT_FALSE(action->lastToken.IsCancellationRequested());
        EXPECT_EQ(*journal, (Journal{"Blood", "Blood"})) << "the second run starts at once";

        // Both tasks are run to their end before their results are taken and before the list is
        // expected to be empty.
        ActionsDoubles::RunUntilDone(first, [&] { Frames(1); });
        ActionsDoubles::RunUntilDone(second, [&] { Frames(1); });
        EXPECT_TRUE(std::move(first).Result()) << "a cancelled run still counts as found";
        EXPECT_TRUE(std::move(second).Result());
        EXPECT_TRUE(handler->ActiveActions().empty());
    }
}

TEST_F(EventActionsHandlerTest, ASkippedEntryIsFoundButNothingRunsOrIsListed) {
    handler->_logEvents = true;
    // An entry of the same name in the plain list. The sound lookup must not reach it, which the
    // empty journal confirms, and it is fired on its own further down.
    auto action = AddSequence("TakeHit");
    auto skipped = std::make_shared<Core::Gameplay::Actions::Effects::SFXFireAction>();
    skipped->m_skip = true;
    handler->_sfxs.push_back(
        std::make_shared<EventActionsHandler::NamedAction<Core::Gameplay::Actions::Effects::SFXFireAction>>(
            "TakeHit", true, skipped));

    auto task = handler->SFXById(EventNames::TakeHitHash);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(std::move(task).Result());
    EXPECT_TRUE(handler->ActiveActions().empty());
    EXPECT_TRUE(journal->empty());
    // Logging is switched on, so the missing Execute line means that the skipped entry was turned
    // away before it was run.
    EXPECT_FALSE(log->Contains("Execute"));

    auto run = handler->FireEventById(EventNames::TakeHitHash);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log,
                              Engine::Format("[Model FireEvent] {0} Execute", EventNames::TakeHitHash)));
}

TEST_F(EventActionsHandlerTest, AFailingEntryReachesTheCallerAndLeavesTheActiveList) {
    // A failing entry that is not a sequence: its failure is not contained.
    struct Failing final : Core::Gameplay::Actions::ActionBase {
        Tasks::Task<void> Execute(Engine::GameObject*, Tasks::CancellationToken) override {
            // Waiting a frame before throwing lets the test see the action in the active list
            // first; the failure then comes while the task is being stepped.
            co_await Tasks::NextFrame();
            throw std::runtime_error("broken entry");
        }
        void OnValidate(Engine::GameObject*) override {}
    };
    // The action is passed in directly, so no entry for this hash has to be listed under
    // animations.
    auto task = handler->ExecuteActionInternal(EventNames::TakeDamageHash, Category::Animation, true,
                                               std::make_shared<Failing>());
    EXPECT_EQ(handler->ActiveActions().size(), 1u);
    ActionsDoubles::RunUntilDone(task, [&] { Frames(1); });
    // The exception is kept in the task and comes out when the result is read, not while the
    // frames are run.
    EXPECT_THROW(std::move(task).Result(), std::runtime_error);
    EXPECT_TRUE(handler->ActiveActions().empty()) << "removed whatever happens";
}

TEST_F(EventActionsHandlerTest, DestroyingTheHandlerCancelsItsRunningEntries) {
    auto action = AddSequence("Hit");
    action->frames = 5;
    auto task = handler->FireEventById(EventNames::HitHash);
    // The token is copied before the handler goes away, so it can still be asked once the model is
    // destroyed.
    const Tasks::CancellationToken token = action->lastToken;
    Engine::Object::Destroy(model);
    // Destroy is given a frame to take effect before the token is checked.
    Frames(1);
    EXPECT_TRUE(token.IsCancellationRequested());
    // Cancelling must not leave the task hanging: it has to complete even though the handler that
    // started it no longer exists.
    ActionsDoubles::RunUntilDone(task, [&] { Frames(1); });
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(EventActionsHandlerTest, EffectSoundAndAnimationEntriesActOnTheEngineObjects) {
    auto bus = std::make_shared<Core::MessageSystem::MessageBus>();
    SoundListener listener;
    bus->Subscribe(&listener);
    Core::App::SetMessageBus(bus);

    auto sound = std::make_shared<Core::Gameplay::Actions::Effects::SFXFireAction>();
    sound->m_sound = Core::Media::SoundId::ButtonClicked;
    sound->m_source = model->GetTransform();
    handler->_sfxs.push_back(
        std::make_shared<EventActionsHandler::NamedAction<Core::Gameplay::Actions::Effects::SFXFireAction>>(
            "TakeHit", false, sound));

    auto* animator = model->AddComponent<Engine::Animator>();
    animator->AddParameter("damage", Engine::AnimatorControllerParameterType::Trigger);
    auto play = std::make_shared<Core::Gameplay::Actions::PlayAnimationAction>();
    play->m_parameter = "damage";
    // Called after m_parameter has been set, so that whatever is cached belongs to "damage".
    play->UpdateCaches();
    handler->_animations.push_back(
        std::make_shared<EventActionsHandler::NamedAction<Core::Gameplay::Actions::PlayAnimationAction>>(
            "TakeDamage", false, play));
    // Neither the handler nor the play action has been given an animator. Validation must find the
    // one on the model and pass it on to the action, which could not reach the "damage" trigger
    // otherwise.
    handler->Validate();
    EXPECT_EQ(handler->_animator.Get(), animator) << "filled in on validation";
    EXPECT_EQ(play->m_animator.Get(), animator);

    handler->SFX("TakeHit");
    handler->PlayAnimation("TakeDamage");
    Frames(1);
    EXPECT_EQ(listener.sounds, (std::vector<std::pair<Core::Media::SoundId, Engine::Transform*>>{
                                   {Core::Media::SoundId::ButtonClicked, model->GetTransform()}}));
    EXPECT_TRUE(animator->GetBool("damage"));
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
    // The bus was given the address of a local variable and has also been handed to the app, so
    // the listener is taken off before it goes out of scope.
    bus->Unsubscribe(&listener);
}

TEST_F(EventActionsHandlerTest, RelaysTheAnimatorStateNoticesWhileEnabled) {
    auto* animator = model->AddComponent<Engine::Animator>();
    animator->AddState("Base Layer.Idle");
    animator->AddState("Base Layer.Attack");
    // The trigger behaviour sits on Attack alone, so entering or leaving Idle adds no notice of
    // its own.
    animator->AddBehaviour<Utils::Animations::StateEventsTrigger>("Base Layer.Attack");
    handler->_animator = animator;
    // The handler was created before it had an animator. Switching it off and on takes it through
    // enabling again, this time with the animator set.
    handler->SetEnabled(false);
    handler->SetEnabled(true);

    std::vector<std::pair<char, int>> notices;
    auto enter = handler->OnAnimationStateEnterEvent.Subscribe([&](int h) { notices.emplace_back('+', h); });
    auto exit = handler->OnAnimationStateExitEvent.Subscribe([&](int h) { notices.emplace_back('-', h); });
    animator->Play("Attack");
    animator->Play("Idle");
    // Playing Attack gives the entry and playing Idle gives the exit. Both carry the hash of the
    // short name "Attack", not of "Base Layer.Attack".
    EXPECT_EQ(notices, (std::vector<std::pair<char, int>>{{'+', Hash("Attack")}, {'-', Hash("Attack")}}));

    handler->SetEnabled(false);
    animator->Play("Attack");
    EXPECT_EQ(notices.size(), 2u) << "no relay while disabled";
}

}  // namespace
}  // namespace CoreTests
