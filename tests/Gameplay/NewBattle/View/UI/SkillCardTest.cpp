// The skill card: which one value of a skill it shows (the first that applies, in the card's order), in
// which sign form, with which icon and sentence; the mana and priority marks, the cooldown, and the upgrade
// mark of the player's inventory.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/GlobalConfigLoader.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Screen.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "HudFixtures.h"
#include "Support/SkillsManagerDoubleBase.h"

namespace {

using Gameplay::Battle::Skills::SkillData;
using Gameplay::NewBattle::Core::Modifiers::BattleActorModifierType;
using Gameplay::NewBattle::View::BattleHudLayouts;
using Gameplay::NewBattle::View::UI::Drawers::SkillDataDrawer;
using Gameplay::NewBattle::View::UI::Drawers::SkillDataDrawerSources;
using GameShared::Config::AmountDurationModifer;
using GameShared::Config::AmountDurationStat;
using GameShared::Config::MultiplierDurationModifer;
using GameShared::Config::MultiplierDurationStat;
using GameShared::Config::SkillId;

// Binds made-up skills to a card built by BattleHudLayouts and reads the result back from its
// texts, icons and switched objects. The card takes its configuration, translations and inventory
// from a static source override, which reads the fixture's members when it is called. A test
// therefore sets those members first and then calls Draw. This inventory double creates an entry
// on the first request, and the card's upgrade mark follows the count of that entry. The last test
// works on a card of its own and checks how screen positions turn into card positions.
class UpgradeSkillsManager final : public SkillsTest::SkillsManagerDoubleBase {
public:
    // Entries are keyed by the skill's id without its level, so levels of one skill share an
    // entry. A first request creates it with a count of 0; later ones return the same object,
    // which lets a test change the count the card is watching.
    SkillCountPairPtr GetOrCreateSkillCountPairBySkillId(const SkillId& id) override {
        auto& pair = inventory[id.StaticId];
        if (!pair)
            pair = std::make_shared<Gameplay::Battle::Skills::SkillCountPair>(std::make_shared<SkillData>(id),
                                                                              0u);
        return pair;
    }
    // The entry must already exist, so GetOrCreateSkillCountPairBySkillId has to come first. From
    // a count of 3 the skill can be upgraded.
    bool CanUpgrade(const Gameplay::Battle::Skills::ISkillData& skill) override {
        return inventory[skill.Id().StaticId]->CountObservable().Value() >= 3;
    }
    std::map<std::string, SkillCountPairPtr> inventory;
};

class SkillCardTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Captures the fixture, not copies of its members, so a test can still set the skills
        // manager, the customization or the missing translation after SetUp.
        SkillDataDrawer::SetSourcesOverride([this] {
            SkillDataDrawerSources sources;
            sources.battleModuleConfig = config;
            sources.skillsManager = skillsManager;
            sources.customization = customization;
            sources.translate = [this](const std::string& key) {
                // The key stays visible in the sentence, and {0} marks the place of the signed
                // value: "value/11" with -30 reads "Sentence value/11 -30".
                return missingTranslation ? "" : "Sentence " + key + " {0}";
            };
            return sources;
        });
        root = Engine::GameObject::Create("Root");
        card = BattleHudLayouts::SkillCard(root->GetTransform(), "Card");
    }
    void TearDown() override {
        // The override is static and points into this fixture, so it has to be removed before the
        // fixture goes away.
        SkillDataDrawer::SetSourcesOverride(nullptr);
        EngineFixture::TearDown();
    }

    // Brings the skill to level 1 and keeps its id, or uses "skill" if there is none. The passed
    // object itself is changed.
    void Draw(std::shared_ptr<SkillData> skill) {
        skill->id = SkillId(skill->id.StaticId.empty() ? "skill" : skill->id.StaticId, 1);
        card->Bind(std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>(std::move(skill)));
    }
    // The card keeps several texts for one value; the first stands for them here, and the list
    // must not be empty.
    static std::string TextOf(const std::vector<Engine::Ref<Engine::Text>>& texts) {
        return texts.front()->GetText();
    }
    // The sign is told from which object is switched on, since the value text holds only the
    // magnitude. Minus is looked at first, then plus, then percent.
    std::string Form() const {
        if (card->minusObject->ActiveSelf()) return "Minus";
        if (card->plusObject->ActiveSelf()) return "Plus";
        if (card->percentObject->ActiveSelf()) return "Percent";
        return "none";
    }
    // An icon drawer with nothing bound has no target, which is reported as an empty name.
    std::string IconName() const {
        const auto sprite = card->valueIcons.front()->Target();
        return sprite ? sprite->Name() : "";
    }

    std::shared_ptr<Gameplay::Battle::BattleModuleConfig> config = HudFixtures::Visuals();
    // Null unless a test sets it, and the same goes for the customization below. Without a manager
    // the card has no inventory entry to follow.
    std::shared_ptr<UpgradeSkillsManager> skillsManager;
    std::shared_ptr<Gameplay::Customization::CustomizationController> customization;
    bool missingTranslation = false;
    Engine::GameObject* root = nullptr;
    SkillDataDrawer* card = nullptr;
};

