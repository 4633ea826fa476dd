#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "Utils/Extensions/ArrayExtensions.h"
#include "Utils/Extensions/ListExtension.h"

using namespace Utils::Extensions;

namespace {

using Strings = std::vector<std::string>;

// A read-only view over a deque that counts its element reads, standing in for the models' views.
struct CountingView {
    const std::deque<int>* data;
    mutable int reads = 0;
    std::size_t size() const { return data->size(); }
    int operator[](std::size_t i) const {
        ++reads;
        return data->at(i);
    }
};

struct Record {
    int id = 0;
    std::string name;
    bool operator==(const Record&) const = default;
};

struct Plain {
    int id = 0;
};

}  // namespace

TEST(ListExtensionTest, EmptyInputGivesDefaultsAndCallsNothing) {
    const std::vector<std::string> empty;
    int calls = 0;
    auto test = [&](const std::string&) {
        ++calls;
        return true;
    };
    auto key = [&](const std::string&) {
        ++calls;
        return 1.0f;
    };
    std::function<bool(const std::string&)> missing;

    EXPECT_EQ(First(empty), "");
    EXPECT_EQ(Last(empty), "");
    EXPECT_EQ(FirstOrDefault(empty, test), "");
    EXPECT_EQ(LastOrDefault(empty, test), "");
    std::string found = "stale";
    EXPECT_FALSE(TryFind(empty, test, found));
    EXPECT_EQ(found, "");
    EXPECT_FALSE(Any(empty, test));
    EXPECT_FALSE(Contains(empty, test));
    EXPECT_FALSE(Contains(empty, std::string("x")));
    EXPECT_TRUE(All(empty, missing));
    EXPECT_EQ(Count(empty, test), 0);
    EXPECT_EQ(Count(empty, std::string("x")), 0);
    EXPECT_EQ(Min(empty, key), "");
    EXPECT_EQ(Max(empty, key), "");
    EXPECT_EQ(MinValue(empty, key), 0.0f);
    EXPECT_EQ(MaxValue(empty, key), 0.0f);
    EXPECT_EQ(Sum(empty,
                  [&](const std::string&) {
                      ++calls;
                      return 1;
                  }),
              0);
    EXPECT_TRUE(Select(empty, [&](const std::string& s) {
                    ++calls;
                    return s.size();
                }).empty());
    EXPECT_TRUE(SelectMany(empty, [&](const std::string&) {
                    ++calls;
                    return Strings{"a"};
                }).empty());
    EXPECT_TRUE(Where(empty, missing).empty());
    EXPECT_TRUE(WhereArray(empty, test).empty());
    EXPECT_TRUE(Uniq(empty).empty());
    EXPECT_TRUE(Take(empty, 3).empty());
    EXPECT_TRUE(TakeLast(empty, 3).empty());
    Execute(empty, std::function<void(const std::string&)>{});
    ExecuteBackward(empty, [&](const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);

    // A missing item is harmless on an empty list.
    const std::vector<std::shared_ptr<Plain>> noObjects;
    EXPECT_FALSE(Contains(noObjects, nullptr));
    EXPECT_EQ(Count(noObjects, nullptr), 0);
}

TEST(ListExtensionTest, MissingFunctionOrItemFailsOnANonEmptyList) {
    const std::vector<int> values{1, 2};
    std::function<bool(const int&)> test;
    std::function<float(const int&)> key;
    std::function<void(const int&)> action;
    bool (*pointer)(const int&) = nullptr;

    EXPECT_THROW(Any(values, test), std::invalid_argument);
    EXPECT_THROW(All(values, test), std::invalid_argument);
    EXPECT_THROW(Where(values, pointer), std::invalid_argument);
    EXPECT_THROW(FirstOrDefault(values, test), std::invalid_argument);
    EXPECT_THROW(Min(values, key), std::invalid_argument);
    EXPECT_THROW(MaxValue(values, key), std::invalid_argument);
    EXPECT_THROW(Execute(values, action), std::invalid_argument);

    auto a = std::make_shared<Plain>();
    const std::vector<std::shared_ptr<Plain>> objects{a};
    EXPECT_THROW(Contains(objects, nullptr), std::invalid_argument);
    EXPECT_THROW(Count(objects, std::shared_ptr<Plain>{}), std::invalid_argument);
    EXPECT_TRUE(Contains(objects, a));
}

TEST(ListExtensionTest, ExtremesKeepTheEarliestAndIgnoreNaNAfterTheFirst) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<float> keys;
        int minIndex;
        int maxIndex;
        float minValue;
        float maxValue;
    };
    const Case cases[] = {
        {{3, 1, 1}, 1, 0, 1, 3},
        {{5, 7, 7}, 0, 1, 5, 7},
        {{nan, 1, 0}, 0, 0, nan, nan},
        {{1, nan, 2}, 0, 2, 1, 2},
        {{-0.0f, 0.0f}, 0, 0, -0.0f, -0.0f},
    };
    for (const auto& c : cases) {
        std::vector<int> indexes;
        for (int i = 0; i < static_cast<int>(c.keys.size()); ++i) indexes.push_back(i);
        int calls = 0;
        auto key = [&](const int& i) {
            ++calls;
            return c.keys[static_cast<std::size_t>(i)];
        };
        EXPECT_EQ(Min(indexes, key), c.minIndex);
        EXPECT_EQ(calls, static_cast<int>(c.keys.size())) << "one key per element";
        EXPECT_EQ(Max(indexes, key), c.maxIndex);
        const float minValue = MinValue(indexes, key);
        const float maxValue = MaxValue(indexes, key);
        if (std::isnan(c.minValue)) {
            EXPECT_TRUE(std::isnan(minValue));
        } else {
            EXPECT_EQ(minValue, c.minValue);
        }
        if (std::isnan(c.maxValue)) {
            EXPECT_TRUE(std::isnan(maxValue));
        } else {
            EXPECT_EQ(maxValue, c.maxValue);
        }
    }
}

