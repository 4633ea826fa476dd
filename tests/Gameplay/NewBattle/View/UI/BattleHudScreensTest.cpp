// The battle HUD and the versus popup as the client ships them: the HUD makes one stat plate per fighter
// once per battle and binds the player's equipment outside PvP; the versus popup shows the boss look, as
// many portraits as there are fighters, and holds for the configured start delay.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../BattleFixtures.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Gameplay/Battle/IBattleCharacterStats.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/View/UI/Drawers/CharacterStatsDrawer.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleStartPopupView.h"
#include "UI/Doubles/ShippedUI.h"

namespace {

using namespace Gameplay::NewBattle::Core;
using Gameplay::Battle::UI::DamageUI;
using Gameplay::NewBattle::View::UI::NewBattleUI;
using Gameplay::NewBattle::View::UI::Drawers::CharacterStatsDrawer;
using namespace Gameplay::NewBattle::View::UI::Popups;

// Only the teams: the HUD reads nothing else of the battle when it starts.
class TeamsProcessor final : public IBattleProcessor {
public:
    // Both teams are read from the vectors below at the time of the call, so a test fills them
    // before it passes the processor to Initialize.
    TeamView PlayerTeamActors() const override { return players; }
    TeamView EnemyTeamActors() const override { return enemies; }
    std::uint32_t CurrentRound() const override { return 1; }
    std::uint32_t SkillIndex() const override { return 0; }
    const std::vector<Strategies::BattleStrategyRoundTurnsData>& StrategyRoundTurnsData() const override {
        return rounds;
    }
    bool BattleFinished() const override { return false; }
    // Returned by reference, so the empty result needs a member to live in. Nothing sets it, in
    // line with BattleFinished answering false.
    const std::optional<Gameplay::NewBattle::Core::BattleResult>& BattleResult() const override {
        return result;
    }
    Tasks::Task<void> WaitForBattleStart() override { return Tasks::CompletedTask(); }
    // Playing a turn, ticking modifiers and using equipment, phrases or skills all throw. A HUD
    // start that reached for the course of the battle would raise an exception instead of working
    // with made-up results.
    TurnResult PlayNextTurn() override { throw std::logic_error("not played"); }
    BattleCharactersStatesSnapshot TickModifiers(TeamView, TeamView,
                                                 const BattleCharactersStatesSnapshot&) override {
        throw std::logic_error("not played");
    }
    Skill::SkillUseResult UseEquipment(const Gameplay::Equipment::EquipmentData&, TeamView) override {
        throw std::logic_error("not played");
    }
    Skill::SkillUseResult UseActionPhrase(const Gameplay::Battle::Chat::ActionPhraseData&,
                                          TeamView) override {
        throw std::logic_error("not played");
    }
    Skill::SkillUseResult UseSkill(std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>,
                                   TeamView) override {
        throw std::logic_error("not played");
    }
    const TurnData& GetNextTurnData() override { throw std::logic_error("not played"); }
    bool IsNeedToRecalculateQueue(const BattleCharactersStatesSnapshot&,
                                  const BattleCharactersStatesSnapshot&) const override {
        return false;
    }

    // Plain pointers without ownership: the fixture's shared pointers keep the actors alive. The
    // fixture declares the processor after them, so it is destroyed before they are.
    std::vector<IBattleActor*> players;
    std::vector<IBattleActor*> enemies;
    std::vector<Strategies::BattleStrategyRoundTurnsData> rounds;
    std::optional<Gameplay::NewBattle::Core::BattleResult> result;
};

// The least a piece of equipment can be: no skill and a default configuration. It is still enough
// for the HUD to make a button for it.
class NoSkillEquipment final : public Gameplay::Equipment::EquipmentData {
public:
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> EquipmentSkill() const override {
        return nullptr;
    }
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return _config; }

private:
    Gameplay::Equipment::EquipmentConfig _config;
};

// A participant that is neither a configured opponent nor a remote player: it has no portrait to load.
class PlainStats final : public Gameplay::Battle::IBattleCharacterStats {
public:
    // The unique flag is the one thing that differs between two of these; true makes the
    // participant the boss of the versus popup.
    explicit PlainStats(bool unique) : _unique(unique) {}
    const std::string& VisualId() const override { return _visual; }
    bool IsUnique() const override { return _unique; }
    // This name comes back in the error line that the versus test looks for, so the two texts must
    // change together.
    std::string LocalizedName() const override { return "Stranger"; }
    std::uint32_t HealthLimit() const override { return 100; }
    std::uint32_t MaxHealth() const override { return 100; }
    // The setters drop their value, so the getters keep answering 100 health and 0 defence
    // whatever is written.
    void SetMaxHealth(std::uint32_t) override {}
    std::uint32_t CurrentHealth() const override { return 100; }
    void SetCurrentHealth(std::uint32_t) override {}
    std::uint32_t Defence() const override { return 0; }
    void SetDefence(std::uint32_t) override {}
    std::vector<std::shared_ptr<const GameShared::Static::Core::SkillStatic>> Skills() const override {
        return {};
    }

private:
    bool _unique;
    std::string _visual = "stranger";
};

