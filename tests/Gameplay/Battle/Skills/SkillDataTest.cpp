/*
 * Checks that skill values keep their place through construction, JSON storage, text formatting
 * and lookup in static records. Whole skills are flattened into one string, so a single comparison
 * covers all printed values and a failure shows which one moved. The fixture writes an asset
 * catalog, registers two skills and gives a visual to just one of them; each test then installs
 * the item storages or static configs it needs on the shared global object. The last tests reach
 * the same records through ids, phrases and counted inventory entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/JsonData.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/NewBattle/BattleSkillVisualMapping.h"
#include "Gameplay/NewBattle/Core/Skill/SkillUse.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace {

using Gameplay::Battle::Skills::ISkillData;
using Gameplay::Battle::Skills::SkillData;
using Gameplay::Battle::Skills::StaticSkillData;
using namespace GameShared::Config;
using GameShared::User::Data::RivuruvClan;
using GameShared::User::Data::RivuruvSect;

template <class T>
std::string Opt(const std::optional<T>& value) {
    std::ostringstream out;
    if (!value) return "-";
    // The cast lets one template print enums and number-like types alike, as their numeric value.
    out << static_cast<long long>(*value);
    return out.str();
}
// Amount is printed before duration, although the aggregate is filled duration first:
// AmountDurationStat{1, 16} appears as 16/1.
std::string Side(const std::optional<AmountDurationStat>& s) {
    return s ? std::to_string(s->Amount) + "/" + std::to_string(s->Duration) : "-";
}
// std::to_string prints six decimals, so 0.5 for 5 turns into 0.500000/5, unlike the plain floats
// that Values streams as 0.25.
std::string Side(const std::optional<MultiplierDurationStat>& s) {
    return s ? std::to_string(s->Multiplier) + "/" + std::to_string(s->Duration) : "-";
}
std::string Side(const std::optional<DurationStat>& s) {
    return s ? std::to_string(s->Duration) : "-";
}
// An absent modifier gives "none", while a present one with an empty side gives "-" in that place,
// so the two states cannot be confused. The type of the sides selects the Side overload.
template <class M>
std::string Mod(const std::optional<M>& m) {
    return m ? "(" + Side(m->Self) + " " + Side(m->Other) + ")" : "none";
}

// Every value of a skill on one line, so that two skills compare value by value.
std::string Values(const ISkillData& s) {
    std::ostringstream out;
    out << s.Id().ToString() << " r" << s.Rarity() << " pd" << s.PhysicalDamage() << " p" << s.Priority()
        << " m" << s.ManaCost() << " c" << s.Cooldown() << " d" << static_cast<int>(s.Deck()) << " td"
        << s.TempDefenceChange() << " dc" << s.DefenceChange() << " di" << s.DefenceIgnore() << " dd"
        << s.DefenceDamage() << " ls" << s.LifeStealMultiplier() << " sp" << Mod(s.SpeedModifier()) << " de"
        << Mod(s.DefenceModifier()) << " da" << Mod(s.DamageModifier()) << " st" << Mod(s.StunModifier())
        << " ti" << Mod(s.TickDamage()) << " lc" << Mod(s.LostControl()) << " ne"
        << Mod(s.NegativeEffectIgnore()) << " cl" << Opt(s.Clan()) << " se" << Opt(s.Sect()) << " tt"
        << static_cast<int>(s.TargetType()) << " lt" << static_cast<int>(s.LocationSkillType()) << " cs"
        << s.CooldownSeconds() << " lf" << s.Lifetime() << " sm" << s.SpeedMultiplier();
    // These three values are fields of SkillData and not part of the interface as used here, so
    // other kinds of skill give a line without them. Compare like with like.
    if (const auto* own = dynamic_cast<const SkillData*>(&s))
        out << " sd" << own->shieldDamage << " sr" << own->shieldRestore << " hr" << own->healthRestore;
    return out.str();
}

// Thirty values, each unlike the others, so a value in the wrong place shows.
SkillData Full(std::shared_ptr<const Gameplay::NewBattle::IBattleSkillVisual> visual = nullptr) {
    // The values 5, 6 and 7 stand right after the rarity in the constructor but are printed last,
    // as sd, sr and hr. Passing no visual leaves the skill to supply its stand-by one.
    return SkillData(SkillId("fang", 3), 4, 5, 6, 7, std::move(visual), 8, 9, 10, 11, DeckType::Location, -12,
                     -13, 14, 15, 0.25f, AmountDurationModifer{AmountDurationStat{1, 16}, std::nullopt},
                     AmountDurationModifer{std::nullopt, AmountDurationStat{2, -17}},
                     AmountDurationModifer{AmountDurationStat{3, 18}, AmountDurationStat{4, -19}},
                     MultiplierDurationModifer{std::nullopt, MultiplierDurationStat{5, 0.5f}},
                     AmountDurationModifer{std::nullopt, AmountDurationStat{6, 20}},
                     DurationModifer{DurationStat{7}, DurationStat{8}},
                     MultiplierDurationModifer{MultiplierDurationStat{9, 0.75f}, std::nullopt},
                     RivuruvClan::Vizari, RivuruvSect(2), SkillTargetType::Multiple,
                     LocationSkillType::Active, 1.5f, 2.5f, 3.5f);
}

TEST(SkillDataTest, TheFullConstructorPutsEachValueInItsPlace) {
    const SkillData s = Full();
    // Enums appear as numbers (d2, cl6, tt1, lt2), so this text also pins their numeric values;
    // renumbering an enum fails here even if the constructor is right.
    EXPECT_EQ(
        Values(s),
        "fang:3 r4 pd8 p9 m10 c11 d2 td-12 dc-13 di14 dd15 ls0.25 sp(16/1 -) de(- -17/2) "
        "da(18/3 -19/4) st(- 0.500000/5) ti(- 20/6) lc(7 8) ne(0.750000/9 -) cl6 se2 tt1 lt2 cs1.5 lf2.5 "
        "sm3.5 sd5 sr6 hr7");
    EXPECT_EQ(s.Visual().Id(), "fang") << "no visual: the stand-by one";
    auto own = std::make_shared<Gameplay::NewBattle::BattleSkillVisual>();
    own->id = "fang_look";
    // Comparing addresses proves that the skill shares the given visual and does not copy it. The
    // skill is a temporary, but own keeps the visual alive.
    EXPECT_EQ(&Full(own).Visual(), own.get());
}

TEST(SkillDataTest, TheStoredFormGivesBackEveryValue) {
    const SkillData original = Full();
    const SkillData read = SkillData::FromJson(original.ToJson());
    EXPECT_EQ(Values(read), Values(original));
    // Writing the read skill again must give the identical text, which also covers stored fields
    // that Values does not print.
    EXPECT_EQ(read.ToJson(), original.ToJson());

    // Absent modifiers and restrictions stay absent.
    const SkillData bare(SkillId("bare", 1));
    const SkillData bareRead = SkillData::FromJson(bare.ToJson());
    EXPECT_EQ(Values(bareRead), Values(bare));
    EXPECT_FALSE(bareRead.SpeedModifier().has_value());
    EXPECT_FALSE(bareRead.Clan().has_value());
}

TEST(SkillDataTest, AMalformedStoredFormNamesTheField) {
    // Each row edits one spot of a valid text, so the named field is the only thing that can make
    // the read fail.
    const std::string good = Full().ToJson();
    struct Case {
        const char* name;
        std::string from;
        std::string to;
        const char* field;
    };
    // The removed manaCost entry includes its trailing comma, so the text stays well-formed JSON
    // and the failure is about the field and not the syntax. The other rows keep the key and spoil
    // its value.
    const Case cases[] = {
        {"negative unsigned", "\"rarity\":4", "\"rarity\":-4", "rarity"},
        {"text for a number", "\"cooldown\":11", "\"cooldown\":\"eleven\"", "cooldown"},
        {"missing field", "\"manaCost\":10,", "", "manaCost"},
        {"bad modifier side", "\"Amount\":16,\"Duration\":1", "\"Amount\":\"x\",\"Duration\":1", "Amount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = good;
        const auto at = text.find(c.from);
        // Without this check, a change in the stored layout would leave the text unedited, and the
        // row would no longer test what it names.
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, c.from.size(), c.to);
        try {
            (void)SkillData::FromJson(text);
            // Reached only when the read did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << "read " << text;
        } catch (const Engine::DataFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

TEST(SkillsUtilsTest, ModifierLinesShowTheSelfPartThenTheOtherWithTheShownDuration) {
    using Gameplay::Battle::Skills::SkillsUtils;
    // "self" and "other" translate to formats of their values; "silent" has no translation.
    const SkillsUtils::Translator translate = [](const std::string& key) -> std::optional<std::string> {
        // Returning no value stands for a key without a translation, which is different from an
        // empty text.
        if (key == "silent") return std::nullopt;
        // A key ending in "1" gets a single placeholder, for modifiers that have a duration and no
        // amount. The others take the value as {0} and the duration as {1}.
        return key + " {0}" + (key.ends_with("1") ? "" : " {1}");
    };
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        std::string (*format)(const SkillsUtils::Translator&);
        const char* text;
        // Rows that leave this out expect no logged error, so each such row also checks that
        // formatting stays quiet.
        std::size_t errors = 0;
    };
    // The shown duration is the stored one plus one: a stored 2 reads 3, and a stored 0 reads 1.
    // Each side that is present ends with its own line break.
    const Case cases[] = {
        {"absent amount modifier",
         [](const SkillsUtils::Translator& t) {
             std::string text;
             SkillsUtils::FormatModifiers(text, std::optional<AmountDurationModifer>(), "self", "other", t);
             return text;
         },
         ""},
        {"amount, self only",
         [](const SkillsUtils::Translator& t) {
             std::string text;
             SkillsUtils::FormatModifiers(
                 text, std::optional(AmountDurationModifer{AmountDurationStat{2, 5}, std::nullopt}), "self",
                 "other", t);
             return text;
         },
         "self 5 3\n"},
        {"amount, both sides",
         [](const SkillsUtils::Translator& t) {
             // The text starts non-empty to prove that lines are appended and earlier content is
             // kept.
             std::string text = "kept\n";
             SkillsUtils::FormatModifiers(
                 text,
                 std::optional(AmountDurationModifer{AmountDurationStat{0, 1}, AmountDurationStat{4, -6}}),
                 "self", "other", t);
             return text;
         },
         "kept\nself 1 1\nother -6 5\n"},
        {"multiplier in percent, halves to even",
         [](const SkillsUtils::Translator& t) {
             // 0.125 gives 12.5 percent and 0.375 gives 37.5, both exact in binary. Rounding
             // halves to even makes them 12 and 38, where rounding halves up would give 13 and 38.
             std::string text;
             SkillsUtils::FormatModifiers(
                 text,
                 std::optional(MultiplierDurationModifer{MultiplierDurationStat{1, 0.125f},
                                                         MultiplierDurationStat{3, 0.375f}}),
                 "self", "other", t);
             return text;
         },
         "self 12 2\nother 38 4\n"},
        {"duration only",
         [](const SkillsUtils::Translator& t) {
             std::string text;
             // The absent self side writes nothing, not even an empty line. In the expected
             // "other1 5" the 1 belongs to the key, and 5 is the stored 4 plus one.
             SkillsUtils::FormatModifiers(text, std::optional(DurationModifer{std::nullopt, DurationStat{4}}),
                                          "self1", "other1", t);
             return text;
         },
         "other1 5\n"},
        {"a side without a translation is dropped",
         [](const SkillsUtils::Translator& t) {
             // The untranslated self side is skipped with one logged error, and the other side
             // must still be written after it.
             std::string text;
             SkillsUtils::FormatModifiers(
                 text,
                 std::optional(AmountDurationModifer{AmountDurationStat{1, 2}, AmountDurationStat{1, -2}}),
                 "silent", "other", t);
             return text;
         },
         "other -2 2\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::CapturingLogSink sink;
        EXPECT_EQ(c.format(translate), c.text);
        EXPECT_EQ(sink.Count(Engine::LogType::Error), c.errors);
    }
}

// A skill visual mapping asset over two records: "fang" names a configured visual, "claw" one that is not.
const char* kSkillsCatalog = R"({
  "bundles": [ {"name": "local"} ],
  "entries": [
    {"guid": "b0000000000000000000000000000001", "address": "Assets/Skills.asset", "type": "BattleSkillVisualMapping", "factory": "Skills", "bundle": "local"}
  ]
})";

class StaticSkillDataTest : public CoreTests::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", kSkillsCatalog);
        using Engine::Addressables::AddressableAssets;
        // Runs after the catalog has been written, so the entry for the mapping asset is there to
        // be found.
        AddressableAssets::InitializeAsync();
        look->id = "fang_look";
        GameShared::Config::SharedConfigRoot root;
        // The two skills differ only in id and visual name, so a difference in the visual tests
        // comes from the mapping and not from the skill values.
        for (const auto& [id, visual] :
             {std::pair{"fang", "fang_visual"}, std::pair{"claw", "claw_visual"}}) {
            SkillConfig config;
            config.StaticId = id;
            config.Level = 2;
            config.Visual = visual;
            config.PhysicalDamage = 21;
            config.TempDefence = 3;
            // Each config goes to two places: this table serves lookups by record and the mapping,
            // while the root below feeds the statics used for lookups by id.
            records->Add(std::make_shared<GameShared::Static::Core::SkillStatic>(config));
            root.Skills.push_back(config);
        }
        statics->Initialize(root);
        // The name "Skills" and the type string have to match the factory and type in the catalog
        // entry, since that entry is how the guid leads to this factory. The captures copy the
        // shared pointers, so the factory does not depend on the fixture's members.
        AddressableAssets::RegisterAsset(
            "Skills",
            [records = records, look = look] {
                auto mapping = std::make_shared<Gameplay::NewBattle::BattleSkillVisualMapping>(records);
                // "claw_visual" is left out on purpose of the not mapped case, which needs a skill
                // whose configured visual has no entry.
                mapping->skillVisualPairs = {{"fang_visual", look}};
                return mapping;
            },
            "BattleSkillVisualMapping");
    }

    // Creates new storages on each call, so nothing from an earlier row remains. An empty guid
    // makes a reference that points to no mapping.
    void InstallStorages(const std::string& mappingGuid) {
        auto storages = std::make_shared<Core::Storages::ItemStorages>();
        storages->battleSkillVisualMapping = Core::Data::AssetsManager::AssetReference(mappingGuid);
        global->SetItemStorages(storages);
    }

    std::shared_ptr<Gameplay::NewBattle::Core::Skill::SkillStaticTable> records =
        std::make_shared<Gameplay::NewBattle::Core::Skill::SkillStaticTable>();
    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
    std::shared_ptr<Gameplay::NewBattle::BattleSkillVisual> look =
        std::make_shared<Gameplay::NewBattle::BattleSkillVisual>();
};

TEST_F(StaticSkillDataTest, TheVisualIsTheOneTheItemStoragesMapTheSkillTo) {
    struct Case {
        const char* name;
        const char* skill;
        const char* mapping;  // nullptr: no item storages
        const char* visualId;
        const char* error;  // nullptr: none
    };
    // Without a mapped visual the skill falls back to one carrying its own id. An unmapped skill
    // and an unset mapping each log an error, while absent item storages are accepted silently.
    const Case cases[] = {
        {"mapped", "fang", "b0000000000000000000000000000001", "fang_look", nullptr},
        {"not mapped", "claw", "b0000000000000000000000000000001", "claw",
         "Can't find visual for skill: claw:2"},
        {"no mapping configured", "fang", "", "fang", "ItemStorages battleSkillVisualMapping"},
        {"no item storages", "fang", nullptr, "fang", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all rows, so an error of an earlier row would otherwise break the
        // zero count of a later one.
        log->Clear();
        if (c.mapping)
            InstallStorages(c.mapping);
        else
            global->SetItemStorages(nullptr);
        // Built straight from a record, so this test needs no static configs on the global object.
        const StaticSkillData skill(records->Find(SkillId(c.skill, 2)));
        EXPECT_EQ(skill.Visual().Id(), c.visualId);
        if (c.error)
            EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.error))
                << testing::PrintToString(log->Lines());
        else
            EXPECT_EQ(log->Count(Engine::LogType::Error), 0u) << testing::PrintToString(log->Lines());
    }
}

TEST_F(StaticSkillDataTest, ASkillByIdReadsTheStaticDataOfTheGlobalConfiguration) {
    InstallStorages("b0000000000000000000000000000001");
    // Has to run before SetStaticConfigs below: a skill named by id needs the global static data,
    // and without it the constructor throws.
    EXPECT_THROW((void)StaticSkillData(SkillId("fang", 2)), std::logic_error) << "no static data yet";
    global->SetStaticConfigs(statics);

    const StaticSkillData skill(SkillId("fang", 2));
    EXPECT_EQ(skill.ToString(), "fang:2");
    EXPECT_EQ(skill.PhysicalDamage(), 21u);
    EXPECT_EQ(skill.TempDefenceChange(), 3);
    // The address shows that the lookup by id ends at the very visual the mapping holds, and not
    // at a fallback with similar content.
    EXPECT_EQ(&skill.Visual(), look.get());
    // The statics hold fang at level 2 alone. A wrong level is an error and does not fall back to
    // a level that exists.
    EXPECT_THROW((void)StaticSkillData(SkillId("fang", 9)), std::out_of_range) << "no such level";

    // A configured skill names its record by id and level.
    const Gameplay::Battle::Skills::BattleSkillSO named{"fang", 2};
    const auto data = named.SkillData();
    ASSERT_NE(data, nullptr);
    // The two skills are separate objects, so they are compared by their printed values.
    EXPECT_EQ(Values(*data), Values(skill));

    // A phrase's skill is the static skill its record names; a phrase without one has none.
    PhraseConfig phrase;
    phrase.StaticId = "currency_chat_phrase_hello";
    phrase.SkillId = SkillId("fang", 2);
    const Gameplay::Battle::Chat::ActionPhraseData withSkill(
        std::make_shared<GameShared::Static::Core::PhraseStatic>(phrase));
    EXPECT_EQ(withSkill.StaticId(), "currency_chat_phrase_hello");
    ASSERT_NE(withSkill.SkillData(), nullptr);
    EXPECT_EQ(Values(*withSkill.SkillData()), Values(skill));
    // The same phrase is reused with its skill removed, so the null result below can come only
    // from the absent skill id.
    phrase.SkillId.reset();
    const Gameplay::Battle::Chat::ActionPhraseData without(
        std::make_shared<GameShared::Static::Core::PhraseStatic>(phrase));
    EXPECT_EQ(without.SkillData(), nullptr);
}

TEST_F(StaticSkillDataTest, AnInventoryEntryCountsCopiesUnderTheSkillsStaticId) {
    global->SetStaticConfigs(statics);
    Gameplay::Battle::Skills::SkillCountPair pair(std::make_shared<StaticSkillData>(SkillId("claw", 2)), 3);
    EXPECT_EQ(pair.CountObservable().Value(), 3u);
    std::uint32_t seen = 0;
    auto subscription = pair.CountObservable().OnValueChanged.Subscribe([&](const std::uint32_t& count) {
        // The value is stored before the throw, so the later check proves that the handler really
        // ran.
        seen = count;
        throw std::runtime_error("drawer gone");
    });
    // The handler's exception must not escape from SetValue. It is logged under "claw", the static
    // id without the level, although the skill itself is claw:2.
    pair.CountObservable().SetValue(5);
    EXPECT_EQ(seen, 5u);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "Observable claw callbacks catch exception drawer gone"));
    // This second pair shares the skill of the first but has its own count, so a slot can hold 1
    // copy while the inventory entry says 5.
    const Gameplay::Battle::Skills::ActiveSlotData slot{
        std::make_shared<Gameplay::Battle::Skills::SkillCountPair>(pair.SkillData(), 1), 4};
    EXPECT_EQ(slot.SkillCountPair->SkillData()->Id(), SkillId("claw", 2));
    EXPECT_EQ(slot.SlotIndex, 4u);
    // A null skill is refused at construction, so a pair that exists has a skill to read its id
    // from.
    EXPECT_THROW((void)Gameplay::Battle::Skills::SkillCountPair(nullptr, 1), std::invalid_argument);
}

}  // namespace
