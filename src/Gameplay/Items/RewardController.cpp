/*
 * Hands out rewards: each pair is first swapped for its clan's version, then offered to the skill,
 * equipment and emote managers in turn, and goes to the inventory only when none of them claims
 * it. Toast texts repeat the same swap, so they name what was really granted. A referral message
 * from the network starts a small grant of its own. The player model, environment and screens are
 * required, while the managers may be absent and their steps are then skipped.
 */
#include "Gameplay/Items/RewardController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "Core/Gameplay/Properties/IPlayerPropertiesController.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Battle/IChatActionPhrasesManager.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Interfaces/IUnionBoostItems.h"
#include "Gameplay/Items/IRewardEnvironment.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Items/RewardWithCountConfig.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/NetworkManager/Messages/NetworkMessageManager.h"
#include "Network/GameShared/MessageId.h"
#include "Network/GameShared/Static/Core/ClanSpecificRewardStatic.h"
#include "Network/GameShared/User/Message/ReferralJoinMessage.h"
#include "Utils/ChatUtils.h"

namespace Gameplay::Items {

namespace {

// Shared by the reward toast and the referral toast.
constexpr float NotificationSeconds = 2.0f;
// The visual of a skill reward card; every other card visual is a product id.
constexpr const char* SkillRewardVisual = "reward_skill";

// Both callers' factors come from 32-bit counts, so the 64-bit product cannot overflow before the
// clamp: 3 x 1000000000 is 3000000000 and becomes 2147483647.
std::int32_t SaturatedProduct(std::int64_t a, std::int64_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(a * b, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Caps a config count where the InventoryItemPair constructor would throw.
std::int32_t SaturatedCount(std::uint32_t count) {
    return static_cast<std::int32_t>(
        std::min<std::uint32_t>(count, static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())));
}

}  // namespace

RewardController::RewardController(Dependencies dependencies)
    : _playerInfo(std::move(dependencies.playerInfo)),
      _skillsManager(std::move(dependencies.skillsManager)),
      _equipmentManager(std::move(dependencies.equipmentManager)),
      _emoteManager(std::move(dependencies.emoteManager)),
      _unionManager(std::move(dependencies.unionManager)),
      _phrasesManager(std::move(dependencies.phrasesManager)),
      _playerPropertiesController(std::move(dependencies.playerPropertiesController)),
      _clanSpecificRewards(std::move(dependencies.clanSpecificRewards)),
      _rewardForReferral(std::move(dependencies.rewardForReferral)),
      _networkMessageManager(dependencies.networkMessageManager),
      _environment(std::move(dependencies.environment)),
      _screens(std::move(dependencies.screens)) {
    // These three are used later without null checks, so their absence is refused here, before the
    // subscription is made and anything would need undoing.
    if (!_playerInfo) throw std::invalid_argument("RewardController needs the player model");
    if (!_environment) throw std::invalid_argument("RewardController needs its environment");
    if (!_screens) throw std::invalid_argument("RewardController needs the screen operations");
    // The handler captures this, so the subscription must end before the object does; the
    // destructor sees to that through Dispose.
    if (_networkMessageManager)
        _referralSubscription =
            _networkMessageManager->SubscribeOnMessageReceive<GameShared::ReferralJoinMessage>(
                GameShared::MessageId::ReferralJoinMessage,
                [this](const GameShared::ReferralJoinMessage& message) { OnReferralJoinMessage(message); });
}

RewardController::~RewardController() {
    Dispose();
}

// Can be called repeatedly: the reset at the end leaves no subscription for a second call, such as
// the destructor's after an explicit disposal.
void RewardController::Dispose() {
    if (_networkMessageManager && _referralSubscription)
        _networkMessageManager->UnsubscribeFromMessageReceive<GameShared::ReferralJoinMessage>(
            GameShared::MessageId::ReferralJoinMessage, *_referralSubscription);
    _referralSubscription.reset();
}

// ---- clan-specific rewards ----

std::vector<InventoryItemPair> RewardController::RewardsByClan(
    const GameShared::Static::Core::ClanSpecificRewardStatic& reward, int clanId) {
    // The clan id is an index into RewardByClan. With 5 entries, ids 0 to 4 have one; -1 or 5
    // gives an empty list.
    if (clanId < 0 || static_cast<std::size_t>(clanId) >= reward.RewardByClan.size()) return {};
    return ItemPairArrayExtensions::ToInventoryItemPairs(
        reward.RewardByClan[static_cast<std::size_t>(clanId)].Items);
}

std::optional<std::vector<InventoryItemPair>> RewardController::TryGetSpecificReward(
    const InventoryItemPair& item) const {
    for (const auto& record : _clanSpecificRewards) {
        // Null records are skipped, and the first record with the item's id decides, even if its
        // clan entry turns out empty.
        if (!record || record->StaticId != item.Id()) continue;
        const auto& look = _playerInfo->TryCustomizationInfo();
        // Without the player's look the clan is unknown: no clan entry.
        if (!look) return std::vector<InventoryItemPair>{};
        return RewardsByClan(*record, look->ClanId());
    }
    // Distinct from an empty list: here the item is not clan-specific at all.
    return std::nullopt;
}

// Swaps a clan-specific item for the first reward of the player's clan, multiplied by the item's
// count: an entry of 5 given 3 times becomes 15. The other entries of the clan are not used here.
// An ordinary item, or one whose clan has no entry, is returned unchanged, so it is granted under
// its own id.
InventoryItemPair RewardController::ApplySpecificReward(const InventoryItemPair& item) const {
    const auto specific = TryGetSpecificReward(item);
    if (!specific || specific->empty()) return item;
    const auto& first = specific->front();
    return InventoryItemPair(first.Id(), SaturatedProduct(first.Count(), item.Count()));
}

// ---- the grant ----

Tasks::Task<void> RewardController::GiveReward(std::string id, std::int32_t count, bool notify) {
    // A single item goes through the same path as a list, with healing and equipping switched off.
    return GiveReward(std::vector<InventoryItemPair>{InventoryItemPair(std::move(id), count)}, notify, false,
                      false);
}

// The items are taken by value, so the coroutine owns them and they stay valid across its
// suspensions. Work done before a co_await is not rolled back if a later step throws.
Tasks::Task<void> RewardController::GiveReward(std::vector<InventoryItemPair> items, bool notify,
                                               bool applyHealing, bool applyEquipment) {
    if (items.empty()) co_return;
    // Held so that a grant started without waiting outlives a disposal of the services.
    auto self = weak_from_this().lock();
    // Its own reference to the player model keeps the inventory reference below valid while the
    // coroutine is suspended.
    auto playerInfo = _playerInfo;
    auto& inventory = playerInfo->Inventory();
    std::vector<std::shared_ptr<Equipment::EquipmentData>> addedEquipment;

    for (const auto& given : items) {
        // A pair without a count grants nothing; the pairs after it still count.
        if (given.Count() < 1) continue;
        // Swapped before any manager is asked, so the managers and the inventory see the clan's
        // item and not the placeholder id.
        const auto pair = ApplySpecificReward(given);

        // From here the order decides who gets the pair: the first manager that recognizes it
        // takes it, and continue keeps it out of the inventory and out of the later steps.
        if (_skillsManager) {
            if (auto skill = _skillsManager->TryGetSkillFromItem(pair)) {
                _skillsManager->GiveRewardSkill(skill, pair.Count());
                continue;
            }
        }
        if (_equipmentManager) {
            if (auto equipment = _equipmentManager->TryGetEquipmentFromItem(pair.Id())) {
                _equipmentManager->GiveRewardEquipment(equipment);
                // Remembered for the equipment steps after the loop. The pointer is moved away, so
                // this has to follow GiveRewardEquipment.
                addedEquipment.push_back(std::move(equipment));
                continue;
            }
        }
        if (_emoteManager) {
            std::shared_ptr<const Lobby::Emotes::EmoteVisualConfig> emote;
            if (_emoteManager->TryGetEmoteFromItem(pair, emote)) {
                // The result is not consulted: a recognized emote never falls through to the
                // inventory, whatever the call returns.
                _emoteManager->TryGiveRewardEmote(emote);
                continue;
            }
        }

        inventory.AddItem(pair);
        // Healing comes on top of the inventory entry and only when the caller asked for it.
        if (applyHealing && _playerPropertiesController && pair.Id() == ItemID::CurrencyBlood &&
            playerInfo->MissingHealth() > 0) {
            // The cast cannot meet a negative number: the given count is at least 1, and clan
            // counts come from unsigned values that are refused above the signed maximum.
            const auto count = static_cast<std::uint32_t>(pair.Count());
            // Capped at what is missing: 50 granted with 20 health missing restores 20.
            _playerPropertiesController->RestoreHealth(std::min(count, playerInfo->MissingHealth()), false);
        }
        // The item is already in the inventory when its boost is applied. The wait is inside the
        // loop, so the following pairs are granted only after it finishes.
        if (_unionManager) {
            if (auto boost = _unionManager->TryFindUnionBoostItem(pair.Id()))
                co_await _unionManager->TryApplyUnionBoostItemAsync(boost);
        }
        if (_phrasesManager && Utils::ChatUtils::IsPhraseId(pair.Id())) _phrasesManager->AddPhrase(pair.Id());
    }

    // Passes the original items, because GetNotificationText makes the clan swap itself; swapped
    // pairs would go through it twice. The toast comes before the equipment steps and does not
    // wait for them.
    if (notify) ShowNotification(items);
    if (addedEquipment.empty()) co_return;

    // _equipmentManager needs no null check from here on: addedEquipment is filled only when it
    // exists.
    if (applyEquipment) {
        // Awaited before the status changes, which then run one at a time in the order the pieces
        // were granted.
        co_await _equipmentManager->UpdateEquipmentIds();
        for (const auto& equipment : addedEquipment)
            co_await _equipmentManager->ChangeEquipmentStatus(equipment, true);
    }
    // Runs for each grant that added equipment, whether or not it was also put on.
    co_await _equipmentManager->CheckActiveEquipment();
}

// ---- the toast ----

std::string RewardController::NameTerm(const InventoryItemPair& item) const {
    // Skill first, then equipment, in the order of the grant, so the name matches the manager that
    // took the item. Emotes have no branch here and are named by their visual description.
    if (_skillsManager)
        if (auto skill = _skillsManager->TryGetSkillFromItem(item))
            return skill->Visual().NameLocalizationKey();
    if (_equipmentManager)
        if (auto equipment = _equipmentManager->TryGetEquipmentFromItem(item.Id()))
            return equipment->Config().Name;
    // The storages refuse an id they lack; an item without a description is named by its id.
    auto visual = item.VisualConfig();
    return visual ? visual->Name() : item.Id();
}

std::string RewardController::GetNotificationText(const std::vector<InventoryItemPair>& items) const {
    std::string text;
    if (items.empty()) return text;
    // Fetched once for all lines; {0} in it takes the translated name and {1} the count.
    const std::string format = _environment->GetTranslation("toast_item_count");
    for (const auto& given : items) {
        // The same limit as in GiveReward, so a pair that granted nothing gets no line.
        if (given.Count() < 1) continue;
        const auto pair = ApplySpecificReward(given);
        text += Engine::Format(format, _environment->GetTranslation(NameTerm(pair)), pair.Count());
        text += "\n";
    }
    return text;
}

void RewardController::ShowNotification(const std::vector<InventoryItemPair>& items) {
    if (items.empty()) return;
    _screens->ShowToast(GetNotificationText(items), NotificationSeconds, true);
}

// ---- reward cards ----

Shop::Configs::RewardWithCountConfig RewardController::GetRewardWithCountConfig(
    const std::string& visual, std::uint32_t count, std::vector<InventoryItemPair> rewardPairs,
    std::int32_t sale, bool isPopular) const {
    std::string visualId = visual;
    // The skill card's visual is used as it stands; any other value is looked up as a product id
    // and replaced by that product's card visual.
    if (visual != SkillRewardVisual) {
        auto productVisual = _environment->GetProductRewardVisualId(visual);
        // An unknown product is an error for the caller, not a card without a picture.
        if (!productVisual) throw std::out_of_range("GetRewardWithCountConfig product not found: " + visual);
        visualId = std::move(*productVisual);
    }
    return {std::move(visualId), count, sale, isPopular, std::move(rewardPairs)};
}

// Placeholders for the developer tools, which expect nothing of them but completion.
Tasks::Task<void> RewardController::AddCurrency(std::string /*currencyId*/, std::int32_t /*amount*/) {
    // co_return makes this a coroutine, so callers get a task they can await; the arguments are
    // ignored.
    co_return;
}

Tasks::Task<void> RewardController::SetCurrency(std::string /*currencyId*/, std::int32_t /*amount*/) {
    co_return;
}

// ---- the referral push ----

void RewardController::OnReferralJoinMessage(const GameShared::ReferralJoinMessage& /*message*/) {
    Engine::Debug::Log("RewardController OnReferralJoinMessage");
    _screens->ShowToast(_environment->GetTranslation("popup/referral_join_notification"), NotificationSeconds,
                        false);
    _playerInfo->Referrals.Add(0);
    // Only the count of the first configured item is used; the id granted is fixed below. With no
    // items the count is 0, and GiveReward then passes over the pair.
    const std::int32_t count =
        _rewardForReferral.Items.empty() ? 0 : SaturatedCount(_rewardForReferral.Items.front().Count);
    // Started without waiting, since this handler is not a coroutine. notify is false because the
    // referral toast has already been shown.
    GiveReward(ItemID::CurrencyBlood, count, false).Forget();
}

}  // namespace Gameplay::Items