// Only the defence change goes in through the constructor; the tests set the other values on the
// returned object, which is why it is not const.
std::shared_ptr<SkillData> Skill(std::int32_t defenceChange = 0) {
    return std::make_shared<SkillData>(SkillId("skill", 1), defenceChange);
}

// A side that is not given stays empty, which is different from 0: the card's choice between user
// and target depends on whether a side is there.
AmountDurationModifer Amounts(std::optional<std::int32_t> self, std::optional<std::int32_t> other) {
    AmountDurationModifer modifier;
    if (self) modifier.Self = AmountDurationStat{1, *self};
    if (other) modifier.Other = AmountDurationStat{1, *other};
    return modifier;
}

// The same for fractions, which the card shows as percentages: 0.25 becomes 25.
MultiplierDurationModifer Multipliers(std::optional<float> self, std::optional<float> other) {
    MultiplierDurationModifer modifier;
    if (self) modifier.Self = MultiplierDurationStat{1, *self};
    if (other) modifier.Other = MultiplierDurationStat{1, *other};
    return modifier;
}

struct ValueCase {
    const char* name;
    // A function instead of a finished skill, so each case builds a fresh object right before it
    // is drawn.
    std::function<std::shared_ptr<SkillData>()> skill;
    const char* form;
    // The number without its sign; the sign is checked through form and again in the sentence.
    const char* magnitude;
    const char* icon;  // "<kind><sign>"
    const char* sentence;
};

