// The battle HUD's small drawers on their shipped layouts: a fighter's stat plate (health bar, defence
// number, modifier badges), the equipment buttons' cooldown look and press, the turn-queue strip, and the
// skill log list and skill user's avatar.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../BattleFixtures.h"
#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "Gameplay/NewBattle/View/UI/BattleTurnsQueueView.h"
#include "Gameplay/NewBattle/View/UI/Drawers/CharacterStatsDrawer.h"
#include "Gameplay/NewBattle/View/UI/Drawers/EquipmentBattlePanel.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/SkillActionStepsView.h"
#include "Gameplay/NewBattle/View/UI/SkillsAnimationsView.h"
#include "HudFixtures.h"

namespace {

using namespace Gameplay::NewBattle::Core;
using namespace Gameplay::NewBattle::View::UI;
using namespace Gameplay::NewBattle::View::UI::Drawers;
using ::Core::Media::SoundId;
using Gameplay::NewBattle::Core::Modifiers::BattleActorModifierType;
using Gameplay::NewBattle::Core::Strategies::BattleStrategyTurnData;
using Gameplay::NewBattle::View::BattleHudLayouts;

// Records every sound message on the bus, so that tests can check how often a given sound was
// played and not merely that it was.
class SoundListener final : public ::Core::MessageSystem::IMessageListener<::Core::Media::PlaySoundMessage> {
public:
    void OnMessage(const ::Core::Media::PlaySoundMessage& message) override {
        sounds.push_back(message.SoundIdValue());
    }
    // Counts from the start of the test. Where binding a button may already have sounded, a test
    // takes the count beforehand and compares the difference.
    int Count(SoundId id) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), id)); }
    std::vector<SoundId> sounds;
};

// An equipment piece whose skill cools down for the given rounds.
class CoolingEquipment final : public Gameplay::Equipment::EquipmentData {
public:
    explicit CoolingEquipment(std::uint32_t cooldown) : _skill(BattleFixtures::MakeSkill("charm")) {
        _skill->cooldown = cooldown;
    }
    // Hands out the same skill object on each call, so the cooldown set in the constructor is the
    // one the battle equipment finds.
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> EquipmentSkill() const override {
        return _skill;
    }
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return _config; }

private:
    std::shared_ptr<BattleFixtures::SkillData> _skill;
    Gameplay::Equipment::EquipmentConfig _config;
};

// Shared ground for the drawer tests: an app with a global config, a bus with a listener, and a
// hand-made equipment button. Tests drive the drawers by setting observables or pressing buttons,
// then advance frames to see the animated part.
class BattleHudDrawersTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The config with the fixture's visuals is on the app before a test lays out a drawer, so
        // it is in place when the first one is initialized.
        auto global = std::make_shared<::Core::Data::GlobalConfig::GlobalConfig>();
        global->SetModuleConfigs({HudFixtures::Visuals()});
        Engine::GameObject::Create("App")->AddComponent<::Core::App>()->SetGlobalConfig(global);
        bus = std::make_shared<::Core::MessageSystem::MessageBus>();
        bus->Subscribe(&sounds);
        ::Core::App::SetMessageBus(bus);
    }

    // A trigger that has been set and not yet consumed reads as true through GetBool. The tests
    // therefore ask straight after the call, with no frame in between.
    static bool Triggered(BattleActorModifierDrawer& badge, const char* trigger) {
        return badge.animator->GetBool(Engine::Animator::StringToHash(trigger));
    }

    // A button laid out by hand, with its own sound for each case.
    EquipmentBattleButton* MakeButton() {
        auto* object = Engine::GameObject::Create("Button");
        auto* button = object->AddComponent<EquipmentBattleButton>();
        button->clickButton =
            Engine::GameObject::Create("Click", object->GetTransform())->AddComponent<Engine::Button>();
        // These two lists are opposites: the first is active while the item cools down, the second
        // while it is ready.
        button->cooldownStateObjects = {Engine::GameObject::Create("Cooldown", object->GetTransform())};
        button->disableOnCooldownObjects = {Engine::GameObject::Create("Ready", object->GetTransform())};
        button->cooldownTexts = {
            Engine::GameObject::Create("Rounds", object->GetTransform())->AddComponent<Engine::Text>()};
        button->cooldownFilledImage =
            Engine::GameObject::Create("Fill", object->GetTransform())->AddComponent<Engine::Image>();
        button->transformToShake = object->GetTransform();
        button->soundUse = SoundId::PopupOpened;
        button->soundLocked = SoundId::BattleLose;
        button->soundActivated = SoundId::BattleWon;
        // The callback notes the address of the pressed item, which lets a test tell two items
        // with equal settings apart.
        button->Initialize(
            [this](const BattleEquipmentPtr& equipment) { clicked.push_back(equipment.get()); });
        return button;
    }

    std::shared_ptr<::Core::MessageSystem::MessageBus> bus;
    SoundListener sounds;
    // The addresses are only compared, never followed; the tests' own shared pointers keep the
    // items alive.
    std::vector<const BattleEquipment*> clicked;
};

