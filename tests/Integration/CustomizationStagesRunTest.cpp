// The later customization stages in the whole client against the loopback double, each from a character the
// double holds already (a guest signed in once, then given the story's progress): the body stage, walked as
// --play walks it, shows each sub-category's icon in its editors, changes the body shape, the skin and the
// cloak (the paid damask, bought from the account's gold), adds the stage's background and stores them
// all, and after a restart the character in the arena, entered through the lobby map, shows them; the weapon
// stage reveals its weapon in the upgrade popup, the old model dissolved and the new one shown, and the
// popup's confirm button stores it; in the arena, entered through the lobby map, the button the HUD shows at
// the mirror opens the re-customization, whose changed look is bought at the later-change prices and stored
// before the player leaves the arena and joins it again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Engine/GameObject.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"
#include "Gameplay/Customization/Window/CustomizationUpgradedPopup.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInPopup.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Lobby/Map/UI/MapLocationViews.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupView.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupViewModel.h"
#include "Gameplay/Location/UI/InteractPanel.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Online/RoomObjects.h"
#include "Gameplay/Online/UI/PvpHistoryPopup.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Integration/AppRunFixture.h"
#include "Integration/ArenaConfigRoot.h"
#include "Integration/CreationWalkSupport.h"
#include "Integration/SeededGuestRunFixture.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/User/Rpc/BuyCustomizationRequest.h"
#include "Rendering/Dissolved.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
using GameShared::User::Data::PlayerProgressDto;
using Looks = std::map<std::string, std::string>;

constexpr int Gold = 1000;

GameShared::User::Data::CustomizationData Record(const std::string& customization,
                                                 const std::string& modifier) {
    GameShared::User::Data::CustomizationData data;
    data.CustomizationId = customization;
    data.ModifierId = modifier;
    return data;
}

// A named character of clan 1 and the first sect at level, wearing looks, through the locations, with
// the gold to pay.
void Character(PlayerProgressDto& progress, int level, const Looks& looks,
               std::initializer_list<const char*> completed) {
    progress.Level = level;
    progress.Name = "Mira";
    progress.Clan = GameShared::User::Data::RivuruvClan::Integrin;
    progress.Gender = static_cast<GameShared::User::Data::RivuruvGender>(1);
    progress.Sect = GameShared::User::Data::RivuruvSect::Pluto;
    progress.Customization = GameShared::User::Data::RivuruvCustomization{};
    for (const auto& [customization, modifier] : looks)
        progress.Customization->Customizations.push_back(Record(customization, modifier));
    progress.LocationsData.Locations.clear();
    for (const char* id : completed) {
        GameShared::User::Data::LocationDto location;
        location.StaticId = id;
        location.Completed = true;
        progress.LocationsData.Locations.push_back(location);
    }
    auto& currencies = progress.Inventory.Currency;
    std::erase_if(currencies, [](const auto& pair) { return pair.Id.Str() == "gold"; });
    currencies.push_back({std::string("gold"), Gold});
}

Looks StoredLooks(const PlayerProgressDto& progress) {
    Looks looks;
    if (progress.Customization)
        for (const auto& record : progress.Customization->Customizations)
            looks[record.CustomizationId.Str()] = record.ModifierId.Str();
    return looks;
}

int GoldOf(const PlayerProgressDto& progress) {
    for (const auto& pair : progress.Inventory.Currency)
        if (pair.Id.Str() == "gold") return static_cast<int>(pair.Count);
    return 0;
}

class CustomizationStagesRunTest : public SeededGuestRunFixture {
protected:
    using State = Gameplay::Online::OnlineRoomsManager::State;

