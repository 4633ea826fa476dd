/*
 * Builds a skills manager on a small static configuration and lets a test drive it frame by frame.
 * SetUp fills the configuration, the test then adjusts the player, the record or the doubles, and
 * Make creates and initializes the manager over them. Calls to the server and to the screens are
 * kept as lines of text in two separate lists, so a test compares order and arguments with plain
 * strings. The asynchronous server calls wait one frame before they answer or fail, which is why
 * tests pass their tasks to Finish. TearDown disposes of the manager before the runtime it ran on
 * is taken down.
 */
#pragma once
// The skills manager over in-memory doubles: a static data registry of a few skills, a progress record the
// test writes (and the "server" record a refresh installs), recorded server calls and screens.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Debug.h"
#include "Engine/Runtime.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Lobby/Skills/ISkillsEnvironment.h"
#include "Gameplay/Lobby/Skills/SkillsManager.h"
#include "Gameplay/Lobby/Skills/UI/ISkillScreens.h"
#include "Gameplay/NewBattle/Core/Strategies/BattleStrategyData.h"
#include "Gameplay/Player/IPlayerInfo.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Gameplay/Player/Power/PowerServiceDouble.h"
#include "Gameplay/Progression/ProgressionDoubles.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Support/AnalyticManagerDoubleBase.h"
#include "Utils/Doubles/RuntimeFixture.h"

namespace SkillsTests {

using Gameplay::Lobby::Skills::SkillsManager;
using GameShared::Config::DeckType;
using GameShared::Config::SkillId;
using Strategy = Gameplay::NewBattle::Core::Strategies::BattleStrategyData;

// The player's look: a clan and a sect id (the record's sect plus one, 0 for none).
class Look final : public Gameplay::Player::IPlayerCustomization {
public:
    int ClanId() const override { return clanId; }
    int EntityId() const override { return 0; }
    std::vector<GameShared::User::Data::CustomizationData> GetCustomizationData() const override {
        return {};
    }
    // Undoes the plus one of sectId: id 1 becomes the enum value 0. With no sect, 0 - 1 is
    // narrowed to 255, so code that cares whether there is a sect has to look at SectId first.
    GameShared::User::Data::RivuruvSect RivuruvSect() const override {
        return static_cast<GameShared::User::Data::RivuruvSect>(static_cast<std::uint8_t>(sectId - 1));
    }
    int SectId() const override { return sectId; }
    Utils::ObservableVars::Observable<std::string>& Name() override { return name; }
    const Gameplay::Customization::ClanEntityConfig* SelectedEntity() const override { return nullptr; }
    Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() override { return vip; }
    void SetCustomizationData(const std::string&, int, int, int, int,
                              const std::optional<GameShared::User::Data::RivuruvCustomization>&,
                              std::optional<GameShared::User::Data::VipCategory>,
                              const std::vector<GameShared::Config::IdLevel>&, bool) override {}
    void SetCustomizationLevel(int) override {}
    // The one customization setter here that keeps its argument; each call replaces the previous
    // list.
    void SetCustomizationEquipment(const std::vector<GameShared::Config::IdLevel>& worn) override {
        equipment = worn;
    }
    std::string VisualId() const override { return ""; }

