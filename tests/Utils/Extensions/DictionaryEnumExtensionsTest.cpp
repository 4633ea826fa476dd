/*
 * Tests the helpers that walk dictionaries, write sequences as log text and look up enum members.
 * The dictionary tests use ordered maps where the order of results matters, and cover empty input,
 * a missing predicate and changes made during a walk. The enum tests rely on the Sample namespace,
 * which declares a member table for Room and plain bit values for Flags.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "Utils/Extensions/DictionaryExtensions.h"
#include "Utils/Extensions/EnumExtensions.h"
#include "Utils/Extensions/IEnumerableExtensions.h"

using namespace Utils::Extensions;

namespace Sample {

// The gaps between the values let the tests use numbers such as 6 and 7 that lie inside the range
// but belong to no member.
enum class Room { Lobby = 0, Crypt = 5, Tower = 9 };

// Listed out of value order on purpose of the lookup tests: Tower, the highest value, stands
// first.
inline constexpr EnumMember<Room> RoomMembers[] = {
    {Room::Tower, "Tower", ""},
    {Room::Lobby, "Lobby", "The hall where everyone meets"},
    {Room::Crypt, "Crypt", ""},
};
// The unnamed argument only selects the overload by its type. Standing in Room's own namespace
// lets argument-dependent lookup find the function.
constexpr std::span<const EnumMember<Room>> EnumMembers(Room) {
    return RoomMembers;
}

enum class Flags : unsigned { None = 0, A = 1, B = 2, C = 4 };

}  // namespace Sample

TEST(DictionaryExtensionsTest, WalksEntriesInTheDictionaryOrder) {
    // Inserted as 2, 1, 3, but std::map iterates by key, so the expected walk is 1, 2, 3.
    const std::map<int, std::string> map{{2, "b"}, {1, "a"}, {3, "c"}};
    std::vector<int> keys;
    Execute(map, [&](const int& k, const std::string&) { keys.push_back(k); });
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Where(map, [](const int& k, const std::string& v) { return k != 2 && v != "z"; }),
              (std::vector<int>{1, 3}));
    EXPECT_EQ(Count(map, [](const int& k, const std::string&) { return k > 1; }), 2);
    EXPECT_EQ(DictionaryExtensions::ToLogString(std::map<int, std::string>{{1, "a"}, {2, "b"}}),
              "1: a\n2: b\n");
    EXPECT_EQ(ToLogString(std::map<std::string, bool>{{"on", true}}), "on: True\n");
}

TEST(DictionaryExtensionsTest, EmptyDictionaryGivesEmptyResults) {
    const std::unordered_map<std::string, int> empty;
    // Holds no callable. With no entries it is never needed and the results are just empty, but a
    // single entry is enough to make Count throw.
    std::function<bool(const std::string&, const int&)> missing;
    EXPECT_TRUE(Where(empty, missing).empty());
    EXPECT_EQ(Count(empty, missing), 0);
    EXPECT_EQ(ToLogString(empty), "");
    const std::unordered_map<std::string, int> one{{"a", 1}};
    EXPECT_THROW(Count(one, missing), std::invalid_argument);
}

TEST(DictionaryExtensionsTest, ChangingTheDictionaryDuringAWalkThrows) {
    std::map<int, int> map{{1, 1}, {2, 2}, {3, 3}};
    // Erasing the current key leaves two entries of three, and the walk has to report this rather
    // than go on with an invalid iterator.
    EXPECT_THROW(Execute(map, [&](const int& k, const int&) { map.erase(k); }), std::logic_error);
    std::unordered_map<int, int> grown{{1, 1}};
    // Adds key 101 while visiting key 1. Growth can rehash an unordered map and invalidate its
    // iterators.
    EXPECT_THROW(Execute(grown, [&](const int& k, const int&) { grown[k + 100] = 0; }), std::logic_error);
}

TEST(IEnumerableExtensionsTest, WritesOneElementPerLineOrSpaceSeparated) {
    const std::vector<std::string> ab{"a", "b"};
    EXPECT_EQ(ToLogString(ab), "a\nb\n");
    // The separator follows every element, the last one too, hence the trailing space.
    EXPECT_EQ(ToLogString(ab, false), "a b ");
    EXPECT_EQ(IEnumerableExtensions::ToLogString(std::vector<int>{}), "");
    EXPECT_EQ(ToLogString(std::vector<float>{0.5f, 2.0f}, false), "0.5 2 ");
}

TEST(EnumExtensionsTest, DescriptionNextAndFlags) {
    using Sample::Room;
    EXPECT_EQ(GetDescription(Room::Lobby), "The hall where everyone meets");
    EXPECT_EQ(GetDescription(Room::Crypt), "Crypt");
    // No member has the value 7, so the number itself becomes the text.
    EXPECT_EQ(GetDescription(static_cast<Room>(7)), "7");

    struct Case {
        Room from;
        Room next;
    };
    // Table order and value order form the same cycle, so the three declared rooms can't tell them
    // apart. The undeclared 6 can: it goes to Lobby, the lowest value, and not to Tower, the first
    // row.
    const Case cases[] = {
        {Room::Lobby, Room::Crypt},
        {Room::Crypt, Room::Tower},
        {Room::Tower, Room::Lobby},           // after the last comes the first
        {static_cast<Room>(6), Room::Lobby},  // not declared: the first
    };
    for (const auto& c : cases) EXPECT_EQ(Next(c.from), c.next) << static_cast<int>(c.from);

    using Sample::Flags;
    EXPECT_FALSE(HasFlagFast(Flags::A, Flags::None));
    EXPECT_FALSE(HasFlagFast(Flags::None, Flags::None));
    // One shared bit is enough: 6 & 3 is 2, which isn't zero, although bit 1 of the asked flags is
    // missing. A flag of zero shares no bit, so it never matches.
    EXPECT_TRUE(HasFlagFast(static_cast<Flags>(6), static_cast<Flags>(3)));
    EXPECT_FALSE(HasFlagFast(Flags::A, Flags::B));
}