    // The looks bought with BuyCustomizationCommand, in order ("<id>", "<id> again" for a later change).
    std::vector<std::string> Bought() const {
        std::vector<std::string> bought;
        for (const auto& call : server.Calls())
            if (call.CommandName == "BuyCustomizationCommand") {
                const auto request =
                    TestServer::RequestOf<GameShared::User::Rpc::BuyCustomizationRequest>(call);
                bought.push_back(request.CustomizationId.Str() + (request.IsRecustomization ? " again" : ""));
            }
        return bought;
    }
    // The "Client picks <modifier> for <customization>" lines of the walk.
    Looks Picks() const {
        Looks picks;
        const std::string prefix = "Client picks ";
        for (const auto& line : log->Lines(Engine::LogType::Log)) {
            const auto at = line.find(prefix);
            const auto sep = line.find(" for ", at);
            if (at == std::string::npos || sep == std::string::npos) continue;
            picks[line.substr(sep + 5)] = line.substr(at + prefix.size(), sep - at - prefix.size());
        }
        return picks;
    }
    bool StageRuns(const char* stage) {
        return FramesUntil(
            [&] { return log->Contains(std::string("CustomizationController StartCreation ") + stage); },
            4000);
    }
    bool StageCompletes() {
        return FramesUntil([&] { return log->Contains("CustomizationController StartCreation Complete"); },
                           4000);
    }
    // The world map's Arena point, then the PvP history's battle button, as a player enters the arena. A
    // first entry plays the strategies tour: the player puts a skill in the strategy and closes the screen.
    void EnterTheArenaThroughTheMap() {
        using Gameplay::Lobby::Map::UI::MapPopupView;
        MapPopupView* map = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] { return Core::App::UIManager() && (map = Shown<MapPopupView>("MapWindow")) != nullptr; },
            4000))
            << testing::PrintToString(Errors());
        Gameplay::Lobby::Map::UI::PinnedMapLocationView* point = nullptr;
        for (const auto& pinned : map->pinnedMapLocationViews)
            if (pinned.Get() &&
                pinned->PinnedLocationType() == Gameplay::Lobby::Map::PinnedLocationType::Arena)
                point = pinned.Get();
        ASSERT_NE(point, nullptr);
        Tap(point->button.Get());
        if (HasFatalFailure()) return;
        using Gameplay::Online::UI::PvpHistoryPopupView;
        using Gameplay::Online::UI::PvpHistoryPopupViewModel;
        PvpHistoryPopupView* history = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] {
                return (history = Shown<PvpHistoryPopupView>(PvpHistoryPopupViewModel::ViewId)) != nullptr;
            },
            400))
            << testing::PrintToString(Errors());
        Tap(history->_openButtons.Get());
        if (HasFatalFailure()) return;
        using Gameplay::Lobby::Skills::UI::Strategies::StrategiesPopupView;
        using Gameplay::Lobby::Skills::UI::Strategies::StrategiesPopupViewModel;
        auto rooms = GameplayServices::OnlineRoomsManager();
        int frame = 0;
        ASSERT_TRUE(FramesUntil(
            [&] {
                if (auto* strategies = Shown<StrategiesPopupView>(StrategiesPopupViewModel::ViewId)) {
                    auto screen = strategies->Target() ? strategies->Target()->ActiveScreen() : nullptr;
                    auto strategy = screen ? screen->SelectedStrategy() : nullptr;
                    if (strategy && strategy->Skills().empty()) {
                        const auto shown = screen->ShownInventory();
                        if (!shown.empty()) screen->AddSkillToStrategySlot(shown.front()->SkillData());
                    } else if (strategy) {
                        for (const auto& button : strategies->closeButtons)
                            if (auto* live = button.Get()) live->Press();
                    }
                }
                // The arena's first visit tells its hint in a dialog: the player taps it through.
                using Gameplay::Location::Dialog::LocationDialogPopupView;
                using Gameplay::Location::Dialog::LocationDialogPopupViewModel;
                ++frame;
                if (auto* dialog = Shown<LocationDialogPopupView>(LocationDialogPopupViewModel::ViewId);
                    dialog && frame % 12 == 0)
                    for (const auto& button : dialog->closeButtons)
                        if (auto* live = button.Get(); live && live->OnClick().ListenerCount() > 0) {
                            live->Press();
                            break;
                        }
                // The day's check-in shows over the room: its reward is taken.
                using Gameplay::DailyCheckIn::UI::DailyCheckInPopupView;
                using Gameplay::DailyCheckIn::UI::DailyRewardPopupView;
                auto* checkIn = Shown<DailyCheckInPopupView>(DailyCheckInPopupView::ScreenId);
                auto* reward = Shown<DailyRewardPopupView>(DailyRewardPopupView::ScreenId);
                for (auto* get : {checkIn ? checkIn->_getButton.Get() : nullptr,
                                  reward ? reward->_getButton.Get() : nullptr})
                    if (get && get->GetGameObject()->ActiveInHierarchy() &&
                        get->OnClick().ListenerCount() > 0 && frame % 12 == 6)
                        get->Press();
                return rooms->CurrentState.Value() == State::InRoom && rooms->IsInArena() &&
                       !Core::App::UIManager()->IsInputBlockedByUI();
            },
            1200))
            << CurrentState() << " blocked by "
            << testing::PrintToString(Core::App::UIManager()->BlockingElementIds()) << " "
            << testing::PrintToString(LastLines());
    }
    // The player is taken next to the named object and presses the button that the HUD's interact panel
    // shows for it.
    void PressTheInteractButtonAt(const std::string& name) {
        using Core::Gameplay::InteractionSystem::Interactable;
        Interactable* point = nullptr;
        for (auto* found : Engine::Object::FindObjectsOfType<Interactable>(false))
            if (found->GetGameObject()->Name() == name) point = found;
        ASSERT_NE(point, nullptr) << name;
        auto* player = GameplayServices::ActorManager()->GetPlayerActor();
        ASSERT_NE(player, nullptr);
        using Gameplay::Location::UI::InteractButton;
        using Gameplay::Location::UI::InteractTriggerPanel;
        // The HUD shows its panel before the player comes in reach.
        ASSERT_TRUE(FramesUntil(
            [&] { return Shown<InteractTriggerPanel>(InteractTriggerPanel::Id) != nullptr; }, 200));
        player->SceneObject()->GetTransform()->SetPosition(point->GetTransform()->Position());
        Engine::Button* shown = nullptr;
        ASSERT_TRUE(FramesUntil(
            [&] {
                auto* panel = Shown<InteractTriggerPanel>(InteractTriggerPanel::Id);
                auto* root = panel && panel->Target() == point ? panel->_buttonRoot.Get() : nullptr;
                if (!root) return false;
                for (auto* button : root->GetGameObject()->GetComponentsInChildren<InteractButton>())
                    if (auto* press = button->button.Get(); press &&
                                                            button->GetGameObject()->ActiveInHierarchy() &&
                                                            press->OnClick().ListenerCount() > 0)
                        shown = press;
                return shown != nullptr;
            },
            200))
            << "no interact button for " << name << " " << testing::PrintToString(LastLines());
        Tap(shown);
    }
    // The sprite the editor's current sub-category drawer shows in its icon image, under the sub-category.
    template <class TEditor>
    static void IconsShown(TEditor* editor, Looks& icons) {
        auto* current = editor ? editor->currentSubCategory.Get() : nullptr;
        auto* icon = current && current->Target() ? current->icon.Get() : nullptr;
        auto* image = icon && !icon->images.empty() ? icon->images.front().Get() : nullptr;
        if (image && image->GetSprite()) icons[current->Target()->Name()] = image->GetSprite()->Name();
    }
    // The session's player look holds each of looks.
    void ExpectTheSessionsLook(const Looks& looks) {
        auto look = std::dynamic_pointer_cast<Gameplay::Customization::CustomizationInfo>(
            GameplayServices::PlayerInfo()->TryCustomizationInfo());
        ASSERT_NE(look, nullptr);
        for (const auto& [customization, modifier] : looks) {
            auto* entity = look->CustomizationByID(customization);
            ASSERT_NE(entity, nullptr) << customization;
            ASSERT_NE(entity->SelectedModifier(), nullptr) << customization;
            EXPECT_EQ(entity->SelectedModifier()->Id(), modifier) << customization;
        }
    }
    std::size_t Joins() const {
        const auto calls = server.Calls();
        return std::count_if(calls.begin(), calls.end(),
                             [](const auto& call) { return call.CommandName == "JoinArenaCommand"; });
    }
    std::vector<std::string> LastLines() const {
        auto lines = log->Lines();
        if (lines.size() > 30) lines.erase(lines.begin(), lines.end() - 30);
        for (auto& line : lines) line = line.substr(0, 160);
        return lines;
    }
};