    // Plain fields that the getters read on each call, so a test can change clan or sect in the
    // middle of a run.
    int clanId = 0;
    int sectId = 0;
    std::vector<GameShared::Config::IdLevel> equipment;  // what the player model last dressed
    Utils::ObservableVars::Observable<std::string> name{"Name", ""};
    Utils::ObservableVars::Observable<OptionalVipCategory> vip{"VipCategory", std::nullopt};
};

// Level 1; the deck limits come from the static data's record of that level.
class Power final : public GameplayTests::PowerServiceDouble {
public:
    // Has to match the StaticId of the power record in SetUp, which is the single level configured
    // there.
    Power() { level.SetValue(1); }
};

// Server calls as lines ("deck Pve Strategy 1 fang:1,claw:1", "merge fang:2", ...), in call order.
class Environment final : public Gameplay::Lobby::Skills::ISkillsEnvironment {
public:
    // Hands out the current record. A refresh puts a new object in its place, so a caller that
    // kept the old pointer goes on seeing the old data.
    std::shared_ptr<const GameShared::User::Data::PlayerProgressDto> PlayerProgressDto() const override {
        return record;
    }
    // The line is logged before the wait and the record replaced after it, so the old record is
    // still in place during that frame. With serverRecord unset the refresh changes nothing. The
    // server's record is copied, so later edits to it need another refresh to show up.
    Tasks::Task<void> RefreshPlayerProgressDtoAsync() override {
        calls.push_back("refresh");
        co_await Tasks::NextFrame();
        if (serverRecord) record = std::make_shared<GameShared::User::Data::PlayerProgressDto>(*serverRecord);
    }
    // The deck type is written as its enum number, followed by the name and the ids joined by
    // commas without spaces. For the ids fang:1 and claw:1 the line ends in "fang:1,claw:1"; an
    // empty deck leaves it ending in a space.
    Tasks::Task<void> SelectDeckAsync(std::vector<SkillId> deck, DeckType deckType,
                                      std::string deckName) override {
        std::string ids;
        for (const auto& id : deck) ids += (ids.empty() ? "" : ",") + id.ToString();
        calls.push_back("deck " + std::to_string(static_cast<int>(deckType)) + " " + deckName + " " + ids);
        co_await Tasks::NextFrame();
        // Thrown after the wait, so the caller gets the error through the awaited task and has a
        // frame in which the call is pending. The logged line stays, so a refused call still
        // counts as made.
        if (refuse) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotEnoughResources);
    }
    Tasks::Task<void> MergeSkillsAsync(SkillId target) override {
        calls.push_back("merge " + target.ToString());
        co_await Tasks::NextFrame();
        if (refuse) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotEnoughResources);
    }
    Tasks::Task<std::vector<SkillId>> OpenBoosterAsync() override {
        calls.push_back("booster");
        co_await Tasks::NextFrame();
        if (refuse) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotEnoughResources);
        // Returns a copy of the prepared list, so opening again yields the same skills until the
        // test changes them.
        co_return booster;
    }
    Tasks::Task<std::vector<std::string>> OpenPhrasesBookAsync() override {
        calls.push_back("book");
        co_await Tasks::NextFrame();
        if (refuse) throw GameShared::ExceptionWithCode(GameShared::RpcErrorCode::NotEnoughResources);
        co_return book;
    }
    // Knows a single variable; firstBattleMark left unset reads the same as a variable that does
    // not exist.
    std::optional<int> TryGetGlobalVariable(const std::string& name) const override {
        if (name == "tutor_first_battle") return firstBattleMark;
        return std::nullopt;
    }
    bool IsInArena() const override { return inArena; }
    void GiveReward(const std::string& id, std::int32_t count, bool notify) override {
        calls.push_back("reward " + id + " " + std::to_string(count) + (notify ? " notify" : ""));
    }
    void SendBoosterOpenedMessage() override { calls.push_back("message booster opened"); }
    void HideView(const std::string& id) override { calls.push_back("hide " + id); }
    void HideCategories(::UI::uGUIManager::UICategory mask) override {
        calls.push_back("hide categories " + std::to_string(static_cast<int>(mask)));
    }
    void ForceHideLoading() override { calls.push_back("force hide loading"); }

    // Not const here, unlike the pointer given to the manager, so that Record can edit it in
    // place.
    std::shared_ptr<GameShared::User::Data::PlayerProgressDto> record =
        std::make_shared<GameShared::User::Data::PlayerProgressDto>();
    std::optional<GameShared::User::Data::PlayerProgressDto> serverRecord;
    // Makes choosing a deck, merging, opening a booster and opening a book fail; refreshes and
    // cheats do not look at it.
    bool refuse = false;
    bool inArena = false;
    std::optional<int> firstBattleMark;
    std::vector<SkillId> booster;
    std::vector<std::string> book;
    // One list for all kinds of call, so a test can also check the order between them, such as a
    // merge followed by a refresh.
    std::vector<std::string> calls;
