// The battle road of the story location in the whole client against the loopback server: a guest walks up
// to location1's enemy with the location player of the test tooling and interacts with it. Below the
// battle's health the gate starts no battle and its restore-health popup can be closed; above it the battle
// runs to its end: a won battle leaves the enemy dead, on the server too, so a second start finds it gone
// and has nothing to resume; a lost one shows "SplashEndLose", whose way back leads out of the battle.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/SystemInfo.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/Chat/ActionPhraseData.h"
#include "Gameplay/Battle/Chat/ChatPanel.h"
#include "Gameplay/Battle/Chat/ChatPhrasesPopup.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/Battle/UI/MedicKitButton.h"
#include "Gameplay/Battle/UI/UseMedicKitPopup.h"
#include "Gameplay/Customization/BloodlineCatalogue.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/ITutorialManager.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SelectStrategyPopup.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Location/UI/RestoreHealthPopup.h"
#include "Gameplay/LocationWorld/Dev/LocationPlayer.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/IBattleInstance.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/BattleVisuals.h"
#include "Gameplay/NewBattle/View/UI/BattleTurnsQueueView.h"
#include "Gameplay/NewBattle/View/UI/Drawers/EquipmentBattlePanel.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Gameplay/NewBattle/View/UI/EquipmentTargetSelectorView.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Services/Localization/ILocalizationService.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"

namespace IntegrationTests {
namespace {

using Core::Gameplay::States::StateNames;
using Gameplay::GameplayFlow::GameplayServices;

constexpr const char* Device = "0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e0e";
constexpr const char* Enemy = TestServer::StoryEnemyId;
// Written when an attack's animation raises no "TakeDamage" before the attack's time limit.
constexpr const char* TakeDamageTimeLimitWarning = "[BATTLE] No TakeDamage within the attack's time limit";
// Enough frames (of 0.05 s) for the walk, the opening and a battle of a handful of rounds.
constexpr int BattleFrames = 6000;

// The checked-in root with location1's enemy too strong to be beaten.
std::vector<std::uint8_t> RootWithAnUnbeatableEnemy() {
    auto root = Wire::Deserialize<GameShared::Config::SharedConfigRoot>(CheckedInConfigRoot(),
                                                                        Wire::CompressedOptions);
    for (auto& enemy : root.Enemies)
        if (enemy.StaticId == "hunter") enemy.MaxHealth = 1000000;
    return Wire::Serialize(root, Wire::CompressedOptions);
}

// The checked-in root with the player's PvE deck of its start skills that do not attack: the strategy
// choice before a battle waits for the player.
std::vector<std::uint8_t> RootWithAHarmlessDeck() {
    auto root = Wire::Deserialize<GameShared::Config::SharedConfigRoot>(CheckedInConfigRoot(),
                                                                        Wire::CompressedOptions);
    auto& deck = root.UserStart.DeckPve;
    deck.clear();
    for (const auto& skill : root.Skills)
        if (skill.PhysicalDamage == 0 && !skill.TickDamage &&
            std::find(root.UserStart.SkillsIds.begin(), root.UserStart.SkillsIds.end(),
                      GameShared::Config::SkillId(skill.StaticId, skill.Level)) !=
                root.UserStart.SkillsIds.end())
            deck.push_back(GameShared::Config::SkillId(skill.StaticId, skill.Level));
    if (deck.empty()) throw std::logic_error("the checked-in root starts a player without a harmless skill");
    return Wire::Serialize(root, Wire::CompressedOptions);
}

// The checked-in root with two medic kits in the player's start inventory.
std::vector<std::uint8_t> RootWithMedicKits() {
    auto root = Wire::Deserialize<GameShared::Config::SharedConfigRoot>(CheckedInConfigRoot(),
                                                                        Wire::CompressedOptions);
    root.UserStart.Items.Items.push_back(
        GameShared::Config::ItemPair(Gameplay::Items::ItemID::CurrencyAidKit, 2));
    return Wire::Serialize(root, Wire::CompressedOptions);
}

// The checked-in root with the taunt phrase in the player's start inventory.
std::vector<std::uint8_t> RootWithATauntPhrase() {
    auto root = Wire::Deserialize<GameShared::Config::SharedConfigRoot>(CheckedInConfigRoot(),
                                                                        Wire::CompressedOptions);
    root.UserStart.Items.Items.push_back(GameShared::Config::ItemPair("currency_chat_phrase_taunt", 1));
    return Wire::Serialize(root, Wire::CompressedOptions);
}

class BattleRoadRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
    }

    // A start of the client as guest with the location player switched off until the test lets it play.
    void Start() {
        StopApp();
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        auto* object = Engine::GameObject::Create("LocationPlayer");
        object->SetActive(false);
        player = object->AddComponent<Gameplay::Location::Dev::LocationPlayer>();
        // Locations load single scenes: the player lives on across them, as in the client.
        Engine::Object::DontDestroyOnLoad(object);
    }