// ---- stat plate ----

TEST_F(BattleHudDrawersTest, TheHealthBarMovesOnlyForANewValueAndTheDefenceShowsItsSign) {
    auto actor = BattleFixtures::Actor("ghoul", 80, 0, 1);
    auto& character = actor->BattleCharacter();
    // The maximum has to be set before Initialize, which draws the first fill: 80 of 100 gives
    // 0.8.
    character.MaxHealth = 100;
    auto* object = BattleHudLayouts::MakeStatsDrawer("PlayerStatsDrawer", nullptr);
    auto* plate = object->GetComponent<CharacterStatsDrawer>();
    plate->Initialize(*actor);
    auto* fill = plate->healthDrawer->fillBarImage.Get();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.8f);
    EXPECT_EQ(plate->healthDrawer->valueText->GetText(), "80");

    // Were the bar to follow the maximum, it would shrink to 80 / 200 = 0.4. The twenty frames
    // give such a movement time to show.
    character.MaxHealthObservable.SetValue(200);
    Frames(20);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.8f) << "a new maximum alone does not move the bar";

    // The number changes at once, while the bar gets there over the next frames. Its end at 0.5 is
    // 50 / 100: the maximum of 100 still divides, since 200 would give 0.25.
    character.HealthObservable.SetValue(50);
    EXPECT_EQ(plate->healthDrawer->valueText->GetText(), "50");
    Frames(5, 0.05f);
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 1e-4f);

    character.DefenceObservable.SetValue(-3);
    EXPECT_EQ(plate->defenceDrawer->defenceText->GetText(), "-3");

    // After this the health change to 10 must not reach the text, so a plate has to drop its
    // subscriptions here and not merely hide.
    plate->Deinitialize();
    character.HealthObservable.SetValue(10);
    EXPECT_EQ(plate->healthDrawer->valueText->GetText(), "50") << "a deinitialized plate follows nothing";
}

TEST_F(BattleHudDrawersTest, TheBadgesRowIsRemadeOnEveryModifierUpdate) {
    auto actor = BattleFixtures::Actor("ghoul", 80, 0, 1);
    auto& character = actor->BattleCharacter();
    character.ViewModifiers = {std::make_shared<Modifiers::DamageModifier>(1, 2, 1, -5, false),
                               std::make_shared<Modifiers::StunModifier>(1, 1, 1, false)};
    auto* plate =
        BattleHudLayouts::MakeStatsDrawer("EnemyStatsDrawer", nullptr)->GetComponent<CharacterStatsDrawer>();
    plate->Initialize(*actor);
    auto badges = plate->ModifiersDrawer()->CreatedDrawers();
    ASSERT_EQ(badges.size(), 2u);
    // An icon's name is the number of the modifier kind followed by the sign of the value, so "1-"
    // is damage with a negative amount.
    EXPECT_EQ(badges[0]->modifierIconDrawer->Target()->Name(), "1-") << "damage -5: the negative icon";
    EXPECT_EQ(badges[1]->modifierIconDrawer->Target()->Name(), "3+")
        << "a stun has no value: the positive icon";

    // The braces copy the last pointer before the assignment drops the old list, so the stun
    // survives its own replacement. Changing the list does not announce itself; the row is remade
    // by the Invoke that follows.
    character.ViewModifiers = {character.ViewModifiers.back()};
    character.OnModifiersUpdated.Invoke();
    Frames(1);
    badges = plate->ModifiersDrawer()->CreatedDrawers();
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0]->Modifier(), character.ViewModifiers.front());
}