#if RV_DEVELOPER_COMMANDS
    // The cheats finish without waiting a frame, unlike the server calls above.
    Tasks::Task<void> CheatAddSkillAsync(SkillId id, std::uint32_t amount) override {
        calls.push_back("cheat add " + id.ToString() + " " + std::to_string(amount));
        co_return;
    }
    Tasks::Task<void> CheatRemoveSkillAsync(SkillId id, std::uint32_t amount) override {
        calls.push_back("cheat remove " + id.ToString() + " " + std::to_string(amount));
        co_return;
    }
#endif
};

// Shown screens as lines; a reward popup's afterHide is kept for the test to run.
class Screens final : public Gameplay::Lobby::Skills::UI::ISkillScreens {
public:
    // There is no view behind this double, so the caller gets null and has to cope with it.
    Gameplay::Lobby::Skills::UI::Strategies::IStrategiesPopupView* ShowStrategiesPopup(
        DeckType tab) override {
        shown.push_back("strategies " + std::to_string(static_cast<int>(tab)));
        return nullptr;
    }
    void ShowSkillInfoPopup(std::shared_ptr<Gameplay::Battle::Skills::SkillCountPair> entry, bool) override {
        shown.push_back("info " + entry->SkillData()->Id().ToString());
    }
    // The callback is stored and not run, so whatever should follow the popup waits for the test.
    // Callbacks are kept in the order in which the reward popups were shown.
    void ShowSkillRewardPopup(SkillPtr skill, std::function<void()> afterHide) override {
        shown.push_back("reward " + skill->Id().ToString());
        afterHides.push_back(std::move(afterHide));
    }
    // Each id is preceded by a space: fang:1 and claw:1 give "booster fang:1 claw:1", and an empty
    // list gives just "booster".
    void ShowBoosterOpeningPopup(std::vector<SkillPtr> skills) override {
        std::string ids;
        for (const auto& skill : skills) ids += " " + skill->Id().ToString();
        shown.push_back("booster" + ids);
    }
    void ShowPhrasesBookOpeningPopup(
        std::vector<std::shared_ptr<const Gameplay::Battle::Chat::ActionPhraseData>> phrases) override {
        std::string ids;
        for (const auto& phrase : phrases) ids += " " + phrase->StaticId();
        shown.push_back("book" + ids);
    }
    void ShowNeedDamageSkillPopup() override { shown.push_back("need damage"); }
    void ShowNeedDamageToModifierSkillPopup() override { shown.push_back("need damage for modifier"); }

    std::vector<std::string> shown;
    std::vector<std::function<void()>> afterHides;
};

class Analytics final : public AnalyticsTest::AnalyticManagerDoubleBase {
public:
    void FireEvent(Services::Analytics::AnalyticEventId id,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        events.push_back({id, parameters});
    }
    std::vector<std::pair<Services::Analytics::AnalyticEventId, Services::Analytics::AnalyticParameters>>
        events;
};