    Core::Gameplay::ActorSystem::IActor* EnemyActor() { return GameplayServices::ActorManager()->Get(Enemy); }
    StateNames EnemyState() {
        auto* enemy = EnemyActor();
        const auto* state = enemy ? enemy->States().Current() : nullptr;
        if (!state) throw std::logic_error("the enemy has no state");
        return state->Id();
    }

    template <class View>
    View* Shown(const char* id) {
        auto* view = Core::App::UIManager()->GetUiElement<View>(id, false, nullptr, -1);
        return view && view->IsVisible() ? view : nullptr;
    }

    // Lets the location player play and frames until the location's battle ended ("Win" or "Lose").
    std::string PlayTheBattle() {
        player->GetGameObject()->SetActive(true);
        std::string ended;
        FramesUntil(
            [&] {
                for (const char* result : {"Win", "Lose"})
                    if (log->Contains(std::string("LocationEvents BattleEnded ") + result)) ended = result;
                return !ended.empty();
            },
            BattleFrames);
        return ended;
    }

    int CallCount(const std::string& command) const {
        int count = 0;
        for (const auto& call : server.Calls()) count += call.CommandName == command ? 1 : 0;
        return count;
    }
    int LinesStartingWith(const std::string& text) const {
        int count = 0;
        for (const auto& line : log->Lines()) count += line.rfind(text, 0) == 0 ? 1 : 0;
        return count;
    }

    Engine::Ref<Gameplay::Location::Dev::LocationPlayer> player;
};

// The location player presses what the HUD shows: a reached interaction point whose button the interact panel
// does not show is reported as an error and left, and the road goes on to the next one.
TEST_F(BattleRoadRunTest, AReachedPointWhoseButtonTheHudDoesNotShowIsReportedAndLeft) {
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    auto* elder = GameplayServices::ActorManager()->Get(TestServer::StoryElderId);
    ASSERT_NE(elder, nullptr);
    auto* point = dynamic_cast<Core::Gameplay::InteractionSystem::Interactable*>(elder->Interactable());
    ASSERT_NE(point, nullptr);
    point->_visual = nullptr;
    log->Clear();
    player->GetGameObject()->SetActive(true);
    const std::string missing =
        std::string("LocationPlayer sees no interact button for ") + TestServer::StoryElderId;
    ASSERT_TRUE(FramesUntil([&] { return log->Contains(missing); }, 600))
        << testing::PrintToString(log->Lines());
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{missing});
    EXPECT_FALSE(log->Contains(std::string("LocationPlayer interacts with ") + TestServer::StoryElderId));
    ASSERT_TRUE(FramesUntil(
        [&] { return log->Contains("LocationPlayer interacts with " + std::string(Enemy)); }, 600))
        << "the hunter's button shows";
}

TEST_F(BattleRoadRunTest,
       TheLocationPlayerWalksToTheEnemyAndHealthAtTheMinimumStartsNoBattleButAClosablePopup) {
    Start();
    PlayIn("location1");
    ASSERT_NE(EnemyActor(), nullptr);
    ASSERT_TRUE(EnemyActor()->IsExistOnScene());
    EXPECT_EQ(EnemyState(), StateNames::Main);
    auto battle = Core::App::GlobalConfig()->GetConfigOfType<Gameplay::Battle::BattleModuleConfig>();
    const std::int32_t minimum =
        battle ? battle->MinHealthForBattle() : Gameplay::Battle::BattleModuleConfig().MinHealthForBattle();
    ASSERT_GT(minimum, 0);
    GameplayServices::PlayerInfo()->SetCurrentHealth(static_cast<std::uint32_t>(minimum));
    log->Clear();

    player->GetGameObject()->SetActive(true);
    ASSERT_TRUE(FramesUntil(
        [&] { return log->Contains("LocationPlayer interacts with " + std::string(Enemy)); }, 600))
        << testing::PrintToString(log->Lines());
    EXPECT_TRUE(log->Contains("LocationPlayer walks to " + std::string(Enemy)));
    using Popup = Gameplay::Location::UI::RestoreHealthPopupView;
    Popup* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return (popup = Shown<Popup>(Gameplay::Location::UI::RestoreHealthPopupViewModel::ViewId)) !=
                   nullptr;
        },
        20));
    EXPECT_EQ(GameplayServices::NewBattleManager()->CurrentBattleInstance(), nullptr);
    EXPECT_EQ(EnemyState(), StateNames::Alert) << "it saw the player, too weak to be chased, and faces him";

    // The way out: the popup's close button, shown exactly when the restart is not, gives the controls back.
    ASSERT_FALSE(popup->closeButtons.empty());
    Engine::Button* close = popup->closeButtons.front().Get();
    ASSERT_NE(close, nullptr);
    ASSERT_NE(popup->restartButton.Get(), nullptr);
    (void)FramesUntil([] { return false; }, 2);
    const bool restart = popup->restartButton->GetGameObject()->ActiveInHierarchy();
    EXPECT_NE(restart, close->GetGameObject()->ActiveInHierarchy());
    if (restart) {
        Core::App::UIManager()->ViewHide(popup);
    } else {
        ASSERT_TRUE(FramesUntil([&] { return close->OnClick().ListenerCount() > 0; }, 100))
            << "the popup's close button does nothing";
        ASSERT_TRUE(close->Press());
    }
    ASSERT_TRUE(FramesUntil(
        [&] { return Shown<Popup>(Gameplay::Location::UI::RestoreHealthPopupViewModel::ViewId) == nullptr; },
        20))
        << testing::PrintToString(log->Lines());
    EXPECT_TRUE(FramesUntil([&] { return !Core::App::UIManager()->IsInputBlockedByUI(); }, 20));
    int interactions = 0;
    for (const auto& line : log->Lines())
        interactions += line.rfind("LocationPlayer interacts with " + std::string(Enemy), 0) == 0 ? 1 : 0;
    EXPECT_EQ(interactions, 1) << "once per visit";
}