TEST(ListExtensionTest, SumsWrapAndAccumulateInSinglePrecision) {
    const std::vector<std::int64_t> signedKeys{2147483647, 1};
    EXPECT_EQ(Sum(signedKeys, [](const std::int64_t& v) { return static_cast<std::int32_t>(v); }),
              std::numeric_limits<std::int32_t>::min());
    const std::vector<std::uint32_t> unsignedKeys{4294967295u, 2u};
    const auto unsignedSum = Sum(unsignedKeys, [](const std::uint32_t& v) { return v; });
    static_assert(std::is_same_v<decltype(unsignedSum), const std::uint32_t>);
    EXPECT_EQ(unsignedSum, 1u);
    const std::vector<float> floatKeys{16777216.0f, 1.0f, 1.0f};
    const auto floatSum = Sum(floatKeys, [](const float& v) { return v; });
    static_assert(std::is_same_v<decltype(floatSum), const float>);
    EXPECT_EQ(floatSum, 16777216.0f);
    const std::vector<int> negatives{-3, -4};
    EXPECT_EQ(Sum(negatives, [](const int& v) { return v; }), -7);
}

TEST(ListExtensionTest, ScansStopAtTheDecidingElement) {
    const std::vector<int> values{1, 2, 3, 2, 5};
    struct Case {
        const char* name;
        std::function<int(std::function<bool(const int&)>)> run;
        int expected;
        int calls;
    };
    const Case cases[] = {
        {"Any", [&](auto p) { return int(Any(values, p)); }, 1, 2},
        {"Contains", [&](auto p) { return int(Contains(values, p)); }, 1, 2},
        {"All", [&](auto p) { return int(All(values, [&](const int& v) { return !p(v); })); }, 0, 2},
        {"FirstOrDefault", [&](auto p) { return FirstOrDefault(values, p); }, 2, 2},
        {"LastOrDefault", [&](auto p) { return LastOrDefault(values, p); }, 2, 2},
        {"TryFind",
         [&](auto p) {
             int r = -1;
             TryFind(values, p, r);
             return r;
         },
         2, 2},
        {"Count", [&](auto p) { return Count(values, p); }, 2, 5},
    };
    for (const auto& c : cases) {
        int calls = 0;
        const int result = c.run([&](const int& v) {
            ++calls;
            return v == 2;
        });
        EXPECT_EQ(result, c.expected) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
    }
}