// The manager is not built in SetUp, so a test can first arrange the state that it should find
// when it initializes.
class SkillsFixture : public UtilsTest::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameShared::Config::SharedConfigRoot root;
        // fang: four levels of a common attack; claw: a clan skill; mist: a sect skill without damage;
        // leech: a life-stealer without damage; bolt: a skill of clan 2 and sect 1.
        for (int level = 1; level <= 4; ++level) root.Skills.push_back(Skill("fang", level, 3, 2, 25));
        auto claw = Skill("claw", 1, 2, 1, 18);
        claw.Clan = GameShared::User::Data::RivuruvClan::Aristo;
        root.Skills.push_back(claw);
        auto mist = Skill("mist", 1, 4, 3, 0);
        mist.Sect = GameShared::User::Data::RivuruvSect::Lyssa;
        root.Skills.push_back(mist);
        auto leech = Skill("leech", 1, 1, 1, 0);
        leech.LifeStealMultiplier = 0.5f;
        root.Skills.push_back(leech);
        auto bolt = Skill("bolt", 1, 1, 1, 5);
        bolt.Clan = GameShared::User::Data::RivuruvClan::Aristo;
        bolt.Sect = GameShared::User::Data::RivuruvSect::Lyssa;
        root.Skills.push_back(bolt);
        // Upgrade records exist for levels 2 to 4 and not for level 1. The price list below has
        // two entries, 10 and 20 gold, for these three records.
        for (std::uint32_t level = 2; level <= 4; ++level) {
            GameShared::Config::SkillUpgradeConfig upgrade;
            upgrade.StaticId = level;
            upgrade.Common = level;  // 2, 3, 4 level-1 copies
            upgrade.Rare = 1;
            root.SkillUpgrades.push_back(upgrade);
        }
        root.SkillCommon.UpgradePriceByLevel = std::vector<GameShared::Config::PriceConfig>{
            GameShared::Config::PriceConfig({{"gold", 10}}), GameShared::Config::PriceConfig({{"gold", 20}})};
        // Limits for level 1. Together fang, claw and mist cost 3 + 2 + 4 = 9 mana and add up to 2
        // + 1 + 3 = 6 priority, which is within 10 and exactly 6, and they fill three PvE slots.
        // Adding leech would bring the sums to 10 and 7.
        GameShared::Config::PowerLevelConfig power;
        power.StaticId = 1;
        power.StrategyMana = 10;
        power.StrategyPriority = 6;
        power.StrategySlotsPve = 3;
        power.StrategySlotsPvp = 7;
        root.PowerLevels.push_back(power);
        GameShared::Config::RandomClanSkillConfig clanSkill;
        clanSkill.StaticId = "random_clan";
        // The two entries share no skill, so the id that comes out shows which entry was used:
        // leech belongs to the second, the other three to the first.
        clanSkill.Entries = std::vector<GameShared::Config::RandomClanSkillEntryConfig>{
            {"first", 1, 1, std::vector<Wire::Text>{"fang", "claw", "mist"}},
            {"second", 99, 2, std::vector<Wire::Text>{"leech", "leech", "leech"}}};
        root.RandomClanSkills.push_back(clanSkill);
        GameShared::Config::RandomSectSkillConfig sectSkill;
        sectSkill.StaticId = "random_sect";
        // Here leech stands outside the list, in a field of its own, so a result of leech can come
        // from that field alone.
        sectSkill.Entries = std::vector<GameShared::Config::RandomSectSkillEntryConfig>{
            {"first", 1, 1, std::vector<Wire::Text>{"fang", "mist"}, "leech"}};
        root.RandomSectSkills.push_back(sectSkill);
        GameShared::Config::PhraseConfig phrase;
        phrase.StaticId = "phrase_taunt";
        root.Phrases.push_back(phrase);
        // Comes last because root is a local: records added to it after this call would not be
        // part of what was passed in.
        statics->Initialize(root);
    }

    void TearDown() override {
        // A test that did not call Make has no manager to dispose of.
        if (manager) manager->Dispose();
        manager.reset();
        RuntimeFixture::TearDown();
    }

    // Fields not set here keep their defaults, and callers add a clan, a sect or a life-steal
    // multiplier to the result. A damage of 0 makes the skills that count as having no damage.
    static GameShared::Config::SkillConfig Skill(const std::string& id, int level, std::uint32_t mana,
                                                 std::uint32_t priority, std::uint32_t damage) {
        GameShared::Config::SkillConfig config;
        config.StaticId = id;
        config.Level = level;
        config.ManaCost = mana;
        config.Priority = priority;
        config.PhysicalDamage = damage;
        return config;
    }

    // The cached record: inventory entries and named decks.
    void Record(std::vector<std::pair<SkillId, std::uint32_t>> inventory,
                std::vector<GameShared::User::Data::NamedDeckDto> decks = {}) {
        // Edits the existing object, so a manager that already holds this record sees the new
        // content without being told of a change.
        auto& record = *environment->record;
        record.Inventory.Skills.clear();
        for (const auto& [id, count] : inventory) record.Inventory.Skills.push_back({id, count});
        // Replaces the decks as well: leaving out the second argument removes those from an
        // earlier call.
        record.Skills.Strategies = std::move(decks);
    }

    static GameShared::User::Data::NamedDeckDto Deck(const std::string& name, DeckType type,
                                                     std::vector<SkillId> order) {
        GameShared::User::Data::NamedDeckDto deck;
        deck.Name = name;
        deck.DeckType = type;
        deck.Order = std::move(order);
        return deck;
    }

    // Collects the doubles into the dependencies, then creates and initializes the manager. The
    // fixture keeps ownership, and the returned reference is good until the manager is replaced or
    // the test ends.
    SkillsManager& Make() {
        SkillsManager::Dependencies dependencies;
        dependencies.playerInfo = player;
        dependencies.powerService = power;
        dependencies.questService = quests;
        dependencies.locationManager = locations;
        dependencies.staticConfigs = statics;
        dependencies.skillsConfig = config;
        dependencies.mergeEnabled = true;
        dependencies.analyticManager = analytics;
        dependencies.screens = screens;
        dependencies.environment = environment;
        manager = std::make_shared<SkillsManager>(std::move(dependencies));
        // Subscribed before Initialize, so updates raised during initialization are in the count
        // too. A test interested in later updates should compare with the count it read after
        // Make.
        decksUpdated = manager->OnDecksUpdated.Subscribe([this] { ++decksUpdatedCount; });
        manager->Initialize();
        return *manager;
    }

    // Runs frames until the task is done (a few frames are enough for the doubles).
    template <class T>
    void Finish(T& task) {
        // Stops as soon as the task is done; the limit of 20 frames turns a task that hangs into a
        // failure instead of an endless loop.
        for (int i = 0; i < 20 && !task.IsCompleted(); ++i) Frames(1);
        // A failed assertion leaves just this helper, so the test itself goes on after the call.
        ASSERT_TRUE(task.IsCompleted());
    }

    // Looks through the inventory list first and then asks the manager directly. The HasSkill
    // check stands before GetOrCreateSkillCountPairBySkillId so that counting a skill the player
    // lacks gives 0 and does not create an entry for it. Needs a manager, so call Make first.
    std::uint32_t Count(const SkillId& id) {
        for (const auto& entry : manager->InventorySkills())
            if (entry->SkillData()->Id() == id) return entry->CountObservable().Value();
        return manager->HasSkill(id)
                   ? manager->GetOrCreateSkillCountPairBySkillId(id)->CountObservable().Value()
                   : 0;
    }

    // Keeps the strategy's own order, so a comparison with a list of ids also checks the position
    // of each skill.
    static std::vector<std::string> Ids(const Strategy& strategy) {
        std::vector<std::string> ids;
        for (const auto& skill : strategy.Skills()) ids.push_back(skill->Id().ToString());
        return ids;
    }

    std::shared_ptr<GameShared::Static::Statics> statics = std::make_shared<GameShared::Static::Statics>();
    // Declared before player, because members are initialized in declaration order and player is
    // built from this pointer. Both share the object, so a test changes the player's clan or sect
    // through look.
    std::shared_ptr<Look> look = std::make_shared<Look>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player =
        std::make_shared<Gameplay::Player::PlayerInfo>(look);
    std::shared_ptr<Power> power = std::make_shared<Power>();
    std::shared_ptr<ProgressionTests::FakeQuestService> quests =
        std::make_shared<ProgressionTests::FakeQuestService>();
    std::shared_ptr<ProgressionTests::FakeLocationManager> locations =
        std::make_shared<ProgressionTests::FakeLocationManager>(nullptr);
    GameShared::Static::Core::SkillsConfig config;
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<Screens> screens = std::make_shared<Screens>();
    std::shared_ptr<Environment> environment = std::make_shared<Environment>();
    std::shared_ptr<SkillsManager> manager;
    // Holds the subscription made in Make, which raises the counter below.
    Engine::Subscription decksUpdated;
    int decksUpdatedCount = 0;
};

}  // namespace SkillsTests