TEST_F(BattleRoadRunTest, AWonBattleLeavesTheEnemyDeadAndASecondStartFindsItGoneWithNothingToResume) {
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    ASSERT_EQ(EnemyState(), StateNames::Main);
    log->Clear();
    ASSERT_EQ(PlayTheBattle(), "Win") << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(LinesStartingWith("LocationPlayer interacts with " + std::string(Enemy)), 1);
    EXPECT_EQ(LinesStartingWith("UIManager ViewShow SelectStrategyPopupView"), 1)
        << "the battle starts through the strategy choice, which takes the one attacking deck by itself";
    const int shownTurns =
        LinesStartingWith("[BATTLE] Showing turn Step 1. Wait for blockers before started");
    EXPECT_GT(shownTurns, 0);
    EXPECT_EQ(LinesStartingWith("[BATTLE] Showing turn Step 8. Wait for blockers after finished"), shownTurns)
        << "every shown turn runs its eight steps";
    // The first battle waits for the strategies screen, where a new player builds the first PvE strategy
    // (its tutorial starts from an empty one): the location player adds the attacking skills of the
    // checked-in start (strike, then fang, which steals life only beside a damaging skill), the edits reach
    // the server and the close goes through once the strategy can fight.
    EXPECT_EQ(LinesStartingWith("UIManager ViewShow StrategiesPopupView"), 1);
    EXPECT_EQ(LinesStartingWith("LocationPlayer adds "), 2);
    EXPECT_TRUE(log->Contains("LocationPlayer adds strike:1 to the strategy"));
    EXPECT_TRUE(log->Contains("LocationPlayer adds fang:1 to the strategy"));
    EXPECT_GE(LinesStartingWith("LocationPlayer closes the strategies popup"), 1);
    EXPECT_GE(CallCount("SelectDeckCommand"), 1);
    // The player fights with that deck, the hunter with its own fang.
    std::set<std::string> playerSkills;
    for (const auto& line : log->Lines()) {
        const std::string used = "Skill used: [";
        if (line.rfind(used, 0) != 0 || line.find("Skill user: [Hunter.") != std::string::npos) continue;
        playerSkills.insert(line.substr(used.size(), line.find(']') - used.size()));
    }
    EXPECT_FALSE(playerSkills.empty());
    for (const auto& skill : playerSkills) EXPECT_TRUE(skill == "fang:1" || skill == "strike:1") << skill;
    // Each attack's clip raises "TakeDamage" in the shipped animator data: none waits out its time limit.
    EXPECT_FALSE(log->Contains(Engine::LogType::Warning, TakeDamageTimeLimitWarning))
        << testing::PrintToString(log->Lines(Engine::LogType::Warning));
    ASSERT_TRUE(FramesUntil([&] { return EnemyState() == StateNames::Dead; }, 200)) << "the Win interaction";
    EXPECT_TRUE(log->Contains("SendInteractionCompleteEvent " + std::string(Enemy) + " Dead"));
    EXPECT_EQ(CallCount("KillLocationEnemyCommand"), 1);
    EXPECT_EQ(CallCount("FailLocationBattleCommand"), 0);
    EXPECT_EQ(GameplayServices::PlayerInfo()->BattleStateData(), nullptr) << "a finished battle is not kept";
    for (int i = 0; i < 100; ++i) Frame();
    // The village elder talks on every visit; the enemy is the one that must not come back.
    EXPECT_EQ(LinesStartingWith("LocationPlayer interacts with " + std::string(Enemy)), 1)
        << "a dead enemy offers no battle";

    // The next start: the server's progress has the enemy killed, and no battle is resumed.
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    EXPECT_EQ(server.KilledLocationEnemies(), std::vector<std::string>{Enemy});
    EXPECT_EQ(EnemyActor(), nullptr) << "a killed enemy is not placed again";
    EXPECT_EQ(GameplayServices::PlayerInfo()->BattleStateData(), nullptr);
    player->GetGameObject()->SetActive(true);
    for (int i = 0; i < 200; ++i) Frame();
    EXPECT_EQ(LinesStartingWith("LocationPlayer interacts with " + std::string(Enemy)), 0);
    EXPECT_EQ(LinesStartingWith("[BATTLE] Showing turn"), 0);
}