TEST_F(BattleHudDrawersTest, ABadgeStartsWithItsKindsShowOrIdlesWhenRemadeLater) {
    // Each case initializes a badge in its own way and names the one start trigger that must be
    // set.
    struct Case {
        const char* name;
        std::function<void(BattleActorModifierDrawer&)> init;
        const char* trigger;
    };
    const std::vector<Case> cases{
        {"temporary defence with all its turns",
         [](BattleActorModifierDrawer& b) { b.Init(BattleActorModifierType::TempDefence, 2u, 3, ""); },
         "start_buff"},
        {"damage with all its turns",
         [](BattleActorModifierDrawer& b) {
             b.Init(std::make_shared<Modifiers::DamageModifier>(4, 2, 4, 3, false));
         },
         "start_debuff"},
        {"a preview without turns",
         [](BattleActorModifierDrawer& b) {
             b.Init(BattleActorModifierType::Stun, std::nullopt, std::nullopt, "");
         },
         "start_debuff"},
        {"damage remade a round later",
         [](BattleActorModifierDrawer& b) {
             // The first number is the round the modifier began in and the third the round it is
             // seen in. Begun in 4 and seen in 5, it has already used a turn, so the badge skips
             // its entrance; the case above with 4 and 4 plays it.
             b.Init(std::make_shared<Modifiers::DamageModifier>(4, 2, 5, 3, false));
         },
         "idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new row and badge for each case, because a trigger set by one case would still read as
        // true in the next.
        auto* row = BattleHudLayouts::MakeStatsDrawer("PlayerStatsDrawer", nullptr)
                        ->GetComponent<CharacterStatsDrawer>()
                        ->ModifiersDrawer();
        auto* badge = Engine::Instantiate(*row->modifierDrawerPrefab->GetGameObject(), nullptr)
                          ->GetComponent<BattleActorModifierDrawer>();
        c.init(*badge);
        // All three triggers are checked, not just the expected one: a badge that set both a start
        // show and idle would fail.
        for (const char* trigger : {"start_buff", "start_debuff", "idle"})
            EXPECT_EQ(Triggered(*badge, trigger), std::string(trigger) == c.trigger) << trigger;
    }
}

TEST_F(BattleHudDrawersTest, ABadgeOfALiveModifierFollowsItsTurnsAndItsEnd) {
    // The test holds the modifier itself, so it outlives the badge and can still raise its events
    // after the badge is destroyed.
    auto modifier = std::make_shared<Modifiers::DefenceModifier>(1, 3, 1, 4, false);
    auto* row = BattleHudLayouts::MakeStatsDrawer("PlayerStatsDrawer", nullptr)
                    ->GetComponent<CharacterStatsDrawer>()
                    ->ModifiersDrawer();
    auto* object = Engine::Instantiate(*row->modifierDrawerPrefab->GetGameObject(), nullptr);
    auto* badge = object->GetComponent<BattleActorModifierDrawer>();
    badge->Init(modifier);
    EXPECT_FALSE(Triggered(*badge, "turn"));
    modifier->UpdateTurnsLeft(2);
    EXPECT_TRUE(Triggered(*badge, "turn"));
    modifier->FinishModifier();
    EXPECT_TRUE(Triggered(*badge, "finish"));
    // Destroyed immediately rather than at the end of a frame, so the badge is really gone when
    // the modifier raises its events on the next lines.
    Engine::Object::DestroyImmediate(object);
    modifier->UpdateTurnsLeft(3);  // no handler of the destroyed badge may run
    modifier->FinishModifier();
}

TEST_F(BattleHudDrawersTest, ModifierValuesAndTheirTexts) {
    // The value and its text are separate expectations, since the text's sign does not always
    // follow the value: tick damage has the value 4 but reads "-4", because it is a loss. Zero
    // counts as not positive and reads "-0". A stun has neither value nor text.
    struct Case {
        std::shared_ptr<Modifiers::BattleActorModifier> modifier;
        std::optional<std::int32_t> value;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases{
        {std::make_shared<Modifiers::DamageModifier>(1, 1, 1, 5, false), 5, "+5"},
        {std::make_shared<Modifiers::DefenceModifier>(1, 1, 1, -3, false), -3, "-3"},
        {std::make_shared<Modifiers::SpeedModifier>(1, 1, 1, 0, false), 0, "-0"},
        {std::make_shared<Modifiers::TickDamageModifier>(1, 1, 1, 4u, false), 4, "-4"},
        {std::make_shared<Modifiers::StunModifier>(1, 1, 1, false), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modifier->ToString());
        EXPECT_EQ(BattleActorModifierDrawer::GetModifierValue(*c.modifier), c.value);
        EXPECT_EQ(BattleActorModifierDrawer::GetModifierValueString(*c.modifier), c.text);
    }
}

// ---- equipment buttons ----

TEST_F(BattleHudDrawersTest, AnItemWithoutCooldownFillsNothingAndIsReady) {
    // A cooldown of zero is the edge case for the fill, which is a share of the full cooldown: 0 /
    // 0 would be NaN.
    auto equipment = std::make_shared<BattleEquipment>(std::make_shared<CoolingEquipment>(0));
    auto* button = MakeButton();
    button->Bind(equipment);
    Frames(40);
    const float fill = button->cooldownFilledImage->FillAmount();
    // NaN is unequal to every number, so the next check would fail on it as well; this one tells
    // the cause.
    EXPECT_FALSE(std::isnan(fill));
    EXPECT_EQ(fill, 0.0f);
    EXPECT_FALSE(button->OnCooldown());
    EXPECT_TRUE(button->disableOnCooldownObjects.front()->ActiveSelf());
    EXPECT_FALSE(button->cooldownStateObjects.front()->ActiveSelf());
    EXPECT_EQ(sounds.Count(SoundId::BattleWon), 1) << "drawing a ready item plays the ready sound once";
}

TEST_F(BattleHudDrawersTest, TheCooldownFillJumpsToZeroOnUseGrowsAndEmptiesBeforeTheReadyLook) {
    auto equipment = std::make_shared<BattleEquipment>(std::make_shared<CoolingEquipment>(4));
    // Starting ready gives the fill a known zero, and the later change to 4 is then a true start
    // of the cooldown.
    equipment->CurrentCooldownObservable.SetValue(0);
    auto* button = MakeButton();
    button->Bind(equipment);
    Frames(40);
    auto* fill = button->cooldownFilledImage.Get();
    ASSERT_EQ(fill->FillAmount(), 0.0f);

    // A fresh cooldown restarts the fill at zero and lets it grow to full. Five frames of 0.05 s
    // bring it to 0.5, ten more to 1.0.
    equipment->CurrentCooldownObservable.SetValue(4);  // just used
    EXPECT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_TRUE(button->OnCooldown());
    EXPECT_EQ(button->cooldownTexts.front()->GetText(), "4");
    Frames(5, 0.05f);
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 1e-4f);
    // The handler is called directly with the rounds already drawn. Treating them as a new use
    // would throw the half-grown fill back to zero.
    button->OnCooldownChanged(4);  // the same rounds again: drawn once
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 1e-4f);
    Frames(10, 0.05f);
    EXPECT_NEAR(fill->FillAmount(), 1.0f, 1e-4f);

    // Two of four rounds left make 2 / 4 = 0.5. Twelve frames of 0.05 s are 0.6 s, enough for the
    // fill to settle there.
    equipment->CurrentCooldownObservable.SetValue(2);
    Frames(12, 0.05f);
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 1e-4f);

    // Binding the ready item may already have played this sound, so only the increase from here on
    // counts.
    const int readyBefore = sounds.Count(SoundId::BattleWon);
    // At zero rounds the logic and the look part ways: the sound plays, the number hides and
    // presses are accepted at once, while the cooling objects remain until the fill has run empty.
    equipment->CurrentCooldownObservable.SetValue(0);
    EXPECT_EQ(sounds.Count(SoundId::BattleWon), readyBefore + 1);
    EXPECT_FALSE(button->cooldownTexts.front()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(button->cooldownStateObjects.front()->ActiveSelf())
        << "the cooling look stays while the fill empties";

    button->clickButton->Press();
    EXPECT_EQ(clicked, std::vector<const BattleEquipment*>{equipment.get()})
        << "ready at once, during the fade";
    EXPECT_EQ(sounds.Count(SoundId::PopupOpened), 1);
    Frames(12, 0.05f);
    EXPECT_FALSE(button->cooldownStateObjects.front()->ActiveSelf());
    EXPECT_TRUE(button->disableOnCooldownObjects.front()->ActiveSelf());
}

