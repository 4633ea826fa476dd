/*
 * Turns the designers' JSON form of the shop offers into the client form and writes that out as
 * JSON. FromJson builds one OfferConfig per array entry, each condition being made by a function
 * looked up by its "$type"; ToClientConfig converts the entries and ClientConfigJson serialises
 * the result. Validate is a separate pass that collects problems instead of throwing, and neither
 * FromJson nor ToClientConfig calls it, so the caller has to. A malformed form or an empty
 * condition slot at conversion throws std::invalid_argument.
 */
#include "Gameplay/ShopEditor/OffersConfigSO.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "Gameplay/Location/LocationConstants.h"
#include "Utils/Validation/FieldValidator.h"
#include "Utils/Validation/ValidationMessages.h"

namespace Gameplay::ShopEditor {

namespace {

using Json = nlohmann::json;
using ConditionMaker = std::function<std::shared_ptr<const IOfferConditionConfig>(const Json&)>;

// Reads a required field. The owner text opens each error message, so a failure in a long form can
// be traced to its record.
template <class T>
T Field(const Json& record, const char* name, const std::string& owner) {
    const auto found = record.find(name);
    if (found == record.end()) throw std::invalid_argument(owner + " has no " + name);
    // The JSON library converts a negative number to an unsigned type without complaint: a _giftId
    // of -1 would arrive as 4294967295 and pass the check for zero. bool is excluded because
    // std::is_unsigned_v is true for it as well.
    if constexpr (std::is_unsigned_v<T> && !std::is_same_v<T, bool>)
        if (found->is_number_integer() && found->get<std::int64_t>() < 0)
            throw std::invalid_argument(owner + ": " + name + " must not be negative");
    try {
        return found->get<T>();
    } catch (const Json::exception&) {
        // The library's own error knows neither the owner nor the field, so it is replaced by one
        // that names both, for instance when text stands where a number is wanted.
        throw std::invalid_argument(owner + ": " + name + " is not of its type");
    }
}

// The fallback covers a missing key only. A key present with null goes through Field and throws.
template <class T>
T FieldOr(const Json& record, const char* name, T fallback, const std::string& owner) {
    return record.contains(name) ? Field<T>(record, name, owner) : fallback;
}

// The record classes by name, each reading its own field.
const std::map<std::string, ConditionMaker>& ConditionMakers() {
    // Built on the first call and shared afterwards; the initialisation of a static local is
    // thread-safe.
    static const std::map<std::string, ConditionMaker> makers = [] {
        std::map<std::string, ConditionMaker> table;
// The key is the class name made by joining two literals. The entry (PlayerLevel, std::int32_t,
// _playerLevel) registers "PlayerLevelConditionConfig", whose maker reads "_playerLevel" as a
// std::int32_t.
#define RV_OFFER_CONDITION_MAKER_WITH_PARAMETER(Kind, Type, field)            \
    table.emplace(#Kind "ConditionConfig", [](const Json& record) {           \
        auto config = std::make_shared<Kind##ConditionConfig>();              \
        config->field = Field<Type>(record, #field, #Kind "ConditionConfig"); \
        return config;                                                        \
    });
#define RV_OFFER_CONDITION_MAKER_WITHOUT_PARAMETER(Kind) \
    table.emplace(#Kind "ConditionConfig",               \
                  [](const Json&) { return std::make_shared<Kind##ConditionConfig>(); });
        // The same lists declare the record classes in the header, so a kind added there gets its
        // maker here without another edit.
        RV_OFFER_CONDITION_CONFIGS_WITH_PARAMETER(RV_OFFER_CONDITION_MAKER_WITH_PARAMETER)
        RV_OFFER_CONDITION_CONFIGS_WITHOUT_PARAMETER(RV_OFFER_CONDITION_MAKER_WITHOUT_PARAMETER)
#undef RV_OFFER_CONDITION_MAKER_WITH_PARAMETER
#undef RV_OFFER_CONDITION_MAKER_WITHOUT_PARAMETER
        return table;
    }();
    return makers;
}

OfferType ReadOfferType(const Json& record, const std::string& owner) {
    static const std::map<std::string, OfferType> names{
        {"Product", OfferType::Product}, {"Gift", OfferType::Gift}, {"StarterPack", OfferType::StarterPack}};
    // A record without _offerType is a Product. Names are matched exactly, so "gift" is rejected
    // where "Gift" is accepted.
    const auto name = FieldOr<std::string>(record, "_offerType", "Product", owner);
    const auto found = names.find(name);
    if (found == names.end()) throw std::invalid_argument(owner + ": unknown _offerType " + name);
    return found->second;
}

// A null record becomes a null slot and not an error, so a form still being filled in can be
// loaded; ToOfferClientConfig is where such a slot throws.
std::shared_ptr<const IOfferConditionConfig> ReadCondition(const Json& record, const std::string& owner) {
    if (record.is_null()) return nullptr;  // an empty slot, as a new entry has
    if (!record.is_object()) throw std::invalid_argument(owner + ": a condition is not an object");
    const auto type = Field<std::string>(record, "$type", owner + " condition");
    const auto found = ConditionMakers().find(type);
    if (found == ConditionMakers().end())
        throw std::invalid_argument(owner + ": unknown condition record " + type);
    // The maker sees the record alone, so its errors name the record class and not the offer, as
    // in "PlayerLevelConditionConfig has no _playerLevel".
    return found->second(record);
}

// The fold tries the types from left to right and stops at the first one the value holds, storing
// it in out. When none matches it returns false and out is untouched.
template <class... Integers>
bool TryInteger(const Wire::Value& value, Json& out) {
    return ((value.Is<Integers>() ? (out = value.As<Integers>(), true) : false) || ...);
}

Json ToJson(const Wire::Value& value) {
    if (const auto* text = value.TryAs<std::string>()) return *text;
    if (const auto* flag = value.TryAs<bool>()) return *flag;
    Json number;
    // The condition records hold only text, std::int32_t and bool; the other integer types are
    // accepted because a Wire::Value can carry them.
    if (TryInteger<std::uint8_t, std::int8_t, std::uint16_t, std::int16_t, std::uint32_t, std::int32_t,
                   std::uint64_t, std::int64_t>(value, number))
        return number;
    throw std::invalid_argument("an offer condition parameter is neither text, integer nor boolean");
}

}  // namespace

std::vector<std::string> LocationDropdownValues() {
    using Location::LocationConstants;
    // FromJson does not compare _locationId with this list, so a form naming another id still
    // loads.
    return {LocationConstants::FirstLocationKey,
            LocationConstants::LocationHalloweenKey,
            LocationConstants::EventLocationGraveyardKey,
            LocationConstants::SecondLocationKey_00,
            LocationConstants::SecondLocationKey_01,
            LocationConstants::ThirdLocationKey,
            LocationConstants::CovenLocationKey,
            LocationConstants::ArenaLocationKey,
            LocationConstants::MainQuestClawedTraceLocationKey,
            LocationConstants::MainQuestAlleyCleanupLocationKey,
            LocationConstants::MainQuestGuardianLocationKey,
            LocationConstants::DungeonLocationKey,
            LocationConstants::MetroLocationKey,
            LocationConstants::LairLocationKey,
            LocationConstants::Act1Scene0LocationKey,
            LocationConstants::Act1Scene1LocationKey,
            LocationConstants::Act1Scene2LocationKey,
            LocationConstants::Act1Scene3Var0LocationKey,
            LocationConstants::Act1Scene3Var1LocationKey,
            LocationConstants::Act1Scene4LocationKey,
            LocationConstants::Act1Scene5LocationKey,
            LocationConstants::TestLocationKey};
}

OfferClientConfig OfferConfig::ToOfferClientConfig() const {
    OfferClientConfig config;
    config.OfferType = _offerType;
    config.PurchaseId = _purchaseId;
    config.GlobalVariable = _globalVariable;
    config.AddToShopAfterLevel = _addToShopAfterLevel;
    config.GiftId = _giftId;
    config.IsEnabled = _isEnabled;
    // The loop counts because the message gives the slot's position. An untouched new entry fails
    // with "Offer [] condition 0 is empty", so its first slot must be filled or removed before
    // conversion.
    for (std::size_t i = 0; i < _conditions.size(); ++i) {
        if (!_conditions[i])
            throw std::invalid_argument("Offer [" + _purchaseId + "] condition " + std::to_string(i) +
                                        " is empty");
        config.Conditions.push_back(_conditions[i]->ToClientConfig());
    }
    return config;
}

// Checks only the id that the offer type depends on. Conditions are not looked at; an empty slot
// comes to light in ToOfferClientConfig.
void OfferConfig::Validate(std::vector<std::string>& errors) const {
    std::string error;
    switch (_offerType) {
        case OfferType::Product:
        case OfferType::StarterPack:
            if (!Utils::Validation::FieldValidator::ValidateStringField(_purchaseId, error))
                errors.push_back("Offer [" + _purchaseId + "] purchaseId: " + error);
            break;
        case OfferType::Gift:
            // Zero is also what FromJson stores when _giftId is absent, so this catches a
            // forgotten id too.
            if (_giftId == 0)
                errors.push_back("Offer giftId: " +
                                 std::string(Utils::Validation::ValidationMessages::MustNotBeZero));
            break;
    }
}

std::vector<std::string> OffersConfigSO::Validate() const {
    std::vector<std::string> errors;
    for (const auto& offer : _offerConfigs) offer.Validate(errors);
    return errors;
}

OffersClientConfig OffersConfigSO::ToClientConfig() const {
    OffersClientConfig config;
    // Disabled offers are converted as well, carrying their flag. One offer with an empty slot
    // throws and ends the whole conversion.
    for (const auto& offer : _offerConfigs) config.OfferConfigs.push_back(offer.ToOfferClientConfig());
    return config;
}

OffersConfigSO OffersConfigSO::FromJson(const std::string& text) {
    Json source;
    try {
        source = Json::parse(text);
    } catch (const Json::exception& e) {
        throw std::invalid_argument(std::string("OffersConfigSO: not JSON: ") + e.what());
    }
    // The order of the tests matters: operator[] throws on a value that is neither object nor
    // null, and on a mutable object it would insert a missing key.
    if (!source.is_object() || !source.contains("_offerConfigs") || !source["_offerConfigs"].is_array())
        throw std::invalid_argument("OffersConfigSO: no _offerConfigs array");
    OffersConfigSO form;
    for (const auto& record : source["_offerConfigs"]) {
        // The size before the push is the record's zero-based position, so the first one is
        // reported as "OfferConfig 0".
        const std::string owner = "OfferConfig " + std::to_string(form._offerConfigs.size());
        if (!record.is_object()) throw std::invalid_argument(owner + " is not an object");
        OfferConfig offer;
        offer._description = FieldOr<std::string>(record, "_description", "", owner);
        offer._offerType = ReadOfferType(record, owner);
        offer._purchaseId = FieldOr<std::string>(record, "_purchaseId", "", owner);
        offer._globalVariable = FieldOr<std::string>(record, "_globalVariable", "", owner);
        offer._addToShopAfterLevel = FieldOr<std::int32_t>(record, "_addToShopAfterLevel", 0, owner);
        offer._giftId = FieldOr<std::uint32_t>(record, "_giftId", 0, owner);
        offer._isEnabled = FieldOr<bool>(record, "_isEnabled", true, owner);
        // Without this key the offer keeps its default empty slot and ToClientConfig will throw.
        // An offer meant to have no conditions must say so with an empty array.
        if (record.contains("_conditions")) {
            if (!record["_conditions"].is_array())
                throw std::invalid_argument(owner + ": _conditions is no array");
            // Drops the default empty slot; otherwise each offer read would start with a null
            // condition and could not be converted.
            offer._conditions.clear();
            for (const auto& condition : record["_conditions"])
                offer._conditions.push_back(ReadCondition(condition, owner));
        }
        form._offerConfigs.push_back(std::move(offer));
    }
    return form;
}

std::string OffersConfigSO::ClientConfigJson(const OffersClientConfig& config) {
    Json offers = Json::array();
    for (const auto& offer : config.OfferConfigs) {
        Json conditions = Json::array();
        for (const auto& condition : offer.Conditions) {
            // Enums are written as their numbers, so the numeric values are part of the output
            // format and renumbering them changes it.
            Json entry{{"ConditionType", static_cast<int>(condition.ConditionType)}};
            // A condition without parameters is written without the Parameters key, while an offer
            // without conditions still gets an empty Conditions array.
            if (!condition.Parameters.empty()) {
                Json parameters = Json::array();
                for (const auto& parameter : condition.Parameters) parameters.push_back(ToJson(parameter));
                entry["Parameters"] = std::move(parameters);
            }
            conditions.push_back(std::move(entry));
        }
        offers.push_back(Json{{"OfferType", static_cast<int>(offer.OfferType)},
                              {"PurchaseId", offer.PurchaseId},
                              {"GlobalVariable", offer.GlobalVariable},
                              {"AddToShopAfterLevel", offer.AddToShopAfterLevel},
                              {"GiftId", offer.GiftId},
                              {"Conditions", std::move(conditions)},
                              {"IsEnabled", offer.IsEnabled}});
    }
    // Output is compact, and nlohmann::json sorts object keys by default, so the member order
    // written above does not show in the text.
    return Json{{"OfferConfigs", std::move(offers)}}.dump();
}

}  // namespace Gameplay::ShopEditor
