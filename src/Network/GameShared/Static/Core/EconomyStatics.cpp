/*
 * Implements the lookups and payout rules of the economy objects: the shop offer behind a recipe,
 * weighted and clan-specific rewards, VIP subscriptions and arcade payouts. Totals and checkpoints
 * are computed from the configured tables, the latter once on first request and then kept. Failure
 * is reported in two ways: searches that may find nothing return a null pointer, while a clan or
 * category outside its table throws.
 */
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "Network/GameShared/Static/Core/ArcadeGamesStatic.h"
#include "Network/GameShared/Static/Core/ClanCheck.h"
#include "Network/GameShared/Static/Core/ClanSpecificRewardStatic.h"
#include "Network/GameShared/Static/Core/CurrencyStatic.h"
#include "Network/GameShared/Static/Core/RandomRewardStatic.h"
#include "Network/GameShared/Static/Core/RecipeStatic.h"
#include "Network/GameShared/Static/Core/ShopItemStatic.h"
#include "Network/GameShared/Static/Core/VipStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Static/WeightedChoice.h"
#include "Network/GameShared/User/Data/RivuruvEnumExtension.h"

namespace GameShared::Static::Core {

using Config::RewardConfig;

// Max itself passes, since only larger values are rejected. Callers that index a table still have
// to compare with its size.
void CheckClanWithinTables(User::Data::RivuruvClan clan) {
    constexpr auto max = User::Data::RivuruvClan::Max;
    if (static_cast<int>(clan) > static_cast<int>(max))
        throw std::invalid_argument("Unexpected clan " +
                                    std::string(User::Data::RivuruvEnumExtension::ToStringFast(clan)) +
                                    " above max " + std::to_string(static_cast<int>(max)));
}

// Finds a shop item that sells exactly what the recipe consumes. This works only for one input
// with count 1 that is a currency: two inputs, or a count of 2, give null. The first match in the
// order of GetAll wins.
std::shared_ptr<const ShopItemStatic> RecipeStatic::TryFindShopOffer(const Statics& statics) const {
    if (Input.Items.size() != 1 || Input.Items.front().Count != 1) return nullptr;
    const std::string& currencyId = Input.Items.front().Id;
    if (!statics.Contains<CurrencyStatic>(currencyId)) return nullptr;
    const RewardConfig oneUnit = RewardConfig::FromCurrency(currencyId, 1);
    for (const auto& item : statics.GetAll<ShopItemStatic>())
        if (item->Reward == oneUnit) return item;
    return nullptr;
}

RandomRewardStatic::RandomRewardStatic(const Config::RandomRewardConfig& config)
    : StaticObject(config.StaticId), Entries(config.Entries.begin(), config.Entries.end()) {
    // Summed once here because GetReward passes the total along with the same weights; weights 1
    // and 3 give 4. Changing Entries later would leave the total stale.
    for (const auto& entry : Entries) TotalWeight += entry.Weight;
}

const RewardConfig& RandomRewardStatic::GetReward(Engine::RandomSource& random) const {
    return ChooseWeighted(
               Entries, TotalWeight, [](const auto& e) { return e.Weight; }, random)
        .Reward;
}

// The clan's numeric value is the index, so the table has to follow the order of the enumeration.
// With three rewards, value 2 takes the last one and value 3 throws std::out_of_range, provided it
// is not above Max.
const RewardConfig& ClanSpecificRewardStatic::GetReward(User::Data::RivuruvClan clan) const {
    CheckClanWithinTables(clan);
    const auto value = static_cast<std::size_t>(clan);
    if (value >= RewardByClan.size())
        throw std::out_of_range("Index " + std::to_string(value) +
                                " was outside the bounds of the clan rewards");
    return RewardByClan[value];
}

// Only Gold and Platinum have a subscription; other values, including a category without VIP,
// throw instead of yielding an empty one.
const Config::SubscriptionConfig& VipStatic::GetConfig(User::Data::VipCategory category) const {
    switch (category) {
        case User::Data::VipCategory::Gold:
            return GoldenSubscription;
        case User::Data::VipCategory::Platinum:
            return PlatinumSubscription;
        default:
            break;
    }
    throw std::out_of_range(
        "Specified argument was out of the range of valid values. (Parameter 'category') "
        "Actual value was " +
        std::to_string(static_cast<int>(category)) + ".");
}

namespace {
// (points - min) / (max - min) in single precision, as the payout rule and its checkpoints share it.
float Share(std::uint32_t points, std::uint32_t min, std::uint32_t max) {
    // Needs points >= min, as the unsigned subtraction would wrap around otherwise. With min equal
    // to max and points the result is 0/0, which is NaN.
    return static_cast<float>(points - min) / static_cast<float>(max - min);
}
}  // namespace

// Pays nothing below PointsMin, a linear share between the limits and the full reward from
// PointsMax on. With limits 100 and 300, 150 points give a share of 50/200 = 0.25. The first two
// tests also keep Share clear of wrapping and of division by zero.
RewardConfig ArcadeGameStatic::GetReward(std::uint32_t points) const {
    if (points < PointsMin) return RewardConfig::Empty();
    if (points < PointsMax) return RewardConfig::Multiply(RewardMax, Share(points, PointsMin, PointsMax));
    return RewardMax;
}

// Lists the scores at which another whole unit of a reward item is earned. With limits 100 and 108
// and a count of 4, one unit falls due at 102, 104, 106 and 108.
const std::vector<RewardCheckpoint>& ArcadeGameStatic::GetCheckPoints() const {
    if (_checkpoints) return *_checkpoints;
    auto list = std::make_shared<std::vector<RewardCheckpoint>>();
    // Sharing ownership with the member keeps the returned reference valid after the local pointer
    // is gone. An empty result for reversed limits is kept too.
    _checkpoints = list;
    if (PointsMax < PointsMin) return *list;
    // Paid so far per item id (ids may repeat within RewardMax and then share what was paid).
    std::map<std::string, std::uint64_t, std::less<>> paid;
    // The 64-bit counter lets the loop end even when PointsMax is the largest 32-bit value.
    for (std::uint64_t p = PointsMin; p <= PointsMax; ++p) {
        const float f = Share(static_cast<std::uint32_t>(p), PointsMin, PointsMax);
        for (const auto& item : RewardMax.Items) {
            const float product = f * static_cast<float>(item.Count);
            // Equal limits make the share NaN, and converting NaN to an integer is undefined, so
            // it counts as nothing due.
            const std::uint64_t due =
                std::isnan(product) ? 0 : static_cast<std::uint64_t>(std::floor(product));
            std::uint64_t& sum = paid[item.Id];
            if (due > sum) {
                // Records only the increase, which may exceed one: a count of 8 over four steps
                // adds 2 at each step.
                list->push_back({Config::ItemPair(item.Id, static_cast<std::uint32_t>(due - sum)),
                                 static_cast<std::uint32_t>(p)});
                sum = due;
            }
        }
    }
    return *list;
}

// The pointer refers to a member of this object and must not outlive it; an unknown game gives
// null.
const ArcadeGameStatic* ArcadeGamesStatic::GetGame(User::Data::ArcadeGameType gameType) const {
    switch (gameType) {
        case User::Data::ArcadeGameType::Dino:
            return &Dino;
        case User::Data::ArcadeGameType::FlappyBat:
            return &FlappyBat;
        default:
            return nullptr;
    }
}

}  // namespace GameShared::Static::Core
