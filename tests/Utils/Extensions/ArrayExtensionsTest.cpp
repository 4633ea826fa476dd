/*
 * Tests the vector helpers for adding, removing, shuffling, slicing and checking for emptiness.
 * Most tests run a table of cases on a fresh copy of the start array, because the helpers change
 * it in place. Shuffling is made repeatable by a scripted random source, whose recorded bounds
 * also show how many draws were made and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Random.h"
#include "Utils/Extensions/ArrayExtensions.h"

using namespace Utils::Extensions;

namespace {

using Strings = std::vector<std::string>;

// Plays back scripted draws and records the bounds it was asked for.
class ScriptedRandom : public Engine::RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> draws) : RandomSource(1), _draws(std::move(draws)) {}
    int Range(int min, int max) override {
        bounds.emplace_back(min, max);
        // The bounds-checked at() throws once the script runs out, so a draw too many fails the
        // test instead of reading past the end.
        return _draws.at(_next++);
    }
    std::vector<std::pair<int, int>> bounds;

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

}  // namespace

TEST(ArrayExtensionsTest, AddAppendsUnlessUniqueAndPresent) {
    struct Case {
        Strings start;
        std::string item;
        bool iniq;
        bool result;
        Strings after;
    };
    const Case cases[] = {
        {{}, "a", false, true, {"a"}},         {{}, "a", true, true, {"a"}},
        {{"a"}, "a", false, true, {"a", "a"}}, {{"a", "b"}, "b", true, false, {"a", "b"}},
        {{"a"}, "b", true, true, {"a", "b"}},
    };
    for (const auto& c : cases) {
        Strings array = c.start;
        EXPECT_EQ(Add(array, c.item, c.iniq), c.result);
        EXPECT_EQ(array, c.after);
    }
}

TEST(ArrayExtensionsTest, RemoveMovesTheLastElementIntoTheGap) {
    struct Case {
        Strings start;
        bool all;
        bool result;
        Strings after;
    };
    // Order isn't kept. Removing the first x from x, a, b, c puts c into slot 0 and shortens the
    // array, giving c, a, b. When all is set, an x moved into a gap has to be tested again, which
    // the cases ending in x check.
    const Case cases[] = {
        {{"x", "a", "b", "c"}, false, true, {"c", "a", "b"}},
        {{"x", "a", "x"}, true, true, {"a"}},
        {{"a", "x", "x"}, true, true, {"a"}},
        {{"x", "x", "a"}, false, true, {"a", "x"}},
        {{"x", "x"}, true, true, {}},
        {{"a", "b"}, true, false, {"a", "b"}},
        {{}, false, false, {}},
    };
    for (const auto& c : cases) {
        Strings array = c.start;
        EXPECT_EQ(Remove(array, std::string("x"), c.all), c.result);
        EXPECT_EQ(array, c.after);
    }

    // The item may be one of the array's own elements.
    Strings own{"x", "a", "x"};
    // own[0] is itself overwritten during the removal, yet the later x must still be matched
    // against the old value.
    EXPECT_TRUE(Remove(own, own[0], true));
    EXPECT_EQ(own, (Strings{"a"}));

    std::vector<std::shared_ptr<int>> objects{std::make_shared<int>(1)};
    // A null item is refused for pointer elements, even though the array holds no null.
    EXPECT_THROW(Remove(objects, nullptr), std::invalid_argument);
}

TEST(ArrayExtensionsTest, ShuffleDrawsFromTheEndAndSwaps) {
    std::vector<int> two{1, 2};
    // One draw is enough for two elements: 0 swaps the last with the first, while 1, used below,
    // swaps the last with itself.
    ScriptedRandom swap({0});
    EXPECT_EQ(&Shuffle(two, swap), &two);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));
    EXPECT_EQ(swap.bounds, (std::vector<std::pair<int, int>>{{0, 2}}));

    std::vector<int> stay{1, 2};
    ScriptedRandom keep({1});
    Shuffle(stay, keep);
    EXPECT_EQ(stay, (std::vector<int>{1, 2}));

    std::vector<int> four{1, 2, 3, 4};
    ScriptedRandom draws({0, 2, 0});
    Shuffle(four, draws);
    // n=4: swap 0,3 -> 4 2 3 1; n=3: j=2 stays; n=2: swap 0,1 -> 2 4 3 1.
    EXPECT_EQ(four, (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(draws.bounds, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));

    std::vector<int> one{7};
    // The empty script would throw on any draw, so a single element must not ask for one.
    ScriptedRandom none({});
    Shuffle(one, none);
    EXPECT_TRUE(none.bounds.empty());

    std::vector<int> many{1, 2, 3, 4, 5, 6};
    Shuffle(many);
    // This overload takes no random source, so the order can't be predicted. Sorting checks only
    // that no element was lost or doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ArrayExtensionsTest, RangedTakeDoesNotClamp) {
    const Strings abcd{"a", "b", "c", "d"};
    EXPECT_EQ(Take(abcd, 1, 2), (Strings{"b", "c"}));
    // A start equal to the size is allowed when nothing is taken.
    EXPECT_EQ(Take(abcd, 4, 0), Strings{});
    EXPECT_EQ(Take(abcd, 0, 4), abcd);
    EXPECT_THROW(Take(abcd, 3, 2), std::out_of_range);
    EXPECT_THROW(Take(abcd, -1, 1), std::out_of_range);
    EXPECT_THROW(Take(abcd, 0, -1), std::overflow_error);
    // Start plus count doesn't fit in an int here, so the range check must not depend on that sum.
    EXPECT_THROW(Take(abcd, 2147483647, 2147483647), std::out_of_range);
}

TEST(ArrayExtensionsTest, IsNullOrEmptyTakesAMissingArray) {
    const std::vector<int>* missing = nullptr;
    const std::vector<int> empty;
    const std::vector<int> one{1};
    EXPECT_TRUE(IsNullOrEmpty(missing));
    EXPECT_TRUE(IsNullOrEmpty(&empty));
    EXPECT_FALSE(IsNullOrEmpty(&one));
    EXPECT_TRUE(ArrayExtensions::IsNullOrEmpty(&empty));
}