// The shipped PvE chat greets the player at the first round: the hunter's line holds the battle until
// the player answers it in the HUD's chat panel, and then the battle goes on to its end.
TEST_F(BattleRoadRunTest, TheHuntersGreetingHoldsTheBattleUntilThePlayerAnswersInTheChatPanel) {
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    player->answersBattleChat = false;
    player->GetGameObject()->SetActive(true);
    Gameplay::Battle::Chat::ChatPanel* chat = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto* view = GameplayServices::NewBattleManager()->CurrentBattleView();
            auto* hud = view ? view->BattleUI() : nullptr;
            chat = hud ? hud->ChatPanel() : nullptr;
            return chat && chat->IsOpened();
        },
        BattleFrames))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    std::vector<std::string> offered;
    for (const auto& option : chat->ShownOptions())
        offered.push_back(option.Letter + " " + option.Replic->Text);
    EXPECT_EQ(offered,
              (std::vector<std::string>{"A battle_chat/player_defiant", "B battle_chat/player_calm"}));
    const auto& battleChat = GameplayServices::NewBattleManager()->BattleChatManager();
    ASSERT_NE(battleChat, nullptr);
    EXPECT_TRUE(battleChat->IsPlayingDialog());
    const int shown = LinesStartingWith("[BATTLE] Show turn started ");
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(LinesStartingWith("[BATTLE] Show turn started "), shown)
        << "no turn while the answer is awaited";
    player->answersBattleChat = true;
    EXPECT_EQ(PlayTheBattle(), "Win");
    EXPECT_TRUE(log->Contains("LocationPlayer answers the battle chat with battle_chat/player_defiant"));
    EXPECT_GT(LinesStartingWith("[BATTLE] Show turn started "), shown);
}

// The greeting's answers are rows of the HUD's chat panel, one is picked with its row's button, and the
// HUD's phrase button lists the phrase the player holds.
TEST_F(BattleRoadRunTest, TheGreetingsAnswersAreChatPanelRowsAndThePhraseButtonListsTheHeldPhrase) {
    server.SetConfigRoot(RootWithATauntPhrase());
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    player->answersBattleChat = false;
    player->GetGameObject()->SetActive(true);
    Gameplay::NewBattle::View::UI::NewBattleUI* hud = nullptr;
    Gameplay::Battle::Chat::ChatPanel* chat = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto* view = GameplayServices::NewBattleManager()->CurrentBattleView();
            hud = view ? view->BattleUI() : nullptr;
            chat = hud ? hud->ChatPanel() : nullptr;
            return chat && chat->IsOpened();
        },
        BattleFrames))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto* options = chat->optionsCollectionDrawer.Get();
    ASSERT_NE(options, nullptr);
    auto localization = Core::App::LocalizationService();
    auto translated = [&](const std::string& key) {
        auto text = localization ? localization->GetTranslation(key) : std::nullopt;
        return text ? *text : key;
    };
    std::vector<std::string> rows;
    std::vector<Gameplay::Battle::Chat::ChatOptionDrawer*> drawers;
    for (auto* item : options->Items()) {
        auto* row = dynamic_cast<Gameplay::Battle::Chat::ChatOptionDrawer*>(item);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->Target(), nullptr);
        const auto& key = row->Target()->Replic->Text;
        EXPECT_EQ(row->optionText->GetText(), translated(key)) << key;
        rows.push_back(row->optionLetterText->GetText() + " " + key);
        drawers.push_back(row);
    }
    ASSERT_EQ(rows, (std::vector<std::string>{"A battle_chat/player_defiant", "B battle_chat/player_calm"}));
    drawers[1]->button->Press();
    EXPECT_FALSE(chat->IsOpened());
    EXPECT_EQ(chat->playerSpeechBubble->ShownTerm(), "battle_chat/player_calm");

    using Gameplay::Battle::Chat::ChatPhrasesPopupView;
    auto* phrases = hud->chatPhrasesButton.Get();
    ASSERT_NE(phrases, nullptr);
    ASSERT_TRUE(phrases->button->GetGameObject()->ActiveSelf()) << "the phrase button of a PvE battle";
    phrases->button->Press();
    ChatPhrasesPopupView* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return (popup = Shown<ChatPhrasesPopupView>(
                        Gameplay::Battle::Chat::ChatPhrasesPopupViewModel::ViewId)) != nullptr;
        },
        20));
    std::vector<std::string> listed;
    for (auto* item : popup->chatPhrasesDrawer->Items()) {
        auto* card = dynamic_cast<Gameplay::Battle::Chat::ActionPhrasePopupDrawer*>(item);
        ASSERT_NE(card, nullptr);
        listed.push_back(card->Target() ? card->Target()->StaticId() : "<none>");
    }
    EXPECT_EQ(listed, std::vector<std::string>{"currency_chat_phrase_taunt"});
    ASSERT_TRUE(FramesUntil([&] { return popup->closeButtons[0]->OnClick().ListenerCount() > 0; }, 20));
    ASSERT_TRUE(popup->closeButtons[0]->Press());
    EXPECT_TRUE(FramesUntil(
        [&] {
            return Shown<ChatPhrasesPopupView>(Gameplay::Battle::Chat::ChatPhrasesPopupViewModel::ViewId) ==
                   nullptr;
        },
        20));

    player->answersBattleChat = true;
    EXPECT_EQ(PlayTheBattle(), "Win");
    EXPECT_TRUE(log->Contains("UIManager ViewShow ChatPhrasesPopupView"));
}