TEST_F(SkillCardTest, TheFirstValueThatAppliesDecidesTheValueRow) {
    // Form and icon take their signs from different things. The icon follows the stored number,
    // the form follows the effect: physical damage 30 is a minus for whoever is hit but has the
    // icon "11+", while a temporary defence of -5 has both a minus and "8-". The kind numbers are
    // those of HudFixtures.
    const std::vector<ValueCase> cases{
        {"physical damage",
         [] {
             auto s = Skill();
             s->physicalDamage = 30;
             return s;
         },
         "Minus", "30", "11+", "Sentence value/11 -30"},
        {"physical damage before a defence change",
         [] {
             // Both values are set. Physical damage comes earlier in the card's order, so the
             // defence change of 4 is never shown.
             auto s = Skill(4);
             s->physicalDamage = 30;
             return s;
         },
         "Minus", "30", "11+", "Sentence value/11 -30"},
        {"defence change", [] { return Skill(4); }, "Plus", "4", "9+", "Sentence value/9 +4"},
        {"a lowered defence is not a defence change",
         [] {
             // A defence change counts only above 0, so -2 is passed over and the temporary
             // defence of 3 is shown.
             auto s = Skill(-2);
             s->tempDefenceChange = 3;
             return s;
         },
         "Plus", "3", "8+", "Sentence value/8 +3"},
        {"temporary defence below 0",
         [] {
             // Unlike the plain defence change, the temporary one is also shown below 0.
             auto s = Skill();
             s->tempDefenceChange = -5;
             return s;
         },
         "Minus", "5", "8-", "Sentence value/8 -5"},
        {"defence ignore",
         [] {
             // A positive number shown as a loss: 7 points of defence do not count, hence minus 7
             // with the plus icon.
             auto s = Skill();
             s->defenceIgnore = 7;
             return s;
         },
         "Minus", "7", "6+", "Sentence value/6 -7"},
        {"defence damage",
         [] {
             auto s = Skill();
             s->defenceDamage = 2;
             return s;
         },
         "Minus", "2", "10+", "Sentence value/10 -2"},
        {"lifesteal rounds half to even",
         [] {
             // 0.125 is 12.5 percent and has an exact float value, so this is a true tie. Rounding
             // to the even neighbour gives 12, where rounding up would give 13.
             auto s = Skill();
             s->lifeStealMultiplier = 0.125f;
             return s;
         },
         "Percent", "12", "7+", "Sentence value/7 12%"},
        {"speed of the user",
         [] {
             // For speed the user's side goes first: -2 is shown and the target's 6 is not.
             auto s = Skill();
             s->speedModifier = Amounts(-2, 6);
             return s;
         },
         "Minus", "2", "2-", "Sentence value/2 -2"},
        {"speed of the target when the user has none",
         [] {
             auto s = Skill();
             s->speedModifier = Amounts({}, 3);
             return s;
         },
         "Plus", "3", "2+", "Sentence value/2 +3"},
        {"defence modifier: the target's side is left",
         [] {
             // For defence and damage modifiers it is the other way round: with both sides given,
             // the target's -1 replaces the user's 5.
             auto s = Skill();
             s->defenceModifier = Amounts(5, -1);
             return s;
         },
         "Minus", "1", "0-", "Sentence value/0 -1"},
        {"damage modifier: the target's side is left",
         [] {
             auto s = Skill();
             s->damageModifier = Amounts(2, -4);
             return s;
         },
         "Minus", "4", "1-", "Sentence value/1 -4"},
        {"damage modifier of the user alone",
         [] {
             // With no target side to replace it, the user's 6 remains.
             auto s = Skill();
             s->damageModifier = Amounts(6, {});
             return s;
         },
         "Plus", "6", "1+", "Sentence value/1 +6"},
        {"stun chance",
         [] {
             auto s = Skill();
             s->stunModifier = Multipliers({}, 0.25f);
             return s;
         },
         "Percent", "25", "3+", "Sentence value/3 25%"},
        {"stun without a target side falls through to tick damage",
         [] {
             // Stun is read from the target's side only. The user's 0.5 does not count as a value,
             // so the search goes on and ends at the tick damage of 6.
             auto s = Skill();
             s->stunModifier = Multipliers(0.5f, {});
             s->tickDamage = Amounts({}, 6);
             return s;
         },
         "Minus", "6", "5+", "Sentence value/5 -6"},
        {"negative-effect ignore of the user",
         [] {
             // Here the user's side is the one that counts: 0.5 gives 50%.
             auto s = Skill();
             s->negativeEffectIgnore = Multipliers(0.5f, {});
             return s;
         },
         "Percent", "50", "12+", "Sentence value/12 50%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one card and one skill id, so every draw has to replace the form,
        // number, icon and sentence of the case before it.
        Draw(c.skill());
        EXPECT_EQ(Form(), c.form);
        EXPECT_EQ(TextOf(card->valueTexts), c.magnitude);
        EXPECT_EQ(IconName(), c.icon);
        EXPECT_EQ(TextOf(card->fullValueTexts), c.sentence);
    }
}

TEST_F(SkillCardTest, ASkillWithoutValuesLeavesTheRowOfThePreviousSkill) {
    auto damage = Skill();
    damage->physicalDamage = 30;
    Draw(damage);
    auto plain = Skill();
    // Another id makes it clear that a different skill is bound, one with no value to show.
    plain->id = SkillId("plain", 1);
    Draw(plain);
    // The value row is written only when a value applies. Nothing clears it, so a card reused for
    // a skill without values keeps the old number and sentence.
    EXPECT_EQ(Form(), "Minus");
    EXPECT_EQ(TextOf(card->valueTexts), "30");
    EXPECT_EQ(TextOf(card->fullValueTexts), "Sentence value/11 -30");
}

TEST_F(SkillCardTest, AMissingSentenceIsLoggedAndLeavesTheSentenceEmpty) {
    // The translation source reads this flag when it is asked, so setting it before Draw is early
    // enough.
    missingTranslation = true;
    auto damage = Skill();
    damage->physicalDamage = 8;
    Draw(damage);
    // The number does not depend on the translation and is still written.
    EXPECT_EQ(TextOf(card->valueTexts), "8");
    EXPECT_EQ(TextOf(card->fullValueTexts), "");
    EXPECT_TRUE(log->Contains("with empty value translation"));
}

TEST_F(SkillCardTest, ManaAndPriorityMarksAndTheCooldown) {
    struct Case {
        std::uint32_t mana, priority;
        bool manaShown, speedShown;
    };
    // Mana hides priority: with 2 and 5 only the mana mark is shown, and priority gets its mark
    // only when mana is 0. Both texts are written in any case, so the hidden one reads "5".
    for (const auto& c : std::vector<Case>{{0, 0, false, false}, {2, 5, true, false}, {0, 3, false, true}}) {
        SCOPED_TRACE(std::to_string(c.mana) + "/" + std::to_string(c.priority));
        auto skill = Skill();
        skill->id = SkillId("mana" + std::to_string(c.mana) + "p" + std::to_string(c.priority), 1);
        skill->manaCost = c.mana;
        skill->priority = c.priority;
        Draw(skill);
        EXPECT_EQ(card->manaObjects.front()->ActiveSelf(), c.manaShown);
        EXPECT_EQ(card->speedObjects.front()->ActiveSelf(), c.speedShown);
        EXPECT_EQ(TextOf(card->manaTexts), std::to_string(c.mana));
        EXPECT_EQ(card->speedValue->GetText(), std::to_string(c.priority));
    }

    struct CooldownCase {
        Gameplay::Battle::Skills::LocationSkillType type;
        const char* shown;
        bool groupShown;
    };
    using Gameplay::Battle::Skills::LocationSkillType;
    // Each skill carries both cooldowns, and its type picks one: None shows the whole number 3,
    // Active the seconds 2.5. Passive shows "0" and hides the group.
    for (const auto& c : std::vector<CooldownCase>{{LocationSkillType::None, "3", true},
                                                   {LocationSkillType::Active, "2.5", true},
                                                   {LocationSkillType::Passive, "0", false}}) {
        SCOPED_TRACE(c.shown);
        auto skill = Skill();
        skill->id = SkillId(std::string("cool") + c.shown, 1);
        skill->cooldown = 3;
        skill->cooldownSeconds = 2.5f;
        skill->locationSkillType = c.type;
        Draw(skill);
        EXPECT_EQ(card->cooldownValue->GetText(), c.shown);
        EXPECT_EQ(card->cooldownGroup->ActiveSelf(), c.groupShown);
    }
}

TEST_F(SkillCardTest, TheMarkShowsAClanSkillsIconOrASectSkillsSign) {
    using GameShared::User::Data::RivuruvClan;
    using GameShared::User::Data::RivuruvSect;
    struct Case {
        std::optional<RivuruvClan> clan;
        std::optional<RivuruvSect> sect;
        bool group, icon, sign;
        const char* material;  // of the sign; "" for none bound
        const char* clanIcon;  // "" for none bound
    };
    // The clans of the shipped customization configuration.
    Gameplay::Customization::CustomizationController::Dependencies dependencies;
    // Taken from the default global configuration, so the expected icon and material names depend
    // on the shipped data and change with it.
    dependencies.moduleConfig = Core::Data::GlobalConfig::GlobalConfigLoader::LoadDefault()
                                    ->GetConfigOfType<Gameplay::Customization::CustomizationModuleConfig>();
    customization =
        std::make_shared<Gameplay::Customization::CustomizationController>(std::move(dependencies));
    // The clan case stands between two sects, so the card has to switch from sign to icon and
    // back. The first case has neither and hides the whole group.
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, false, false, false, "", ""},
        {std::nullopt, RivuruvSect::Lyssa, true, false, true, "sect_material_lyssa", ""},
        {RivuruvClan::Aristo, std::nullopt, true, true, false, "", "clan_icon_aristo"},
        {std::nullopt, RivuruvSect::Pluto, true, false, true, "sect_material_pluto", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.material) + (c.clan ? " clan" : "") + (c.sect ? " sect" : ""));
        // Both drawers are emptied first, so a name found afterwards was bound by this draw.
        // Without it the clan case could still find the material of the sect before it.
        card->materialDrawer->Clear();
        card->iconDrawer->Clear();
        auto skill = Skill();
        skill->clan = c.clan;
        skill->sect = c.sect;
        Draw(skill);
        EXPECT_EQ(card->iconGroupObject->ActiveSelf(), c.group);
        EXPECT_EQ(card->iconDrawer->GetGameObject()->ActiveSelf(), c.icon);
        EXPECT_EQ(card->materialDrawer->GetGameObject()->ActiveSelf(), c.sign);
        const auto material = card->materialDrawer->Target();
        EXPECT_EQ(material ? material->Name() : std::string(), c.material);
        const auto icon = card->iconDrawer->Target();
        EXPECT_EQ(icon ? icon->Name() : std::string(), c.clanIcon);
    }
}

