// The location HUD in the whole client against the loopback server: the guest, with blood, a piece with a
// location skill and a sun amulet from the start, heals with blood from the player panel, runs the
// location skill and the amulet from the buttons beside the emote button, and hides a group of the sense's
// marks with its toggle, each by a press on the button the HUD shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/Amulets/ImpactProtectionAmulet.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/UI/LocationActionButtons.h"
#include "Gameplay/Location/UI/PlayerInfoPanel.h"
#include "Gameplay/Location/UI/RestoreHealthButton.h"
#include "Gameplay/Location/UI/RivuruvSense/IRivuruvSenseManager.h"
#include "Gameplay/Location/UI/RivuruvSense/RivuruvSenseTutorialPopup.h"
#include "Gameplay/Location/UI/RivuruvSense/SenseButtonPanel.h"
#include "Gameplay/LocationWorld/ActorPrefabs.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Taggable/ITaggable.h"
#include "Integration/AppRunFixture.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Wire/WireCodec.h"
#include "Support/ConfigRootJson.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
namespace HudUI = Gameplay::Location::UI;

constexpr const char* Device = "7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c7c";

// The checked-in root with a hurt new guest (60 of 100 health) who holds 10 blood, a sun amulet and a ring
// whose perk is a location skill, and with the amulets and the sense open to new players.
std::vector<std::uint8_t> HudConfigRoot() {
    std::ifstream in(ConfigRootJson::FindInCheckout("assets/config/config_root.json"));
    auto json = nlohmann::json::parse(in);
    for (auto& config : json["18 ClientConfigs"]) {
        const auto open = nlohmann::json{{"Level", 0}, {"LocationID", ""}, {"QuestID", ""}};
        if (config["0 StaticId"] == "protection_amulets") config["1 JsonData"]["$json"]["Unlock"] = open;
        if (config["0 StaticId"] == "unlock_rivuruv_sense_conditions") config["1 JsonData"]["$json"] = open;
    }
    for (auto& piece : json["39 Equipment"])
        if (piece["0 StaticId"][0] == "ring") piece["1 PvePerk"] = {"mist", 1};
    auto& start = json["11 UserStart"];
    start["4 StartHealth"] = 60;
    for (const auto& item : {nlohmann::json{"ring:1", 1}, nlohmann::json{"currency_blooddrop", 10},
                             nlohmann::json{"sun_amulet", 1}})
        start["1 Items"][0].push_back(item);
    const auto root =
        Wire::Deserialize<GameShared::Config::SharedConfigRoot>(ConfigRootJson::ToMessagePack(json));
    return Wire::Serialize(root, Wire::CompressedOptions);
}

class LocationHudRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        server.SetConfigRoot(HudConfigRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    template <class T>
    T* OnScreen(const char* id) {
        T* found = nullptr;
        EXPECT_TRUE(FramesUntil([&] { return (found = Shown<T>(id)) != nullptr; }, 200)) << id;
        return found;
    }
    int Calls(const char* command) const {
        int count = 0;
        for (const auto& call : server.Calls()) count += call.CommandName == command ? 1 : 0;
        return count;
    }
    std::int32_t Held(const char* item) {
        return GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate(item)->Count();
    }
};