TEST(ListExtensionTest, FirstAndLastMatchPickTheRightElement) {
    const std::vector<std::string> xs{"x1", "y", "x3"};
    auto isX = [](const std::string& s) { return s[0] == 'x'; };
    EXPECT_EQ(FirstOrDefault(xs, isX), "x1");
    EXPECT_EQ(LastOrDefault(xs, isX), "x3");
    EXPECT_EQ(First(xs), "x1");
    EXPECT_EQ(Last(xs), "x3");
}

TEST(ListExtensionTest, SlicesTakeMinOfCountAndFailOnNegative) {
    const Strings abcd{"a", "b", "c", "d"};
    struct Case {
        int count;
        Strings take;
        Strings takeLast;
    };
    const Case cases[] = {
        {0, {}, {}},
        {2, {"a", "b"}, {"c", "d"}},
        {4, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        {9, {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Take(abcd, c.count), c.take) << c.count;
        EXPECT_EQ(TakeLast(abcd, c.count), c.takeLast) << c.count;
    }
    EXPECT_THROW(Take(abcd, -1), std::overflow_error);
    EXPECT_THROW(TakeLast(abcd, -1), std::overflow_error);
    EXPECT_THROW(Take(Strings{}, -1), std::overflow_error);
}

TEST(ListExtensionTest, UniqKeepsFirstOccurrencesByDefaultEquality) {
    EXPECT_EQ(Uniq(Strings{"b", "a", "b", "c", "a"}), (Strings{"b", "a", "c"}));
    EXPECT_EQ(UniqArray(Strings{"b", "b"}), (Strings{"b"}));

    auto a = std::make_shared<Plain>();
    const std::vector<std::shared_ptr<Plain>> withNulls{a, nullptr, a, nullptr};
    const auto uniq = Uniq(withNulls);
    ASSERT_EQ(uniq.size(), 2u);
    EXPECT_EQ(uniq[0], a);
    EXPECT_EQ(uniq[1], nullptr);

    // Records with their own equality compare by value, others by identity.
    const std::vector<std::shared_ptr<Record>> records{std::make_shared<Record>(Record{1, "x"}),
                                                       std::make_shared<Record>(Record{1, "x"})};
    EXPECT_EQ(Uniq(records).size(), 1u);
    EXPECT_TRUE(Contains(records, std::make_shared<Record>(Record{1, "x"})));
    const std::vector<std::shared_ptr<Plain>> plains{std::make_shared<Plain>(), std::make_shared<Plain>()};
    EXPECT_EQ(Uniq(plains).size(), 2u);
    EXPECT_FALSE(Contains(plains, std::make_shared<Plain>()));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Uniq(std::vector<float>{nan, nan, 1.0f}).size(), 2u);
    EXPECT_EQ(Count(std::vector<float>{nan, 0.0f, -0.0f}, nan), 1);
    EXPECT_EQ(Count(std::vector<float>{nan, 0.0f, -0.0f}, 0.0f), 2);
}

TEST(ListExtensionTest, MappingsKeepOrderAndSelectManyConcatenates) {
    const std::vector<int> values{1, 2, 3};
    EXPECT_EQ(Select(values, [](const int& v) { return std::to_string(v * 10); }),
              (Strings{"10", "20", "30"}));
    EXPECT_EQ(SelectList(values, [](const int& v) { return v + 1; }), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(Select(values, [](int i, const int& v) { return i * 100 + v; }),
              (std::vector<int>{1, 102, 203}));
    EXPECT_EQ(SelectMany(values,
                         [](const int& v) {
                             return v == 2 ? std::vector<int>{} : std::vector<int>{v, -v};
                         }),
              (std::vector<int>{1, -1, 3, -3}));

    const std::vector<int> shared{7, 8};
    EXPECT_EQ(SelectMany(values, [&](const int& v) { return v == 1 ? &shared : &shared; }).size(), 6u);
    EXPECT_THROW(
        SelectMany(values,
                   [&](const int& v) -> const std::vector<int>* { return v == 2 ? nullptr : &shared; }),
        std::invalid_argument);
    EXPECT_EQ(Where(values, [](const int& v) { return v != 2; }), (std::vector<int>{1, 3}));
}

TEST(ListExtensionTest, ExecutePassesIndexesAndSurvivesChangesToTheList) {
    std::vector<int> values{10, 20, 30};
    std::vector<std::pair<int, int>> seen;
    Execute(values, [&](int i, const int& v) { seen.emplace_back(i, v); });
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 10}, {1, 20}, {2, 30}}));

    std::vector<int> visited;
    ExecuteBackward(values, [&](const int& v) { visited.push_back(v); });
    EXPECT_EQ(visited, (std::vector<int>{30, 20, 10}));

    // Appending visits only the elements present at the start (and may reallocate under the walk).
    visited.clear();
    Execute(values, [&](const int& v) {
        values.push_back(v + 1);
        values.reserve(values.capacity() * 4);
        visited.push_back(v);
    });
    EXPECT_EQ(visited, (std::vector<int>{10, 20, 30}));

    // Removing the visited element skips the one moved in and fails at the shortened end.
    std::vector<int> shrinking{1, 2, 3, 4};
    visited.clear();
    EXPECT_THROW(Execute(shrinking,
                         [&](const int& v) {
                             visited.push_back(v);
                             shrinking.erase(std::find(shrinking.begin(), shrinking.end(), v));
                         }),
                 std::out_of_range);
    EXPECT_EQ(visited, (std::vector<int>{1, 3}));

    // Walking backward, removing the visited element disturbs nothing.
    std::vector<int> backward{1, 2, 3, 4};
    visited.clear();
    ExecuteBackward(backward, [&](const int& v) {
        visited.push_back(v);
        backward.erase(std::find(backward.begin(), backward.end(), v));
    });
    EXPECT_EQ(visited, (std::vector<int>{4, 3, 2, 1}));
    EXPECT_TRUE(backward.empty());
}