TEST_F(SkillCardTest, TheTagsShowTheRarityAndTheDeckTypeOfTheSkillsConfiguration) {
    auto skills = std::make_shared<Gameplay::Battle::Skills::SkillsModuleConfig>();
    Gameplay::Battle::Skills::SkillRarity rare;
    rare.rarity = 3;
    rare.tagLocalization = "rarity/rare";
    skills->skillLevels.push_back(rare);
    Gameplay::Battle::Skills::SkillsDeckType pvp;
    pvp.DeckType = Gameplay::Battle::Skills::DeckType::Pvp;
    pvp.TagLocalization = "deck/pvp";
    skills->skillsDeckTypes.push_back(pvp);
    // Replaces the source set in SetUp. The skills configuration is held by the lambda itself, and
    // the translation returns the key unchanged.
    SkillDataDrawer::SetSourcesOverride([this, skills] {
        SkillDataDrawerSources sources;
        sources.battleModuleConfig = config;
        sources.skillsModuleConfig = skills;
        sources.translate = [](const std::string& key) { return key; };
        return sources;
    });
    // A new card is built after the source has changed, so it has had no contact with the earlier
    // one.
    auto* tagged = BattleHudLayouts::SkillCard(root->GetTransform(), "Tagged");
    auto skill = Skill();
    // Rarity and deck type are matched against the entries above: 3 finds the rarity entry, Pvp
    // the deck entry. The tags take their terms from the entries found.
    skill->rarity = 3;
    skill->deck = Gameplay::Battle::Skills::DeckType::Pvp;
    tagged->Bind(std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>(skill));
    EXPECT_EQ(tagged->_rarityTag->localize->Term(), "rarity/rare");
    EXPECT_EQ(tagged->_typeTag->localize->Term(), "deck/pvp");
}

