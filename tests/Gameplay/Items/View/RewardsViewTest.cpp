// The reward list of popups: the skill and equipment slots, the list of the other items and its first item,
// the clan-specific substitution and the slots' tooltips.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Engine/Prefab.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Items/View/ItemViewsFixture.h"
#include "Gameplay/Items/View/RewardsView.h"

namespace ItemViewsTests {
namespace {

using Gameplay::Battle::Skills::ISkillData;
using Gameplay::Equipment::EquipmentData;
using Gameplay::Items::View::RewardsView;

// Remembers what it was bound to.
template <class T>
class RecordingDrawer final : public Core::UI::Drawers::UIDrawer<T> {
protected:
    // Draws nothing on purpose: the tests read the bound object from the base's Target(), so no
    // screen parts are needed.
    void Draw(const std::shared_ptr<T>& /*target*/) override {}
};
using SkillDrawer = RecordingDrawer<const ISkillData>;

// Remembers which preset it was given.
class PresetHandlerDouble final : public Utils::ValueChangers::ColorsPresetHandler {
public:
    // Stores the address and not a copy, so a test can tell exactly which configured preset was
    // passed. The config holding the preset must live until the comparison.
    void ApplyValues(const Utils::ValueChangers::ColorsPreset& config) override {
        applied.push_back(&config);
    }
    std::vector<const Utils::ValueChangers::ColorsPreset*> applied;
};
using EquipmentDrawer = RecordingDrawer<const EquipmentData>;

// Builds the parts that the skill and equipment slots have in common. The typed card drawer
// differs between them and is set by the caller, and the colour handler is left unset.
template <class Slot>
void BuildSlot(Slot& slot, Engine::Transform* root, const std::string& name) {
    slot._rewardObject = Child(root, name);
    slot._additionalObjects = {Child(root, name + "Glow")};
    slot._icon = ChildWith<Core::UI::Drawers::SpriteDrawer>(root, name + "Icon");
    // A single image under the sprite drawer, which the tests read as images[0] to learn the
    // slot's icon.
    slot._icon->images = {ChildWith<Engine::Image>(slot._icon->GetTransform(), "Image")};
    slot._count = ChildWith<Engine::Text>(root, name + "Count");
    slot._rewardInfoButton = ChildWith<Engine::Button>(root, name + "Info");
    // Differs from the position of the pair drawers' info button, so a tooltip opened from a slot
    // cannot be taken for one opened from a card.
    slot._rewardInfoButton->GetTransform()->SetPosition({5.0f, 6.0f, 0.0f});
}

class RewardsViewTest : public ItemViewsFixture {
protected:
    void SetUp() override {
        ItemViewsFixture::SetUp();
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Rewards");
        // The view is kept inactive until its parts are set, so enabling it at the end finds the
        // buttons and drawers in place.
        object->SetActive(false);
        view = object->AddComponent<RewardsView>();
        auto* root = object->GetTransform();

        auto* list = Child(root, "List");
        auto* collection = list->AddComponent<Core::UI::Drawers::UICollectionDrawer>();
        collection->container = Child(list->GetTransform(), "Content")->GetTransform();
        // The card template sits under the list itself and not under "Content", the container of
        // the collection. It is not one of the collection's items: two listed rewards give exactly
        // two entries.
        auto* card = Engine::Prefab::Build(
            [](Engine::Transform* parent) { return BuildPairDrawer(parent, "Card")->GetGameObject(); },
            list->GetTransform());
        collection->template_ = card->GetComponent<InventoryItemPairDrawer>();
        collection->localTemplate = true;
        view->_itemsCollection = collection;

        view->_firstItemGroup = Child(root, "FirstItem");
        // The drawer lies inside the group, so hiding the group takes the first item off the
        // screen with it.
        view->_firstItemDrawer = BuildPairDrawer(view->_firstItemGroup->GetTransform(), "FirstItemDrawer");

        BuildSlot(view->_skillRewardView, root, "Skill");
        view->_skillRewardView._skillDrawer = ChildWith<SkillDrawer>(root, "SkillCard");
        BuildSlot(view->_equipmentRewardViewPair, root, "Equipment");
        view->_equipmentRewardViewPair._equipmentDrawer = ChildWith<EquipmentDrawer>(root, "EquipmentCard");
        object->SetActive(true);

        bite = std::make_shared<SkillDouble>("bite");
        claw = std::make_shared<SkillDouble>("claw");
        // These ids decide what goes into a slot. An item that is in neither the skill nor the
        // equipment map is treated as an ordinary one.
        skills->skills = {{"reward_skill_bite", bite}, {"reward_skill_claw", claw}};
        cloak = std::make_shared<EquipmentDouble>("cloak_icon");
        equipments->equipments = {{"equipment_cloak", cloak}};
    }

