/*
 * Reads tab-separated tables into configuration records, strictly and without shared state. A
 * table passes from ParseSkills or ParseEnemies through ParseTsvFile, which splits it with
 * SplitLines and gives each row to a row parser; that one picks cells by fixed column number and
 * converts them with the helpers at the top. Modifier and reward cells hold JSON and go through a
 * second set of helpers. Failures are reported by exceptions that end the whole table, so a caller
 * gets either every record or none.
 */
#include "Gameplay/TestBattle/LocalConfigParser.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Engine/Debug.h"
#include "Network/GameShared/Config/DeckType.h"
#include "Network/GameShared/Config/DurationStats.h"
#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvSect.h"

namespace Gameplay::TestBattle {

namespace {

using GameShared::Config::AmountDurationModifer;
using GameShared::Config::AmountDurationStat;
using GameShared::Config::DurationModifer;
using GameShared::Config::DurationStat;
using GameShared::Config::MultiplierDurationModifer;
using GameShared::Config::MultiplierDurationStat;
using Json = nlohmann::json;

// Quotes the offending cell in the message. Being noreturn, it lets a caller such as ParseJson end
// in it without returning a value.
[[noreturn]] void Fail(const std::string& what, const std::string& cell) {
    throw std::invalid_argument(what + ": '" + cell + "'");
}

// Turns a short row into an error that names the column: a row of 3 cells fails at column 3, since
// columns count from 0. The result refers into cells and lives no longer than they do.
const std::string& Cell(const LocalConfigParser::Cells& cells, std::size_t column) {
    if (column >= cells.size())
        throw std::out_of_range("the line has " + std::to_string(cells.size()) + " cells, column " +
                                std::to_string(column) + " is read");
    return cells[column];
}

// The range from tab to carriage return also covers line feed, vertical tab and form feed. Lines
// are cut at '\n' alone, so a numeric last cell of a CRLF file still ends in '\r', which trimming
// removes.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// A decimal integer with an optional sign and blanks around it, within [low, high].
std::int64_t Integer(const std::string& cell, std::int64_t low, std::int64_t high) {
    auto text = Trimmed(cell);
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a plus. Reading the rest as
    // unsigned also refuses a second sign, so "+-5" fails.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, magnitude);
    // The last != end test rejects trailing characters, as in "12a". The cap of 2^32 covers both
    // 32-bit ranges and keeps the negation below from overflowing; 4294967296 passes here and is
    // then refused by the range check.
    if (text.empty() || error != std::errc() || last != end || magnitude > (std::uint64_t{1} << 32))
        Fail("not an integer", cell);
    const auto value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < low || value > high) Fail("out of range", cell);
    return value;
}

std::int32_t Int(const std::string& cell) {
    return static_cast<std::int32_t>(
        Integer(cell, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A negative value is refused rather than wrapped: "-1" is out of range, while "-0" gives 0.
std::uint32_t UInt(const std::string& cell) {
    return static_cast<std::uint32_t>(Integer(cell, 0, std::numeric_limits<std::uint32_t>::max()));
}

// Decimal commas read as points; no exponent, no thousands separators.
float Fraction(const std::string& cell) {
    std::string text(Trimmed(cell));
    for (auto& c : text)
        if (c == ',') c = '.';
    // Skips at most one sign, so a second one reaches the loop and fails there.
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    bool digits = false, point = false;
    // This screening is what keeps out forms from_chars would take, such as "1e5", "inf" and
    // "nan". "-1,5" has become "-1.5" and passes; "1.234,5" has become "1.234.5" and fails at its
    // second point.
    for (std::size_t j = i; j < text.size(); ++j) {
        if (std::isdigit(static_cast<unsigned char>(text[j]))) {
            digits = true;
        } else if (text[j] == '.' && !point) {
            point = true;
        } else {
            Fail("not a number", cell);
        }
    }
    // Refuses an empty cell, a lone sign and a lone point, and so guarantees that text[0] exists
    // on the next line.
    if (!digits) Fail("not a number", cell);
    // from_chars takes a leading minus but not a plus.
    if (text[0] == '+') text.erase(0, 1);
    float value = 0.0f;
    const auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Also catches a number too large for a float, which from_chars reports as an error.
    if (error != std::errc() || last != text.data() + text.size()) Fail("not a number", cell);
    return value;
}

// A member's name in its own case, or a decimal number (which need not be a member's).
template <class Enum, std::size_t N>
Enum Enumeration(const std::string& cell, const std::pair<const char*, Enum> (&members)[N]) {
    // Names are compared with the untrimmed cell, so " Pve" is not found and then fails, while the
    // number " 1" is accepted.
    for (const auto& [name, value] : members)
        if (cell == name) return value;
    const auto text = Trimmed(cell);
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '+' ||
                          text.front() == '-'))
        Fail("not a member", cell);
    using Underlying = std::underlying_type_t<Enum>;
    // The limits of the underlying type keep the cast from wrapping a large number into another
    // member.
    return static_cast<Enum>(
        Integer(cell, std::numeric_limits<Underlying>::min(), std::numeric_limits<Underlying>::max()));
}

constexpr std::pair<const char*, GameShared::Config::DeckType> DeckTypes[] = {
    {"Pve", GameShared::Config::DeckType::Pve},
    {"Pvp", GameShared::Config::DeckType::Pvp},
    {"Location", GameShared::Config::DeckType::Location}};

using Clan = GameShared::User::Data::RivuruvClan;
constexpr std::pair<const char*, Clan> Clans[] = {
    {"Ghoul", Clan::Ghoul},           {"Integrin", Clan::Integrin}, {"Aristo", Clan::Aristo},
    {"Lunacy", Clan::Lunacy},         {"Rabfeet", Clan::Rabfeet},   {"Vipery", Clan::Vipery},
    {"Vizari", Clan::Vizari},         {"Nomadize", Clan::Nomadize}, {"Ogremus", Clan::Ogremus},
    {"Assabesque", Clan::Assabesque}, {"Gipsy", Clan::Gipsy},       {"Guerilla", Clan::Guerilla},
    {"Balgojiani", Clan::Balgojiani}, {"Arrossa", Clan::Arrossa},   {"Max", Clan::Max}};

using Sect = GameShared::User::Data::RivuruvSect;
constexpr std::pair<const char*, Sect> Sects[] = {
    {"Pluto", Sect::Pluto}, {"Lyssa", Sect::Lyssa}, {"Melinoe", Sect::Melinoe}, {"Max", Sect::Max}};

// Only the exact text "NULL" means no value; an empty cell goes on to Enumeration and fails.
template <class Enum, std::size_t N>
std::optional<Enum> OptionalEnumeration(const std::string& cell,
                                        const std::pair<const char*, Enum> (&members)[N]) {
    if (cell == "NULL") return std::nullopt;
    return Enumeration(cell, members);
}

// The member of that name in any case; nullptr when absent.
const Json* Member(const Json& object, std::string_view name) {
    auto lower = [](std::string_view text) {
        std::string out(text);
        for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    const auto wanted = lower(name);
    // The first match wins. nlohmann's default object keeps its keys sorted by byte, so with both
    // "ID" and "Id" present, "ID" is the one found. Callers make sure beforehand that the value is
    // an object.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (lower(it.key()) == wanted) return &it.value();
    return nullptr;
}

// JSON reads a number that is not negative as unsigned.
std::uint32_t JsonUInt(const Json& object, std::string_view name) {
    const auto* value = Member(object, name);
    // An absent member counts as 0, but one that is present must be right: null, -1 and 3.0 are
    // all refused.
    if (!value) return 0;
    if (!value->is_number_unsigned() ||
        value->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument(std::string(name) + " is not an unsigned number: " + value->dump());
    return static_cast<std::uint32_t>(value->get<std::uint64_t>());
}

std::int32_t JsonInt(const Json& object, std::string_view name) {
    const auto* value = Member(object, name);
    if (!value) return 0;
    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind needs just one limit checked: 2147483648 is too large, -2147483648 still fits.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                          : value->is_number_integer() &&
                                value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min();
    if (!fits) throw std::invalid_argument(std::string(name) + " is not a 32-bit integer: " + value->dump());
    return static_cast<std::int32_t>(value->get<std::int64_t>());
}

// Takes whole numbers as well as fractions, so both 2 and 2.5 are accepted.
float JsonFloat(const Json& object, std::string_view name) {
    const auto* value = Member(object, name);
    if (!value) return 0.0f;
    if (!value->is_number())
        throw std::invalid_argument(std::string(name) + " is not a number: " + value->dump());
    return value->get<float>();
}

// Hands the same value back so that the check can be wrapped around an argument.
const Json& RequireObject(const Json& value, std::string_view what) {
    if (!value.is_object())
        throw std::invalid_argument(std::string(what) + " is not an object: " + value.dump());
    return value;
}

// The overloads below let ReadSide fill whichever stat type a modifier holds. A missing member
// gives 0: {"duration": 2} read as an AmountDurationStat gives Duration 2 and Amount 0.
void Read(const Json& json, DurationStat& stat) {
    stat.Duration = JsonUInt(json, "Duration");
}
void Read(const Json& json, AmountDurationStat& stat) {
    stat.Duration = JsonUInt(json, "Duration");
    stat.Amount = JsonInt(json, "Amount");
}
void Read(const Json& json, MultiplierDurationStat& stat) {
    stat.Duration = JsonUInt(json, "Duration");
    stat.Multiplier = JsonFloat(json, "Multiplier");
}

// An absent side and a null one both stay empty. Otherwise emplace creates the stat and Read fills
// it in place, so {} gives a side that is present with zero values.
template <class Stat>
void ReadSide(const Json& object, std::string_view name, std::optional<Stat>& side) {
    const auto* value = Member(object, name);
    if (!value || value->is_null()) return;
    Read(RequireObject(*value, name), side.emplace());
}

// Either side may be missing, and an object with neither gives a modifier with both sides empty.
template <class Modifier>
Modifier ReadModifier(const Json& json) {
    RequireObject(json, "the modifier");
    Modifier modifier;
    ReadSide(json, "Self", modifier.Self);
    ReadSide(json, "Other", modifier.Other);
    return modifier;
}

// Library exceptions become the same std::invalid_argument as other bad cells, with the cell
// quoted. The JSON text null parses without error, and the callers decide on it: ReadModifier
// refuses it, Reward accepts it.
Json ParseJson(const std::string& value) {
    try {
        return Json::parse(value);
    } catch (const Json::exception& error) {
        Fail(std::string("not JSON (") + error.what() + ")", value);
    }
}

}  // namespace

// Each line yields at least one cell, even an empty one, and ParseTsvFile relies on that when it
// calls front(). "a\tb\n" gives the lines {"a", "b"} and {""}; the last is then skipped for its
// empty first cell. Cells are copies, so they do not depend on the text afterwards.
std::vector<LocalConfigParser::Cells> LocalConfigParser::SplitLines(std::string_view text) {
    std::vector<Cells> lines;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        const auto line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        Cells cells;
        std::size_t from = 0;
        while (true) {
            const auto tab = line.find('\t', from);
            cells.emplace_back(
                line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
            // Tested after the cell is stored, so the piece behind the last tab is kept, even when
            // it is empty.
            if (tab == std::string_view::npos) break;
            from = tab + 1;
        }
        lines.push_back(std::move(cells));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

// The comparison is exact and the word is upper case: the JSON null in lower case is not an object
// and fails.
template <class Modifier>
std::optional<Modifier> LocalConfigParser::ParseNullableStruct(const std::string& value) {
    if (value == "NULL") return std::nullopt;
    return ReadModifier<Modifier>(ParseJson(value));
}

// The template's body is in this source file, so users of the header can link only against the
// types instantiated here. A further modifier type needs its own line, and a Read overload if its
// stat type is new.
template std::optional<AmountDurationModifer> LocalConfigParser::ParseNullableStruct(const std::string&);
template std::optional<MultiplierDurationModifer> LocalConfigParser::ParseNullableStruct(const std::string&);
template std::optional<DurationModifer> LocalConfigParser::ParseNullableStruct(const std::string&);

// Columns are found by position alone; the header line's names are not compared, so a moved column
// means changing the numbers here. Column 5 is not read. Reading stops at the first bad cell, and
// column 21 makes 22 cells the least a row can have.
GameShared::Config::SkillConfig LocalConfigParser::ParseSkillFromRow(const Cells& cells) {
    GameShared::Config::SkillConfig skill;
    skill.StaticId = Cell(cells, 0);
    skill.Level = Int(Cell(cells, 1));
    skill.Visual = Cell(cells, 2);
    skill.Clan = OptionalEnumeration(Cell(cells, 3), Clans);
    skill.Sect = OptionalEnumeration(Cell(cells, 4), Sects);
    skill.Priority = UInt(Cell(cells, 6));
    skill.ManaCost = UInt(Cell(cells, 7));
    skill.Cooldown = UInt(Cell(cells, 8));
    skill.Deck = Enumeration(Cell(cells, 9), DeckTypes);
    skill.TempDefence = Int(Cell(cells, 10));
    skill.SelfDefenceChange = Int(Cell(cells, 11));
    skill.PhysicalDamage = UInt(Cell(cells, 12));
    skill.DefenceIgnore = UInt(Cell(cells, 13));
    skill.DefenceDamage = UInt(Cell(cells, 14));
    skill.LifeStealMultiplier = Fraction(Cell(cells, 15));
    skill.SpeedModifier = ParseNullableStruct<AmountDurationModifer>(Cell(cells, 16));
    skill.DefenceModifier = ParseNullableStruct<AmountDurationModifer>(Cell(cells, 17));
    skill.DamageModifier = ParseNullableStruct<AmountDurationModifer>(Cell(cells, 18));
    skill.StunModifier = ParseNullableStruct<MultiplierDurationModifer>(Cell(cells, 19));
    skill.TickDamage = ParseNullableStruct<AmountDurationModifer>(Cell(cells, 20));
    skill.LostControl = ParseNullableStruct<DurationModifer>(Cell(cells, 21));
    return skill;
}

// Columns 5 and 7 to 10 are not read, yet a row needs 12 cells because the skills are in column
// 11. They are read before the reward in column 6, so if both cells are bad the error is about the
// skills.
GameShared::Config::EnemyConfig LocalConfigParser::ParseEnemyFromRow(const Cells& cells) {
    GameShared::Config::EnemyConfig enemy;
    enemy.StaticId = Cell(cells, 0);
    enemy.Visual = Cell(cells, 1);
    enemy.LocalizationKey = Cell(cells, 2);
    enemy.MaxHealth = UInt(Cell(cells, 3));
    enemy.MaxShield = UInt(Cell(cells, 4));
    enemy.SkillsIds = SkillIdArray(Cell(cells, 11));
    enemy.Reward = Reward(Cell(cells, 6));
    return enemy;
}

std::vector<GameShared::Config::SkillId> LocalConfigParser::SkillIdArray(const std::string& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == ' ') continue;
        // In UTF-8 a no-break space is the two bytes C2 A0. Both are skipped, one here and one by
        // the loop's own step; a C2 followed by anything else is kept as part of its character.
        if (value[i] == '\xC2' && i + 1 < value.size() && value[i + 1] == '\xA0') {
            ++i;
            continue;
        }
        text += value[i];
    }
    std::vector<GameShared::Config::SkillId> ids;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // Empty pieces are not skipped: "a:1," and an empty cell both pass an empty string to
        // SkillId, which throws.
        ids.push_back(
            SkillId(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return ids;
}

// The level is the text between the first colon and the second, if there is one, and whatever
// follows is ignored: "a:2:x" gives id "a" and level 2. An id without a colon fails, so a level
// must always be written.
GameShared::Config::SkillId LocalConfigParser::SkillId(const std::string& value) {
    const auto colon = value.find(':');
    if (value.empty() || colon == std::string::npos) Fail("not a skill id", value);
    const auto next = value.find(':', colon + 1);
    const auto level =
        value.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    return {value.substr(0, colon), Int(level)};
}

GameShared::Config::RewardConfig LocalConfigParser::Reward(const std::string& value) {
    GameShared::Config::RewardConfig reward;
    // Returning early leaves Items as the record constructs it, whereas the JSON text [] assigns
    // an empty list.
    if (value.empty()) return reward;
    const auto json = ParseJson(value);
    if (json.is_null()) return reward;
    if (!json.is_array()) Fail("not a reward list", value);
    std::vector<GameShared::Config::ItemPair> items;
    for (const auto& entry : json) {
        RequireObject(entry, "a reward item");
        const auto* id = Member(entry, "Id");
        // A missing id becomes an empty string and a missing count 0, but an id that is present
        // must be text, so null fails.
        if (id && !id->is_string()) Fail("a reward id is not text", value);
        items.emplace_back(id ? id->get<std::string>() : std::string(), JsonUInt(entry, "Count"));
    }
    reward.Items = std::move(items);
    return reward;
}

std::vector<GameShared::Config::SkillConfig> LocalConfigParser::ParseSkills(std::string_view text) {
    return ParseTsvFile<GameShared::Config::SkillConfig>(text, [](const Cells& cells) {
        // The bare throw passes on the original exception with its type and message; the log line
        // only adds which table was being read.
        try {
            return ParseSkillFromRow(cells);
        } catch (const std::exception&) {
            Engine::Debug::LogError("Exception on parsing skill");
            throw;
        }
    });
}

std::vector<GameShared::Config::EnemyConfig> LocalConfigParser::ParseEnemies(std::string_view text) {
    return ParseTsvFile<GameShared::Config::EnemyConfig>(text, &ParseEnemyFromRow);
}

}  // namespace Gameplay::TestBattle

#endif
