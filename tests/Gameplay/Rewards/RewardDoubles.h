/*
 * Stands in for the managers that receive rewards, so a test can read what was given and in which
 * order. The doubles for skills, equipment, emotes, unions, phrases and player properties append a
 * line to a CallLog they hold by reference; given the same log, their calls form one sequence that
 * can be compared as a whole. Lookups answer from public maps and sets that the test fills
 * beforehand, and leave no line in the log. The product and environment doubles supply data and
 * record nothing. The log, and the player given to PropertiesDouble, must outlive the doubles.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Gameplay/Properties/IPlayerPropertiesController.h"
#include "Gameplay/Battle/IChatActionPhrasesManager.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Items/IRewardEnvironment.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/RewardWithCountConfig.h"
#include "Gameplay/Lobby/Emotes/EmoteData.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Unions/IUnionManager.h"
#include "Support/SkillsManagerDoubleBase.h"
#include "Tasks/TaskCompletionSource.h"

namespace RewardTests {

// Every call the kind managers receive, in order, as one line each.
using CallLog = std::vector<std::string>;

class SkillsDouble final : public SkillsTest::SkillsManagerDoubleBase {
public:
    explicit SkillsDouble(CallLog& log) : _log(log) {}
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> TryGetSkillFromItem(
        const Gameplay::Items::InventoryItemPair& item) override {
        // Looks up by item id alone, so two pairs with the same id yield the same shared skill.
        auto found = skills.find(item.Id());
        return found == skills.end() ? nullptr : found->second;
    }
    void GiveRewardSkill(const std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>& skill,
                         std::int32_t count) override {
        // Skill id "fire" with a count of 3 is logged as "skill fire x 3". The pointer is read
        // unchecked, so the skill must not be null.
        _log.push_back("skill " + skill->Id().StaticId + " x " + std::to_string(count));
    }
    // A skill item whose name term is nameTerm.
    void Add(const std::string& itemId, const std::string& nameTerm) {
        // Visual and skill are completed through mutable pointers first, because the map keeps the
        // skill as const. Adding an item id a second time replaces the earlier skill.
        auto visual = std::make_shared<Gameplay::NewBattle::BattleSkillVisual>();
        visual->nameLocalizationKey = nameTerm;
        auto skill =
            std::make_shared<Gameplay::Battle::Skills::SkillData>(GameShared::Config::SkillId{itemId, 1});
        skill->visual = visual;
        skills[itemId] = skill;
    }
    std::map<std::string, std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>> skills;

private:
    CallLog& _log;
};

// Carries its item id beside the config, so that EquipmentDouble can still name the piece in the
// log after it has passed through code that knows it as EquipmentData.
class EquipmentPiece final : public Gameplay::Equipment::EquipmentData {
public:
    // In the initialiser the outer id is the member and the one inside std::move is the parameter.
    EquipmentPiece(std::string id, std::string nameTerm) : id(std::move(id)) {
        config.Name = std::move(nameTerm);
    }
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> EquipmentSkill() const override {
        return nullptr;
    }
    // Returns a reference into the piece, valid as long as the piece lives.
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return config; }
    std::string id;
    Gameplay::Equipment::EquipmentConfig config;
};

class EquipmentDouble final : public Gameplay::Equipment::IEquipmentManager {
public:
    explicit EquipmentDouble(CallLog& log) : _log(log) {}
    void Dispose() override {}
    std::shared_ptr<Gameplay::Equipment::EquipmentData> TryGetEquipmentFromItem(
        const std::string& itemId) override {
        auto found = names.find(itemId);
        // Builds a new piece at each successful lookup, so two lookups of one item give different
        // pointers; compare them by id. An unknown item gives null.
        return found == names.end() ? nullptr : std::make_shared<EquipmentPiece>(itemId, found->second);
    }
    void GiveRewardEquipment(const std::shared_ptr<Gameplay::Equipment::EquipmentData>& equipment) override {
        _log.push_back("equipment " + IdOf(equipment));
    }
    Tasks::Task<void> UpdateEquipmentIds() override {
        // Logged at the call itself, before the caller awaits the returned task.
        _log.push_back("update equipment ids");
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> ChangeEquipmentStatus(std::shared_ptr<Gameplay::Equipment::EquipmentData> equipment,
                                            bool active) override {
        // A piece with id "hat" gives "put hat on" or "put hat off". The worn list stays as it is,
        // so a test that needs other levels after a change sets them itself.
        _log.push_back("put " + IdOf(equipment) + (active ? " on" : " off"));
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> CheckActiveEquipment() override {
        _log.push_back("check active equipment");
        return Tasks::CompletedTask();
    }
    std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const override { return worn; }
    std::map<std::string, std::string> names;  // equipment item id -> name term
    std::vector<GameShared::Config::IdLevel> worn;

private:
    static std::string IdOf(const std::shared_ptr<Gameplay::Equipment::EquipmentData>& equipment) {
        // The cast is unchecked: the pointer must be non-null and point to an EquipmentPiece, such
        // as one from TryGetEquipmentFromItem. Another subclass of EquipmentData here would be
        // undefined behaviour.
        return static_cast<const EquipmentPiece&>(*equipment).id;
    }
    CallLog& _log;
};

class EmotesDouble final : public Gameplay::Lobby::Emotes::IEmoteManager {
public:
    explicit EmotesDouble(CallLog& log) : _log(log) {}
    void Dispose() override {}
    std::vector<EmotePtr> EmotesInventory() const override { return {}; }
    EmotePtr ActiveEmote() const override { return nullptr; }
    bool HasEmote(const std::string&) const override { return false; }
    bool TryGetEmoteFromItem(
        const Gameplay::Items::InventoryItemPair& item,
        std::shared_ptr<const Gameplay::Lobby::Emotes::EmoteVisualConfig>& config) const override {
        // Cleared before the lookup, so a false result leaves the caller with null and not with a
        // config from an earlier call.
        config = nullptr;
        if (!ids.contains(item.Id())) return false;
        auto emote = std::make_shared<Gameplay::Lobby::Emotes::EmoteVisualConfig>();
        // The id is written through the mutable pointer before the emote goes out as const;
        // TryGiveRewardEmote later logs it.
        emote->_id = item.Id();
        config = emote;
        return true;
    }
    bool TryGiveRewardEmote(
        const std::shared_ptr<const Gameplay::Lobby::Emotes::EmoteVisualConfig>& emote) override {
        _log.push_back("emote " + emote->Id());
        return true;
    }
    Tasks::Task<void> ChangeEmoteStatus(EmotePtr, bool) override { co_return; }
    void ActivateEmote(const EmotePtr&) override {}
    void OpenEmotesPopupView() override {}
    // Item ids that count as emotes. HasEmote does not consult them, so an emote listed here still
    // reads as not owned.
    std::set<std::string> ids;

private:
    CallLog& _log;
};

// Boosts answer at once, or wait for `pending` when it is set.
class UnionsDouble final : public Gameplay::Unions::IUnionManager {
public:
    explicit UnionsDouble(CallLog& log) : _log(log) {}
    std::shared_ptr<const Gameplay::Unions::UnionBoostItem> TryFindUnionBoostItem(
        const std::string& itemId) override {
        if (!ids.contains(itemId)) return nullptr;
        return std::make_shared<Gameplay::Unions::UnionBoostItem>(Gameplay::Unions::UnionBoostItem{itemId});
    }
    Tasks::Task<bool> TryApplyUnionBoostItemAsync(
        std::shared_ptr<const Gameplay::Unions::UnionBoostItem> item) override {
        // Logged before the answer is known, so a test can see that a boost was requested while
        // its task is still open.
        _log.push_back("boost " + item->Id);
        // While pending is set, the result comes from the test's completion source, which lets it
        // choose the moment and the answer. Left empty, the boost succeeds at once.
        if (pending) return pending->Task();
        return Tasks::FromResult(true);
    }
    std::int32_t TotalCount() const override { return 0; }
    std::uint32_t TotalOutgoing() const override { return 0; }
    std::set<std::string> ids;
    std::optional<Tasks::TaskCompletionSource<bool>> pending;

private:
    CallLog& _log;
};

class PhrasesDouble final : public Gameplay::Battle::IChatActionPhrasesManager {
public:
    explicit PhrasesDouble(CallLog& log) : _log(log) {}
    // Records the phrase without storing it, so Phrases stays empty after any number of additions.
    void AddPhrase(const std::string& phraseId) override { _log.push_back("phrase " + phraseId); }
    const std::vector<PhrasePtr>& Phrases() const override { return _phrases; }
    void Initialize() override {}
    Tasks::Task<void> RemovePhrase(PhrasePtr) override { co_return; }

private:
    CallLog& _log;
    // Exists because Phrases returns a reference and needs an object that lives as long as the
    // double.
    std::vector<PhrasePtr> _phrases;
};

// Heals as the player's properties do: the blood is spent again from the inventory.
class PropertiesDouble final : public Core::Gameplay::Properties::IPlayerPropertiesController {
public:
    PropertiesDouble(CallLog& log, Gameplay::Player::PlayerInfo& player) : _log(log), _player(player) {}
    void RestoreHealth(std::uint32_t amount, bool playSound) override {
        // The amount is logged as requested, before the player is touched: 20 with sound gives
        // "restore health 20 with sound".
        _log.push_back("restore health " + std::to_string(amount) + (playSound ? " with sound" : ""));
        // The call needs somewhere to put the healed amount; this double does not use it.
        std::uint32_t healed = 0;
        _player.RestoreHealthFromInventory(amount, healed);
    }

private:
    CallLog& _log;
    Gameplay::Player::PlayerInfo& _player;
};

// A shop product with its purchase popup and the visual of its reward card.
class ProductDouble final : public Gameplay::Shop::Configs::InAppProductConfig {
public:
    ProductDouble(std::string id, std::string rewardVisual, std::string purchasePopup = "") {
        _productId = std::move(id);
        _purchasePopup = std::move(purchasePopup);
        // The reward has a visual and an empty item list, which is enough for
        // RewardEnvironmentDouble to read the visual id back.
        _reward = Gameplay::Shop::Configs::RewardWithCountConfig(
            std::move(rewardVisual), 1, 0, false, std::vector<Gameplay::Items::InventoryItemPair>{});
    }
};

// Translations from a table (a missing term stays as it is) and the shop's products.
class RewardEnvironmentDouble final : public Gameplay::Items::IRewardEnvironment {
public:
    std::string GetTranslation(const std::string& term) override {
        // Uses find because operator[] would insert an empty translation for a missing term and
        // return that instead of the term.
        auto found = translations.find(term);
        return found == translations.end() ? term : found->second;
    }
    std::optional<std::string> GetProductRewardVisualId(const std::string& productId) override {
        auto found = products.find(productId);
        // An unknown product gives nullopt, which keeps it distinct from a product that has a
        // visual id of whatever value.
        if (found == products.end()) return std::nullopt;
        return found->second->Reward().VisualId();
    }
    std::map<std::string, std::string> translations;
    // Looked up by map key, not by the product's own id, so a test should register each product
    // under the id it was built with. A null entry would be dereferenced.
    std::map<std::string, std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig>> products;
};

}  // namespace RewardTests
