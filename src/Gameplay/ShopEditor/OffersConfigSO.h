#pragma once

// The designers' form of the offers (the asset OffersConfigSO): one OfferConfig per offer, each condition
// an editor record of its kind. It is what the "offers" client configuration is made from: the checked-in
// configuration root's generator reads the form from assets/config/offers_config.json, validates it and
// writes the client form of ToClientConfig. The running game reads only the client configuration.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Network/ClientEnums/OfferType.h"
#include "Network/ClientEnums/OffersConditionType.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"

namespace Gameplay::ShopEditor {

using ::Core::Purchases::OffersConditionType;
using ::Core::Purchases::OfferType;
using GameShared::Static::Core::OfferClientConfig;
using GameShared::Static::Core::OffersClientConfig;
using GameShared::Static::Core::OffersConditionClientConfig;

// One condition of an offer as the designers set it; the record class fixes the kind.
class IOfferConditionConfig {
public:
    virtual ~IOfferConditionConfig() = default;
    virtual OffersConditionType ConditionType() const = 0;
    // The kind and, for a kind with a parameter, a one-entry Parameters holding the record's field.
    virtual OffersConditionClientConfig ToClientConfig() const = 0;
};

// Kinds with a parameter: (kind, field type, field).
#define RV_OFFER_CONDITION_CONFIGS_WITH_PARAMETER(X)               \
    X(QuestIsCompleted, std::string, _questId)                     \
    X(PlayerHealthInLocationIsLess, std::int32_t, _healthTreshold) \
    X(PlayerHealthInBattleIsLess, std::int32_t, _healthTreshold)   \
    X(PlayerOnLocation, std::string, _locationId)                  \
    X(BattleWithEnemy, std::string, _enemyId)                      \
    X(PlayerBloodIsLess, std::int32_t, _bloodTreshold)             \
    X(PlayerLevel, std::int32_t, _playerLevel)                     \
    X(BattleFinished, bool, _win)                                  \
    X(EquipmentUpgradeSuccess, std::int32_t, _level)               \
    X(InteractWithActor, std::string, _actorId)                    \
    X(LocationCompleted, std::string, _locationId)
// Kinds without one.
#define RV_OFFER_CONDITION_CONFIGS_WITHOUT_PARAMETER(X) \
    X(PlayerInCustomization)                            \
    X(BattleInTutorialDungeon)                          \
    X(PlayerMedicKitsIsLessOne)                         \
    X(PowerUpgraded)                                    \
    X(UnionAccepted)                                    \
    X(EquipmentUpgradeFailed)                           \
    X(ReturnToGame)                                     \
    X(LocationEnvironmentDamage)                        \
    X(BoosterOpened)                                    \
    X(CustomTrigger)

#define RV_DECLARE_OFFER_CONDITION_CONFIG_WITH_PARAMETER(Kind, Type, field)                      \
    class Kind##ConditionConfig final : public IOfferConditionConfig {                           \
    public:                                                                                      \
        Type field{};                                                                            \
        OffersConditionType ConditionType() const override { return OffersConditionType::Kind; } \
        OffersConditionClientConfig ToClientConfig() const override {                            \
            return {ConditionType(), {Wire::Value(field)}};                                      \
        }                                                                                        \
    };
#define RV_DECLARE_OFFER_CONDITION_CONFIG_WITHOUT_PARAMETER(Kind)                                     \
    class Kind##ConditionConfig final : public IOfferConditionConfig {                                \
    public:                                                                                           \
        OffersConditionType ConditionType() const override { return OffersConditionType::Kind; }      \
        OffersConditionClientConfig ToClientConfig() const override { return {ConditionType(), {}}; } \
    };
RV_OFFER_CONDITION_CONFIGS_WITH_PARAMETER(RV_DECLARE_OFFER_CONDITION_CONFIG_WITH_PARAMETER)
RV_OFFER_CONDITION_CONFIGS_WITHOUT_PARAMETER(RV_DECLARE_OFFER_CONDITION_CONFIG_WITHOUT_PARAMETER)
#undef RV_DECLARE_OFFER_CONDITION_CONFIG_WITH_PARAMETER
#undef RV_DECLARE_OFFER_CONDITION_CONFIG_WITHOUT_PARAMETER

// The editor's choices for the location id of PlayerOnLocationConditionConfig and
// LocationCompletedConditionConfig: the location ids that code names.
std::vector<std::string> LocationDropdownValues();

// One offer as the designers set it; a new entry has one empty condition slot and is enabled.
struct OfferConfig {
    std::string _description;  // a note for the designers, not part of the client form
    OfferType _offerType = OfferType::Product;
    std::string _purchaseId;
    std::string _globalVariable;
    std::int32_t _addToShopAfterLevel = 0;
    std::uint32_t _giftId = 0;
    std::vector<std::shared_ptr<const IOfferConditionConfig>> _conditions{nullptr};
    bool _isEnabled = true;

    // The fields copied, each condition in its client form. An empty condition slot throws
    // std::invalid_argument: left out, the offer would show under fewer conditions than set.
    OfferClientConfig ToOfferClientConfig() const;
    // Product and StarterPack entries need a purchase id without blanks; a Gift entry a gift id. Each
    // problem is added to errors.
    void Validate(std::vector<std::string>& errors) const;
};

class OffersConfigSO {
public:
    std::vector<OfferConfig> _offerConfigs;

    // The problems of every entry, in order; empty when the form is sound.
    std::vector<std::string> Validate() const;
    OffersClientConfig ToClientConfig() const;

    // The form as the asset's JSON holds it: {"_offerConfigs": [...]}, the offer type by name, each
    // condition {"$type": "<record class>", <its field>}. std::invalid_argument for anything else.
    static OffersConfigSO FromJson(const std::string& text);
    // The client form as the "offers" configuration's JSON (the members of OffersClientConfig).
    static std::string ClientConfigJson(const OffersClientConfig& config);
};

}  // namespace Gameplay::ShopEditor