TEST_F(CustomizationStagesRunTest, TheBodyStageStoresTheChangedBodySkinAndPaidCloakAndARestartShowsThem) {
    const Looks before{{"body_shape", "slim"},
                       {"skin_color", "pale"},
                       {"cloak_red", "cloak_plain"},
                       {"hair_long", "hair_short"},
                       {"weapon", "weapon_b"}};
    SeededGuest(
        "b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0b0",
        [&](PlayerProgressDto& progress) {
            Character(progress, 6, before,
                      {"location1", "location2_00", "location2_01", "location3", "location_dungeon",
                       "location4", "location6"});
        },
        ArenaForNewcomers());
    if (HasFatalFailure()) return;
    WalkCreationStages();
    ASSERT_TRUE(StageRuns("Body")) << testing::PrintToString(Errors());
    // The icon each editor's current sub-category drawer shows, by sub-category.
    Looks icons;
    ASSERT_TRUE(FramesUntil(
        [&] {
            using Gameplay::Customization::UI::BodyCustomizationPopupView;
            using Gameplay::Customization::UI::ClothesCustomizationPopupView;
            IconsShown(Shown<BodyCustomizationPopupView>("BodyCustomizationPopupView"), icons);
            IconsShown(Shown<ClothesCustomizationPopupView>("ClothesCustomizationPopupView"), icons);
            return log->Contains("CustomizationController StartCreation Complete");
        },
        4000))
        << testing::PrintToString(Errors());
    EXPECT_EQ(icons, (Looks{{"sub_body_shape", "icon_sub_body_shape"},
                            {"sub_cloak", "icon_sub_cloak"},
                            {"sub_hair", "icon_sub_hair"},
                            {"sub_skin", "icon_sub_skin"}}));
    // Each a sprite of the shipped asset catalogue.
    for (const auto& [sub, icon] : icons) {
        const auto* sprite = Core::App::AssetsManager()->GetSprite(icon);
        ASSERT_NE(sprite, nullptr) << icon;
        EXPECT_EQ(sprite->Name(), "Assets/Customization/Icons/" + icon + ".png");
    }
    EXPECT_FALSE(log->Contains("StartCreation Weapon")) << "the stored weapon is the stage's";
    EXPECT_TRUE(log->Contains("Client confirms the reveal"));

    const auto picks = Picks();
    for (const char* changed : {"body_shape", "skin_color", "cloak_red"})
        EXPECT_TRUE(picks.contains(changed)) << changed << " " << testing::PrintToString(picks);
    EXPECT_EQ(picks.count("cloak_red") ? picks.at("cloak_red") : "", "cloak_damask");
    const auto progress = server.ProgressOf(address);
    ASSERT_TRUE(progress.has_value());
    auto stored = StoredLooks(*progress);
    for (const auto& [customization, modifier] : picks)
        EXPECT_EQ(stored[customization], modifier) << customization;
    EXPECT_EQ(stored["background"], "bg_moon") << "the stage's added background";
    EXPECT_EQ(progress->Level, 7);
    // Only the damask is paid, with 200 of the account's gold.
    EXPECT_EQ(Bought(), std::vector<std::string>{"cloak_red"});
    EXPECT_EQ(GoldOf(*progress), Gold - 200);
    EXPECT_EQ(Errors(), std::vector<std::string>{});

    // The next start, in the lobby, opens no stage, and in the arena, entered through the lobby map, the
    // player's character wears the stored look.
    Restart();
    EnterTheArenaThroughTheMap();
    if (HasFatalFailure()) return;
    Gameplay::Customization::CustomizableCharacterView* view = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            auto session = GameplayServices::Instance();
            auto* character = session ? session->PlayerCharacter() : nullptr;
            auto* creator = character ? character->characterCreator.Get() : nullptr;
            view = creator ? creator->CustomizableView() : nullptr;
            return view != nullptr && log->Contains("ApplyUncompletedCustomization");
        },
        4000))
        << CurrentState() << " " << testing::PrintToString(LastLines());
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(log->Contains("StartCreation Body"));
    ExpectTheSessionsLook(stored);
    if (HasFatalFailure()) return;
    // The shapes' blends: slim 0.1 / 0.0, strong 0.8 / 0.2.
    const bool strong = stored["body_shape"] == "strong";
    EXPECT_NEAR(view->Muscle(), strong ? 0.8f : 0.1f, 1e-4f);
    EXPECT_NEAR(view->Fat(), strong ? 0.2f : 0.0f, 1e-4f);
}

