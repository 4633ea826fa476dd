// The skill debug popup: every battle value of the skill in its label's text form, the held count of the
// skill's level-1 entry with the remove button only for held copies, and the add and remove buttons' amounts
// as the cheat operations get them.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Lobby/Skills/UI/SkillDebugDataPopup.h"
#include "Gameplay/Lobby/Skills/UI/SkillLayouts.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Support/SkillsManagerDoubleBase.h"

namespace SkillsTest {
namespace {

using Gameplay::Lobby::Skills::UI::SkillDataDebugDrawer;
using Gameplay::Lobby::Skills::UI::SkillDebugDataPopupView;
using Gameplay::Lobby::Skills::UI::SkillDebugDataPopupViewModel;
using Gameplay::Lobby::Skills::UI::SkillLayouts;
using GameShared::Config::SkillConfig;

// Checks the popup from three sides: the value labels alone, the count and buttons bound to a
// service double, and the parsing of the typed amount. A click handler reads the text of
// countToAdd and calls a cheat operation on the double, which logs the call and changes the count
// of the level-1 entry. The view watches that same entry, so the count text and the remove button
// change without a new Bind. The skill on show may have another level than the entry that is
// counted.
std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> Skill(const SkillConfig& config) {
    return std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
        std::make_shared<GameShared::Static::Core::SkillStatic>(config));
}

// Sets only id and level; a test adds the values it wants to see, and whatever it leaves alone
// keeps the config's default.
SkillConfig Fang(std::int32_t level) {
    SkillConfig config;
    config.StaticId = "fang";
    config.Level = level;
    return config;
}

// Level-1 counts by static id, changed by the cheat operations as the skills service changes them.
class CountingSkills final : public SkillsManagerDoubleBase {
public:
    // Keyed by the full id, such as "fang:1", so each level has an entry of its own.
    std::map<std::string, SkillCountPairPtr> entries;
    // Holds the id as the caller passed it, before the operation turns to level 1; this is how a
    // test sees which level the popup sent.
    std::vector<std::string> cheats;

