/*
 * Implements the value operations of the configuration types: arithmetic on item lists, text forms
 * and hashes of levelled ids, vector formatting and the splitting of actor ids. SkillId and
 * IdLevel go through the same parsing and hash templates, so both accept the same texts. The
 * reward and price operations build new lists and leave their arguments unchanged. The only state
 * kept between calls is one shared empty reward.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "Network/GameShared/Config/DestroyableActorUtils.h"
#include "Network/GameShared/Config/IdLevel.h"
#include "Network/GameShared/Config/ItemPair.h"
#include "Network/GameShared/Config/PriceConfig.h"
#include "Network/GameShared/Config/RewardConfig.h"
#include "Network/GameShared/Config/SharedVector3.h"
#include "Network/GameShared/Config/SkillId.h"

namespace GameShared::Config {

namespace {

// The range from tab to carriage return also covers line feed, vertical tab and form feed; the
// result does not depend on the locale.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// A signed 32-bit decimal with optional surrounding blanks and sign.
bool ParseInt32(std::string_view text, std::int32_t& value) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    // Rejects blank text and a lone sign, which the digit loop would otherwise let through as 0.
    if (begin == end) return false;
    std::int64_t magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        magnitude = magnitude * 10 + (text[i] - '0');
        // One above the maximum is let through because -2147483648 is valid. Checking after each
        // digit also keeps the 64-bit magnitude from overflowing on long input.
        if (magnitude > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    // A positive 2147483648 passes the limit in the loop and is turned down here.
    if (signedValue > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

// "id:level" split at every ":"; exactly two parts, the second a number.
template <class TId>
bool TryParseLevelled(std::string_view text, TId& id) {
    // Reset first, so a failed parse leaves a default id instead of the caller's old value.
    id = TId{};
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) return false;
    std::int32_t level = 0;
    // Blanks are trimmed around the level only; the id part is kept as written. "sword: 2" gives
    // "sword" and 2, and ":2" gives an empty id with level 2.
    if (!ParseInt32(text.substr(colon + 1), level)) return false;
    id = TId(std::string(text.substr(0, colon)), level);
    return true;
}

// The level is widened before the multiplication so that a large one cannot overflow a signed
// 32-bit product. Level 2 contributes 794, and a negative level converts to size_t by wrapping.
template <class TId>
std::size_t HashLevelled(const TId& id) {
    return std::hash<std::string>{}(id.StaticId) ^
           static_cast<std::size_t>(static_cast<std::int64_t>(id.Level) * 397);
}

}  // namespace

std::string ItemPair::ToString() const {
    return "{Id: " + Id + ", Count: " + std::to_string(Count) + "}";
}

// Built on the first call and kept until the program ends, so the reference stays valid for
// callers.
const RewardConfig& RewardConfig::Empty() {
    static const RewardConfig empty;
    return empty;
}

RewardConfig RewardConfig::FromCurrency(std::string_view currencyId, std::uint32_t amount) {
    return RewardConfig({ItemPair(std::string(currencyId), amount)});
}

// Returns the first match without summing duplicates. A missing id and an entry with count 0 both
// give 0.
std::uint32_t RewardConfig::GetAmount(std::string_view staticId) const {
    for (const auto& item : Items)
        if (item.Id == staticId) return item.Count;
    return 0;
}

// Keeps the order of a and appends the ids found only in b: {gold 5} plus {gold 3, gem 1} gives
// {gold 8, gem 1}. The search covers entries already appended, so an id repeated in b is merged
// too.
RewardConfig RewardConfig::Add(const RewardConfig& a, const RewardConfig& b) {
    std::vector<ItemPair> items = a.Items;
    for (const auto& entry : b.Items) {
        auto it =
            std::find_if(items.begin(), items.end(), [&](const ItemPair& p) { return p.Id == entry.Id; });
        if (it != items.end())
            it->Count += entry.Count;  // unsigned: wraps
        else
            items.push_back(entry);
    }
    if (items.empty()) return Empty();
    return RewardConfig(std::move(items));
}

RewardConfig RewardConfig::Multiply(const RewardConfig& reward, std::uint32_t multiplier) {
    if (multiplier == 1) return reward;
    // Zero gives a reward without entries, not entries with count 0.
    if (multiplier == 0) return Empty();
    std::vector<ItemPair> items = reward.Items;
    for (auto& item : items) item.Count *= multiplier;
    return RewardConfig(std::move(items));
}

// The factor is a fraction, not a number out of 100: 0.5 halves. Each count is rounded down on its
// own and dropped at zero, so {gold 5, gem 1} at 0.5 becomes {gold 2}. Negative and NaN products
// fail both comparisons and are dropped as well.
RewardConfig RewardConfig::Multiply(const RewardConfig& reward, float percent) {
    std::vector<ItemPair> items;
    for (const auto& item : reward.Items) {
        const float product = std::floor(static_cast<float>(item.Count) * percent);
        // Out-of-range products saturate instead of overflowing the conversion.
        std::uint32_t count = 0;
        if (product >= 4294967296.0f)
            count = std::numeric_limits<std::uint32_t>::max();
        else if (product >= 1.0f)
            count = static_cast<std::uint32_t>(product);
        if (count != 0) items.emplace_back(item.Id, count);
    }
    if (items.empty()) return Empty();
    return RewardConfig(std::move(items));
}

// The order of entries does not matter. Searching in one direction is enough because the sizes
// match, provided that ids are unique within each list.
bool operator==(const RewardConfig& a, const RewardConfig& b) {
    if (a.Items.size() != b.Items.size()) return false;
    for (const auto& entry : a.Items) {
        auto it =
            std::find_if(b.Items.begin(), b.Items.end(), [&](const ItemPair& p) { return p.Id == entry.Id; });
        if (it == b.Items.end() || it->Count != entry.Count) return false;
    }
    return true;
}

// Unlike the reward version, a multiplier of 0 keeps the entries, each with count 0.
PriceConfig PriceConfig::Multiply(const PriceConfig& a, std::uint32_t m) {
    std::vector<ItemPair> items = a.Items;
    for (auto& item : items) item.Count *= m;
    return PriceConfig(std::move(items));
}

std::string SkillId::ToString() const {
    return StaticId + ":" + std::to_string(Level);
}
bool SkillId::TryParseFromString(std::string_view text, SkillId& id) {
    return TryParseLevelled(text, id);
}
// The throwing form of TryParseFromString, for callers that have no fallback for malformed text.
SkillId SkillId::FromString(std::string_view text) {
    SkillId id;
    if (!TryParseLevelled(text, id))
        throw std::logic_error("Fail to parse '" + std::string(text) + "' to SkillId");
    return id;
}
std::size_t SkillId::GetHashCode() const {
    return HashLevelled(*this);
}

std::string IdLevel::ToString() const {
    return StaticId + ":" + std::to_string(Level);
}
bool IdLevel::TryParseFromString(std::string_view text, IdLevel& id) {
    return TryParseLevelled(text, id);
}
IdLevel IdLevel::FromString(std::string_view text) {
    IdLevel id;
    if (!TryParseLevelled(text, id))
        throw std::logic_error("Fail to parse '" + std::string(text) + "' to IdLevel");
    return id;
}
std::size_t IdLevel::GetHashCode() const {
    return HashLevelled(*this);
}

namespace {

// Two decimals of the exact value; an exact midpoint rounds away from zero (printf would round it to even).
std::string FixedTwo(float value) {
    double v = static_cast<double>(value);
    const double scaled = std::fabs(v) * 100.0;  // exact: 24 + 7 bits
    // Only an exact half is adjusted: 0.125 scales to 12.5 and becomes 0.13, and copysign turns
    // -0.125 into -0.13. Other values are left to the rounding of snprintf, and infinities and NaN
    // skip this step.
    if (std::isfinite(scaled) && scaled - std::floor(scaled) == 0.5)
        v = std::copysign((std::floor(scaled) + 1.0) / 100.0, v);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

}  // namespace

std::string SharedVector3::ToString() const {
    return "[X: " + FixedTwo(X) + ", Y: " + FixedTwo(Y) + ", Z: " + FixedTwo(Z) + "]";
}

// Splits at the first colon only, unlike the levelled ids, which refuse a second one. The part
// after it may be empty: "crypt:" gives "crypt" and an empty text.
std::pair<std::string, std::string> DestroyableActorUtils::DeconstructDestroyableActorId(
    std::string_view destroyableActor) {
    const std::size_t colon = destroyableActor.find(':');
    if (colon == std::string_view::npos || colon == 0)
        throw std::invalid_argument("Invalid destroyableActor: " + std::string(destroyableActor));
    return {std::string(destroyableActor.substr(0, colon)), std::string(destroyableActor.substr(colon + 1))};
}

}  // namespace GameShared::Config