TEST_F(BattleHudDrawersTest, PressingACoolingItemShakesOncePerShakeAndCallsNothing) {
    auto equipment = std::make_shared<BattleEquipment>(std::make_shared<CoolingEquipment>(3));
    auto* button = MakeButton();
    button->Bind(equipment);
    equipment->CurrentCooldownObservable.SetValue(3);
    // Taken before the first press, while the button is at rest, so it can show both that the
    // shake moves it and that it returns.
    const auto origin = button->transformToShake->LocalPosition();

    button->clickButton->Press();
    // The second press falls within the running shake and is swallowed: no second sound and no
    // restart.
    button->clickButton->Press();
    EXPECT_EQ(sounds.Count(SoundId::BattleLose), 1);
    EXPECT_TRUE(button->ShakeAnimationStarted());
    Frames(2);
    EXPECT_NE(button->transformToShake->LocalPosition().x, origin.x) << "it shakes";
    Frames(20);
    EXPECT_FALSE(button->ShakeAnimationStarted());
    // The position must match exactly, not nearly; otherwise small leftovers would add up over
    // many presses and the button would drift.
    EXPECT_EQ(button->transformToShake->LocalPosition().x, origin.x) << "and comes back";
    // With the first shake over, a press is answered again, which brings the locked sound to two.
    button->clickButton->Press();
    EXPECT_EQ(sounds.Count(SoundId::BattleLose), 2);
    EXPECT_TRUE(clicked.empty());
}