TEST(ListExtensionTest, AFailingFunctionEndsTheWalk) {
    const std::vector<int> values{1, 2, 3};
    std::vector<int> handled;
    EXPECT_THROW(Execute(values,
                         [&](const int& v) {
                             if (v == 2) throw std::runtime_error("boom");
                             handled.push_back(v);
                         }),
                 std::runtime_error);
    EXPECT_EQ(handled, (std::vector<int>{1}));
}

TEST(ListExtensionTest, ReadOnlyViewsGiveTheSameResultsReadingEachIndexOnce) {
    const std::deque<int> data{4, 1, 4, 9};
    CountingView view{&data};
    const std::vector<int> list(data.begin(), data.end());
    const std::array<int, 4> array{4, 1, 4, 9};

    auto isFour = [](const int& v) { return v == 4; };
    auto key = [](const int& v) { return static_cast<float>(v); };
    EXPECT_EQ(Where(view, isFour), Where(list, isFour));
    EXPECT_EQ(view.reads, 4);
    EXPECT_EQ(Uniq(view), Uniq(std::span<const int>(array)));
    EXPECT_EQ(Max(view, key), 9);
    EXPECT_EQ(MinValue(array, key), 1.0f);
    EXPECT_EQ(LastOrDefault(view, isFour), 4);
    EXPECT_EQ(TakeLast(view, 3), (std::vector<int>{1, 4, 9}));
    EXPECT_EQ(IReadOnlyListExtension::Count(view, 4), ListExtension::Count(list, 4));

    // A view of key-value pairs with no match gives the empty pair.
    const std::vector<std::pair<std::string, std::shared_ptr<Plain>>> transitions{
        {"go", std::make_shared<Plain>()}};
    const auto none = FirstOrDefault(transitions, [](const auto& p) { return p.first == "stop"; });
    EXPECT_EQ(none.first, "");
    EXPECT_EQ(none.second, nullptr);
}