TEST_F(CustomizationStagesRunTest, TheWeaponStageRevealsItsWeaponAndItsConfirmButtonStoresIt) {
    SeededGuest("b1b1b1b1b1b1b1b1b1b1b1b1b1b1b1b1", [](PlayerProgressDto& progress) {
        Character(progress, 4, {{"weapon", "weapon_a"}},
                  {"location1", "location2_00", "location2_01", "location3", "location_dungeon"});
    });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StageRuns("Weapon")) << testing::PrintToString(Errors());
    using Gameplay::Customization::Window::CustomizationUpgradedPopupView;
    CustomizationUpgradedPopupView* popup = nullptr;
    ASSERT_TRUE(FramesUntil(
        [&] {
            return (popup = Shown<CustomizationUpgradedPopupView>("CustomizationUpgradedPopupView")) !=
                   nullptr;
        },
        600))
        << testing::PrintToString(Errors());
    ASSERT_TRUE(FramesUntil([&] { return !popup->IsRevealing(); }, 400));

    // The preview's weapon slot: the old model dissolved and frozen, the new one shown.
    auto* preview = popup->characterUIViewer->Preview();
    ASSERT_NE(preview, nullptr);
    auto* view = preview->Creator() ? preview->Creator()->CustomizableView() : nullptr;
    ASSERT_NE(view, nullptr);
    auto* slot = view->GetSlotById("weapon");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->ActiveModelId(), "weapon_b");
    std::map<std::string, float> progressOf;
    for (auto& model : slot->Assets())
        for (const auto& group : model.GetMaterialGroups())
            if (auto* dissolve = group.Mesh()->GetGameObject()->GetComponent<Rendering::Dissolved>())
                progressOf[model.Id()] = dissolve->Progress();
    EXPECT_EQ(progressOf, (std::map<std::string, float>{{"weapon_a", 1.0f}, {"weapon_b", 0.0f}}));

    Tap(popup->confirmButton.Get());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(StageCompletes()) << testing::PrintToString(Errors());
    const auto progress = server.ProgressOf(address);
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(StoredLooks(*progress)["weapon"], "weapon_b");
    EXPECT_EQ(progress->Level, 5);
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(CustomizationStagesRunTest, TheArenasMirrorChangesTheLookAtTheLaterPricesAndJoinsTheArenaAgain) {
    const Looks before{{"body_shape", "slim"}, {"skin_color", "pale"}, {"hair_long", "hair_short"}};
    SeededGuest(
        "b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2b2",
        [&](PlayerProgressDto& progress) {
            Character(progress, 3, before, {"location1", "location2_00", "location2_01"});
        },
        ArenaForNewcomers());
    if (HasFatalFailure()) return;
    // Past the pier the character starts in the lobby; its map's Arena point leads into the arena.
    WalkCreationStages();
    EnterTheArenaThroughTheMap();
    if (HasFatalFailure()) return;
    auto rooms = GameplayServices::OnlineRoomsManager();
    const auto joinsBefore = Joins();

    // The player walks up to the mirror and presses the button the HUD shows for it.
    PressTheInteractButtonAt(Gameplay::Online::RoomObjects::MirrorName);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(StageRuns("Recustomize")) << testing::PrintToString(Errors());
    ASSERT_TRUE(StageCompletes()) << testing::PrintToString(Errors());
    const auto picks = Picks();
    EXPECT_EQ(picks, (Looks{{"body_shape", "strong"}, {"hair_long", "hair_long"}, {"skin_color", "ashen"}}));
    const auto progress = server.ProgressOf(address);
    ASSERT_TRUE(progress.has_value());
    auto stored = StoredLooks(*progress);
    for (const auto& [customization, modifier] : picks)
        EXPECT_EQ(stored[customization], modifier) << customization;
    // Every changed look is bought again; of them only the long hair costs, 20 gold.
    EXPECT_EQ(Bought(),
              (std::vector<std::string>{"body_shape again", "skin_color again", "hair_long again"}));
    EXPECT_EQ(GoldOf(*progress), Gold - 20);

    // The changed look needs a fresh join: the player leaves the arena and joins it again.
    ASSERT_TRUE(FramesUntil([&] { return rooms->CurrentState.Value() != State::InRoom; }, 200));
    ASSERT_TRUE(FramesUntil([&] { return rooms->CurrentState.Value() == State::InRoom; }, 1200))
        << CurrentState() << " " << testing::PrintToString(LastLines());
    EXPECT_TRUE(rooms->IsInArena());
    EXPECT_EQ(Joins(), joinsBefore + 1) << "the double sees the rejoin";
    // The arena's character wears the stored look.
    ExpectTheSessionsLook(picks);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace IntegrationTests
