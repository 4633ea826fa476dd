/*
 * Checks when an observable value raises its two events, in what order, and what it logs. A small
 * recorder subscribes to both events and keeps what arrives, so a test can compare the full
 * history after a series of sets. Tests that care about logging create a capturing sink before the
 * first change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Utils/ObservableVars/Observable.h"
#include "Utils/ObservableVars/ObservableInt.h"

using Utils::ObservableVars::Observable;
using Utils::ObservableVars::ObservableInt;

namespace {

enum class Emote { None, Wave, Bow };

// Records both events of one observable.
template <class T>
struct Recorder {
    // The handlers capture this, so a recorder must stay where it was built. The lists are
    // declared before the subscriptions, which means they exist before a handler can run and are
    // destroyed after the subscriptions.
    explicit Recorder(Observable<T>& observable)
        : changed(observable.OnValueChanged.Subscribe([this](const T& v) { values.push_back(v); })),
          oldNew(observable.OnValueChangedOldNew.Subscribe(
              [this](const T& o, const T& n) { pairs.emplace_back(o, n); })) {}
    std::vector<T> values;
    std::vector<std::pair<T, T>> pairs;
    Engine::Subscription changed;
    Engine::Subscription oldNew;
};

struct Resume {
    // The defaulted comparison makes two separate records with the same turn equal.
    int turn = 0;
    bool operator==(const Resume&) const = default;
};

}  // namespace

TEST(ObservableTest, EqualValuesRaiseNothingAndLogNothing) {
    Engine::CapturingLogSink log;
    const float nan = std::numeric_limits<float>::quiet_NaN();

    Observable<float> nanValue("f", nan, true);
    Recorder<float> nanRecorder(nanValue);
    // NaN is not equal to itself under ==, so a plain comparison would report a change on every
    // set.
    nanValue.SetValue(nan);
    EXPECT_TRUE(nanRecorder.values.empty());

    Observable<float> zero("z", 0.0f, true);
    Recorder<float> zeroRecorder(zero);
    zero.SetValue(-0.0f);
    EXPECT_TRUE(zeroRecorder.values.empty());

    Observable<std::string> text("t", "abc", true);
    Recorder<std::string> textRecorder(text);
    text.SetValue(std::string("abc"));
    EXPECT_TRUE(textRecorder.values.empty());

    Observable<std::optional<Emote>> none("o", std::nullopt, true);
    Recorder<std::optional<Emote>> noneRecorder(none);
    none.SetValue(std::nullopt);
    EXPECT_TRUE(noneRecorder.values.empty());

    // A record reference with its own equality compares by value; null equals null.
    Observable<std::shared_ptr<Resume>> record("r", std::make_shared<Resume>(Resume{3}), true);
    Recorder<std::shared_ptr<Resume>> recordRecorder(record);
    // A different pointer to equal contents: comparing addresses would raise here.
    record.SetValue(std::make_shared<Resume>(Resume{3}));
    EXPECT_TRUE(recordRecorder.values.empty());

    // Each observable above was created with logging on, so an empty log is a real result.
    EXPECT_EQ(log.Count(), 0u);
}

TEST(ObservableTest, ChangeRaisesBothEventsInOrderAndLogsWhenAsked) {
    Engine::CapturingLogSink log;
    Observable<std::optional<Emote>> emote("emote", std::nullopt, true);
    std::vector<std::string> order;
    auto a = emote.OnValueChanged.Subscribe([&](const auto&) { order.push_back("changed"); });
    auto b =
        emote.OnValueChangedOldNew.Subscribe([&](const auto&, const auto&) { order.push_back("oldNew"); });
    Recorder<std::optional<Emote>> recorder(emote);

    emote.SetValue(Emote::Bow);
    emote.SetValue(std::nullopt);
    EXPECT_EQ(order, (std::vector<std::string>{"changed", "oldNew", "changed", "oldNew"}));
    EXPECT_EQ(recorder.values, (std::vector<std::optional<Emote>>{Emote::Bow, std::nullopt}));
    using Pair = std::pair<std::optional<Emote>, std::optional<Emote>>;
    EXPECT_EQ(recorder.pairs, (std::vector<Pair>{{std::nullopt, Emote::Bow}, {Emote::Bow, std::nullopt}}));
    EXPECT_EQ(emote.Value(), std::nullopt);

    const auto errors = log.Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    // An empty optional is printed as nothing, which leaves two spaces before the arrow, and an
    // enum as its number: Bow is 2.
    EXPECT_EQ(errors[0], "Observable emote changed  => 2");
    EXPECT_EQ(errors[1], "Observable emote changed 2 => ");

    // Without logChanges nothing is logged.
    log.Clear();
    Observable<int> quiet("quiet", 1);
    quiet.SetValue(2);
    EXPECT_EQ(log.Count(), 0u);
}

TEST(ObservableTest, SubscribingDoesNotCallTheHandler) {
    Observable<int> value("v", 5);
    int calls = 0;
    auto s = value.OnValueChanged.Subscribe([&](const int&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(value.Value(), 5);
}

TEST(ObservableTest, NestedChangeRaisesFirstAndOuterOldNewSeesLatestValue) {
    Observable<int> value("v", 1);
    std::vector<std::pair<int, int>> pairs;
    auto nested = value.OnValueChanged.Subscribe([&](const int& v) {
        // The condition ends the recursion: the nested set to 3 calls this handler again, and that
        // call does nothing.
        if (v == 2) value.SetValue(3);
    });
    auto oldNew =
        value.OnValueChangedOldNew.Subscribe([&](const int& o, const int& n) { pairs.emplace_back(o, n); });
    value.SetValue(2);
    // The nested set finishes first and reports 2 to 3. The outer one then goes on with its own
    // old value 1 but reads the current value, so it reports 1 to 3 and not 1 to 2.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{2, 3}, {1, 3}}));
    EXPECT_EQ(value.Value(), 3);
}

TEST(ObservableTest, FailingHandlerIsLoggedAndStopsTheRaise) {
    Engine::CapturingLogSink log;
    Observable<std::string> name("name", "", true);
    bool secondCalled = false;
    bool oldNewCalled = false;
    auto first =
        name.OnValueChanged.Subscribe([](const std::string&) { throw std::runtime_error("bad handler"); });
    auto second = name.OnValueChanged.Subscribe([&](const std::string&) { secondCalled = true; });
    auto oldNew = name.OnValueChangedOldNew.Subscribe([&](const auto&, const auto&) { oldNewCalled = true; });

    EXPECT_NO_THROW(name.SetValue("Vlad"));
    // The new value is stored in spite of the exception, which does not reach the caller.
    EXPECT_EQ(name.Value(), "Vlad");
    EXPECT_FALSE(secondCalled);
    EXPECT_FALSE(oldNewCalled);
    const auto errors = log.Lines(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 2u);
    // Searching backwards from position 0 tests for a prefix, as more text may follow the line
    // break.
    EXPECT_EQ(errors[0].rfind("Observable name callbacks catch exception bad handler\n", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "Observable name changed  => Vlad");
}

TEST(ObservableIntTest, ClampsAtZeroOnSetButNotAtConstruction) {
    ObservableInt count("count", -5);
    EXPECT_EQ(count.Value(), -5);
    Recorder<int> recorder(count);
    // The stored value is still -5 and the new one is clamped to 0, so this counts as a change.
    // The later -1 is also clamped to 0, equals the stored value and raises nothing.
    count.SetValue(-5);
    EXPECT_EQ(count.Value(), 0);
    count.SetValue(-1);
    count.SetValue(4);
    EXPECT_EQ(recorder.values, (std::vector<int>{0, 4}));
    EXPECT_EQ(recorder.pairs, (std::vector<std::pair<int, int>>{{-5, 0}, {0, 4}}));
}