TEST_F(LocationHudRunTest, TheGuestHealsRunsTheSkillAndTheAmuletAndHidesASenseGroupFromTheHud) {
    PlayIn("location1");
    if (HasFatalFailure()) return;
    auto player = GameplayServices::PlayerInfo();
    ASSERT_EQ(player->CurrentHealth(), 60u);
    ASSERT_EQ(Held("currency_blooddrop"), 10);

    // The player panel's restore button: the 10 blood buy 10 health, the panel shows "+10" and heals.
    auto* info = OnScreen<HudUI::PlayerInfoPanel>("PlayerInfoPanel");
    ASSERT_NE(info, nullptr);
    auto* restore = info->GetGameObject()->GetComponentInChildren<HudUI::RestoreHealthButton>(true);
    ASSERT_NE(restore, nullptr) << "on the player panel";
    Tap(restore->button.Get());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([&] { return Calls("UseBloodCommand") == 1; }, 200))
        << testing::PrintToString(UnexpectedErrors());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(player->CurrentHealth(), 70u) << "the server took the blood";
    EXPECT_EQ(Held("currency_blooddrop"), 0);
    ASSERT_NE(info->restoreHealthText.Get(), nullptr);
    EXPECT_EQ(info->restoreHealthText->GetText(), "+10");
    EXPECT_TRUE(info->animator->GetBool(HudUI::PlayerInfoPanel::HealingTrigger));

    // The ring put on with the equipment popup's card; its location skill, beside the emote button:
    // pressed, it runs and cannot be pressed again.
    auto equipment = GameplayServices::EquipmentManager();
    std::shared_ptr<Gameplay::Equipment::EquipmentData> ring;
    for (const auto& piece : equipment->EquipmentInventory())
        if (piece->CurrentIdLevel().ToString() == "ring:1") ring = piece;
    ASSERT_NE(ring, nullptr);
    auto open = equipment->OpenEquipmentPopupView("ring");
    Await(open);
    using Popup = Gameplay::Equipment::UI::EquipmentPopupView;
    Popup* popup = OnScreen<Popup>(Gameplay::Equipment::UI::EquipmentPopupViewModel::ViewId);
    ASSERT_NE(popup, nullptr);
    Gameplay::Equipment::UI::EquipmentCardDrawer* card = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (auto* drawer : popup->GetGameObject()
                                    ->GetComponentsInChildren<Gameplay::Equipment::UI::EquipmentCardDrawer>())
                if (drawer->Target() == ring) card = drawer;
            return card != nullptr && !card->useButtons.empty() && card->useButtons[0].Get() &&
                   card->useButtons[0]->GetGameObject()->ActiveInHierarchy();
        },
        100));
    ASSERT_TRUE(card->useButtons[0]->Press());
    ASSERT_TRUE(FramesUntil([&] { return ring->IsActive.Value(); }, 200));
    Core::App::UIManager()->ViewHide(popup);
    ASSERT_TRUE(FramesUntil([&] { return !Core::App::UIManager()->IsInputBlockedByUI(); }, 100));
    auto* controls = GameplayServices::Instance()->CharacterControllerPanel();
    ASSERT_NE(controls, nullptr);
    auto* skill = controls->GetGameObject()->GetComponentInChildren<HudUI::LocationSkillButton>(true);
    ASSERT_NE(skill, nullptr) << "on the HUD";
    ASSERT_TRUE(
        FramesUntil([&] { return skill->State() == HudUI::LocationSkillButton::BuffState::Ready; }, 100))
        << "the ring's skill is ready";
    auto properties = GameplayServices::PlayerPropertiesController();
    const float speed = properties->Speed().Value();
    Tap(skill->_button.Get());
    if (HasFatalFailure()) return;
    EXPECT_EQ(skill->State(), HudUI::LocationSkillButton::BuffState::Active);
    ASSERT_NE(properties->GetEquipmentBuff(properties->CurrentActiveSkillEquipment()), nullptr);
    EXPECT_GT(properties->Speed().Value(), speed) << "the mist's speed";
    EXPECT_FALSE(skill->_button->Interactable());

    // The sun amulet's button beside it: pressed, the amulet is spent on the server and protects.
    auto* amulet = controls->GetGameObject()->GetComponentInChildren<HudUI::ProtectionAmuletController>(true);
    ASSERT_NE(amulet, nullptr) << "on the HUD";
    using AmuletState = Gameplay::Saving::Data::AmuletState;
    ASSERT_TRUE(FramesUntil([&] { return amulet->State() == AmuletState::Passive; }, 100));
    Tap(amulet->_button.Get());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(FramesUntil([&] { return amulet->State() == AmuletState::Active; }, 200))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_EQ(Held("sun_amulet"), 0);
    EXPECT_EQ(Calls("SpendCurrencyCommand"), 1);
    EXPECT_TRUE(
        GameplayServices::PlayerAmuletsController()->HasDamageProtection(Core::Gameplay::ImpactType::Sun));

    // The sense panel's blood toggle hides the blood marks, and the choice stays with the player.
    auto* sense = OnScreen<HudUI::SenseButtonPanel>(HudUI::SenseButtonPanel::Id);
    ASSERT_NE(sense, nullptr);
    HudUI::SenseGroupVisibilityToggle* blood = nullptr;
    for (const auto& toggle : sense->settingToggles)
        if (toggle.Get() && toggle->_controlledTag == Gameplay::Taggable::TagNames::Blood)
            blood = toggle.Get();
    ASSERT_NE(blood, nullptr);
    auto* toggle = blood->_stateToggle.Get();
    ASSERT_TRUE(FramesUntil([&] { return toggle->GetGameObject()->ActiveInHierarchy(); }, 100))
        << "shown with the sense";
    auto manager = GameplayServices::RivuruvSenseManager();
    ASSERT_TRUE(manager->IsGroupVisible(Gameplay::Taggable::TagNames::Blood));
    ASSERT_TRUE(toggle->IsOn());
    ASSERT_TRUE(toggle->Click());
    EXPECT_FALSE(manager->IsGroupVisible(Gameplay::Taggable::TagNames::Blood));
    EXPECT_TRUE(player->RivuruvSenseDeactivatedTags.Contains(Gameplay::Taggable::TagNames::Blood));
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_TRUE(manager->IsGroupVisible(Gameplay::Taggable::TagNames::Danger)) << "the other groups stay";
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
    EXPECT_EQ(log->Lines(Engine::LogType::Warning), std::vector<std::string>{});
}

