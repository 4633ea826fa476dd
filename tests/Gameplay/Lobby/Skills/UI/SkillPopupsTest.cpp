// The skill popups: the one answer of the skill-required popup, the granted-skill chain, the database's
// case-sensitive search without equipment perks, and the merge panel's looks and presses.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Skills/UI/SkillDebugDataPopup.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/SkillCardName.h"
#include "Support/SkillsManagerDoubleBase.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace SkillPopupsTests {
namespace {

using namespace Gameplay::Lobby::Skills::UI;
using GameShared::Config::SkillId;
using SkillsTest::CardName;

// Shows popups on the shipped UI, presses their buttons and runs a few frames before checking
// callbacks, card names and visibility. Two doubles stand in for the skills manager: one records
// which info popup is asked for, the other holds copies, price and merge answer as plain fields
// that a test sets. The merge panel tests share one fixture, which builds a bare panel by hand,
// while the info popup tests run over the shipped layout with the same manager and player. Set
// counts, glory and answers before binding or showing, as most checks read the first drawing.
// Skills are built in memory from an id, a level and a rarity.
std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> Skill(const std::string& id, std::int32_t level,
                                                                  std::uint32_t rarity = 1) {
    GameShared::Config::SkillConfig config;
    config.StaticId = id;
    config.Level = level;
    config.Rarity = rarity;
    return std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
        std::make_shared<GameShared::Static::Core::SkillStatic>(config));
}

class SkillPopupsTest : public UITests::ShippedUIFixture {};