TEST_F(BattleRoadRunTest, TheBattleOffersThePieceTheGuestWears) {
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    auto equipment = GameplayServices::EquipmentManager();
    ASSERT_NE(equipment, nullptr);
    const auto owned = equipment->EquipmentInventory();
    ASSERT_EQ(owned.size(), 1u) << "the root's start piece";
    auto wear = equipment->ChangeEquipmentStatus(owned[0], true);
    Await(wear);

    player->GetGameObject()->SetActive(true);
    std::shared_ptr<Gameplay::NewBattle::IBattleInstance> battle;
    ASSERT_TRUE(FramesUntil(
        [&] { return (battle = GameplayServices::NewBattleManager()->CurrentBattleInstance()) != nullptr; },
        BattleFrames))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    ASSERT_FALSE(battle->PlayerTeam().empty());
    const auto& pieces = battle->PlayerTeam()[0]->BattleEquipment();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->Data, owned[0]);
    EXPECT_EQ(pieces[0]->Data->EquipmentSkill()->Id().ToString(), "fang:1");
    // The HUD's equipment row offers the worn piece as a button.
    using Gameplay::NewBattle::View::UI::NewBattleUI;
    NewBattleUI* hud = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] { return (hud = Shown<NewBattleUI>(NewBattleUI::Id)) != nullptr && hud->IsInitialized(); },
        BattleFrames));
    auto* panel = hud->EquipmentBattlePanel();
    ASSERT_NE(panel, nullptr);
    auto* button = panel->ButtonOf(pieces[0].get());
    ASSERT_NE(button, nullptr) << "the worn piece has its button";
    EXPECT_TRUE(button->GetGameObject()->ActiveInHierarchy());
}