// The sense, pressed on the HUD (its price confirmed, its first-time tutorial paged through), marks the
// tagged actors within its reach around the player with their glow: the elder; the peasant at the player's
// feet is nearer than its reach begins.
TEST_F(LocationHudRunTest, TheSenseButtonMarksTheTaggedActorsWithinItsReachWithTheirGlow) {
    server.OnCall("UseRivuruvSenseCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(GameShared::EmptyResponse{}); });
    PlayIn("location1");
    if (HasFatalFailure()) return;
    auto* sense = OnScreen<HudUI::SenseButtonPanel>(HudUI::SenseButtonPanel::Id);
    ASSERT_NE(sense, nullptr);
    const auto marked = [](const char* id) {
        auto* actor = GameplayServices::ActorManager()->Get(id);
        if (!actor || !actor->IsExistOnScene() || !actor->Taggable()) return false;
        auto* glow = actor->SceneObject()->GetTransform()->Find(
            Gameplay::Location::World::ActorPrefabs::SenseMarkName);
        return actor->Taggable()->IsTag(Gameplay::Taggable::TagNames::Sense_Activated) && glow &&
               glow->GetGameObject()->ActiveSelf();
    };
    EXPECT_FALSE(marked(TestServer::StoryEnemyId)) << "before the sense";
    Tap(sense->button.Get());
    if (HasFatalFailure()) return;
    // Its price confirmed on the popup it asks.
    using Confirm = ::UI::UIElements::Popups::ActionActivationConfirmPopupView;
    auto* confirm = OnScreen<Confirm>("ActionActivationConfirmPopupView");
    ASSERT_NE(confirm, nullptr);
    Tap(confirm->confirmButton.Get());
    if (HasFatalFailure()) return;
    // Its first use shows its tutorial, paged through to its end.
    using Tutorial = HudUI::RivuruvSenseTutorialPopupView;
    for (int i = 0; i < 200 && GameplayServices::RivuruvSenseManager()->State() ==
                                   Gameplay::RivuruvSense::SenseState::Passive;
         ++i) {
        if (auto* tutorial = Shown<Tutorial>(HudUI::RivuruvSenseTutorialPopupView::Id))
            for (auto* button :
                 {tutorial->closeButtons.empty() ? nullptr : tutorial->closeButtons.front().Get(),
                  tutorial->nextButton.Get()})
                if (button && button->GetGameObject()->ActiveInHierarchy() &&
                    button->OnClick().ListenerCount() > 0) {
                    button->Press();
                    break;
                }
        Frame();
    }
    ASSERT_TRUE(FramesUntil([&] { return marked(TestServer::StoryElderId); }, 100))
        << testing::PrintToString(UnexpectedErrors());
    EXPECT_FALSE(marked(TestServer::StoryPeasantId));
    // Each actor's glow shows exactly while the sense marks it.
    for (auto* actor : GameplayServices::ActorManager()->Actors()) {
        if (!actor->IsExistOnScene() || !actor->Taggable()) continue;
        auto* glow = actor->SceneObject()->GetTransform()->Find(
            Gameplay::Location::World::ActorPrefabs::SenseMarkName);
        if (!glow) continue;
        EXPECT_EQ(glow->GetGameObject()->ActiveSelf(),
                  actor->Taggable()->IsTag(Gameplay::Taggable::TagNames::Sense_Activated))
            << actor->Id();
    }
    EXPECT_EQ(UnexpectedErrors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace IntegrationTests