// The same popup id is shown in each round, so state left by one case can show up in the next. The
// second case leaves the toggle on, and the third then expects it off.
TEST_F(SkillPopupsTest, TheSkillRequiredPopupAnswersOnceAndACloseIsFalse) {
    struct Case {
        const char* name;
        bool hasSkill;
        bool confirm;
        bool toggle;
        std::vector<bool> answers;
    };
    const std::vector<Case> cases = {
        {"confirm with the skill", true, true, false, {true}},
        {"confirm without the skill, not asking again", false, true, true, {true}},
        {"close with the skill", true, false, false, {false}},
        {"close without the skill still answers", false, false, false, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh player for each case, so the auto-confirm set in the second case cannot make the
        // later ones look right or wrong.
        auto player = std::make_shared<Gameplay::Player::PlayerInfo>();
        // The popup's callback writes here by reference and the vector dies with the round, so the
        // popup has to answer before the round ends. A vector rather than a flag also shows a
        // second answer.
        std::vector<bool> answers;
        auto* view = shipped->ui->ViewShow<SkillRequiredPopupView, SkillRequiredPopupViewModel>(
            SkillRequiredPopupViewModel::ViewId,
            std::make_shared<SkillRequiredPopupViewModel>(
                Skill("fang", 1), c.hasSkill, [&](bool answer) { answers.push_back(answer); }, player));
        Frames(2);
        EXPECT_EQ(view->hasSkillStateObjects[0]->ActiveSelf(), c.hasSkill);
        EXPECT_EQ(view->hasNoSkillStateObjects[0]->ActiveSelf(), !c.hasSkill);
        EXPECT_EQ(CardName(view->skillDataDrawer), "fang") << "the needed skill's card either way";
        EXPECT_FALSE(view->showAgainToggle->IsOn()) << "switched off on every showing";
        // Set after the check above, because the showing itself switches the toggle off.
        view->showAgainToggle->SetIsOn(c.toggle);
        if (c.confirm)
            view->confirmButton->Press();
        else
            view->closeButtons[0]->Press();
        Frames(2);
        EXPECT_FALSE(view->IsVisible());
        EXPECT_EQ(answers, c.answers);
        // Auto-confirm needs both a confirm and the toggle. Only the second case has them (true &&
        // true); a confirm with the toggle off leaves it false, and so do both closes.
        EXPECT_EQ(player->AutoConfirmUseSkillForObstacles.Value(), c.confirm && c.toggle);
    }
}

// The count is read twice: 0 while the popup is still open, then 1 after the close and two frames.
// A chain run at showing time would fail the first check, and one run twice would fail the second.
TEST_F(SkillPopupsTest, TheRewardPopupRunsItsChainOnceAfterItHid) {
    int chained = 0;
    auto* view = shipped->ui->ViewShow<SkillRewardPopupView, SkillRewardPopupViewModel>(
        SkillRewardPopupViewModel::ViewId,
        std::make_shared<SkillRewardPopupViewModel>(Skill("fang", 2), [&] { ++chained; }));
    Frames(2);
    EXPECT_EQ(CardName(view->skillDataDrawer), "fang") << "the granted skill's card";
    EXPECT_TRUE(view->animator->GetBool("isForceComplete"));
    EXPECT_EQ(chained, 0);
    view->closeButtons[0]->Press();
    Frames(2);
    EXPECT_EQ(chained, 1);
}

// Opens the info popup of what it is asked for.
class OpeningSkillsManager final : public SkillsTest::SkillsManagerDoubleBase {
public:
    // Only notes the static id, without the level, so the database test can tell which card was
    // pressed without a second popup.
    void OpenSkillInfoPopupView(const Gameplay::Battle::Skills::ISkillData& skill) override {
        opened.push_back(skill.Id().StaticId.Str());
    }
    std::vector<std::string> opened;
};

TEST_F(SkillPopupsTest, TheDatabaseListsNoEquipmentPerkAndItsSearchIsCaseSensitive) {
    GameShared::Config::SharedConfigRoot root;
    // The order matters: the expected lists below keep the order of this loop, with "fang" before
    // "claw" before "Fang_big".
    for (const char* id : {"fang", "claw", "Fang_big", "mist"}) {
        GameShared::Config::SkillConfig skill;
        skill.StaticId = id;
        skill.Level = 1;
        root.Skills.push_back(skill);
    }
    GameShared::Config::EquipmentConfig amulet;
    amulet.StaticId.StaticId = "amulet";
    amulet.StaticId.Level = 1;
    // This perk is what takes "mist" out of the database. The skill itself is in the config like
    // the other three.
    amulet.PvePerk = SkillId("mist", 1);
    root.Equipment.push_back(amulet);
    GameShared::Static::Statics statics;
    statics.Initialize(root);
    // The service container must exist before the manager is registered in it, and the manager
    // must be registered before a card is pressed, since the popup is given only the statics.
    Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
    auto manager = std::make_shared<OpeningSkillsManager>();
    Gameplay::GameplayFlow::GameplayServices::Instance()
        ->Services()
        .Register<Gameplay::Lobby::Skills::ISkillsManager>(manager);

    auto* view = shipped->ui->ViewShow<SkillsDatabasePopupView, SkillsDatabasePopupViewModel>(
        SkillsDatabasePopupViewModel::ViewId, std::make_shared<SkillsDatabasePopupViewModel>(statics));
    Frames(2);
    // Reads the cards anew at each call, because the drawer's items change with the search text.
    // The cast is needed to reach the card inside each item.
    auto shownIds = [&] {
        std::vector<std::string> ids;
        for (auto* drawer : view->skillCollectionDrawer->Items())
            ids.push_back(CardName(dynamic_cast<DeckSkillDrawer*>(drawer)->skillDataDrawer));
        return ids;
    };
    struct Case {
        const char* text;
        std::vector<std::string> ids;
    };
    // The text may match anywhere in the id: "ang" finds both "fang" and "Fang_big". Case counts,
    // so "Fang" finds only "Fang_big" and "FANG" finds nothing. "mist" finds nothing although it
    // is a full id, because perks are left out before the search.
    const std::vector<Case> cases = {
        {"", {"fang", "claw", "Fang_big"}},
        {"ang", {"fang", "Fang_big"}},
        {"Fang", {"Fang_big"}},
        {"FANG", {}},
        {"mist", {}},
        {"", {"fang", "claw", "Fang_big"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        view->inputField->SetText(c.text);
        EXPECT_EQ(shownIds(), c.ids);
    }
    // Narrows the list to one card, so that item 0 below is "claw" and not "fang", which comes
    // first in the full list.
    view->inputField->SetText("claw");
    dynamic_cast<DeckSkillDrawer*>(view->skillCollectionDrawer->Items()[0])->selectButton->Press();
    EXPECT_EQ(manager->opened, std::vector<std::string>{"claw"});
    // The services are a global instance and would otherwise stay for the next test. The checks
    // above are EXPECTs, which go on after a failure, so a failed one still gets here.
    Gameplay::GameplayFlow::GameplayServices::Deinitialize();
}

// Level-1 copies held, the copies a merge takes, the top level and the merge's answer, as the test sets.
class MergeSkillsManager final : public SkillsTest::SkillsManagerDoubleBase {
public:
    // Hands out one shared entry per id and level, made with a count of 0 at the first call and
    // kept under a key such as "fang/1". Tests and popups thus hold the same entry, and a count
    // set by a test is seen by a panel already bound to it.
    SkillCountPairPtr GetOrCreateSkillCountPairBySkillId(const SkillId& id) override {
        auto& entry = entries[id.StaticId.Str() + "/" + std::to_string(id.Level)];
        if (!entry)
            entry =
                std::make_shared<Gameplay::Battle::Skills::SkillCountPair>(Skill(id.StaticId, id.Level), 0);
        return entry;
    }
    // One flag for all skills: the level of the skill asked about plays no part.
    bool IsSkillMaxLevel(const Gameplay::Battle::Skills::ISkillData&) const override { return maxLevel; }
    // The same 40 fragments at any level. The glory values in the cases below are chosen around
    // it: 40 is just enough, 39 is one short.
    std::vector<Gameplay::Items::InventoryItemPair> UpgradePriceByLevel(std::int32_t) const override {
        return {Gameplay::Items::InventoryItemPair("currency_glory_fragments", 40)};
    }
    std::optional<std::uint32_t> TryGetFirstLevelSkillsToUpgrade(std::uint32_t, std::int32_t) const override {
        return need;
    }
    // Looks at the level-1 copies of "fang" whatever skill is passed, so tests with another id
    // need a change here. The first half guards against the null entry that the map lookup adds
    // when none was made yet. With the default need of 3, 2 copies say no and 3 say yes; with no
    // need set, 0 copies are enough.
    bool CanUpgrade(const Gameplay::Battle::Skills::ISkillData&) override {
        return entries["fang/1"] && entries["fang/1"]->CountObservable().Value() >= need.value_or(0);
    }
    // The call is noted before it can fail, so a refused or failed merge still counts as asked. As
    // this is a coroutine, the exception does not leave the call but is kept in the task and comes
    // out of Result(). No copies or fragments are taken.
    Tasks::Task<bool> MergeSkill(SkillPtr skill) override {
        merged.push_back(skill->Id().StaticId.Str());
        if (mergeFails) throw std::runtime_error("not enough resources");
        co_return mergeAnswer;
    }

    std::map<std::string, SkillCountPairPtr> entries;
    bool maxLevel = false;
    // Copies of level 1 that a merge takes. The counts in the cases and the "3" expected as the
    // info popup's total depend on it.
    std::optional<std::uint32_t> need = 3;
    bool mergeAnswer = true;
    bool mergeFails = false;
    std::vector<std::string> merged;
};

class MergePanelTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        // The base has to run first: it prepares the UI environment that the objects below are
        // added to.
        ShippedUIFixture::SetUp();
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("MergePanel");
        panel = object->AddComponent<MergePanelView>();
        // Makes one child object under the panel and returns it as a list, because the panel
        // switches lists of objects. Each look gets an object of its own, so the looks can be
        // checked apart.
        auto group = [object](const char* name) {
            auto* child = Engine::GameObject::Create<Engine::RectTransform>(name, object->GetTransform());
            return std::vector<Engine::Ref<Engine::GameObject>>{child};
        };
        panel->availableMergeObjects = group("Available");
        panel->unavailableMergeObjects = group("Unavailable");
        panel->enoughSkillsObjects = group("Enough");
        panel->notEnoughSkillsObjects = group("NotEnough");
        panel->maxLevelState = group("Max");
        auto* counter = Engine::GameObject::Create<Engine::RectTransform>("Counter", object->GetTransform())
                            ->AddComponent<CurrentOfTotalCounterView>();
        counter->currentText = counter->GetGameObject()->AddComponent<Engine::Text>();
        // The cases compare currentText with the bare count, such as "3". Only that text is given
        // to the counter here, so the total is checked on the shipped layout instead.
        counter->separate = true;
        panel->progressViews = {counter};
        auto* price = Engine::GameObject::Create<Engine::RectTransform>("Price", object->GetTransform());
        panel->mergePrices = {price->AddComponent<Engine::Text>()};
        panel->mergeButtons = {
            Engine::GameObject::Create<Engine::RectTransform>("Merge", object->GetTransform())
                ->AddComponent<Engine::Button>()};
        auto* notice = Engine::GameObject::Create<Engine::RectTransform>("Notice", object->GetTransform())
                           ->AddComponent<CannotUpgradeSkillNotification>();
        // The cast holds because the object was created with a RectTransform as its transform.
        notice->noticeContainer = static_cast<Engine::RectTransform*>(notice->GetTransform());
        notice->notEnoughGloryFragments = group("NoGlory");
        notice->notEnoughSkills = group("NoSkills");
        panel->cannotUpgradeSkillNotification = notice;
    }
    // Sets the inventory and the copies first, then builds the merge and binds it, so the first
    // drawing already has the right values. Three levels are involved: level 1 gives the copies,
    // level 2 is the skill shown, and level 3 is what a successful merge leads to. The merge is
    // returned for tests that call it directly instead of pressing the button.
    std::shared_ptr<SkillInfoMerge> Bind(std::uint32_t copies, std::int32_t glory, bool canInteract) {
        player->Inventory().SetItem("currency_glory_fragments", glory);
        manager->GetOrCreateSkillCountPairBySkillId(SkillId("fang", 1))->CountObservable().SetValue(copies);
        // These callbacks take the place of real screens: they count closes and note the id and
        // level to be shown next, so the tests can check both without opening a popup.
        SkillInfoMerge::Screens screens;
        screens.closeThis = [this] { ++closed; };
        screens.showSkillInfo = [this](std::shared_ptr<Gameplay::Battle::Skills::SkillCountPair> entry,
                                       bool) { shown.push_back(entry->SkillData()->Id().ToString()); };
        auto merge =
            std::make_shared<SkillInfoMerge>(manager->GetOrCreateSkillCountPairBySkillId(SkillId("fang", 2)),
                                             canInteract, manager, player->Inventory(), screens);
        panel->Bind(merge);
        return merge;
    }
    // The shipped info popup of fang level 2, drawn.
    SkillInfoPopupView* ShowInfoPopup() {
        // Unlike Bind, this gives the popup no recording callbacks, so "closed" and "shown" stay
        // untouched and tests look at the view itself. Copies and fragments must be set before the
        // call if the first drawing is to show them.
        auto* view = shipped->ui->ViewShow<SkillInfoPopupView, SkillInfoPopupViewModel>(
            SkillInfoPopupViewModel::ViewId,
            std::make_shared<SkillInfoPopupViewModel>(
                manager->GetOrCreateSkillCountPairBySkillId(SkillId("fang", 2)), true, manager, player));
        Frames(2);
        return view;
    }
    // Looks at the first object only, which stands for the whole group: the hand-built groups have
    // just one.
    static bool On(const std::vector<Engine::Ref<Engine::GameObject>>& group) {
        return group[0]->ActiveSelf();
    }

    // GoogleTest makes a new fixture object for each test, so entries, inventory and counters
    // never carry over between tests. Within a test that loops over cases they do, and the loops
    // reset what they check.
    std::shared_ptr<MergeSkillsManager> manager = std::make_shared<MergeSkillsManager>();
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    MergePanelView* panel = nullptr;
    int closed = 0;
    std::vector<std::string> shown;
};

TEST_F(MergePanelTest, TheLooksFollowTheCopiesThePriceTheInteractionAndTheTopLevel) {
    struct Case {
        const char* name;
        bool max;
        std::uint32_t copies;
        std::int32_t glory;
        bool canInteract;
        bool available, unavailable, enough, notEnough, maxState;
        std::string counter;
    };
    // Being available takes copies, price and interaction together: 3 copies with 40 is available,
    // 39 is not, and 5 copies with 100 is not when interaction is off. The enough and not-enough
    // looks follow the copies alone, so the second and third cases are unavailable yet "enough".
    // The top level turns the other four off, even with 9 copies.
    const std::vector<Case> cases = {
        {"copies and price", false, 3, 40, true, true, false, true, false, false, "3"},
        {"copies without price", false, 3, 39, true, false, true, true, false, false, "3"},
        {"copies and price but no interaction", false, 5, 100, false, false, true, true, false, false, "5"},
        {"too few copies", false, 2, 100, true, false, true, false, true, false, "2"},
        {"top level: only its state", true, 9, 100, true, false, false, false, false, true, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->maxLevel = c.max;
        // No frames are run between this and the checks: binding has to draw at once.
        Bind(c.copies, c.glory, c.canInteract);
        EXPECT_EQ(On(panel->availableMergeObjects), c.available);
        EXPECT_EQ(On(panel->unavailableMergeObjects), c.unavailable);
        EXPECT_EQ(On(panel->enoughSkillsObjects), c.enough);
        EXPECT_EQ(On(panel->notEnoughSkillsObjects), c.notEnough);
        EXPECT_EQ(On(panel->maxLevelState), c.maxState);
        EXPECT_EQ(panel->progressViews[0]->currentText->GetText(), c.counter);
        // The price is written in every case, also when it cannot be paid or at the top level.
        EXPECT_EQ(panel->mergePrices[0]->GetText(), "40");
        // The same panel serves all rounds, so it lets go of this merge before the next one is
        // bound.
        panel->Clear();
    }
}

TEST_F(MergePanelTest, APressMergesOrShowsWhatIsMissing) {
    struct Case {
        const char* name;
        bool max;
        std::uint32_t copies;
        std::int32_t glory;
        std::optional<bool> notice;  // empty: no notice; true: the price notice
        bool merges;
    };
    // With 1 copy and 500 fragments the skills notice comes up. At the top level the copies no
    // longer matter: with 0 of them and 500 fragments nothing happens, and with 0 fragments the
    // price notice comes up, not the one about skills.
    const std::vector<Case> cases = {
        {"copies and price merge", false, 3, 40, std::nullopt, true},
        {"copies without price", false, 4, 0, true, false},
        {"too few copies, whatever the price", false, 1, 500, false, false},
        {"top level with the price does nothing", true, 0, 500, std::nullopt, false},
        {"top level without the price shows the price", true, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->maxLevel = c.max;
        // The manager and the fixture's records outlive the round, so they are emptied here;
        // otherwise the merge of the first case would be counted again in the later ones.
        manager->merged.clear();
        shown.clear();
        closed = 0;
        Bind(c.copies, c.glory, true);
        panel->mergeButtons[0]->Press();
        Frames(2);
        auto* notice = panel->cannotUpgradeSkillNotification.Get();
        EXPECT_EQ(notice->IsShowing(), c.notice.has_value());
        // Exactly one of the two groups may be on: true means the fragments group on and the
        // skills group off, false the other way round.
        if (c.notice) {
            EXPECT_EQ(On(notice->notEnoughGloryFragments), *c.notice);
            EXPECT_EQ(On(notice->notEnoughSkills), !*c.notice);
        }
        EXPECT_EQ(manager->merged.size(), c.merges ? 1u : 0u);
        if (c.merges) {
            EXPECT_EQ(closed, 1);
            EXPECT_EQ(shown, std::vector<std::string>{SkillId("fang", 3).ToString()})
                << "the merged level's popup";
        }
        panel->Clear();
        // Without this wait the skills notice of the third case could still be up in the fourth,
        // which expects none.
        Frames(60, 0.1f);  // the notice goes again
    }
}

// The price and the 3 copies are there, so the merge is really asked for; only the manager's
// answer is no. The popup then neither closes nor moves on to level 3.
TEST_F(MergePanelTest, ARefusedMergeKeepsThePopup) {
    manager->mergeAnswer = false;
    auto merge = Bind(3, 40, true);
    // Called directly rather than through the button, to get the task and see that it ends.
    auto task = merge->ProcessMergeButtonClicked();
    Frames(2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(manager->merged, std::vector<std::string>{"fang"});
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(shown.empty());
}

// Differs from the panel's own merge: here a false answer still closes and shows level 3. Only an
// exception stops both steps.
TEST_F(MergePanelTest, TheMergeConfirmationShowsTheTargetWhateverTheAnswerButNotAfterAFailure) {
    struct Case {
        const char* name;
        bool answer;
        bool fails;
    };
    const std::vector<Case> cases = {
        {"accepted", true, false}, {"refused", false, false}, {"failed", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->mergeAnswer = c.answer;
        manager->mergeFails = c.fails;
        closed = 0;
        shown.clear();
        // Only the price is supplied. No level-1 copies are set in this test, and the accepted
        // case still goes through, so the confirmation leaves the copies to the manager.
        player->Inventory().SetItem("currency_glory_fragments", 40);
        SkillInfoMerge::Screens screens;
        screens.closeThis = [this] { ++closed; };
        screens.showSkillInfo = [this](std::shared_ptr<Gameplay::Battle::Skills::SkillCountPair> entry,
                                       bool) { shown.push_back(entry->SkillData()->Id().ToString()); };
        SkillsMerge merge(Skill("fang", 2), Skill("fang", 3), manager, player->Inventory(), screens);
        EXPECT_TRUE(merge.HasPrice);
        auto task = merge.ProcessClickMerge();
        Frames(2);
        ASSERT_TRUE(task.IsCompleted());
        if (c.fails) {
            // The failure stays in the finished task and is thrown again here, which is why
            // IsCompleted() is true in this case too.
            EXPECT_THROW(task.Result(), std::runtime_error);
            EXPECT_EQ(closed, 0);
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_EQ(closed, 1);
            EXPECT_EQ(shown, std::vector<std::string>{SkillId("fang", 3).ToString()});
        }
    }
}

// The info popup on its shipped layout, over the merge manager above.
TEST_F(MergePanelTest, TheInfoPopupRedrawsWhenACopyArrivesAndAMergeOpensTheMergedLevel) {
    player->Inventory().SetItem("currency_glory_fragments", 40);
    auto firstLevel = manager->GetOrCreateSkillCountPairBySkillId(SkillId("fang", 1));
    // One short of the 3 needed, and set before the popup opens, so the arrival of the third copy
    // below is a visible change.
    firstLevel->CountObservable().SetValue(2);
    auto* view = ShowInfoPopup();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->nameText->GetText(), "fang") << "the stand-by look shows the id";
    EXPECT_EQ(CardName(view->skillDataDrawer), "fang");
    auto& merge = *view->mergePanelView;
    EXPECT_TRUE(On(merge.notEnoughSkillsObjects));
    EXPECT_EQ(merge.progressViews[0]->totalText->GetText(), "3");
    EXPECT_EQ(merge.localizationParamsManagers[0]->ShownText(), "2");

    // The popup watches this count. No frames follow before the checks, so the redraw has to
    // happen within SetValue itself.
    firstLevel->CountObservable().SetValue(3);  // a booster brought one more
    EXPECT_TRUE(On(merge.enoughSkillsObjects));
    EXPECT_TRUE(On(merge.availableMergeObjects));
    EXPECT_EQ(merge.progressViews[0]->currentText->GetText(), "3");

    merge.mergeButtons[0]->Press();
    Frames(3);
    EXPECT_EQ(manager->merged, std::vector<std::string>{"fang"});
    // The merge closes the popup and shows it again under the same view, so the old pointer stays
    // good while its target moves from level 2 to level 3.
    ASSERT_TRUE(view->IsVisible()) << "shown again for the merged level";
    EXPECT_EQ(view->Target()->SkillCountPair()->SkillData()->Id(), SkillId("fang", 3));

    view->faqButton->Press();
    Frames(2);
    auto* faq = shipped->ui->GetUiElement<SkillsFAQPopupView>(SkillsFAQPopupViewModel::ViewId, false);
    ASSERT_NE(faq, nullptr);
    EXPECT_TRUE(faq->IsVisible());
}

#if RV_DEVELOPER_COMMANDS
// The tester's button on the info popup opens the debug data of the level shown, on the same skills service.
TEST_F(MergePanelTest, TheDebugButtonOpensTheDebugDataOfTheShownLevel) {
    auto* view = ShowInfoPopup();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->debugButton.Get(), nullptr);
    view->debugButton->Press();
    Frames(2);
    auto* debug = shipped->ui->GetUiElement<Gameplay::Lobby::Skills::UI::SkillDebugDataPopupView>(
        Gameplay::Lobby::Skills::UI::SkillDebugDataPopupViewModel::ViewId, false);
    ASSERT_NE(debug, nullptr);
    EXPECT_TRUE(debug->IsVisible());
    ASSERT_NE(debug->Target(), nullptr);
    EXPECT_EQ(debug->Target()->SkillData()->Id(), SkillId("fang", 2));
    // Compares pointers: the debug popup must hold this very manager, not another one with equal
    // contents.
    EXPECT_EQ(debug->Target()->SkillsManager(), manager);
}
#endif

}  // namespace
}  // namespace SkillPopupsTests