    // Returns the state of the slot's main object and checks on the way that its additional
    // objects are switched together with it.
    bool SlotActive(const RewardsView::RewardViewPair& slot) const {
        bool active = slot._rewardObject->ActiveSelf();
        for (const auto& object : slot._additionalObjects) EXPECT_EQ(object->ActiveSelf(), active);
        return active;
    }
    // The pairs the list's children show, in order.
    ItemPairs Listed() const {
        ItemPairs pairs;
        for (auto* child : view->_itemsCollection->Items())
            pairs.push_back(*child->Target().As<InventoryItemPair>());
        return pairs;
    }
    // Null when the first item's drawer has been cleared, so callers check it before
    // dereferencing.
    std::shared_ptr<InventoryItemPair> First() const { return view->_firstItemDrawer->Target(); }

    RewardsView* view = nullptr;
    std::shared_ptr<SkillDouble> bite, claw;
    std::shared_ptr<EquipmentDouble> cloak;
};

TEST_F(RewardsViewTest, SkillsAndEquipmentTakeTheirSlotsTheLaterWinningAndTheRestIsListed) {
    // Two skills compete for one slot with an ordinary item between them. The earlier one is not
    // moved to the list; it is not shown at all.
    view->ShowRewards({{"reward_skill_bite", 1},
                       {"coffin_rare", 2},
                       {"reward_skill_claw", 3},
                       {"equipment_cloak", 1},
                       {"currency_blooddrop", 50}});

    EXPECT_TRUE(SlotActive(view->_skillRewardView));
    EXPECT_EQ(view->_skillRewardView._skillDrawer->Target(), claw);
    // The count belongs to the winning skill: 3 from "reward_skill_claw", neither 1 from the
    // earlier one nor a sum of 4.
    EXPECT_EQ(view->_skillRewardView._count->GetText(), "x3");
    EXPECT_EQ(SpriteName(view->_skillRewardView._icon->images[0].Get()), "claw_icon");

    EXPECT_TRUE(SlotActive(view->_equipmentRewardViewPair));
    EXPECT_EQ(view->_equipmentRewardViewPair._equipmentDrawer->Target(), cloak);
    EXPECT_EQ(view->_equipmentRewardViewPair._count->GetText(), "x1");
    EXPECT_EQ(SpriteName(view->_equipmentRewardViewPair._icon->images[0].Get()), "cloak_icon");

    // The ordinary items keep the order in which they were given, and the first of them is also
    // shown by the first item's drawer.
    const ItemPairs ordinary{{"coffin_rare", 2}, {"currency_blooddrop", 50}};
    EXPECT_EQ(Listed(), ordinary);
    EXPECT_TRUE(view->_firstItemGroup->ActiveSelf());
    ASSERT_NE(First(), nullptr);
    EXPECT_EQ(*First(), ordinary.front());
    // The list's cards draw their items.
    ASSERT_EQ(view->_itemsCollection->Items().size(), 2u);
    // The collection hands out its children as general drawers, so the card has to be cast back to
    // read its texts. Index 1 is the 50 blood drops.
    auto* second = dynamic_cast<InventoryItemPairDrawer*>(view->_itemsCollection->Items()[1]);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->_countText->GetText(), "50");
}

TEST_F(RewardsViewTest, ClanSpecificRewardsShowTheFirstItemOfThePlayersClanTimesTheCount) {
    // Covers three answers: a list of two items, of which only the first is used, an empty list,
    // and a list whose item is itself a skill reward.
    rewards->byClan = {{"reward_clan_blood", {{"currency_blood_cain", 3}, {"currency_blooddrop", 1}}},
                       {"reward_clan_none", {}},
                       {"reward_clan_skill", {{"reward_skill_bite", 1}}}};
    view->ShowRewards({{"reward_clan_blood", 2}, {"reward_clan_none", 4}, {"reward_clan_skill", 2}});
    // The first item's count is multiplied by the reward's: 3 * 2 = 6. The empty list offers
    // nothing to put in, so "reward_clan_none" stays as it is with its 4.
    EXPECT_EQ(Listed(), (ItemPairs{{"currency_blood_cain", 6}, {"reward_clan_none", 4}}));
    // The substitution comes first: a clan item that stands for a skill fills the skill slot.
    EXPECT_EQ(view->_skillRewardView._skillDrawer->Target(), bite);
    // 1 * 2 = 2: the multiplied count also reaches the slot. The skill does not appear in the list
    // above.
    EXPECT_EQ(view->_skillRewardView._count->GetText(), "x2");
}

TEST_F(RewardsViewTest, NothingToShowHidesBothSlotsAndTheFirstItem) {
    view->ShowRewards({{"reward_skill_bite", 1}, {"equipment_cloak", 1}, {"coffin_rare", 1}});
    // Makes sure the rewards really fill a slot; otherwise the checks for hidden parts below could
    // pass without anything having been hidden.
    ASSERT_TRUE(SlotActive(view->_skillRewardView));

    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const std::vector<Case> cases{
        {"ShowRewards of nothing", [this] { view->ShowRewards({}); }},
        {"HideRewards", [this] { view->HideRewards(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled again in each round, so the second way of hiding does not pass on what the first
        // one left behind.
        view->ShowRewards({{"reward_skill_bite", 1}, {"equipment_cloak", 1}, {"coffin_rare", 1}});
        c.act();
        EXPECT_FALSE(SlotActive(view->_skillRewardView));
        EXPECT_FALSE(SlotActive(view->_equipmentRewardViewPair));
        // Hiding must also unbind the card drawers, not just switch the slot's objects off, so no
        // earlier skill or equipment stays referenced.
        EXPECT_EQ(view->_skillRewardView._skillDrawer->Target(), nullptr);
        EXPECT_EQ(view->_equipmentRewardViewPair._equipmentDrawer->Target(), nullptr);
        EXPECT_FALSE(view->_firstItemGroup->ActiveSelf());
        EXPECT_EQ(First(), nullptr);
        EXPECT_TRUE(view->_itemsCollection->Items().empty());
    }
}

TEST_F(RewardsViewTest, TheSlotsInfoButtonsOpenTheTooltipOfTheShownSkillOrEquipment) {
    view->ShowRewards({{"reward_skill_bite", 1}, {"equipment_cloak", 1}});
    ASSERT_TRUE(view->_skillRewardView._rewardInfoButton->Press());
    auto tooltip = ShownTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->Skill, bite);
    // 5 is the x position BuildSlot gives the slot's info button.
    EXPECT_FLOAT_EQ(tooltip->WorldPoint.x, 5.0f);
    EXPECT_EQ(tooltip->ShowTime, Utils::TimeSpan::zero());

    // The skill's tooltip is hidden first, so the one found after the next press must have been
    // opened by the equipment button.
    ui->ViewHide(ui->GetUiElement<Tooltip>("InfoTooltipPopupView", false));
    ASSERT_TRUE(view->_equipmentRewardViewPair._rewardInfoButton->Press());
    tooltip = ShownTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_EQ(tooltip->Equipment, cloak);
    // The tooltip for the equipment must not carry over the skill shown just before.
    EXPECT_EQ(tooltip->Skill, nullptr);

    // Disabled, the view leaves its buttons alone.
    ui->ViewHide(ui->GetUiElement<Tooltip>("InfoTooltipPopupView", false));
    // Only the component is disabled, while its objects and the button stay active. The result of
    // the press is not checked; what matters is that no tooltip opens.
    view->SetEnabled(false);
    view->_skillRewardView._rewardInfoButton->Press();
    EXPECT_EQ(ShownTooltip(), nullptr);
}

TEST_F(RewardsViewTest, TheSkillSlotTakesTheColoursOfTheSkillsRarity) {
    auto skillsConfig = std::make_shared<Gameplay::Battle::Skills::SkillsModuleConfig>();
    // Rarities 1 and 3 are configured and 2 is left out, which gives the second half of the test a
    // rarity without an entry.
    skillsConfig->skillLevels = {{1, "rarity/common", {}}, {3, "rarity/epic", {}}};
    auto config = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
    config->SetModuleConfigs({skillsConfig});
    // The slot is not handed the config by the test, so it is provided through the app. Autorun is
    // switched off and the config set before the frames below pass.
    auto* app = Engine::GameObject::Create("TheApp")->AddComponent<Core::App>();
    app->SetAutorun(false);
    app->SetGlobalConfig(config);
    Frames(2);
    auto* handler = ChildWith<PresetHandlerDouble>(view->GetTransform(), "Colours");
    // Set only in this test. In the others the slot has no handler and has to show its skill
    // without one.
    view->_skillRewardView._colorsPresetHandler = handler;

    // The rarity is set before the rewards are shown. Rarity 3 matches the second entry, at index
    // 1, so the entry is found by its level and not by using the rarity as an index.
    claw->rarity = 3;
    view->ShowRewards({{"reward_skill_claw", 1}});
    bite->rarity = 2;  // no such rarity: the colours stay
    view->ShowRewards({{"reward_skill_bite", 1}});
    // Exactly one preset was applied. The skill without a matching rarity neither adds a second
    // one nor brings back a default.
    EXPECT_EQ(
        handler->applied,
        (std::vector<const Utils::ValueChangers::ColorsPreset*>{&skillsConfig->skillLevels[1].colorsPreset}));
}

TEST_F(RewardsViewTest, OutsideAGameplaySessionEveryItemIsListedAsItStands) {
    // TearDown ends the session once more after this, so Deinitialize has to bear being called
    // with no session left.
    Gameplay::GameplayFlow::GameplayServices::Deinitialize();
    view->ShowRewards({{"reward_skill_bite", 1}, {"equipment_cloak", 1}});
    // Without a session there are no skill, equipment or clan lookups to ask, so the same ids that
    // fill the slots in the other tests are treated as ordinary items and keep their counts.
    EXPECT_EQ(Listed(), (ItemPairs{{"reward_skill_bite", 1}, {"equipment_cloak", 1}}));
    EXPECT_FALSE(SlotActive(view->_skillRewardView));
    EXPECT_FALSE(SlotActive(view->_equipmentRewardViewPair));
}

}  // namespace
}  // namespace ItemViewsTests