class BattleHudScreensTest : public CoreTests::EngineFixture {
protected:
    // The order matters: the engine fixture provides the runtime that the shipped UI is built on,
    // and the actors must exist before their raw pointers go into the processor.
    void SetUp() override {
        EngineFixture::SetUp();
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
        // Answers for the game's services, so that a PvE start counts as a real battle and binds
        // equipment. A test may install another answer before it calls Initialize.
        NewBattleUI::SetGameplayServicesProbe([] { return true; });
        // The player must be a PlayerBattleActor with one piece of equipment, because the tests
        // look up the button by the address of that first piece.
        player = std::make_shared<PlayerBattleActor>(
            std::make_unique<BattleCharacter>(
                std::make_shared<Gameplay::NewBattle::Data::BattleCharacterData>(
                    "player", 100u, 100u, 0u, 100u, 1, 0, 0u, std::string())),
            std::vector<BattleSkillPtr>{},
            std::vector<BattleEquipmentPtr>{
                std::make_shared<BattleEquipment>(std::make_shared<NoSkillEquipment>())},
            BattleActorVisualConfig{}, nullptr);
        ally = BattleFixtures::Actor("ally", 60, 0, 1);
        // The 70 is the enemy's health and returns as the text "70" on its plate. The ally has 60,
        // so a plate showing the wrong fighter's value would be noticed.
        enemy = BattleFixtures::Actor("enemy", 70, 0, 1);
        processor.players = {player.get(), ally.get()};
        processor.enemies = {enemy.get()};
        hud = shipped->ui->GetUiElement<NewBattleUI>(NewBattleUI::Id, true);
        damage = shipped->ui->GetUiElement<DamageUI>(DamageUI::Id, true);
        hud->Show();
        damage->Show();
        Frames(2);
    }
    // The probe is static and would otherwise carry over into later tests. The UI goes before the
    // engine fixture, whose runtime it uses.
    void TearDown() override {
        NewBattleUI::SetGameplayServicesProbe(nullptr);
        shipped.reset();
        EngineFixture::TearDown();
    }

    // Counts the drawers found under the damage UI instead of asking for known actors, so a plate
    // left over from an earlier start would raise the number.
    std::size_t PlatesShown() const {
        return damage->GetGameObject()->GetComponentsInChildren<CharacterStatsDrawer>(false).size();
    }

    // The raw pointers hud and damage are obtained from this UI, so they must not be used once
    // TearDown has reset it.
    std::unique_ptr<UITests::ShippedUI> shipped;
    std::shared_ptr<PlayerBattleActor> player;
    std::shared_ptr<BattleActor> ally;
    std::shared_ptr<BattleActor> enemy;
    TeamsProcessor processor;
    NewBattleUI* hud = nullptr;
    DamageUI* damage = nullptr;
};

TEST_F(BattleHudScreensTest, TheHudMakesOnePlatePerFighterAndBindsThePlayersEquipment) {
    hud->Initialize(BattleType::PvE, &processor, nullptr, damage);
    Frames(2);
    // The casts give both pointers one type, which the braced list needs: player points to a
    // PlayerBattleActor and ally to a BattleActor.
    for (auto* actor : {static_cast<IBattleActor*>(player.get()), static_cast<IBattleActor*>(ally.get())})
        ASSERT_NE(damage->GetStatsDrawer(*actor), nullptr);
    // The plate's object is named after the team the actor was listed in, not after the actor.
    EXPECT_EQ(damage->GetStatsDrawer(*player)->GetGameObject()->Name(), "PlayerStatsDrawer");
    EXPECT_EQ(damage->GetStatsDrawer(*enemy)->GetGameObject()->Name(), "EnemyStatsDrawer");
    EXPECT_EQ(damage->GetStatsDrawer(*enemy)->healthDrawer->valueText->GetText(), "70");
    // Two players and one enemy give 3 plates.
    EXPECT_EQ(PlatesShown(), 3u);
    EXPECT_NE(hud->EquipmentBattlePanel()->ButtonOf(player->BattleEquipment().front().get()), nullptr);

    // A second start without an end starts clean: the plates are made anew, not added.
    hud->Initialize(BattleType::PvE, &processor, nullptr, damage);
    Frames(2);
    // The repeated start is logged as an error but still carried out. Plates added to the old ones
    // would make 6 below, not 3.
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "[NewBattleUI Initialize] there is initialized already!"));
    EXPECT_EQ(PlatesShown(), 3u);

    hud->Deinitialize();
    Frames(2);
    // Asking for the plate of an actor that no longer has one gives null, so callers have to check
    // the result after Deinitialize.
    EXPECT_EQ(damage->GetStatsDrawer(*player), nullptr);
    EXPECT_EQ(PlatesShown(), 0u);
}