TEST_F(BattleHudDrawersTest, ThePanelMakesAButtonPerItemAndMarksOnlyTheChosenOne) {
    auto* hud = Engine::GameObject::Create("Hud")->AddComponent<NewBattleUI>();
    BattleHudLayouts::Hud(*hud);
    // Two items with the same cooldown on purpose: the panel can tell them apart only by identity,
    // which is how ButtonOf and UpdateSelectedState are asked for them.
    std::vector<BattleEquipmentPtr> items{
        std::make_shared<BattleEquipment>(std::make_shared<CoolingEquipment>(2)),
        std::make_shared<BattleEquipment>(std::make_shared<CoolingEquipment>(2))};
    // Both items are made ready, since a press on a cooling one would not reach the callback.
    for (const auto& item : items) item->CurrentCooldownObservable.SetValue(0);
    auto* panel = hud->EquipmentBattlePanel();
    panel->Initialize(items,
                      [this](const BattleEquipmentPtr& equipment) { clicked.push_back(equipment.get()); });
    auto* first = panel->ButtonOf(items[0].get());
    auto* second = panel->ButtonOf(items[1].get());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Choosing an item only changes the marks. The callback runs when the button is pressed, as
    // the single entry in the click list shows.
    panel->UpdateSelectedState(items[1].get());
    EXPECT_FALSE(first->selectedObjects.front()->ActiveSelf());
    EXPECT_TRUE(second->selectedObjects.front()->ActiveSelf());
    second->clickButton->Press();
    EXPECT_EQ(clicked, std::vector<const BattleEquipment*>{items[1].get()});
    panel->ResetSelectedState();
    EXPECT_FALSE(second->selectedObjects.front()->ActiveSelf());
}

// ---- turn queue ----

class TurnQueueStripTest : public BattleHudDrawersTest {
protected:
    // The base set-up must run first, because it provides the app config and the bus before the
    // HUD is laid out.
    void SetUp() override {
        BattleHudDrawersTest::SetUp();
        auto* hud = Engine::GameObject::Create("Hud")->AddComponent<NewBattleUI>();
        BattleHudLayouts::Hud(*hud);
        queue = hud->BattleTurnsQueueView();
        for (const char* name : {"ally", "enemy", "fallen", "stunned"})
            actors.push_back(BattleFixtures::Actor(name, 50, 0, 1));
        // Turns refer to these actors by index: 0 ally, 1 enemy, 2 fallen with no health, 3
        // stunned and due to skip its step. The last two must not get a card.
        actors[2]->BattleCharacter().Health = 0;
        actors[3]->BattleCharacter().SkipNextStep = true;
    }

    // The counter identifies the turn and is what TryShowCurrentSkill is asked for. The user is a
    // bare pointer into the actors list, which keeps it alive. By default the turn is the ally's
    // and not an equipment use.
    BattleStrategyTurnData Turn(std::uint32_t counter, int user = 0, bool equipment = false) {
        return {BattleFixtures::MakeSkill("s" + std::to_string(counter)), actors[user].get(), counter,
                equipment};
    }

    // Each card's state, row by row: "P", "A", "N".
    std::vector<std::string> States() const {
        std::vector<std::string> rows;
        for (auto* row : queue->Rows()) {
            std::string states;
            for (auto* card : row->Cards())
                states += card->State() == BattleSkillUseState::Previous ? "P"
                          : card->State() == BattleSkillUseState::Active ? "A"
                                                                         : "N";
            rows.push_back(states);
        }
        return rows;
    }

    // Belongs to the HUD object made in SetUp; the test only borrows it.
    BattleTurnsQueueView* queue = nullptr;
    std::vector<std::shared_ptr<BattleActor>> actors;
};