// Read through the UI tree while the battle runs: the HUD over the scene, its turn queue with a card per
// coming skill use, the fighters' stats plates, and in the scene a model with its ring per fighter.
TEST_F(BattleRoadRunTest, TheRunningBattleShowsTheHudTheTurnQueueAndItsCards) {
    server.SetConfigRoot(RootWithAnUnbeatableEnemy());
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    using Gameplay::NewBattle::View::UI::NewBattleUI;
    player->GetGameObject()->SetActive(true);
    NewBattleUI* hud = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            hud = Shown<NewBattleUI>(NewBattleUI::Id);
            return hud != nullptr && hud->IsInitialized() && log->Contains("[BATTLE] Battle started");
        },
        BattleFrames))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    const auto instance = GameplayServices::NewBattleManager()->CurrentBattleInstance();
    ASSERT_NE(instance, nullptr);
    auto* view = instance->BattleView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->BattleUI(), hud);
    ASSERT_NE(hud->LifestealBloodFlowAnimation(), nullptr);
    EXPECT_EQ(GameplayServices::NewBattleManager()->LifestealBloodFlowAnimation(),
              hud->LifestealBloodFlowAnimation())
        << "lifesteal's blood flow plays on the shown HUD";
    // A few turns in: the queue has been built and is being followed.
    ASSERT_TRUE(FramesUntil([&] { return view->TurnResults().size() >= 2; }, BattleFrames));

    auto* queue = hud->BattleTurnsQueueView();
    ASSERT_NE(queue, nullptr);
    EXPECT_TRUE(queue->GetGameObject()->ActiveInHierarchy());
    const auto rows = queue->Rows();
    ASSERT_FALSE(rows.empty()) << "the queue shows the rounds ahead";
    int cards = 0;
    int active = 0;
    std::set<std::string> shownSkills;
    for (auto* row : rows) {
        for (auto* card : row->Cards()) {
            if (!card->GetGameObject()->ActiveInHierarchy()) continue;
            ++cards;
            active += card->State() == Gameplay::NewBattle::View::UI::BattleSkillUseState::Active ? 1 : 0;
            for (const auto& drawer : card->skillDataDrawers)
                if (auto* skillCard = drawer.Get(); skillCard && skillCard->Target())
                    shownSkills.insert(skillCard->Target()->Id().StaticId);
        }
    }
    EXPECT_GT(cards, 1) << "a card per coming skill use";
    EXPECT_LE(active, 1) << "at most the card being played is highlighted";
    EXPECT_FALSE(shownSkills.empty()) << "the cards show skill cards";
    for (const auto& skill : shownSkills) EXPECT_TRUE(skill == "fang" || skill == "strike") << skill;

    // The stats plates and the scene's fighters.
    auto* damage = Core::App::UIManager()->GetUiElement<Gameplay::Battle::UI::DamageUI>(
        Gameplay::Battle::UI::DamageUI::Id, false, nullptr, -1);
    ASSERT_NE(damage, nullptr) << "the damage layer with the stats plates";
    auto* visuals = view->BattleVisuals();
    ASSERT_NE(visuals, nullptr);
    for (const auto* team : {&instance->PlayerTeam(), &instance->EnemyTeam()}) {
        for (const auto& actor : *team) {
            SCOPED_TRACE(actor->Name());
            EXPECT_NE(damage->GetStatsDrawer(*actor), nullptr);
            auto* character = visuals->TryGetCharacterViewByActor(actor.get());
            ASSERT_NE(character, nullptr);
            EXPECT_TRUE(character->Model.Get()->ActiveInHierarchy());
            EXPECT_TRUE(character->BattleCharacterRing) << "the ring under the fighter";
            ASSERT_TRUE(character->SelectorView);
            EXPECT_EQ(character->SelectorView.Get()->BattleActor(), actor.get());
        }
    }
    // The equipment target choice's tap target waits hidden on the HUD.
    auto* selector = hud->EquipmentSelectorView();
    ASSERT_NE(selector, nullptr);
    EXPECT_FALSE(selector->raycastTarget.Get()->GetGameObject()->ActiveSelf());
#if RV_DEVELOPER_COMMANDS
    // The hidden camera panel starts at the view's camera values; opened, its zoom slider moves the camera.
    auto* panel = hud->battleVisualDebugPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(panel->InitialData().CameraZoom, view->InitialBattleVisualDebugData().CameraZoom);
    EXPECT_EQ(panel->InitialData().CameraTargetPosition,
              view->InitialBattleVisualDebugData().CameraTargetPosition);
    panel->GetGameObject()->SetActive(true);
    ASSERT_TRUE(panel->cameraZoomSlider.Get()->slider.Get()->Drag(1.0f));
    EXPECT_FLOAT_EQ(visuals->battleCamera.Get()->FieldOfView(), visuals->cameraZoomMinMax.y);
    panel->resetButton.Get()->Press();
    EXPECT_FLOAT_EQ(panel->cameraZoomSlider.Get()->Value(), panel->InitialData().CameraZoom);
    panel->GetGameObject()->SetActive(false);
#endif
}

