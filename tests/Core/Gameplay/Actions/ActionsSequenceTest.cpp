/*
 * Steps action sequences frame by frame and checks which actions run, in what order, what is
 * logged, and which value reaches the completion callback. The actions are journal-writing doubles
 * that share one journal per fixture, so a single list shows the order across them. Each test
 * fills a sequence, runs it to its end, and only then reads the journal and the error log.
 * Failures and cancellation both land in that log as errors and are told apart by how the line
 * begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/ActionBase.h"
#include "Core/Gameplay/Actions/ActionDoubles.h"
#include "Core/Gameplay/Actions/ActionsSequence.h"
#include "Engine/GameObject.h"
#include "Tasks/Cancellation.h"

namespace CoreTests {
namespace {

using ActionsDoubles::JournalAction;
using Core::Gameplay::Actions::ActionsSequence;
using Journal = std::vector<std::string>;

class ActionsSequenceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        holder = Engine::GameObject::Create("holder");
    }

    // Returns the action it has just put in the list, so a test can still set its flags or hook
    // afterwards; the sequence sees these changes because both hold the same object.
    std::shared_ptr<JournalAction> Add(ActionsSequence& sequence, const std::string& name) {
        auto action = std::make_shared<JournalAction>(name, journal);
        sequence.AddAction(action);
        return action;
    }

    // Runs the sequence to its end and gives the completion value (none when onComplete never came).
    std::optional<bool> Run(ActionsSequence& sequence, Tasks::CancellationToken token = {}) {
        // Stays empty until the callback fires, which keeps "never called" distinct from "called
        // with false".
        std::optional<bool> completed;
        // The callback writes to a local by reference, so the frames are stepped here until the
        // task ends, at most 200 of them.
        auto task = sequence.Execute(
            holder, [&](bool result) { completed = result; }, token);
        ActionsDoubles::RunUntilDone(task, [&] { Frames(1); });
        EXPECT_TRUE(task.IsCompleted());
        // Result rethrows whatever exception ended the task, so this line proves that none escaped
        // the sequence.
        EXPECT_NO_THROW(std::move(task).Result()) << "a failing action never reaches the caller";
        return completed;
    }

    // Found by subtraction: with three error lines of which two begin with "Execute ", the result
    // is 1. An unrelated error would therefore count as a cancel line and fail the comparison.
    std::size_t CancelLines() const { return log->Lines(Engine::LogType::Error).size() - FailureLines(); }
    std::size_t FailureLines() const {
        std::size_t n = 0;
        // With position 0, rfind can match only at the start of the line, which makes this a
        // prefix test.
        for (const auto& line : log->Lines(Engine::LogType::Error))
            if (line.rfind("Execute ", 0) == 0) ++n;
        return n;
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    Engine::GameObject* holder = nullptr;
};

TEST_F(ActionsSequenceTest, RunsActionsInOrderOnTheDataAndPassesOverSkippedAndMissingOnes) {
    ActionsSequence sequence;
    auto first = Add(sequence, "a");
    // The two-frame wait makes the order meaningful: if the sequence did not wait for "a", "b"
    // would enter the journal before "a done".
    first->frames = 2;
    Add(sequence, "skipped")->m_skip = true;
    sequence.AddAction(nullptr);
    Add(sequence, "b");
    sequence.AddAction(first);  // the same action twice

    EXPECT_EQ(Run(sequence), true);
    EXPECT_EQ(*journal, (Journal{"a", "a done", "b", "b done", "a", "a done"}));
    EXPECT_EQ(first->lastData, holder);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
}

TEST_F(ActionsSequenceTest, AFailingActionIsLoggedWithItsFullClassNameAndTheNextOneRuns) {
    ActionsSequence sequence;
    // The double throws before its closing entry, so the journal holds "a" but no "a done".
    Add(sequence, "a")->throws = true;
    Add(sequence, "b");

    EXPECT_EQ(Run(sequence), true);
    EXPECT_EQ(*journal, (Journal{"a", "b", "b done"}));
    const auto errors = log->Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Only the beginning of the line is compared: the dotted class name, then on a new line the
    // exception text, built as the action's name plus " failed". What follows it is left open.
    EXPECT_EQ(errors[0].rfind("Execute CoreTests.ActionsDoubles.JournalAction throw error\na failed\n", 0),
              0u)
        << errors[0];
}

TEST_F(ActionsSequenceTest, TheListIsTakenOnceWhenTheRunStarts) {
    ActionsSequence sequence;
    auto first = Add(sequence, "a");
    // The hook runs while "a" is still executing, so the list grows in the middle of the run.
    // "late" ends up in the list, giving a size of 2, yet never starts.
    first->hook = [&] { Add(sequence, "late"); };
    EXPECT_EQ(Run(sequence), true);
    EXPECT_EQ(*journal, (Journal{"a", "a done"}));
    EXPECT_EQ(sequence._actions.size(), 2u);
}

// One row of the cancellation table: the first four fields set up the run, the last four are the
// expected outcome. Here completed is false where the run ended as cancelled and true where it
// counts as a success.
struct CancelCase {
    const char* name;
    bool cancelBefore;               // the token is cancelled before the run
    int cancelDuring;                // index of the action that cancels while it runs (-1: none)
    std::vector<const char*> setup;  // per action: "ok", "skip", "throw", "throwIfCancelled"
    Journal ran;
    std::optional<bool> completed;
    std::size_t cancelLines;
    std::size_t failureLines;
};

class ActionsSequenceCancelTest : public ActionsSequenceTest,
                                  public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ActionsSequenceCancelTest, CancellationIsNoticedAfterAnActionCompletes) {
    const CancelCase& c = GetParam();
    Tasks::CancellationTokenSource source;
    if (c.cancelBefore) source.Cancel();
    ActionsSequence sequence;
    for (std::size_t i = 0; i < c.setup.size(); ++i) {
        const std::string kind = c.setup[i];
        // Names follow the index, 0 giving "a" and 1 giving "b", so the expected journals can be
        // written as letters.
        auto action = Add(sequence, std::string(1, static_cast<char>('a' + i)));
        action->m_skip = kind == "skip";
        action->throws = kind == "throw";
        action->throwsIfCancelled = kind == "throwIfCancelled";
        action->frames = 1;
        // The double calls its hook before it looks at the token, so an action that both cancels
        // and has "throwIfCancelled" fails on its own cancellation.
        if (static_cast<int>(i) == c.cancelDuring) action->hook = [&] { source.Cancel(); };
    }
    EXPECT_EQ(Run(sequence, source.Token()), c.completed);
    Journal started;
    // Start entries are single letters, while end entries such as "a done" contain a space;
    // dropping the latter leaves the actions that started, including those that threw.
    for (const auto& entry : *journal)
        if (entry.find(' ') == std::string::npos) started.push_back(entry);
    EXPECT_EQ(started, c.ran);
    EXPECT_EQ(FailureLines(), c.failureLines);
    EXPECT_EQ(CancelLines(), c.cancelLines);
    if (c.cancelLines)
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, "ActionsSequenceBase IsCancellationRequested"));
}

// A cancelled token counts only once an action has completed normally. In the fifth row "a"
// cancels and throws, "b" throws, "c" completes and the cancellation is noticed, so "d" never
// starts: two failure lines, one cancel line. If nothing completes after the cancel, no cancel
// line appears, but the result is still false.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionsSequenceCancelTest,
    ::testing::Values(
        CancelCase{"EmptyList", true, -1, {}, {}, true, 0, 0},
        CancelCase{"AllSkippedWithCancelledToken", true, -1, {"skip", "skip"}, {}, true, 0, 0},
        CancelCase{"CancelledBeforeFirstStillRuns", true, -1, {"skip", "ok", "ok"}, {"b"}, false, 1, 0},
        CancelCase{
            "CancelledDuringSecondStopsAfterIt", false, 1, {"ok", "ok", "ok"}, {"a", "b"}, false, 1, 0},
        CancelCase{"ThrowingOnCancelRunsOnUntilOneCompletes",
                   false,
                   0,
                   {"throwIfCancelled", "throwIfCancelled", "ok", "ok"},
                   {"a", "b", "c"},
                   false,
                   1,
                   2},
        CancelCase{"CancelledAndEveryRemainingThrowsIsNoSuccess",
                   false,
                   0,
                   {"throwIfCancelled", "throw", "throwIfCancelled"},
                   {"a", "b", "c"},
                   false,
                   0,
                   3},
        CancelCase{
            "AThrowWithoutCancellationIsStillASuccess", false, -1, {"throw", "ok"}, {"a", "b"}, true, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionsSequenceTest, ValidationVisitsPresentNotSkippedActionsAndASequenceIsNeverSkipped) {
    ActionsSequence sequence;
    auto kept = Add(sequence, "a");
    auto skipped = Add(sequence, "b");
    skipped->m_skip = true;
    sequence.AddAction(nullptr);

    sequence.Validate(holder);
    EXPECT_EQ(kept->validations, 1);
    EXPECT_EQ(kept->InspectedGameObject.Get(), holder);
    EXPECT_EQ(skipped->validations, 0);
    EXPECT_EQ(skipped->InspectedGameObject.Get(), nullptr) << "the sequence does not pass it on";

    skipped->Validate(holder);
    EXPECT_EQ(skipped->validations, 0) << "a skipped action checks nothing";
    EXPECT_EQ(skipped->InspectedGameObject.Get(), holder) << "but remembers the object";
    EXPECT_FALSE(skipped->IsDrawProperties());

    // Now both present actions are skipped and the third entry is null, yet the sequence still
    // does not report itself as skipped.
    kept->m_skip = true;
    EXPECT_FALSE(sequence.Skip());
}

// A sequence whose list can be missing.
class LooseSequence final
    : public Core::Gameplay::Actions::ActionsSequenceBase<Engine::GameObject*,
                                                          Core::Gameplay::Actions::IAction> {
public:
    // A null pointer means there is no list at all, which differs from a pointer to an empty one.
    const ActionList* Actions() const override { return list ? &*list : nullptr; }
    std::optional<ActionList> list;
};

TEST_F(ActionsSequenceTest, AMissingListIsReportedOnValidationAndRunsAsEmpty) {
    LooseSequence sequence;
    sequence.Validate(holder);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"CoreTests.LooseSequence Actions is null holder"}));

    std::optional<bool> completed;
    // No frame is stepped: with nothing to run, the task is complete on return and the callback
    // has already received true.
    auto task = sequence.Execute(holder, [&](bool r) { completed = r; }, {});
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(completed, true);
}

}  // namespace
}  // namespace CoreTests