TEST_F(TurnQueueStripTest, OnlyLivingUsersThatActGetACardAndAnUpdateStartsAllNextAtTheOrigin) {
    // Both coordinates are moved off zero to show that an update resets only the scroll along x
    // and leaves y at 7.
    queue->content->SetLocalPosition({300.0f, 7.0f, 0.0f});
    // In the first round turn 2 is the fallen one's and turn 3 the stunned one's, which leaves 1
    // and 4: "NN". In the second, turn 6 has no skill, which leaves 5: "N".
    queue->UpdateTurnsQueue({{0, {Turn(1), Turn(2, 2), Turn(3, 3), Turn(4, 1)}},
                             {1, {Turn(5), BattleStrategyTurnData(nullptr, actors[0].get(), 6, false)}}});
    EXPECT_EQ(States(), (std::vector<std::string>{"NN", "N"}));
    EXPECT_EQ(queue->content->LocalPosition().x, 0.0f);
    EXPECT_EQ(queue->content->LocalPosition().y, 7.0f);
}

TEST_F(TurnQueueStripTest, TheCurrentSkillIsActiveWithPlayedCardsBeforeAndComingCardsAfter) {
    queue->UpdateTurnsQueue({{0, {Turn(1), Turn(2), Turn(3, 1), Turn(4)}},
                             {1, {Turn(5), Turn(100, 0, true), Turn(6, 1), Turn(7), Turn(8, 1)}},
                             {2, {Turn(9), Turn(10, 1)}}});
    auto* row = queue->Rows()[1];
    // Positions are set by hand so that the scroll target is known: row at 200 plus card at 50 is
    // 250, and the content has to move to -250 to bring that card to the origin.
    row->GetTransform()->SetLocalPosition({200.0f, 0.0f, 0.0f});
    row->Cards()[3]->GetTransform()->SetLocalPosition({50.0f, 0.0f, 0.0f});

    // Counter 7 is the fourth card of the second row, behind 5, 100 and 6. So the whole first row
    // is played, this row reads "PPPAN", and the third row is still to come.
    queue->TryShowCurrentSkill(7);
    EXPECT_EQ(States(), (std::vector<std::string>{"PPPP", "PPPAN", "NN"}));
    Frames(60, 0.02f);
    EXPECT_NEAR(queue->content->LocalPosition().x, -250.0f, 1e-3f) << "scrolled to the active card";

    // Finds the equipment turn, second in its row, by its flag and not by a counter. The other
    // cards all go back to next, even those shown as played a moment ago.
    queue->ShowEquipmentSkill();
    EXPECT_EQ(States(), (std::vector<std::string>{"NNNN", "NANNN", "NN"}));
}

}  // namespace

// ---- skill clash ----