TEST_F(BattleRoadRunTest, TheGuestsFighterIsTheModelOfItsClanEntityWearingItsLook) {
    server.SetConfigRoot(RootWithAnUnbeatableEnemy());
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    player->GetGameObject()->SetActive(true);
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("[BATTLE] Battle started"); }, BattleFrames))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    const auto instance = GameplayServices::NewBattleManager()->CurrentBattleInstance();
    ASSERT_NE(instance, nullptr);
    auto* visuals = instance->BattleView()->BattleVisuals();
    ASSERT_NE(visuals, nullptr);

    const auto look = GameplayServices::PlayerInfo()->TryCustomizationInfo();
    ASSERT_NE(look, nullptr);
    const auto* entity =
        Gameplay::Customization::BloodlineCatalogue::ClanEntity(look->ClanId(), look->EntityId());
    ASSERT_NE(entity, nullptr) << look->ClanId() << " " << look->EntityId();
    const auto& fighter = instance->PlayerTeam().front();
    EXPECT_EQ(fighter->CustomizationInfo(), look);
    auto* character = visuals->TryGetCharacterViewByActor(fighter.get());
    ASSERT_NE(character, nullptr);
    auto* model = character->Model.Get();
    EXPECT_EQ(model->Name().rfind(entity->characterVisual + "_battle", 0), 0u) << model->Name();
    auto* lookView = model->GetComponentInChildren<Gameplay::Customization::CustomizableCharacterView>(true);
    ASSERT_NE(lookView, nullptr);
    // Applied once at the start and not followed.
    EXPECT_EQ(lookView->Target(), nullptr);
    const int level = look->LookLevel();
    // The shipped configuration unlocks the glasses at level 3 and the belt at 4.
    EXPECT_EQ(model->GetTransform()->Find("Glasses")->GetGameObject()->ActiveSelf(), level >= 3) << level;
    EXPECT_EQ(model->GetTransform()->Find("Belt")->GetGameObject()->ActiveSelf(), level >= 4) << level;
    auto* belt =
        model->GetTransform()->Find("SectSignBelt")->GetGameObject()->GetComponent<Engine::MeshRenderer>();
    if (look->LookSectId() > 0) {
        ASSERT_NE(belt->SharedMaterial(), nullptr);
        EXPECT_EQ(belt->SharedMaterial()->Name().rfind("sect_material_", 0), 0u);
    } else {
        EXPECT_EQ(belt->SharedMaterial(), nullptr) << "no sect, no sign";
    }
    // The hunter is no vampire: his model carries no look.
    auto* enemy = visuals->TryGetCharacterViewByActor(instance->EnemyTeam().front().get());
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(
        enemy->Model.Get()->GetComponentInChildren<Gameplay::Customization::CustomizableCharacterView>(true),
        nullptr);
}

TEST_F(BattleRoadRunTest, ClosingTheStrategyChoiceAbandonsTheBattleStartWithThePlayerBackInTheLocation) {
    server.SetConfigRoot(RootWithAHarmlessDeck());
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    player->pressStrategyChoice = false;
    player->choosesFightingStrategy = false;
    // A player who has made the PvE strategy before: the first battle opens no strategies screen.
    GameplayServices::Instance()
        ->Services()
        .GetService<Gameplay::Tutorial::ITutorialManager>()
        ->SetGlobalVariable(Gameplay::NewBattle::NewBattleManager::PveTutorialFlag, true);
    for (int i = 0; i < 20; ++i) Frame();
    log->Clear();
    player->GetGameObject()->SetActive(true);
    using Choice = Gameplay::Lobby::Skills::UI::Strategies::SelectStrategyPopupView;
    const char* choiceId = Gameplay::Lobby::Skills::UI::Strategies::SelectStrategyPopupViewModel::ViewId;
    Choice* choice = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (choice = Shown<Choice>(choiceId)) != nullptr; }, 600))
        << testing::PrintToString(log->Lines());
    ASSERT_TRUE(FramesUntil([&] { return choice->closeButtons[0]->OnClick().ListenerCount() > 0; }, 20));
    for (int i = 0; i < 20; ++i) Frame();
    ASSERT_TRUE(Shown<Choice>(choiceId)) << "a deck that does not attack is not taken by itself";
    EXPECT_EQ(GameplayServices::NewBattleManager()->CurrentBattleInstance(), nullptr);

    ASSERT_TRUE(choice->closeButtons[0]->Press());
    ASSERT_TRUE(FramesUntil(
        [&] {
            return log->Contains(
                "NewBattleManager: the strategy choice was closed, the battle is not started");
        },
        20))
        << testing::PrintToString(log->Lines());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(Shown<Choice>(choiceId), nullptr);
    EXPECT_EQ(GameplayServices::NewBattleManager()->CurrentBattleInstance(), nullptr);
    EXPECT_EQ(GameplayServices::PlayerInfo()->BattleStateData(), nullptr);
    EXPECT_EQ(EnemyState(), StateNames::Pursuit) << "the enemy waits where its chase ended";
    EXPECT_FALSE(log->Contains("[BATTLE] Showing turn"));
    EXPECT_FALSE(Core::App::UIManager()->IsInputBlockedByUI()) << "the player has the controls";
    auto locations =
        GameplayServices::Instance()->Services().GetService<Gameplay::Location::LocationManager>();
    ASSERT_NE(locations->UiFlow(), nullptr);
    EXPECT_TRUE(locations->UiFlow()->IsInMainLoop());
}

