// The whole client against the loopback server double with the checked-in configuration root, played as
// guest into the gameplay: the guest's equipment comes from the server's progress record, a piece put on
// reaches the double's worn set, an upgrade's level is the one the double decides, a refused worn set is
// taken back from the server's record, the active emote reaches the double too, and the avatar wears the
// guest's look and plays the emote.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Lobby/Emotes/EmoteData.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LoopbackServer.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;

constexpr const char* Device = "6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b6b";

class EquipmentRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        StartAsGuest(Device, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
    }
    std::int32_t Held(const char* item) {
        return GameplayServices::PlayerInfo()->Inventory().GetItemOrCreate(item)->Count();
    }
};

TEST_F(EquipmentRunTest, TheGuestWearsAPieceAndUpgradesItAsTheServerDecides) {
    ASSERT_TRUE(FramesUntil([] {
        auto instance = GameplayServices::Instance();
        return instance && instance->InitializerCompleted();
    })) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());
    auto equipment = GameplayServices::EquipmentManager();
    ASSERT_NE(equipment, nullptr);

    // The new guest's record holds the root's start piece, not worn yet.
    const auto owned = equipment->EquipmentInventory();
    ASSERT_EQ(owned.size(), 1u);
    auto sword = owned[0];
    EXPECT_EQ(sword->CurrentIdLevel().ToString(), "sword:1");
    EXPECT_EQ(sword->Id(), 1u);
    EXPECT_EQ(sword->Icon(), "icon_equipment_sword") << "the shipped equipment look";
    EXPECT_TRUE(equipment->IsAvailableEquipment("weapon"));
    EXPECT_TRUE(equipment->ActiveEquipment().empty());
    EXPECT_TRUE(GameplayServices::NewBattleManager()->GetActiveEquipment().empty());

    // Put on with the equipment popup's card: the worn set reaches the double, and the battle offers it.
    auto open = equipment->OpenEquipmentPopupView("weapon");
    Await(open);
    using Popup = Gameplay::Equipment::UI::EquipmentPopupView;
    Popup* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            popup = Core::App::UIManager()->GetUiElement<Popup>(
                Gameplay::Equipment::UI::EquipmentPopupViewModel::ViewId, false, nullptr, -1);
            return popup && popup->IsVisible();
        },
        100));
    Gameplay::Equipment::UI::EquipmentCardDrawer* card = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (auto* drawer : popup->GetGameObject()
                                    ->GetComponentsInChildren<Gameplay::Equipment::UI::EquipmentCardDrawer>())
                if (drawer->Target() == sword) card = drawer;
            return card != nullptr && !card->useButtons.empty() && card->useButtons[0].Get() &&
                   card->useButtons[0]->GetGameObject()->ActiveInHierarchy();
        },
        100))
        << "the sword's card with its use button";
    ASSERT_TRUE(card->useButtons[0]->Press());
    ASSERT_TRUE(FramesUntil([&] {
        const auto held = server.ProgressEquipment(*address);
        return held && held->worn == std::vector<std::uint32_t>{1};
    }));
    EXPECT_TRUE(sword->IsActive.Value());
    const auto offered = GameplayServices::NewBattleManager()->GetActiveEquipment();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->Data, sword);
    EXPECT_EQ(offered[0]->Data->EquipmentSkill()->Id().ToString(), "fang:1");

    // An upgrade the double grants: level 2 on both sides, the price (50 gold and a draft) taken.
    const auto gold = Held("gold");
    const auto drafts = Held("currency_perk_draft");
    auto up = equipment->TryUpgradeEquipment(sword, false, false);
    Await(up);
    EXPECT_EQ(up.Result(), 2);
    EXPECT_EQ(sword->Level.Value(), 2);
    EXPECT_EQ(server.ProgressEquipment(*address)->owned.at(1), "sword:2");
    EXPECT_EQ(Held("gold"), gold - 50);
    EXPECT_EQ(Held("currency_perk_draft"), drafts - 1);
    EXPECT_EQ(GameplayServices::NewBattleManager()
                  ->GetActiveEquipment()[0]
                  ->Data->EquipmentSkill()
                  ->Id()
                  .ToString(),
              "fang:2");

    // A refused worn set shows at once, then the server's record puts the piece back on. The refusal comes
    // late: an answer already stored when the call looks for it is read at once, in the same call.
    server.SetRefuseEquipmentChanges(true);
    server.SetBuiltInDelay("SelectEquipmentDeckCommand", std::chrono::milliseconds(100));
    auto off = equipment->ChangeEquipmentStatus(sword, false);
    EXPECT_FALSE(sword->IsActive.Value());
    Await(off);
    EXPECT_TRUE(sword->IsActive.Value());
    EXPECT_EQ(equipment->ActiveEquipmentByCategory("weapon"), sword);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "EquipmentManager: the worn set was not accepted"));
    server.SetRefuseEquipmentChanges(false);
}

