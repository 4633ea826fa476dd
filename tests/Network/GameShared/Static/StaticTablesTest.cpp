/*
 * Checks StaticTables with small local record types, so no real game record is involved. A test
 * fills a table through the Add helper, which turns configs into records and says whether their
 * ids also enter the one id space that FindType searches. Lookups then go by record type and id,
 * by record type alone, or by id text alone. An id can therefore be refused in two places: the
 * collection's own index and the shared one. The tables are local to each test, so nothing carries
 * over between them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Network/GameShared/Static/ExceptionText.h"
#include "Network/GameShared/Static/StaticTables.h"

namespace {

using GameShared::Config::IdLevel;
using GameShared::Config::SkillId;
using GameShared::Static::DuplicateKeyException;
using GameShared::Static::KeyNotFoundException;
using GameShared::Static::StaticObject;
using GameShared::Static::StaticTables;
using StaticsTestSupport::MessageOf;

// Small local record types: a config with an id, and statics keyed by each id type.
template <class TKey>
struct LocalConfig {
    TKey Id{};
    int Payload = 0;
};

// Tag is never read; it only makes types differ. Coin and Gem are both keyed by text, but as
// LocalStatic<std::string, 1> and LocalStatic<std::string, 2> they have different type ids and so
// are filed as two collections.
template <class TKey, int Tag>
struct LocalStatic final : StaticObject<TKey> {
    explicit LocalStatic(const LocalConfig<TKey>& config)
        : StaticObject<TKey>(config.Id), Payload(config.Payload) {}
    int Payload;
};

using Coin = LocalStatic<std::string, 1>;
using Gem = LocalStatic<std::string, 2>;
using Rank = LocalStatic<std::uint32_t, 3>;
using Spell = LocalStatic<SkillId, 4>;
using Blade = LocalStatic<IdLevel, 5>;

struct Settings final : StaticObject<> {
    int Value = 7;
};

// Callers spell out TKey as well as TStatic, because it cannot be deduced from a braced list. The
// lambda makes one shared record from one config; inTypeTable decides whether the ids also go into
// FindType's index.
template <class TStatic, class TKey>
void Add(StaticTables& tables, std::vector<LocalConfig<TKey>> configs, bool inTypeTable) {
    tables.AddCollection<TStatic>(configs, inTypeTable,
                                  [](const LocalConfig<TKey>& c) { return std::make_shared<TStatic>(c); });
}

TEST(StaticTablesTest, ThousandsOfIdsAreAllFoundInTheirCollectionsAndTheSharedIdSpace) {
    // More than the shared table's first capacity, so every index grows while filling.
    StaticTables tables;
    std::vector<LocalConfig<std::string>> coins;
    std::vector<LocalConfig<std::uint32_t>> ranks;
    for (int i = 0; i < 3000; ++i) {
        coins.push_back({"coin_of_the_realm_" + std::to_string(i), i});
        // The ids run 0, 7919, 15838 and so on up to 2999 * 7919 = 23749081, which still fits an
        // int. No product repeats, and 1 is not among them, which the TryGet further down relies
        // on.
        ranks.push_back({static_cast<std::uint32_t>(i * 7919), i});
    }
    Add<Coin, std::string>(tables, coins, true);
    Add<Rank, std::uint32_t>(tables, ranks, true);
    // More collections whose ids are filed in their text form: the ranks' short texts must stay where
    // the shared table saw them while those are added.
    std::vector<LocalConfig<IdLevel>> blades;
    std::vector<LocalConfig<SkillId>> spells;
    for (int i = 0; i < 50; ++i) {
        blades.push_back({IdLevel("sword", i), i});
        spells.push_back({SkillId("fang", i), i});
    }
    Add<Blade, IdLevel>(tables, blades, true);
    Add<Spell, SkillId>(tables, spells, true);

    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(tables.FindType(IdLevel("sword", i).ToString()), typeid(Blade));
        ASSERT_EQ(tables.FindType(SkillId("fang", i).ToString()), typeid(Spell));
    }
    for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(tables.Get<Coin>("coin_of_the_realm_" + std::to_string(i))->Payload, i);
        ASSERT_EQ(tables.Get<Rank>(static_cast<std::uint32_t>(i * 7919))->Payload, i);
        ASSERT_EQ(tables.FindType("coin_of_the_realm_" + std::to_string(i)), typeid(Coin));
        ASSERT_EQ(tables.FindType(std::to_string(i * 7919)), typeid(Rank));
    }
    EXPECT_EQ(tables.TryGet<Coin>("coin_of_the_realm_3000"), nullptr);
    EXPECT_EQ(tables.TryGet<Rank>(1u), nullptr);
    // This text begins every coin id but is not a whole id itself, so an index that matched
    // prefixes would wrongly find it.
    EXPECT_THROW((void)tables.FindType("coin_of_the_realm_"), KeyNotFoundException);
    ASSERT_EQ(tables.GetAll<Coin>().size(), 3000u);
    EXPECT_EQ(tables.GetAll<Coin>()[1234]->Payload, 1234);

    // The last of a long collection repeating an earlier id is still caught.
    StaticTables again;
    // Entry 3001 repeats the id filed at index 17. With inTypeTable false the shared index takes
    // no part, so the collection's own index has to catch it. The extra parentheses below keep the
    // macro from splitting at the template's comma.
    coins.push_back({"coin_of_the_realm_17", -1});
    EXPECT_THROW((Add<Coin, std::string>(again, coins, false)), DuplicateKeyException);
}

TEST(StaticTablesTest, FilesRecordsByIdAndKeepsConfigurationOrder) {
    StaticTables tables;
    Add<Coin, std::string>(tables, {{"silver", 1}, {"gold", 2}, {"bone", 3}}, true);
    Add<Rank, std::uint32_t>(tables, {{7, 70}, {2, 20}}, false);
    Add<Spell, SkillId>(tables, {{SkillId("fang", 1), 1}, {SkillId("fang", 2), 2}}, false);
    Add<Blade, IdLevel>(tables, {{IdLevel("sword", 1), 1}, {IdLevel("sword", 2), 2}}, true);

    EXPECT_EQ(tables.Get<Coin>("gold")->Payload, 2);
    EXPECT_EQ(tables.Get<Rank>(7)->Payload, 70);
    EXPECT_EQ(tables.Get<Spell>(SkillId("fang", 2))->Payload, 2);
    EXPECT_EQ(tables.Get<Blade>(IdLevel("sword", 1))->Payload, 1);

    std::vector<std::string> order;
    for (const auto& coin : tables.GetAll<Coin>()) order.push_back(coin->StaticId);
    // Sorted by id the list would read bone, gold, silver, so this order has to come from the
    // configs.
    EXPECT_EQ(order, (std::vector<std::string>{"silver", "gold", "bone"}));
    EXPECT_EQ(&tables.GetAll<Coin>(), &tables.GetAll<Coin>()) << "the stored list, not a copy";

    // Levelled ids enter the type table in their text form.
    EXPECT_EQ(tables.FindType("sword:2"), std::type_index(typeid(Blade)));
    EXPECT_EQ(tables.FindType("gold"), std::type_index(typeid(Coin)));
}

TEST(StaticTablesTest, MissingIdsAndTypesFailWithTheKeyInTheMessage) {
    StaticTables tables;
    Add<Coin, std::string>(tables, {{"gold", 1}}, true);
    // An empty collection still registers its type: GetAll<Spell> below returns an empty list,
    // whereas Gem, which is not added, throws.
    Add<Spell, SkillId>(tables, {}, false);

    EXPECT_EQ(tables.TryGet<Coin>("Gold"), nullptr) << "ids are case-sensitive";
    EXPECT_EQ(MessageOf([&] { (void)tables.Get<Coin>("silver"); }),
              "The given key 'silver' was not present in the dictionary.");
    EXPECT_EQ(MessageOf([&] { (void)tables.Get<Spell>(SkillId("fang", 3)); }),
              "The given key 'fang:3' was not present in the dictionary.");
    EXPECT_TRUE(tables.GetAll<Spell>().empty());
    EXPECT_THROW((void)tables.Get<Spell>(SkillId("fang", 3)), KeyNotFoundException);

    // A type that was never filed fails every lookup, naming the type.
    const std::string missingType = MessageOf([&] { (void)tables.TryGet<Gem>("gold"); });
    // Only a part of the type's name is compared, since compilers spell type names differently.
    EXPECT_NE(missingType.find("LocalStatic"), std::string::npos) << missingType;
    EXPECT_THROW((void)tables.GetAll<Gem>(), KeyNotFoundException);
    EXPECT_THROW((void)tables.GetUnique<Settings>(), KeyNotFoundException);
    EXPECT_EQ(MessageOf([&] { (void)tables.FindType("bone"); }),
              "The given key 'bone' was not present in the dictionary.");
}

TEST(StaticTablesTest, DuplicateIdsFailNamingTheKey) {
    struct Case {
        const char* name;
        std::function<void(StaticTables&)> build;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"same id in one collection",
         [](StaticTables& t) {
             Add<Coin, std::string>(t, {{"gold", 1}, {"gold", 2}}, false);
         },
         "An item with the same key has already been added. Key: gold"},
        {"same skill id and level",
         [](StaticTables& t) {
             Add<Spell, SkillId>(t, {{SkillId("fang", 1), 1}, {SkillId("fang", 1), 2}}, false);
         },
         "An item with the same key has already been added. Key: fang:1"},
        {"same number",
         [](StaticTables& t) {
             Add<Rank, std::uint32_t>(t, {{4, 1}, {4, 2}}, false);
         },
         "An item with the same key has already been added. Key: 4"},
        {"same id across two collections of the type table",
         [](StaticTables& t) {
             // Neither collection repeats an id of its own; the clash arises in the shared index
             // when the second one is added.
             Add<Coin, std::string>(t, {{"gold", 1}}, true);
             Add<Gem, std::string>(t, {{"gold", 2}}, true);
         },
         "An item with the same key has already been added. Key: gold"},
        {"levelled text form against a plain id",
         [](StaticTables& t) {
             Add<Coin, std::string>(t, {{"sword:1", 1}}, true);
             Add<Blade, IdLevel>(t, {{IdLevel("sword", 1), 1}}, true);
         },
         "An item with the same key has already been added. Key: sword:1"},
    };
    for (const auto& c : cases) {
        StaticTables tables;
        EXPECT_EQ(MessageOf([&] { c.build(tables); }), c.message) << c.name;
    }
    // The loop above compares messages only, so the exception's type is checked here.
    StaticTables tables;
    EXPECT_THROW((Add<Coin, std::string>(tables, {{"gold", 1}, {"gold", 2}}, false)), DuplicateKeyException);
}

TEST(StaticTablesTest, CollectionsOutsideTheTypeTableMayReuseIds) {
    StaticTables tables;
    Add<Coin, std::string>(tables, {{"gold", 1}}, true);
    // Filed with false, so this id stays out of the shared index: FindType keeps answering Coin,
    // while Get tells the two records apart by type.
    Add<Gem, std::string>(tables, {{"gold", 2}}, false);
    EXPECT_EQ(tables.Get<Coin>("gold")->Payload, 1);
    EXPECT_EQ(tables.Get<Gem>("gold")->Payload, 2);
    EXPECT_EQ(tables.FindType("gold"), std::type_index(typeid(Coin)));
}

TEST(StaticTablesTest, SingleRecordsByType) {
    StaticTables tables;
    auto settings = std::make_shared<Settings>();
    tables.AddUnique<Settings>(settings);
    // Compares pointers: the registry hands back the very object it was given.
    EXPECT_EQ(tables.GetUnique<Settings>(), settings);
    EXPECT_EQ(tables.GetUnique<Settings>()->Value, 7);
}

}  // namespace