namespace {

using Gameplay::NewBattle::View::UI::SkillsModifiersDrawer;

TEST_F(BattleHudDrawersTest, TheClashModifierTextsByKind) {
    // For the same value 5 the kind alone decides the text: a change to a stat shows a plus, a
    // harm shows a minus, lifesteal is a percentage, and the kinds without an amount are empty.
    const std::vector<std::pair<BattleActorModifierType, std::string>> cases{
        {BattleActorModifierType::Defence, "+5"},       {BattleActorModifierType::Damage, "+5"},
        {BattleActorModifierType::Speed, "+5"},         {BattleActorModifierType::TempDefence, "+5"},
        {BattleActorModifierType::DefenceChange, "+5"}, {BattleActorModifierType::Stun, ""},
        {BattleActorModifierType::LostControl, ""},     {BattleActorModifierType::PeriodicDamage, "-5"},
        {BattleActorModifierType::IgnoreDefence, "-5"}, {BattleActorModifierType::DefenceDamage, "-5"},
        {BattleActorModifierType::Lifesteal, "5%"},
    };
    for (const auto& [type, text] : cases)
        EXPECT_EQ(SkillsModifiersDrawer::GetModifierValueString(type, 5), text);
    EXPECT_EQ(SkillsModifiersDrawer::GetModifierValueString(BattleActorModifierType::Defence, 0), "-0");
    EXPECT_EQ(SkillsModifiersDrawer::GetModifierValueString(BattleActorModifierType::Defence, -3), "-3");
    // A kind the drawer has no text for is an error, not an empty string; a new kind shown in the
    // clash therefore needs its own entry.
    EXPECT_THROW(SkillsModifiersDrawer::GetModifierValueString(BattleActorModifierType::PhysicalDamage, 5),
                 std::out_of_range);
}

TEST_F(BattleHudDrawersTest, TheClashEntriesOfASideComeFromItsSkillAndWhatTheOtherDoesToItsDefence) {
    struct Case {
        float lifesteal;
        std::int32_t shown;
    };
    // Both shares land on a half when turned into percent, and the half goes to the even number:
    // 12.5 becomes 12 and 13.5 becomes 14. Plain rounding up would show 13 for the first, cutting
    // off 13 for the second.
    for (const auto& c : std::vector<Case>{{0.125f, 12}, {0.135f, 14}}) {
        auto own = BattleFixtures::MakeSkill("own", 0, 3);
        own->tempDefenceChange = -2;
        own->lifeStealMultiplier = c.lifesteal;
        auto other = BattleFixtures::MakeSkill("other");
        other->defenceIgnore = 4;
        other->defenceDamage = 1;
        const BattleSkill mine(own), theirs(other);
        const auto entries = SkillsModifiersDrawer::GetSkillModifiers(&mine, &theirs);
        std::vector<std::string> seen;
        // The value is read without a check, so each entry listed here must carry one. The
        // ":turns" ending appears in no expected line: these entries have no duration.
        for (const auto& e : entries)
            seen.push_back(std::to_string(static_cast<int>(e.ModifierType)) + ":" + std::to_string(*e.Value) +
                           ":" + e.ValueText + (e.TurnsDuration ? ":turns" : ""));
        // The order is fixed: first the side's own temporary defence, defence change and
        // lifesteal, then the other skill's ignored defence 4 and defence damage 1, which count
        // against this side and so read "-4" and "-1".
        EXPECT_EQ(seen, (std::vector<std::string>{
                            "8:-2:-2", "9:3:+3",
                            "7:" + std::to_string(c.shown) + ":" + std::to_string(c.shown) + "%", "6:4:-4",
                            "10:1:-1"}));
        // With no opponent only the skill's own changes could be listed, and this one has none.
        // Its ignored defence and defence damage belong to the other side's list, so the result is
        // empty.
        EXPECT_TRUE(SkillsModifiersDrawer::GetSkillModifiers(&theirs, nullptr).empty());
    }
}

TEST_F(BattleHudDrawersTest, TheClashShowsThisRoundsModifiersThenTheEntriesAsFarAsTheSlotsGo) {
    auto* object = Engine::GameObject::Create("Clash");
    auto* clash = object->AddComponent<SkillsModifiersDrawer>();
    auto* row = BattleHudLayouts::MakeStatsDrawer("PlayerStatsDrawer", nullptr)
                    ->GetComponent<CharacterStatsDrawer>()
                    ->ModifiersDrawer();
    clash->modifierDrawerPrefab = row->modifierDrawerPrefab;
    // Three places for the player and one for the enemy: the number of points is the limit on how
    // many icons a side can show.
    for (int i = 0; i < 3; ++i)
        clash->playerModifierPoints.emplace_back(
            Engine::GameObject::Create("P" + std::to_string(i), object->GetTransform())->GetTransform());
    clash->enemyModifierPoints.emplace_back(
        Engine::GameObject::Create("E0", object->GetTransform())->GetTransform());

    BattleCharacterStateSnapshot player;
    // Show is asked for round 4, so the entry that began in 4 is shown and the one from 3 is left
    // out.
    player.DamageModifiers = {{4, 2, 4, -5, false}, {3, 2, 3, 1, false}};  // this round's, an older one
    player.StunModifiers = {{4, 1, 4, 1.0f, false}};
    player.DefenceModifiers = {{4, 2, 4, 6, true}};  // an equipment modifier: not a skill's
    // Adds two entries after the snapshot's own: temporary defence 2 and defence change 3. With
    // damage and stun already placed, only the first of them still fits.
    auto own = BattleFixtures::MakeSkill("own", 0, 3);
    own->tempDefenceChange = 2;
    const BattleSkill mine(own);
    BattleCharacterStateSnapshot enemy;
    enemy.SpeedModifiers = {{4, 1, 4, -1, false}};
    // The enemy has no skill here, so its side shows just the speed modifier from its snapshot.
    clash->Show(&mine, nullptr, player, enemy, 4, false);

    std::vector<std::string> icons;
    // Each icon is a child of the point it fills, so the parent's name tells the slot and the
    // target's name the kind and sign.
    for (auto* icon : clash->CreatedDrawers())
        icons.push_back(icon->GetTransform()->Parent()->GetGameObject()->Name() + "=" +
                        icon->modifierIconDrawer->Target()->Name());
    // Damage -5, the stun (its stored amount is 0: the negative icon), then the temporary defence; the
    // defence change finds no slot.
    EXPECT_EQ(icons, (std::vector<std::string>{"P0=1-", "P1=3-", "P2=8+", "E0=2-"}));
}

// ---- skill log list and avatar ----

TEST_F(BattleHudDrawersTest, TheStepListShowsOnlyThatRoundsLinesInOrderAndReplacesTheLastOnes) {
    auto hunter = BattleFixtures::Actor("hunter", 50, 0, 1);
    auto ghoul = BattleFixtures::Actor("ghoul", 50, 0, 1);
    auto* root = Engine::GameObject::Create("Steps");
    auto* list = root->AddComponent<SkillActionStepsCollectionView>();
    list->container = Engine::GameObject::Create("Container", root->GetTransform())->GetTransform();
    auto* templ = Engine::Prefab::Build(
        [](Engine::Transform* parent) {
            auto* object = Engine::GameObject::Create("Step", parent);
            auto* step = object->AddComponent<SkillActionStepView>();
            // Loops over the addresses of the three text fields, so that the assignment fills the
            // fields of the step itself and not copies of them.
            for (auto* text : {&step->skillUserName, &step->skillTargetName, &step->actionText})
                *text =
                    Engine::GameObject::Create("Text", object->GetTransform())->AddComponent<Engine::Text>();
            return object;
        },
        root->GetTransform());
    // The template is switched off so that it does not appear as a line of its own. The list must
    // therefore activate each view it makes from it, which the helper below checks.
    templ->SetActive(false);
    list->skillActionStepPrefab = templ->GetComponent<SkillActionStepView>();

    using Gameplay::NewBattle::Core::Logging::SkillActionLogMessage;
    // The first number is the round. A line of round 2 stands between the two of round 1, so the
    // filter has to skip it and still keep the log's order.
    const std::vector<SkillActionLogMessage> log = {
        {1, "bites", hunter.get(), ghoul.get()},
        {2, "claws", ghoul.get(), hunter.get()},
        {1, "mists", hunter.get(), hunter.get()},
    };
    auto shown = [&] {
        std::vector<std::string> lines;
        for (const auto& view : list->CreatedViews()) {
            EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
            EXPECT_EQ(view->GetTransform()->Parent(), list->container.Get());
            lines.push_back(view->skillUserName->GetText() + ">" + view->skillTargetName->GetText() + ":" +
                            view->actionText->GetText());
        }
        return lines;
    };
    list->ShowBattleSteps(1, log);
    EXPECT_EQ(shown(), (std::vector<std::string>{"hunter>ghoul:bites", "hunter>hunter:mists"}));
    // An engine reference turns false once its object is destroyed, so it can be kept across the
    // next call to see whether the old line is really gone.
    const Engine::Ref<SkillActionStepView> first = list->CreatedViews().front();
    list->ShowBattleSteps(2, log);
    EXPECT_EQ(shown(), std::vector<std::string>{"ghoul>hunter:claws"});
    // The frame gives a deferred destruction time to take effect before the old line is looked at.
    Frames(1);
    EXPECT_FALSE(first) << "the lines of the round shown before are gone";
    // No line belongs to round 7: the list ends up empty and does not keep the lines of round 2.
    list->ShowBattleSteps(7, log);
    EXPECT_TRUE(shown().empty());
}

TEST_F(BattleHudDrawersTest, TheAvatarShowsTheIconAndMarksThePlayerOrTheEnemy) {
    auto* root = Engine::GameObject::Create("Avatar");
    auto* avatar = root->AddComponent<SkillUseAvatarView>();
    auto* icon = Engine::GameObject::Create("Icon", root->GetTransform());
    avatar->spriteDrawer = icon->AddComponent<::Core::UI::Drawers::SpriteDrawer>();
    avatar->spriteDrawer->images = {icon->AddComponent<Engine::Image>()};
    avatar->playerMarker = Engine::GameObject::Create("Player", root->GetTransform());
    avatar->enemyMarker = Engine::GameObject::Create("Enemy", root->GetTransform());
    // The same avatar is drawn twice, first as the player and then as the enemy, so the second
    // drawing must also switch off the marker that the first one left on.
    for (const bool isPlayer : {true, false}) {
        SCOPED_TRACE(isPlayer);
        auto sprite = std::make_shared<Engine::Sprite>(isPlayer ? "hunter" : "ghoul",
                                                       Engine::Rect{0, 0, 8, 8}, Engine::Vector2{4, 4});
        avatar->Draw(sprite, isPlayer);
        EXPECT_EQ(avatar->spriteDrawer->images[0]->GetSprite(), sprite);
        EXPECT_EQ(avatar->playerMarker->ActiveSelf(), isPlayer);
        EXPECT_EQ(avatar->enemyMarker->ActiveSelf(), !isPlayer);
    }
}

}  // namespace