TEST_F(BattleHudScreensTest, APvpBattleAndTheTestSceneLeaveTheEquipmentPanelAlone) {
    struct Case {
        const char* name;
        BattleType type;
        bool services;
    };
    // Each case changes one condition of the test above: PvP with services, then PvE without them.
    // Either change alone is enough to leave the player's equipment without a button.
    for (const auto& c :
         std::vector<Case>{{"PvP", BattleType::PvP, true}, {"test scene", BattleType::PvE, false}}) {
        SCOPED_TRACE(c.name);
        // The answer is copied into the lambda because the probe stays installed after the loop
        // and its vector are gone, until TearDown clears it.
        NewBattleUI::SetGameplayServicesProbe([services = c.services] { return services; });
        hud->Initialize(c.type, &processor, nullptr, damage);
        EXPECT_EQ(hud->EquipmentBattlePanel()->ButtonOf(player->BattleEquipment().front().get()), nullptr);
        // No frame has run since Initialize, so the plates are made within the call itself.
        EXPECT_EQ(PlatesShown(), 3u) << "the plates are there in every battle";
        // Ending the battle between the cases keeps the second start from taking the path for a
        // HUD that is already initialized.
        hud->Deinitialize();
        Frames(2);
    }
}

TEST_F(BattleHudScreensTest, TheVersusPopupShowsTheBossAndHoldsForTheStartDelay) {
    // One ally stands against three enemies, and only the middle enemy is unique. The boss look
    // therefore cannot depend on the first enemy alone.
    auto model = std::make_shared<BattleStartPopupViewModel>(
        std::vector<std::shared_ptr<Gameplay::Battle::IBattleCharacterStats>>{
            std::make_shared<PlainStats>(false)},
        std::vector<std::shared_ptr<Gameplay::Battle::IBattleCharacterStats>>{
            std::make_shared<PlainStats>(false), std::make_shared<PlainStats>(true),
            std::make_shared<PlainStats>(false)});
    auto* view = shipped->ui->ViewShow<BattleStartPopupView, BattleStartPopupViewModel>(
        BattleStartPopupViewModel::ViewId, model);
    ASSERT_NE(view, nullptr);
    // Taken right after the popup is shown, with no frame in between, so the delay is measured
    // from the showing itself.
    const double shownAt = Engine::Time::GameTime();
    EXPECT_EQ(view->State(), BattleStartPopupView::BattleState::Boss);
    std::vector<bool> allies, enemies;
    // Each side has three portrait slots. One ally leaves two of them switched off, while three
    // enemies fill their side.
    for (const auto& drawer : view->_alliesDrawers) allies.push_back(drawer->GetGameObject()->ActiveSelf());
    for (const auto& drawer : view->_enemiesDrawers) enemies.push_back(drawer->GetGameObject()->ActiveSelf());
    EXPECT_EQ(allies, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(enemies, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Failed to load sprite for battle character Stranger"))
        << "a participant without a portrait stops the portraits, not the popup";

    bool shown = false;
    double doneAt = 0.0;
    // The coroutine takes what it needs as parameters, not captures: the lambda is a temporary
    // that is gone after this statement, while the coroutine may still be waiting. The model is
    // held by value; flag and at refer to locals that outlive the loop below.
    auto wait = [](std::shared_ptr<BattleStartPopupViewModel> m, bool& flag,
                   double& at) -> Tasks::Task<void> {
        co_await m->WaitForShow();
        flag = true;
        at = Engine::Time::GameTime();
    }(model, shown, doneAt);
    // At most 100 frames of 0.02 s, or 2 s of game time, so a wait that never ends fails the next
    // assertion instead of hanging the run.
    for (int i = 0; i < 100 && !shown; ++i) Frames(1, 0.02f);
    ASSERT_TRUE(shown);
    // The delay is 0.5 s, about 25 of these frames. The lower bound forgives rounding of summed
    // frame times; the upper one allows two and a half frames more.
    EXPECT_GE(doneAt - shownAt, 0.5 - 1e-6);
    EXPECT_LT(doneAt - shownAt, 0.5 + 0.05) << "on the first frames after the delay";

    // Hiding goes through the model, and the view has to follow it within two frames.
    model->Hide();
    Frames(2);
    EXPECT_FALSE(view->IsVisible());
}

}  // namespace
