/*
 * Checks when the nullable text, list and map types count as nil and when they are merely empty.
 * Each table row builds a value by one sequence of operations, and a loop compares IsNil() on the
 * result with the expected flag. The rows show that nil depends on the history of a value as well
 * as its content: two empty values can differ.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Network/GameShared/Wire/Nullable.h"

namespace {

// How a value got its content, and whether it must then be nil.
template <class T>
struct NilCase {
    const char* name;
    std::function<T()> make;
    bool nil;
};

}  // namespace

TEST(NullableTest, TextIsNilOnlyUntilGivenAValue) {
    // Each row holds a factory, not a finished value, so the state must also survive the return
    // from the lambda.
    const NilCase<Wire::Text> cases[] = {
        {"made by default", [] { return Wire::Text(); }, true},
        {"Nil()", [] { return Wire::Text::Nil(); }, true},
        {"from empty string", [] { return Wire::Text(std::string()); }, false},
        {"assigned \"\"",
         [] {
             Wire::Text t;
             t = "";
             return t;
         },
         false},
        {"appended to, then cleared",
         [] {
             // Appending does not mark the text as given a value, so clearing it brings back nil.
             // Compare the next row, where construction from "x" does mark it and clear() leaves a
             // set, empty text.
             Wire::Text t;
             t += "x";
             t.clear();
             return t;
         },
         true},
        {"set, then cleared",
         [] {
             Wire::Text t("x");
             t.clear();
             return t;
         },
         false},
        {"SetNil after a value",
         [] {
             Wire::Text t("x");
             t.SetNil();
             return t;
         },
         true},
        {"SetEmpty",
         [] {
             Wire::Text t;
             t.SetEmpty();
             return t;
         },
         false},
        {"moved from a set empty",
         [] {
             Wire::Text s("");
             Wire::Text t;
             t = std::move(s);
             return t;
         },
         false},
        {"copied from nil",
         [] {
             // Assignment takes over the nil state of the source too: the "x" and its set mark are
             // both gone.
             Wire::Text s;
             Wire::Text t("x");
             t = s;
             return t;
         },
         true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.make().IsNil(), c.nil) << c.name;
    // push_back on a nil text is enough to end nil, because content outweighs the missing mark.
    Wire::Text filled;
    filled.push_back('a');
    EXPECT_FALSE(filled.IsNil());             // holding characters is never nil
    EXPECT_EQ(Wire::Text(), Wire::Text(""));  // comparison is the string's
}

TEST(NullableTest, ListAndMapFollowTheSameRules) {
    const NilCase<Wire::List<int>> lists[] = {
        {"made by default", [] { return Wire::List<int>(); }, true},
        {"Empty()", [] { return Wire::List<int>::Empty(); }, false},
        {"from empty vector", [] { return Wire::List<int>(std::vector<int>{}); }, false},
        {"assigned {}",
         [] {
             Wire::List<int> l;
             l = std::vector<int>{};
             return l;
         },
         false},
        {"pushed to, then cleared",
         [] {
             // As with text, push_back and clear() leave the mark alone, so the list falls back to
             // nil. Only contents went in and out.
             Wire::List<int> l;
             l.push_back(1);
             l.clear();
             return l;
         },
         true},
        {"SetNil after elements",
         [] {
             Wire::List<int> l{1};
             l.SetNil();
             return l;
         },
         true},
    };
    for (const auto& c : lists) EXPECT_EQ(c.make().IsNil(), c.nil) << c.name;
    const NilCase<Wire::Map<std::string, int>> maps[] = {
        {"made by default", [] { return Wire::Map<std::string, int>(); }, true},
        {"Empty()", [] { return Wire::Map<std::string, int>::Empty(); }, false},
        {"inserted into, then cleared",
         [] {
             Wire::Map<std::string, int> m;
             m["a"] = 1;
             m.clear();
             return m;
         },
         true},
        {"filled",
         [] {
             return Wire::Map<std::string, int>{{"a", 1}};
         },
         false},
    };
    for (const auto& c : maps) EXPECT_EQ(c.make().IsNil(), c.nil) << c.name;
    // Elements compare as strings against a plain vector, and a differing length makes the lists
    // unequal.
    const Wire::List<Wire::Text> texts{"a", "b"};
    EXPECT_TRUE(texts == (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(texts == (std::vector<std::string>{"a"}));
}