TEST_F(BattleRoadRunTest, ALostBattleShowsSplashEndLoseWhoseRestartLeadsBackToTheLocation) {
    server.SetConfigRoot(RootWithAnUnbeatableEnemy());
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    log->Clear();
    // A wounded player (just above the battle's minimum): the deck that heals by stealing life still falls
    // within the battle's frames.
    GameplayServices::PlayerInfo()->SetCurrentHealth(25);
    ASSERT_EQ(PlayTheBattle(), "Lose") << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(CallCount("FailLocationBattleCommand"), 1);
    EXPECT_EQ(CallCount("KillLocationEnemyCommand"), 0);
    using Splash = Gameplay::NewBattle::View::UI::Popups::SplashLosePopupView;
    Splash* splash = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return (splash = Shown<Splash>(
                        Gameplay::NewBattle::View::UI::Popups::SplashLosePopupViewModel::ViewId)) != nullptr;
        },
        400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(EnemyState(), StateNames::Pursuit) << "the enemy is still there, where its chase ended";

    // Its way back: the restart replays the location, and the player has the controls again.
    Engine::Button* restart = splash->restartLevelButton.Get();
    ASSERT_NE(restart, nullptr);
    ASSERT_TRUE(FramesUntil(
        [&] {
            return restart->GetGameObject()->ActiveInHierarchy() && restart->OnClick().ListenerCount() > 0;
        },
        200));
    log->Clear();
    ASSERT_TRUE(restart->Press());
    PlayIn("location1");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(log->Contains("AppLocationEnvironment lose screen SplashEndLose")) << "the restart healed";
    EXPECT_EQ(GameplayServices::PlayerInfo()->CurrentHealth(), GameplayServices::PlayerInfo()->MaxHealth());
    EXPECT_EQ(EnemyState(), StateNames::Main) << "the enemy waits again";
    EXPECT_EQ(Shown<Splash>(Gameplay::NewBattle::View::UI::Popups::SplashLosePopupViewModel::ViewId),
              nullptr);
    EXPECT_EQ(GameplayServices::PlayerInfo()->BattleStateData(), nullptr);
}

// A fighter wounded below the kit button's limit sees the HUD's medic kit button with the kits owned; a tap
// opens the use popup, whose use heals by the configured amount and counts the kit, and the finished battle
// takes the used kit from the inventory.
TEST_F(BattleRoadRunTest, TheHudsMedicKitButtonUsesAKitThatTheEndOfTheBattleTakesFromTheInventory) {
    server.SetConfigRoot(RootWithMedicKits());
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    auto playerInfo = GameplayServices::PlayerInfo();
    auto kits = playerInfo->Inventory().GetItemOrCreate(Gameplay::Items::ItemID::CurrencyAidKit);
    ASSERT_EQ(kits->Count(), 2) << "the root's start kits";
    // Above the battle's minimum, below the button's limit (30 in the checked-in "medic_kit").
    playerInfo->SetCurrentHealth(28);
    log->Clear();
    player->GetGameObject()->SetActive(true);

    using Gameplay::NewBattle::View::UI::NewBattleUI;
    NewBattleUI* hud = nullptr;
    Gameplay::Battle::MedicKitButton* kitButton = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            hud = Shown<NewBattleUI>(NewBattleUI::Id);
            kitButton = hud ? hud->medicKitButton.Get() : nullptr;
            return kitButton && kitButton->body->ActiveInHierarchy();
        },
        BattleFrames))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_TRUE(log->Contains("MedicKitButton Initialize"));
    EXPECT_EQ(kitButton->text->GetText(), "2");
    EXPECT_TRUE(kitButton->useStateObject->ActiveSelf());
    EXPECT_FALSE(kitButton->buyStateObject->ActiveSelf());
    EXPECT_TRUE(kitButton->animator->GetBool(Gameplay::Battle::MedicKitButton::AlarmLoopParameter));

    auto battle = GameplayServices::NewBattleManager()->CurrentBattleInstance();
    ASSERT_NE(battle, nullptr);
    auto& fighter = battle->PlayerTeam().at(0)->BattleCharacter();
    ASSERT_TRUE(kitButton->button->Press());
    using Popup = Gameplay::Battle::UseMedicKitPopupView;
    Popup* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return (popup = Shown<Popup>(Gameplay::Battle::UseMedicKitPopupViewModel::ViewId)) != nullptr;
        },
        20));
    ASSERT_TRUE(FramesUntil([&] { return popup->useButton->OnClick().ListenerCount() > 0; }, 20));
    const std::uint32_t before = fighter.Health;
    ASSERT_TRUE(popup->useButton->Press());
    popup->useButton->Press();  // a second tap of the hiding popup uses nothing more
    EXPECT_EQ(fighter.Health, std::min(fighter.MaxHealth, before + 25u)) << "the root's RestoreHpForAidKit";
    EXPECT_TRUE(log->Contains("MedicKitUse usedCount: 1 / amount: 1"));
    EXPECT_EQ(LinesStartingWith("MedicKitUse usedCount:"), 1);
    EXPECT_EQ(kits->Count(), 2) << "counted for the battle, taken at its end";

    const auto ended = PlayTheBattle();
    ASSERT_FALSE(ended.empty()) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(kits->Count(), 1);
    EXPECT_TRUE(log->Contains("MedicKitButton DeInitialize"));
}

}  // namespace
}  // namespace IntegrationTests
