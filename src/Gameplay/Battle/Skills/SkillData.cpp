/*
 * Supplies skills in two forms behind one interface: a view that reads its numbers from a shared
 * static record, and a self-contained value that can be written to JSON and read back. The view is
 * built through a chain of constructors that goes from an id to a record, then to a visual, and
 * ends in the one constructor that fills the members. The value keeps its own copy of the numbers
 * and leaves its visual out of the JSON. Both forms fall back to a mock visual built from the
 * static id, so asking for a visual does not depend on a mapping being present.
 */
#include <stdexcept>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Engine/JsonData.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"

namespace Gameplay::Battle::Skills {

namespace {

using SkillStaticPtr = std::shared_ptr<const GameShared::Static::Core::SkillStatic>;

// Hands the record back so that the check can sit inside a constructor's initializer list, before
// anything dereferences the pointer.
SkillStaticPtr RequireRecord(SkillStaticPtr record) {
    if (!record) throw std::invalid_argument("StaticSkillData: no skill record");
    return record;
}

// Turns two failures into nullptr: no item storages yet, and a lookup that throws std::logic_error
// or a type derived from it, such as std::out_of_range. The second is logged. Other exceptions
// pass through to whoever is constructing the skill. The null result makes the two-argument
// constructor choose the mock visual.
std::shared_ptr<const IBattleSkillVisual> MappedVisual(const SkillId& id) {
    const auto storages = ::Core::App::ItemStorages();
    if (!storages) return nullptr;
    try {
        return storages->GetBattleSkillVisualById(id);
    } catch (const std::logic_error& error) {
        Engine::Debug::LogError(error.what());
        return nullptr;
    }
}

// Throws std::logic_error when the global configuration or its static data is absent. The lookup
// result is returned unchecked, because the constructor that receives it runs RequireRecord on it.
SkillStaticPtr RecordOf(const SkillId& id) {
    const auto global = ::Core::App::GlobalConfig();
    // A missing global configuration and missing static data both end as a null pointer here, so a
    // single test below covers the two cases.
    const auto statics = global ? global->StaticConfigs() : nullptr;
    if (!statics) throw std::logic_error("StaticSkillData " + id.ToString() + ": no static data");
    return statics->Get<GameShared::Static::Core::SkillStatic>(id);
}

}  // namespace

// The record is checked here as well as in the target constructor, because StaticId is read while
// the arguments are still being evaluated, before the target constructor has started. The pointer
// is copied rather than moved: both arguments use it and their evaluation order is not fixed.
StaticSkillData::StaticSkillData(SkillStaticPtr skillStatic)
    : StaticSkillData(skillStatic, MappedVisual(RequireRecord(skillStatic)->StaticId)) {}

// Start of the longest path: the id becomes a record here, the next constructor adds the visual,
// and the two-argument one stores both.
StaticSkillData::StaticSkillData(const SkillId& skillId) : StaticSkillData(RecordOf(skillId)) {}

// The other two constructors end here, so the members are filled in one place. A null visual is
// accepted and replaced, a null record is not.
StaticSkillData::StaticSkillData(SkillStaticPtr skillStatic, std::shared_ptr<const IBattleSkillVisual> visual)
    : _skillStatic(RequireRecord(std::move(skillStatic))), _battleSkillVisual(std::move(visual)) {
    // Read the members from here on, not the parameters: both parameters have been moved from by
    // the initializer list.
    if (!_battleSkillVisual)
        _battleSkillVisual =
            std::make_shared<NewBattle::MockBattleSkillVisual>(_skillStatic->StaticId.StaticId);
}

// This getter and those below read through the shared record, which RequireRecord has shown to be
// non-null, so they need no check of their own. Getters that return a reference point into the
// record, and the reference must not outlive the last owner of that record.
const SkillId& StaticSkillData::Id() const {
    return _skillStatic->StaticId;
}
std::uint32_t StaticSkillData::Rarity() const {
    return _skillStatic->Rarity;
}
std::uint32_t StaticSkillData::PhysicalDamage() const {
    return _skillStatic->PhysicalDamage;
}
std::uint32_t StaticSkillData::Priority() const {
    return _skillStatic->Priority;
}
std::uint32_t StaticSkillData::ManaCost() const {
    return _skillStatic->ManaCost;
}
std::uint32_t StaticSkillData::Cooldown() const {
    return _skillStatic->Cooldown;
}
DeckType StaticSkillData::Deck() const {
    return _skillStatic->Deck;
}
std::int32_t StaticSkillData::TempDefenceChange() const {
    return _skillStatic->TempDefence;
}
// Read from SelfDefenceChange. The record keeps it apart from TempDefence, which feeds
// TempDefenceChange, and the description prints the two on separate lines.
std::int32_t StaticSkillData::DefenceChange() const {
    return _skillStatic->SelfDefenceChange;
}
std::uint32_t StaticSkillData::DefenceIgnore() const {
    return _skillStatic->DefenceIgnore;
}
std::uint32_t StaticSkillData::DefenceDamage() const {
    return _skillStatic->DefenceDamage;
}
float StaticSkillData::LifeStealMultiplier() const {
    return _skillStatic->LifeStealMultiplier;
}
// An empty optional means the skill has no such modifier. A present one still has two independent
// sides, Self and Other, either of which may be empty, so callers test the modifier first and then
// the side.
const std::optional<AmountDurationModifer>& StaticSkillData::SpeedModifier() const {
    return _skillStatic->SpeedModifier;
}
const std::optional<AmountDurationModifer>& StaticSkillData::DefenceModifier() const {
    return _skillStatic->DefenceModifier;
}
const std::optional<AmountDurationModifer>& StaticSkillData::DamageModifier() const {
    return _skillStatic->DamageModifier;
}
const std::optional<MultiplierDurationModifer>& StaticSkillData::StunModifier() const {
    return _skillStatic->StunModifier;
}
const std::optional<AmountDurationModifer>& StaticSkillData::TickDamage() const {
    return _skillStatic->TickDamage;
}
const std::optional<DurationModifer>& StaticSkillData::LostControl() const {
    return _skillStatic->LostControl;
}
const std::optional<MultiplierDurationModifer>& StaticSkillData::NegativeEffectIgnore() const {
    return _skillStatic->NegativeEffectIgnoreModifier;
}
// Clan and Sect are returned by value, unlike the modifiers above, so the result does not depend
// on the record's lifetime.
std::optional<RivuruvClan> StaticSkillData::Clan() const {
    return _skillStatic->Clan;
}
std::optional<RivuruvSect> StaticSkillData::Sect() const {
    return _skillStatic->Sect;
}
SkillTargetType StaticSkillData::TargetType() const {
    return _skillStatic->TargetType;
}
Skills::LocationSkillType StaticSkillData::LocationSkillType() const {
    return _skillStatic->LocationSkillType;
}
// A field of its own in the record, not computed from Cooldown, so changing one leaves the other
// as it was.
float StaticSkillData::CooldownSeconds() const {
    return _skillStatic->CooldownSeconds;
}
float StaticSkillData::Lifetime() const {
    return _skillStatic->Lifetime;
}
float StaticSkillData::SpeedMultiplier() const {
    return _skillStatic->SpeedMultiplier;
}

// Sets only the id and the defence change; the remaining fields keep the initial values given by
// their declarations.
SkillData::SkillData(SkillId skillId, std::int32_t defenceChange)
    : id(std::move(skillId)), _defenceChange(defenceChange) {}

// Most parameters share their name with the member they fill. Inside the parentheses of the
// initializer list the name means the parameter, and in a constructor body it would too, where the
// moved ones are already emptied. Many neighbours have the same type, so the compiler does not
// notice two swapped arguments.
SkillData::SkillData(
    SkillId id, std::uint32_t rarity, std::uint32_t shieldDamage, std::uint32_t shieldRestore,
    std::uint32_t healthRestore, std::shared_ptr<const IBattleSkillVisual> visual,
    std::uint32_t physicalDamage, std::uint32_t priority, std::uint32_t manaCost, std::uint32_t cooldown,
    DeckType deck, std::int32_t tempDefenceChange, std::int32_t defenceChange, std::uint32_t defenceIgnore,
    std::uint32_t defenceDamage, float lifeStealMultiplier,
    std::optional<AmountDurationModifer> speedModifier, std::optional<AmountDurationModifer> defenceModifier,
    std::optional<AmountDurationModifer> damageModifier,
    std::optional<MultiplierDurationModifer> stunModifier, std::optional<AmountDurationModifer> tickDamage,
    std::optional<DurationModifer> lostControl, std::optional<MultiplierDurationModifer> negativeEffectIgnore,
    std::optional<RivuruvClan> clan, std::optional<RivuruvSect> sect, SkillTargetType targetType,
    Skills::LocationSkillType locationSkillType, float cooldownSeconds, float lifetime, float speedMultiplier)
    : id(std::move(id)),
      rarity(rarity),
      shieldDamage(shieldDamage),
      shieldRestore(shieldRestore),
      healthRestore(healthRestore),
      visual(std::move(visual)),
      physicalDamage(physicalDamage),
      priority(priority),
      manaCost(manaCost),
      cooldown(cooldown),
      deck(deck),
      tempDefenceChange(tempDefenceChange),
      defenceIgnore(defenceIgnore),
      defenceDamage(defenceDamage),
      lifeStealMultiplier(lifeStealMultiplier),
      speedModifier(std::move(speedModifier)),
      defenceModifier(std::move(defenceModifier)),
      damageModifier(std::move(damageModifier)),
      stunModifier(std::move(stunModifier)),
      tickDamage(std::move(tickDamage)),
      lostControl(std::move(lostControl)),
      negativeEffectIgnore(std::move(negativeEffectIgnore)),
      clan(clan),
      sect(sect),
      targetType(targetType),
      locationSkillType(locationSkillType),
      cooldownSeconds(cooldownSeconds),
      lifetime(lifetime),
      speedMultiplier(speedMultiplier),
      _defenceChange(defenceChange) {}

namespace {

using nlohmann::json;

// A side of a modifier: its stat as an object, or null when absent.
json StatJson(const std::optional<GameShared::Config::DurationStat>& stat) {
    // A braced list of pairs that start with a string becomes a JSON object: a Duration of 3 gives
    // {"Duration":3}. Both branches must be json for the conditional to have one type.
    return stat ? json{{"Duration", stat->Duration}} : json(nullptr);
}
json StatJson(const std::optional<GameShared::Config::AmountDurationStat>& stat) {
    // Amount is signed and keeps its sign. Keys come out sorted, so Duration 2 with Amount -5 is
    // dumped as {"Amount":-5,"Duration":2}.
    return stat ? json{{"Duration", stat->Duration}, {"Amount", stat->Amount}} : json(nullptr);
}
json StatJson(const std::optional<GameShared::Config::MultiplierDurationStat>& stat) {
    // The float is widened to double for storage, so 0.1f is dumped as 0.10000000149011612;
    // narrowing that number again gives the same float.
    return stat ? json{{"Duration", stat->Duration}, {"Multiplier", stat->Multiplier}} : json(nullptr);
}
// The type of the modifier's sides selects the StatJson overload, so one template serves the three
// modifier types. A modifier that is present with both sides empty becomes
// {"Self":null,"Other":null}, which stays distinct from the plain null of an absent modifier.
template <class M>
json ModifierJson(const std::optional<M>& modifier) {
    return modifier ? json{{"Self", StatJson(modifier->Self)}, {"Other", StatJson(modifier->Other)}}
                    : json(nullptr);
}
// Writes the enumerator's number, not its name, so renumbering an enum changes the meaning of JSON
// already stored.
template <class E>
json EnumJson(const std::optional<E>& value) {
    return value ? json(static_cast<int>(*value)) : json(nullptr);
}

// The three ReadStat overloads mirror StatJson and must use the same keys. Duration goes through
// long long because an unsigned value above 2147483647 does not fit a 32-bit int.
void ReadStat(const Engine::JsonNode& node, GameShared::Config::DurationStat& stat) {
    stat.Duration = static_cast<std::uint32_t>(node["Duration"].As<long long>());
}
void ReadStat(const Engine::JsonNode& node, GameShared::Config::AmountDurationStat& stat) {
    stat.Duration = static_cast<std::uint32_t>(node["Duration"].As<long long>());
    stat.Amount = node["Amount"].As<int>();
}
void ReadStat(const Engine::JsonNode& node, GameShared::Config::MultiplierDurationStat& stat) {
    stat.Duration = static_cast<std::uint32_t>(node["Duration"].As<long long>());
    stat.Multiplier = node["Multiplier"].As<float>();
}
// Reverses ModifierJson. The modifier starts with both sides empty; for a side that is read,
// emplace creates the stat and ReadStat fills it, with the overload chosen by the stat's type. The
// generic lambda is what lets the same code serve each modifier type.
template <class M>
std::optional<M> ReadModifier(const Engine::JsonNode& root, const std::string& key) {
    const auto node = root.Optional(key);
    if (!node) return std::nullopt;
    M modifier;
    node->ReadInto("Self", modifier.Self,
                   [](const Engine::JsonNode& n, auto& side) { ReadStat(n, side.emplace()); });
    node->ReadInto("Other", modifier.Other,
                   [](const Engine::JsonNode& n, auto& side) { ReadStat(n, side.emplace()); });
    return modifier;
}
// Counterpart of EnumJson: no node gives an empty optional, otherwise the stored number is cast
// back to the enum.
template <class E>
std::optional<E> ReadEnum(const Engine::JsonNode& root, const std::string& key) {
    const auto node = root.Optional(key);
    return node ? std::optional<E>(static_cast<E>(node->As<int>())) : std::nullopt;
}
// Reads into a wider type first so that the range can be tested before narrowing. Cast directly,
// -1 would turn into 4294967295 and 4294967296 into 0; both are reported through Fail with the
// node of the offending key. The limits 0 and 4294967295 themselves are accepted.
std::uint32_t ReadUnsigned(const Engine::JsonNode& root, const std::string& key) {
    const long long value = root[key].As<long long>();
    if (value < 0 || value > static_cast<long long>(UINT32_MAX))
        root[key].Fail("expected an unsigned 32-bit number");
    return static_cast<std::uint32_t>(value);
}

}  // namespace

// Keys, nesting and enum numbers form the format that FromJson expects, so a field added or
// renamed here must change there too. The visual is not written. Absent modifiers, clan and sect
// appear as null, which keeps the set of keys the same for every skill.
std::string SkillData::ToJson() const {
    const json doc = {
        {"id", {{"StaticId", id.StaticId.Str()}, {"Level", id.Level}}},
        {"rarity", rarity},
        {"shieldDamage", shieldDamage},
        {"shieldRestore", shieldRestore},
        {"healthRestore", healthRestore},
        {"physicalDamage", physicalDamage},
        {"priority", priority},
        {"manaCost", manaCost},
        {"cooldown", cooldown},
        {"deck", static_cast<int>(deck)},
        {"tempDefenceChange", tempDefenceChange},
        {"defenceChange", _defenceChange},
        {"defenceIgnore", defenceIgnore},
        {"defenceDamage", defenceDamage},
        {"lifeStealMultiplier", lifeStealMultiplier},
        {"speedModifier", ModifierJson(speedModifier)},
        {"defenceModifier", ModifierJson(defenceModifier)},
        {"damageModifier", ModifierJson(damageModifier)},
        {"stunModifier", ModifierJson(stunModifier)},
        {"tickDamage", ModifierJson(tickDamage)},
        {"lostControl", ModifierJson(lostControl)},
        {"negativeEffectIgnore", ModifierJson(negativeEffectIgnore)},
        {"clan", EnumJson(clan)},
        {"sect", EnumJson(sect)},
        {"targetType", static_cast<int>(targetType)},
        {"locationSkillType", static_cast<int>(locationSkillType)},
        {"cooldownSeconds", cooldownSeconds},
        {"lifetime", lifetime},
        {"speedMultiplier", speedMultiplier},
    };
    // Called without an indent, dump gives one line of text. It throws if a string, here the
    // static id, is not valid UTF-8.
    return doc.dump();
}

// The arguments follow the constructor's parameter order, not the order of the keys in the text.
// They are evaluated in no fixed order, so when several keys are bad, which one is reported first
// can differ between compilers. The nullptr stands in the visual's place, and Visual() then serves
// the mock one.
SkillData SkillData::FromJson(const std::string& text) {
    // Declared before the nodes, so it outlives root and idNode, which are read until the skill
    // has been built.
    json doc;
    const Engine::JsonNode root = Engine::JsonNode::Parse(text, "SkillData", doc);
    const Engine::JsonNode idNode = root["id"];
    return SkillData(SkillId(idNode["StaticId"].As<std::string>(), idNode["Level"].As<int>()),
                     ReadUnsigned(root, "rarity"), ReadUnsigned(root, "shieldDamage"),
                     ReadUnsigned(root, "shieldRestore"), ReadUnsigned(root, "healthRestore"), nullptr,
                     ReadUnsigned(root, "physicalDamage"), ReadUnsigned(root, "priority"),
                     ReadUnsigned(root, "manaCost"), ReadUnsigned(root, "cooldown"),
                     static_cast<DeckType>(root["deck"].As<int>()), root["tempDefenceChange"].As<int>(),
                     root["defenceChange"].As<int>(), ReadUnsigned(root, "defenceIgnore"),
                     ReadUnsigned(root, "defenceDamage"), root["lifeStealMultiplier"].As<float>(),
                     ReadModifier<AmountDurationModifer>(root, "speedModifier"),
                     ReadModifier<AmountDurationModifer>(root, "defenceModifier"),
                     ReadModifier<AmountDurationModifer>(root, "damageModifier"),
                     ReadModifier<MultiplierDurationModifer>(root, "stunModifier"),
                     ReadModifier<AmountDurationModifer>(root, "tickDamage"),
                     ReadModifier<DurationModifer>(root, "lostControl"),
                     ReadModifier<MultiplierDurationModifer>(root, "negativeEffectIgnore"),
                     ReadEnum<RivuruvClan>(root, "clan"), ReadEnum<RivuruvSect>(root, "sect"),
                     static_cast<SkillTargetType>(root["targetType"].As<int>()),
                     static_cast<Skills::LocationSkillType>(root["locationSkillType"].As<int>()),
                     root["cooldownSeconds"].As<float>(), root["lifetime"].As<float>(),
                     root["speedMultiplier"].As<float>());
}

// Prefers the visual given at construction. Without one, the first call creates the mock visual
// and keeps it, so later calls return the same object and the returned reference does not point to
// a temporary.
const IBattleSkillVisual& SkillData::Visual() const {
    if (visual) return *visual;
    if (!_mockVisual) _mockVisual = std::make_shared<NewBattle::MockBattleSkillVisual>(id.StaticId);
    return *_mockVisual;
}

// The check has to happen in the first initializer, because the second already dereferences
// _skillData to name the observable. This relies on _skillData being declared before
// _countObservable, since members are initialized in declaration order. A count of 0 is accepted.
SkillCountPair::SkillCountPair(std::shared_ptr<const ISkillData> skillData, std::uint32_t count)
    : _skillData(skillData ? std::move(skillData) : throw std::invalid_argument("SkillCountPair: no skill")),
      _countObservable(_skillData->Id().StaticId, count) {}

// Each call repeats the lookup and makes a separate object, so callers that need the skill often
// should keep the pointer. Exceptions from the lookup, such as std::logic_error without static
// data, reach the caller.
std::shared_ptr<const ISkillData> BattleSkillSO::SkillData() const {
    return std::make_shared<StaticSkillData>(Id());
}

}  // namespace Gameplay::Battle::Skills