TEST_F(EquipmentRunTest, TheGuestsEmoteBecomesActiveOnTheServer) {
    ASSERT_TRUE(FramesUntil([] {
        auto instance = GameplayServices::Instance();
        return instance && instance->InitializerCompleted();
    }));
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());
    auto emotes = GameplayServices::EmoteManager();
    ASSERT_NE(emotes, nullptr);
    const auto owned = emotes->EmotesInventory();
    ASSERT_EQ(owned.size(), 1u) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    EXPECT_EQ(owned[0]->StaticId, "emote_wave");
    EXPECT_EQ(owned[0]->Config->CharacterAnimationType(),
              GameShared::User::Data::CharacterAnimationType::Emotion_1);
    EXPECT_EQ(emotes->ActiveEmote(), nullptr);

    auto choose = emotes->ChangeEmoteStatus(owned[0], true);
    Await(choose);
    EXPECT_EQ(emotes->ActiveEmote(), owned[0]);
    EXPECT_EQ(server.ProgressEquipment(*address)->emotesDeck, std::vector<std::string>{"emote_wave"});
}

// The avatar in the location is the model of the guest's look, and the active emote plays on it.
TEST_F(EquipmentRunTest, TheAvatarWearsTheGuestsLookAndPlaysTheActiveEmote) {
    PlayIn("location1");
    auto* character = GameplayServices::Instance()->PlayerCharacter();
    ASSERT_NE(character, nullptr);
    auto* creator = character->characterCreator.Get();
    ASSERT_NE(creator, nullptr);
    auto* model = creator->CharacterView();
    ASSERT_NE(model, nullptr) << testing::PrintToString(log->Lines(Engine::LogType::Error));
    auto look = GameplayServices::PlayerInfo()->TryCustomizationInfo();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(creator->Target(), look);
    ASSERT_NE(look->SelectedEntity(), nullptr);
    EXPECT_EQ(creator->EntityConfig(), look->SelectedEntity());
    EXPECT_TRUE(model->Name() == "vampire_male" || model->Name() == "vampire_female") << model->Name();
    EXPECT_TRUE(model->GetTransform()->IsChildOf(character->GetTransform()));
    EXPECT_TRUE(model->ActiveInHierarchy());
    auto* animations = character->characterAnimationsView.Get();
    ASSERT_NE(animations, nullptr);
    ASSERT_NE(animations->Animator(), nullptr);
    EXPECT_EQ(animations->Animator(), model->GetComponentInChildren<Engine::Animator>(true));

    auto emotes = GameplayServices::EmoteManager();
    const auto owned = emotes->EmotesInventory();
    ASSERT_EQ(owned.size(), 1u);
    auto choose = emotes->ChangeEmoteStatus(owned[0], true);
    Await(choose);
    using Kind = GameShared::User::Data::CharacterAnimationType;
    emotes->ActivateEmote(emotes->ActiveEmote());
    EXPECT_EQ(animations->CurrentAnimation, Kind::Emotion_1);
    EXPECT_EQ(animations->Animator()->GetInteger("Emote"), 1);
    EXPECT_TRUE(FramesUntil([&] { return animations->PlayingEmote(); }, 100));
    EXPECT_TRUE(FramesUntil([&] { return animations->CurrentAnimation == Kind::None; }, 200));
    EXPECT_EQ(animations->Animator()->GetInteger("Emote"), 0);
    EXPECT_FALSE(log->Contains(Engine::LogType::Warning, "the player character has no animations view"));
}

TEST_F(EquipmentRunTest, AnAmuletIsSpentOnTheServerAndARefusedSpendingGivesItBack) {
    ASSERT_TRUE(FramesUntil([] {
        auto instance = GameplayServices::Instance();
        return instance && instance->InitializerCompleted();
    }));
    const auto address = server.DeviceAccount(Device);
    ASSERT_TRUE(address.has_value());
    auto amulets = GameplayServices::PlayerAmuletsController();
    ASSERT_NE(amulets, nullptr);
    auto sun = amulets->IsAmulet("sun_amulet");
    ASSERT_NE(sun, nullptr) << "the checked-in root's amulet";
    using State = Gameplay::Saving::Data::AmuletState;
    ASSERT_EQ(sun->State(), State::Passive);

    // Held on both sides: the use spends it on the server and protects from the sun.
    ASSERT_TRUE(server.GiveProgressCurrency(*address, "sun_amulet", 1));
    sun->Currency()->SetCount(1);
    amulets->UseAmulet(sun, sun->Currency(), "Test", "Location");
    ASSERT_TRUE(FramesUntil([&] { return sun->State() == State::Active; }, 200));
    EXPECT_EQ(sun->Currency()->Count(), 0);
    EXPECT_TRUE(amulets->HasDamageProtection(Core::Gameplay::ImpactType::Sun));

    // Ended, then used with an item the server does not hold: refused (late, so that the use is seen under
    // way first), the item comes back.
    server.SetBuiltInDelay("SpendCurrencyCommand", std::chrono::milliseconds(100));
    sun->SetState(State::Passive);
    sun->Currency()->SetCount(1);
    amulets->UseAmulet(sun, sun->Currency(), "Test", "Location");
    EXPECT_EQ(sun->State(), State::OnActivation);
    ASSERT_TRUE(FramesUntil([&] { return sun->State() == State::Passive; }, 200));
    EXPECT_EQ(sun->Currency()->Count(), 1);
    EXPECT_FALSE(amulets->HasDamageProtection(Core::Gameplay::ImpactType::Sun));
    int spendings = 0;
    for (const auto& call : server.Calls()) spendings += call.CommandName == "SpendCurrencyCommand" ? 1 : 0;
    EXPECT_EQ(spendings, 2);
}

}  // namespace
}  // namespace IntegrationTests