TEST_F(SkillCardTest, TheUpgradeMarkFollowsTheInventoryEntryMadeForTheSkill) {
    // Set before Draw because the card asks for the inventory entry while it is being bound.
    skillsManager = std::make_shared<UpgradeSkillsManager>();
    auto skill = Skill();
    skill->id = SkillId("unowned", 1);
    Draw(skill);
    // Nobody owns this skill, so the entry is there only because the card asked for it, with a
    // count of 0.
    ASSERT_EQ(skillsManager->inventory.count("unowned"), 1u);
    auto pair = skillsManager->inventory["unowned"];
    EXPECT_EQ(pair->CountObservable().Value(), 0u);
    EXPECT_FALSE(card->readyToUpgradeObjects.front()->ActiveSelf());
    // Changing the count is enough; the skill is not drawn again. 3 is the limit from which
    // CanUpgrade answers true.
    pair->CountObservable().SetValue(3);
    EXPECT_TRUE(card->readyToUpgradeObjects.front()->ActiveSelf());
    card->Clear();
    // The mark was on when the card was cleared. A card still listening would switch it off at 0,
    // so it staying on proves that Clear ended the subscription.
    pair->CountObservable().SetValue(0);
    EXPECT_TRUE(card->readyToUpgradeObjects.front()->ActiveSelf())
        << "an unbound card no longer follows the entry";
}