    SkillCountPairPtr GetOrCreateSkillCountPairBySkillId(const SkillId& id) override {
        // The lookup inserts a null pointer for a new id, which the next check replaces with a
        // pair of count 0. Later calls return the same pair, so the view and the test share one
        // observable count. The skill made is fang at the asked level, whatever the static id.
        auto& entry = entries[id.ToString()];
        if (!entry)
            entry = std::make_shared<Gameplay::Battle::Skills::SkillCountPair>(Skill(Fang(id.Level)), 0);
        return entry;
    }
    void CheatAddSkill(const SkillId& id, std::uint32_t amount) override {
        cheats.push_back("add " + id.ToString() + " " + std::to_string(amount));
        // Whatever level was asked for, the level-1 entry changes: adding 3 of "fang:2" to a
        // level-1 count of 2 leaves 5 there.
        auto entry = GetOrCreateSkillCountPairBySkillId(SkillId(id.StaticId.Str(), 1));
        entry->CountObservable().SetValue(entry->CountObservable().Value() + amount);
    }
    void CheatRemoveSkill(const SkillId& id, std::uint32_t amount) override {
        cheats.push_back("remove " + id.ToString() + " " + std::to_string(amount));
        auto entry = GetOrCreateSkillCountPairBySkillId(SkillId(id.StaticId.Str(), 1));
        const auto count = entry->CountObservable().Value();
        // Stops at zero instead of subtracting past it: 5 held less 5 is 0, and 2 held less 5 is 0
        // too.
        entry->CountObservable().SetValue(count > amount ? count - amount : 0);
    }
};

class SkillDebugDataPopupTest : public CoreTests::EngineFixture {
protected:
    // The layout call sets up the view's parts in code, so it has to come before a test binds the
    // view or reads a label.
    SkillDebugDataPopupView* MakeView() {
        auto* object = Engine::GameObject::Create("SkillDebugDataPopupView");
        auto* view = object->AddComponent<SkillDebugDataPopupView>();
        SkillLayouts::SkillDebugData(*view);
        return view;
    }
    // The test framework makes a new fixture object for each test, so counts and logged calls
    // don't carry over.
    std::shared_ptr<CountingSkills> skills = std::make_shared<CountingSkills>();
};

// The plain numbers all differ, so two labels with swapped values would be noticed. The damage
// modifier, tick damage and sect are left unset and must give empty labels.
TEST_F(SkillDebugDataPopupTest, EachLabelShowsItsValueInItsTextForm) {
    SkillConfig config = Fang(2);
    config.Rarity = 3;
    config.PhysicalDamage = 12;
    config.Priority = 4;
    config.ManaCost = 5;
    config.Cooldown = 2;
    config.Deck = GameShared::Config::DeckType::Pvp;
    config.TempDefence = -3;
    config.SelfDefenceChange = 7;
    config.DefenceIgnore = 1;
    config.DefenceDamage = 9;
    config.LifeStealMultiplier = 0.25f;
    // Each pair holds the duration first and the amount second, while the label prints the amount
    // first: {2, -1} reads "A: -1, D: 2". The first pair is for the skill's owner (SELF), the
    // second for the other side (OTHER).
    config.SpeedModifier = GameShared::Config::AmountDurationModifer{{{2, -1}}, {{3, 4}}};
    // Without a first pair the whole SELF part is left out, leaving "OTHER: A: 2, D: 1".
    config.DefenceModifier = GameShared::Config::AmountDurationModifer{std::nullopt, {{1, 2}}};
    // With only the first pair, the label keeps the space that would part it from OTHER, so the
    // expected text ends in a blank.
    config.StunModifier = GameShared::Config::MultiplierDurationModifer{{{1, 0.5f}}, std::nullopt};
    config.LostControl = GameShared::Config::DurationModifer{{{1}}, {{2}}};
    config.Clan = GameShared::User::Data::RivuruvClan::Aristo;
    auto* view = MakeView();
    auto& drawer = *view->skillDataDebugDrawer.Get();
    // The drawer is filled directly and the view stays unbound, as the labels need no skills
    // service.
    drawer.Init(*Skill(config));

    // Pointers to members let one loop check every label, so a new label needs just one more row.
    const std::vector<std::pair<Engine::Ref<Engine::Text> SkillDataDebugDrawer::*, std::string>> labels{
        {&SkillDataDebugDrawer::skillId, "fang:2"},
        {&SkillDataDebugDrawer::rarity, "3"},
        {&SkillDataDebugDrawer::physicalDamage, "12"},
        {&SkillDataDebugDrawer::priority, "4"},
        {&SkillDataDebugDrawer::manaCost, "5"},
        {&SkillDataDebugDrawer::cooldown, "2"},
        {&SkillDataDebugDrawer::deckType, "Pvp"},
        {&SkillDataDebugDrawer::tempDefenceChange, "-3"},
        {&SkillDataDebugDrawer::defenceChange, "7"},
        {&SkillDataDebugDrawer::defenceIgnore, "1"},
        {&SkillDataDebugDrawer::defenceDamage, "9"},
        {&SkillDataDebugDrawer::lifestealMultiplier, "0.25"},
        {&SkillDataDebugDrawer::speedModifier, "SELF: A: -1, D: 2 OTHER: A: 4, D: 3"},
        {&SkillDataDebugDrawer::defenceModifier, "OTHER: A: 2, D: 1"},
        {&SkillDataDebugDrawer::damageModifier, ""},
        {&SkillDataDebugDrawer::stunModifier, "SELF: M: 0.5, D: 1 "},
        {&SkillDataDebugDrawer::tickDamage, ""},
        {&SkillDataDebugDrawer::lostControl, "SELF: D: 1 OTHER: D: 2"},
        {&SkillDataDebugDrawer::clan, "Aristo"},
        {&SkillDataDebugDrawer::sect, ""},
    };
    for (const auto& [label, text] : labels) {
        auto* live = (drawer.*label).Get();
        ASSERT_NE(live, nullptr);
        // The object's name in the message tells which label failed, since the loop uses the same
        // line for all.
        EXPECT_EQ(live->GetText(), text) << live->GetGameObject()->Name();
    }
}

// The popup shows level 2 while the counts asserted here are those of level 1, so a view that
// watched the shown level's entry would fail.
TEST_F(SkillDebugDataPopupTest, TheCountAndTheButtonsFollowTheLevelOneEntry) {
    auto* view = MakeView();
    view->Bind(std::make_shared<SkillDebugDataPopupViewModel>(Skill(Fang(2)), skills));
    // Binding puts 1 in the amount field. Nothing is held yet, so the count is 0 and only adding
    // is offered.
    EXPECT_EQ(view->countToAdd.Get()->GetText(), "1");
    EXPECT_EQ(view->countText.Get()->GetText(), "0");
    EXPECT_TRUE(view->addButton.Get()->Interactable());
    EXPECT_FALSE(view->removeButton.Get()->Interactable());

    // Changes the shared entry behind the view's back. The add of 3 that follows must then show 5,
    // which needs both this 2 and the sum to have reached the label.
    skills->GetOrCreateSkillCountPairBySkillId({"fang", 1})->CountObservable().SetValue(2);
    view->countToAdd.Get()->SetText("3");
    view->OnAddSkillButtonClicked();
    EXPECT_EQ(view->countText.Get()->GetText(), "5");
    EXPECT_TRUE(view->removeButton.Get()->Interactable());

    // Removes exactly what is held: 5 less 5 is 0, which has to switch the remove button off
    // again.
    view->countToAdd.Get()->SetText("5");
    view->OnRemoveSkillButtonClicked();
    EXPECT_EQ(view->countText.Get()->GetText(), "0");
    EXPECT_FALSE(view->removeButton.Get()->Interactable());
    // The shown level's id goes to the service, which works on level 1.
    EXPECT_EQ(skills->cheats, (std::vector<std::string>{"add fang:2 3", "remove fang:2 5"}));
}

// The accepted amounts are the two ends of the unsigned 32-bit range; 4294967296 is one past it.
// "2a" shows that a valid start isn't enough, as the whole text must be a number.
TEST_F(SkillDebugDataPopupTest, OnlyAnUnsignedDecimalAmountReachesTheService) {
    const std::vector<std::pair<std::string, bool>> amounts{
        {"0", true},   {"4294967295", true},  {"", false},   {"x", false},
        {"-1", false}, {"4294967296", false}, {"2a", false},
    };
    auto* view = MakeView();
    view->Bind(std::make_shared<SkillDebugDataPopupViewModel>(Skill(Fang(1)), skills));
    for (const auto& [amount, accepted] : amounts) {
        SCOPED_TRACE(amount);
        // Without this, calls logged for earlier amounts would be counted for this one.
        skills->cheats.clear();
        view->countToAdd.Get()->SetText(amount);
        view->OnAddSkillButtonClicked();
        // Calls the handler itself, so the remove is tried even with no copies held, when the
        // button is off. An accepted amount thus logs two calls, one add and one remove, and a
        // refused one logs none.
        view->OnRemoveSkillButtonClicked();
        EXPECT_EQ(skills->cheats.size(), accepted ? 2u : 0u);
    }
}

}  // namespace
}  // namespace SkillsTest

#endif
