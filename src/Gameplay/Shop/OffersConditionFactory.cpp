/*
 * Turns a configured offer condition into a live one. Create switches on the kind, and one of the
 * parameter readers converts the first parameter to an optional text, integer or flag. With builds
 * the condition only if that conversion gave a value, so a null pointer after the switch means
 * failure. Create then subscribes what it built, or logs and falls back to an
 * UnavailableCondition, so its callers do not get null for a bad configuration.
 */
#include "Gameplay/Shop/OffersConditionFactory.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Shop/Offers/OfferConditions.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"

namespace Gameplay::Shop {

namespace {

using Kind = ::Core::Purchases::OffersConditionType;
using namespace Offers;

// The result points into config.Parameters, so it is valid only while the config lives and stays
// unchanged. Parameters after the first are ignored. The readers below turn null into an empty
// optional.
const Wire::Value* FirstParameter(const GameShared::Static::Core::OffersConditionClientConfig& config) {
    return config.Parameters.empty() ? nullptr : &config.Parameters.front();
}

std::optional<std::string> TextParameter(const Wire::Value* value) {
    if (!value) return std::nullopt;
    if (const auto* text = value->TryAs<std::string>()) return *text;
    // An id configured as a number still works as text: 42 becomes "42".
    if (const auto integer = value->ToInt64()) return std::to_string(*integer);
    return std::nullopt;
}

std::optional<std::int32_t> IntParameter(const Wire::Value* value) {
    if (!value) return std::nullopt;
    // A flag counts as a number here: true gives 1 and false gives 0.
    if (value->Is<bool>()) return value->As<bool>() ? 1 : 0;
    std::optional<double> number;
    if (const auto integer = value->ToInt64()) {
        // The range is checked on the 64-bit value, before narrowing: 3000000000 gives no value
        // instead of wrapping to a negative number.
        if (*integer < std::numeric_limits<std::int32_t>::min() ||
            *integer > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return static_cast<std::int32_t>(*integer);
    }
    // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range check waits until
    // after the rounding, at the end of the method.
    if (const auto floating = value->ToDouble()) number = std::nearbyint(*floating);
    if (const auto* text = value->TryAs<std::string>()) {
        std::int32_t parsed = 0;
        const auto* begin = text->data();
        const auto* end = begin + text->size();
        const auto result = std::from_chars(begin, end, parsed);
        // The whole text must be a number. "12" gives 12, while "12a", "1.5", "+5", " 12" and an
        // empty text give no value, because from_chars stops early or fails. A number too large
        // for 32 bits sets result.ec and is refused too.
        if (result.ec == std::errc() && result.ptr == end) return parsed;
        return std::nullopt;
    }
    // NaN compares false with both limits, so it needs the isfinite test. Converting a double
    // outside the 32-bit range would be undefined behaviour, so the cast comes only after these
    // checks.
    if (!number || !std::isfinite(*number) || *number < std::numeric_limits<std::int32_t>::min() ||
        *number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

std::optional<bool> BoolParameter(const Wire::Value* value) {
    if (!value) return std::nullopt;
    if (value->Is<bool>()) return value->As<bool>();
    // There is no rounding here: 0.5 is true, although IntParameter would read it as 0.
    if (const auto number = value->ToDouble()) return *number != 0.0;
    if (const auto* text = value->TryAs<std::string>()) {
        std::string lower = *text;
        // The parameter is unsigned char because std::tolower is undefined for negative values,
        // which a plain char can hold for non-ASCII bytes. "TRUE" and "True" are both accepted
        // this way.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (lower == "true") return true;
        if (lower == "false") return false;
    }
    return std::nullopt;
}

// The kind's name, as the system prints an enumeration; its number outside the list.
std::string KindName(Kind kind) {
    // A linear search through the name table is enough, since names are needed only for error
    // messages.
    for (const auto& [name, value] : GameShared::Static::Core::Json::JsonEnumNames<Kind>::Names)
        if (value == kind) return std::string(name);
    return std::to_string(static_cast<int>(kind));
}

// Logs the problem and still returns a condition object, so one bad parameter does not stop the
// caller with an exception.
std::shared_ptr<IOfferCondition> Unusable(Kind kind) {
    Engine::Debug::LogError(Engine::Format("Offers condition {0} has no usable parameter", KindName(kind)));
    return std::make_shared<UnavailableCondition>();
}

// Parameter is deduced from the optional, so call sites name only the condition class. An empty
// optional returns null before anything is built, and Create reads that null as an unusable
// parameter.
template <class Condition, class Parameter>
std::shared_ptr<OfferCondition> With(const std::shared_ptr<IOfferConditionsEnvironment>& environment,
                                     const std::optional<Parameter>& parameter) {
    if (!parameter) return nullptr;
    return std::make_shared<Condition>(environment, *parameter);
}

}  // namespace

OffersConditionFactory::OffersConditionFactory(std::shared_ptr<IOfferConditionsEnvironment> environment)
    : _environment(std::move(environment)) {
    // The argument has been moved from by now, so the member is the one to test.
    if (!_environment) throw std::invalid_argument("OffersConditionFactory needs its environment");
}

std::shared_ptr<IOfferCondition> OffersConditionFactory::Create(
    const GameShared::Static::Core::OffersConditionClientConfig& config) {
    const auto kind = config.ConditionType;
    const auto* parameter = FirstParameter(config);
    const auto& env = _environment;
    std::shared_ptr<OfferCondition> condition;
    // Tells apart the two reasons for a null condition after the switch: true means the kind is
    // known but its parameter failed, false means the kind is not supported. A new case that uses
    // With must set it, or the wrong error is logged.
    bool parameterKind = false;
    // There is no default case: a value outside the enumeration matches nothing, leaves condition
    // null and ends in the "not supported" branch.
    switch (kind) {
        case Kind::QuestIsCompleted:
            parameterKind = true;
            condition = With<QuestIsCompletedCondition>(env, TextParameter(parameter));
            break;
        case Kind::PlayerHealthInLocationIsLess:
            parameterKind = true;
            condition = With<PlayerHealthInLocationIsLessCondition>(env, IntParameter(parameter));
            break;
        case Kind::PlayerHealthInBattleIsLess:
            parameterKind = true;
            condition = With<PlayerHealthInBattleIsLessCondition>(env, IntParameter(parameter));
            break;
        case Kind::PlayerOnLocation:
            parameterKind = true;
            condition = With<PlayerOnLocationCondition>(env, TextParameter(parameter));
            break;
        case Kind::PlayerInCustomization:
            condition = std::make_shared<PlayerInCustomizationCondition>(env);
            break;
        case Kind::BattleWithEnemy:
            parameterKind = true;
            condition = With<BattleWithEnemyCondition>(env, TextParameter(parameter));
            break;
        case Kind::BattleInTutorialDungeon:
            condition = std::make_shared<BattleInTutorialDungeonCondition>(env);
            break;
        case Kind::PlayerBloodIsLess:
            parameterKind = true;
            condition = With<PlayerBloodIsLessCondition>(env, IntParameter(parameter));
            break;
        case Kind::PlayerMedicKitsIsLessOne:
            condition = std::make_shared<PlayerMedicKitsIsLessOneCondition>(env);
            break;
        case Kind::PlayerLevel:
            parameterKind = true;
            condition = With<PlayerLevelCondition>(env, IntParameter(parameter));
            break;
        case Kind::BattleFinished:
            parameterKind = true;
            condition = With<BattleFinishedCondition>(env, BoolParameter(parameter));
            break;
        case Kind::PowerUpgraded:
            condition = std::make_shared<PowerUpgradedCondition>(env);
            break;
        case Kind::UnionAccepted:
            condition = std::make_shared<UnionAcceptedCondition>(env);
            break;
        case Kind::EquipmentUpgradeFailed:
            condition = std::make_shared<EquipmentUpgradeFailedCondition>(env);
            break;
        case Kind::LocationEnvironmentDamage:
            condition = std::make_shared<LocationEnvironmentDamageCondition>(env);
            break;
        case Kind::EquipmentUpgradeSuccess:
            parameterKind = true;
            condition = With<EquipmentUpgradeSuccessCondition>(env, IntParameter(parameter));
            break;
        case Kind::BoosterOpened:
            condition = std::make_shared<BoosterOpenedCondition>(env);
            break;
        case Kind::CustomTrigger:
            // This is the one condition built without the environment.
            condition = std::make_shared<CustomTriggerCondition>();
            break;
        case Kind::InteractWithActor:
            parameterKind = true;
            condition = With<InteractWithActorCondition>(env, TextParameter(parameter));
            break;
        case Kind::LocationCompleted:
            parameterKind = true;
            condition = With<LocationCompletedCondition>(env, TextParameter(parameter));
            break;
        // Listed without building anything, so it takes the same path as an unknown kind.
        case Kind::ReturnToGame:
            break;
    }
    if (condition) {
        // Runs once for each condition built here, after its constructor has finished. The
        // fallback UnavailableCondition objects are returned without this step.
        condition->Subscribe();
        return condition;
    }
    if (parameterKind) return Unusable(kind);
    Engine::Debug::LogError(Engine::Format("Offers condition type not supported {0}", KindName(kind)));
    return std::make_shared<UnavailableCondition>();
}

}  // namespace Gameplay::Shop