TEST_F(SkillCardTest, OutsideTheGameWorldTheUpgradeMarkIsLeftAlone) {
    // Switched on beforehand, because a mark that was off could not show whether Draw had touched
    // it.
    card->readyToUpgradeObjects.front()->SetActive(true);
    Draw(Skill(2));
    EXPECT_TRUE(card->readyToUpgradeObjects.front()->ActiveSelf());
    EXPECT_EQ(card->SkillCountPair(), nullptr);
}

TEST_F(SkillCardTest, ASkillWithoutAConfiguredVisualShowsItsIdAsItsName) {
    auto skill = Skill();
    skill->id = SkillId("bite_of_night", 1);
    card->Bind(std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>(skill));
    // The component that would supply a configured name is switched off, and the id is written to
    // the text directly.
    EXPECT_FALSE(card->skillName->Enabled());
    EXPECT_EQ(card->skillNameText->GetText(), "bite_of_night");
}

}  // namespace

namespace {

using Gameplay::NewBattle::View::UI::Drawers::BattleSkillCard;
using Gameplay::NewBattle::View::UI::Drawers::BattleSkillUISelectionArgs;

TEST_F(SkillCardTest, ADraggedCardFollowsTheFingerAndReportsPressAndReleaseFromTheScreenCentre) {
    const float width = Engine::Screen::Width(), height = Engine::Screen::Height();
    // Restores the screen size on leaving the test, even by an exception. The size is global and
    // would otherwise reach the tests that follow.
    struct ScreenBack {
        float width, height;
        ~ScreenBack() { Engine::Screen::SetSize(width, height); }
    } screenBack{width, height};
    Engine::Screen::SetSize(800.0f, 600.0f);
    // This local card hides the fixture's member of the same name, which is a different type of
    // card.
    auto* card = Engine::GameObject::Create("Dragged")->AddComponent<BattleSkillCard>();
    std::vector<std::string> seen;
    // Makes a handler that notes its label, the position cut to whole numbers, and "card" if the
    // arguments carry a drawer. It refers to the local vector, so the card must not report after
    // the test.
    const auto record = [&seen](const char* what) {
        return [&seen, what](const BattleSkillUISelectionArgs& args) {
            seen.push_back(std::string(what) + " " + std::to_string(static_cast<int>(args.Position.x)) + "," +
                           std::to_string(static_cast<int>(args.Position.y)) +
                           (args.SkillDrawer ? " card" : ""));
        };
    };
    card->Init(record("down"), record("up"));
    Engine::PointerEventData event;
    event.position = {500.0f, 100.0f};
    // With 800 by 600 the centre is at 400, 300. The finger at 500, 100 therefore gives 100, -200,
    // and the card moves there on the press, before any drag.
    card->OnPointerDown(event);
    EXPECT_EQ(card->GetTransform()->LocalPosition().x, 100.0f);
    EXPECT_EQ(card->GetTransform()->LocalPosition().y, -200.0f);
    event.position = {400.0f, 450.0f};
    // 450 - 300 gives 150. A drag moves the card but reports nothing, which is why only two
    // entries are expected below.
    card->OnDrag(event);
    EXPECT_EQ(card->GetTransform()->LocalPosition().y, 150.0f);
    // Ending the drag counts as the release and reports the last position, 0 and 150.
    card->OnEndDrag(event);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 100,-200 card", "up 0,150 card"}));
}

}  // namespace
