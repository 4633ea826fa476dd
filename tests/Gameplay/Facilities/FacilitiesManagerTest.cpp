// The facilities manager: building the lair from the static data, opening its screens and the upgrade with
// its guards, cost check, confirmation, server request, announcements and analytics.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/UI/AppScreenOperations.h"
#include "Gameplay/Facilities/AppFacilitiesEnvironment.h"
#include "Gameplay/Facilities/FacilitiesManager.h"
#include "Gameplay/Facilities/IFacilitiesEnvironment.h"
#include "Gameplay/Facilities/LairFixture.h"
#include "Gameplay/Facilities/LairModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/Static/Statics.h"
#include "Support/AnalyticManagerDoubleBase.h"
#include "Support/RecordingScreenOperations.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace LairTests {
namespace {

using Gameplay::Facilities::FacilitiesManager;
using Gameplay::Facilities::IFacilitiesManager;
using Gameplay::Facilities::LairFacility;
using Gameplay::Facilities::LairFacilityLevel;
using Gameplay::Facilities::LairLocation;
using Gameplay::Facilities::LairZone;
using Services::Analytics::AnaliticParameterId;
using Services::Analytics::AnalyticEventId;
using Services::Analytics::AnalyticParameters;
namespace Popups = ::UI::UIElements::Popups;

// The manager's surroundings: a location flag, a server request that succeeds, fails or waits, and a
// journal of the screens (the info popup of the screen operations too) with the view models and close
// callbacks they were given.
class FakeFacilitiesEnvironment final : public Gameplay::Facilities::IFacilitiesEnvironment {
public:
    // The callback holds a plain pointer to this object, so the screen operations must not report
    // a popup after the environment is gone. It writes into the same journal as the other screens,
    // which keeps the order between them visible.
    FakeFacilitiesEnvironment() {
        screens->onInfoPopup = [this](const auto& popup) {
            journal.push_back("InfoPopup");
            info = popup;
        };
    }

    // Given to the manager beside the environment as its separate screens dependency, see Make.
    std::shared_ptr<TestSupport::RecordingScreenOperations> screens =
        std::make_shared<TestSupport::RecordingScreenOperations>();
    bool IsFacilityBuildingEnabled() override { return buildingEnabled; }
    // The request is journaled first, so it can be seen while the answer is still out. With
    // pending set the coroutine waits there, and the local copy keeps that source alive until it
    // resumes; without it the call finishes at once. The failure flag is read after the wait.
    Tasks::Task<void> UpgradeLairFacilityAsync(std::string facilityId, std::int32_t targetLevel) override {
        journal.push_back("request " + facilityId + " " + std::to_string(targetLevel));
        if (auto wait = pending) co_await wait->Task();
        if (serverFails) throw std::runtime_error("server refused");
    }
    void ShowLairPopup(IFacilitiesManager&, LairLocation& location) override {
        journal.push_back("LairPopupView " + location.Id());
    }
    void ShowLairZonePopup(IFacilitiesManager&, LairZone& zone) override {
        journal.push_back("LairZonePopupView " + zone.Id());
    }
    void ShowLairFacilityPopup(IFacilitiesManager&, LairFacility& facility) override {
        journal.push_back("LairFacilityPopupView " + facility.Id());
    }
    // Keeps the callback instead of running it, so the test decides when the player closes the
    // popup and the next announcement may come.
    void ShowFacilityUpgradedPopup(LairFacility& facility, LairFacilityLevel& level,
                                   std::function<void()> onClose) override {
        journal.push_back("LairFacilityUpgradedPopupView " + facility.Id() + " " +
                          std::to_string(level.Id()));
        close = std::move(onClose);
    }
    void ShowZoneUpgradedPopup(LairZone& zone, std::function<void()> onClose) override {
        journal.push_back("LairZoneUpgradedPopupView " + zone.Id());
        close = std::move(onClose);
    }
    // Takes no callback: the lair is the last link of the chain, and close stays empty after it.
    void ShowLairUpgradedPopup(LairLocation& location) override {
        journal.push_back("LairUpgradedPopupView " + location.Id());
    }
    // The view model is kept so that a test can read its texts and answer it as the player would.
    void ShowDialog(std::shared_ptr<Popups::DialogPopupViewModel> model) override {
        journal.push_back("GenericDialog");
        dialog = std::move(model);
    }
    void ShowConfirmPopup(std::shared_ptr<Popups::ActionActivationConfirmPopupViewModel> model) override {
        journal.push_back("ActionActivationConfirmPopupView");
        confirm = std::move(model);
    }
    void ShowStore(const std::string& buttonId, const std::string& windowId) override {
        journal.push_back("store " + buttonId + " / " + windowId);
    }
    // Journaled as the number of the category, so a successful upgrade leaves the line "hide 4".
    void HideCategories(::UI::uGUIManager::UICategory categories) override {
        journal.push_back("hide " + std::to_string(static_cast<int>(categories)));
    }

    // Closes the last announcement shown.
    void CloseAnnouncement() {
        // The callback is taken out before it runs, because it may show the next announcement and
        // store a new one in the same field. Clearing the field afterwards would lose that
        // callback and break the chain.
        auto callback = std::exchange(close, nullptr);
        ASSERT_TRUE(callback) << "no announcement open";
        callback();
    }

    bool buildingEnabled = false;
    bool serverFails = false;
    // Null means that the server answers at once. When set, the request stays open until the test
    // completes this source.
    std::shared_ptr<Tasks::TaskCompletionSource<void>> pending;
    std::vector<std::string> journal;
    std::function<void()> close;
    TestSupport::RecordingScreenOperations::InfoPopup info;
    // The last dialog asked for, or null while none was; the same holds for confirm.
    std::shared_ptr<Popups::DialogPopupViewModel> dialog;
    std::shared_ptr<Popups::ActionActivationConfirmPopupViewModel> confirm;
};

class RecordingAnalytics final : public AnalyticsTest::AnalyticManagerDoubleBase {
public:
    void FireEvent(AnalyticEventId eventId, const AnalyticParameters& parameters) override {
        events.emplace_back(eventId, parameters);
    }
    // Events in the order they were fired, each with its full parameters, so a missing or an extra
    // parameter fails the comparison.
    std::vector<std::pair<AnalyticEventId, AnalyticParameters>> events;
};

using Journal = std::vector<std::string>;

// Holds the parts a manager is built from and leaves the building to Make, so a test can change
// levels, look or static data first. Some tests run TearDown and SetUp again for each row of a
// table, so SetUp has to replace whatever a row may have changed.
class FacilitiesManagerTest : public LairFixture {
protected:
    void SetUp() override {
        LairFixture::SetUp();
        // New objects on every run, including the extra ones inside a test, so no journal, event,
        // level or blood is carried into the next row.
        actors = std::make_shared<CoreTests::ActorDoubles::FakeActorManager>();
        player = std::make_shared<Gameplay::Player::PlayerInfo>();
        analytics = std::make_shared<RecordingAnalytics>();
        environment = std::make_shared<FakeFacilitiesEnvironment>();
        // The lair: "hall" (altar, coffin) and "crypt" (gate, blocked by a boulder) in "lair"; "yard" (well)
        // in "garden". Five static levels each, the client offers four.
        root.LairZones = {ZoneRecord("hall", "lair"), ZoneRecord("yard", "garden"),
                          ZoneRecord("crypt", "lair", {"lair:boulder"})};
        root.LairFacilities = {FacilityRecord("altar", "hall", 5), FacilityRecord("well", "yard", 5),
                               FacilityRecord("coffin", "hall", 5), FacilityRecord("gate", "crypt", 5)};
        // Made from the same records, so each zone and facility has its look unless a test removes
        // some.
        look = LookFor(root, 5);
        lairConfig.LevelMax = 4;
    }

    void TearDown() override {
        // A test that builds its own managers leaves this one null. A test may also have disposed
        // it already, so Dispose has to accept a second call.
        if (manager) manager->Dispose();
        manager.reset();
        LairFixture::TearDown();
    }

    // Reads the fixture's parts as they are now; later changes to the static root, the look or the
    // maximum level do not pass through here again.
    FacilitiesManager& Make() {
        auto statics = std::make_shared<GameShared::Static::Statics>();
        statics->Initialize(root);
        manager = std::make_shared<FacilitiesManager>(FacilitiesManager::Dependencies{
            statics, player, look, lairConfig, actors, analytics, environment, environment->screens});
        manager->Initialize();
        return *manager;
    }

    // The lair made with the boulder gone and every facility at its level.
    FacilitiesManager& MakeAt(std::int32_t altar, std::int32_t coffin, std::int32_t gate,
                              std::int32_t blood) {
        // The dead boulder opens the crypt. The levels are put into the player's data before the
        // manager is built, so it starts from them and reports no change.
        AddActor("boulder", StateNames::Dead);
        player->GetOrCreateLairFacility("altar")->Level.SetValue(altar);
        player->GetOrCreateLairFacility("coffin")->Level.SetValue(coffin);
        player->GetOrCreateLairFacility("gate")->Level.SetValue(gate);
        player->Inventory().SetItem(Blood, blood);
        return Make();
    }

    // An unknown id throws with its name, so a typing error in a test does not end in a null
    // dereference.
    LairFacility& Facility(const std::string& id) {
        auto* facility = manager->GetFacility(id);
        if (!facility) throw std::out_of_range("no facility " + id);
        return *facility;
    }
    // Levels are numbered from 1 and stored from 0, so level 3 is at index 2. A number outside the
    // list throws from at.
    LairFacilityLevel& Level(const std::string& facility, std::int32_t number) {
        return *Facility(facility).Levels().at(static_cast<std::size_t>(number - 1));
    }
    // Returns after the whole upgrade when the server answers at once, and at the open request
    // when pending is set; none of these tests has to run frames.
    void Upgrade(const std::string& facility, std::int32_t number) {
        manager->UpgradeFacility(Facility(facility), Level(facility, number));
    }
    std::int32_t BloodHeld() { return player->Inventory().GetItemOrCreate(Blood)->Count(); }

    GameShared::Config::SharedConfigRoot root;
    std::shared_ptr<Gameplay::Facilities::Configs::FacilitiesModuleConfig> look;
    GameShared::Static::Core::LairConfig lairConfig;
    std::shared_ptr<Gameplay::Player::PlayerInfo> player = std::make_shared<Gameplay::Player::PlayerInfo>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<FakeFacilitiesEnvironment> environment = std::make_shared<FakeFacilitiesEnvironment>();
    std::shared_ptr<FacilitiesManager> manager;
};

// Keeps the order of the items, so comparing the result checks the order as well as the content.
template <class T>
std::vector<std::string> Ids(const std::vector<T*>& items) {
    std::vector<std::string> ids;
    for (const T* item : items) ids.push_back(item->Id());
    return ids;
}

TEST_F(FacilitiesManagerTest, BuildsLocationsZonesAndFacilitiesInStaticOrder) {
    // Set before the manager is made, to show that building takes over a level the player already
    // has.
    player->GetOrCreateLairFacility("coffin")->Level.SetValue(2);
    Make();
    ASSERT_EQ(manager->Locations().size(), 2u);
    EXPECT_EQ(manager->Locations()[0]->Id(), "lair") << "order of first appearance";
    EXPECT_EQ(manager->Locations()[1]->Id(), "garden");
    LairLocation& lair = *manager->GetLocation("lair");
    // The garden's yard stands between these two in the static data, so zones are gathered by
    // location and keep their own order within it.
    EXPECT_EQ(Ids(lair.Zones()), (Journal{"hall", "crypt"}));
    EXPECT_EQ(Ids(manager->GetLocation("garden")->Zones()), (Journal{"yard"}));
    LairZone& hall = *manager->GetZone("hall");
    EXPECT_EQ(&hall.Location(), &lair);
    EXPECT_EQ(Ids(hall.Facilities()), (Journal{"altar", "coffin"}));
    EXPECT_EQ(&Facility("gate").Zone(), manager->GetZone("crypt"));
    // The record says "lair:boulder", and the zone keeps only the actor's part after the colon.
    EXPECT_EQ(manager->GetZone("crypt")->DestroyableActorBlockers(), (Journal{"boulder"}));

    EXPECT_EQ(Facility("coffin").Level(), 2) << "the player's level";
    EXPECT_EQ(Facility("altar").Level(), 0);
    EXPECT_EQ(player->LairFacilities().count("well"), 1u) << "a missing state is created";
    // The static data has five levels and the client's configuration allows four; the smaller
    // number counts, for the facility and for its zone and location.
    EXPECT_EQ(Facility("altar").LevelMax(), 4);
    EXPECT_EQ(hall.LevelMax(), 4);
    EXPECT_EQ(lair.LevelMax(), 4);
    EXPECT_EQ(Level("coffin", 2).State(), LairFacilityLevel::LevelState::Current);
    // The fifth level still exists in the list and is merely hidden, as it lies above the maximum
    // of 4.
    EXPECT_FALSE(Level("coffin", 5).IsVisible());

    // The looks are compared by address: the model points into the shared look configuration and
    // copies nothing, so that object has to stay in place while the lair uses it.
    EXPECT_EQ(hall.VisualConfig(), look->GetZone("hall"));
    EXPECT_EQ(Facility("coffin").VisualConfig(), look->GetFacility("coffin"));
    EXPECT_EQ(Level("coffin", 3).VisualConfig(), &look->GetFacility("coffin")->Levels()[2]);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);

    // Ids are matched with their case, and an unknown or an empty one gives null instead of an
    // exception.
    EXPECT_EQ(manager->GetLocation("Lair"), nullptr);
    EXPECT_EQ(manager->GetZone("none"), nullptr);
    EXPECT_EQ(manager->GetFacility(""), nullptr);
}

TEST_F(FacilitiesManagerTest, MissingLookEntriesAreLoggedAndLeaveNoLook) {
    // The order matters: after the altar is erased the coffin moves to index 0, which is the entry
    // cut down in the third step.
    look->_zones.erase(look->_zones.begin() + 1);                            // yard
    look->_zones[0]._facilities.erase(look->_zones[0]._facilities.begin());  // altar
    look->_zones[0]._facilities[0]._levels.resize(2);                        // coffin: levels 1 and 2 only
    Make();
    EXPECT_EQ(manager->GetZone("yard")->VisualConfig(), nullptr);
    // Lost with its zone's entry: a facility's look is found inside the zone's, so without the
    // yard the well has none either.
    EXPECT_EQ(Facility("well").VisualConfig(), nullptr);
    EXPECT_EQ(Facility("altar").VisualConfig(), nullptr);
    EXPECT_EQ(Level("coffin", 3).VisualConfig(), nullptr);
    // Level 5 is reported too, although the client offers only four levels, so looks are searched
    // for all the static levels.
    for (const char* line :
         {"LairZoneVisualConfig not found yard", "LairFacilityVisualConfig not found well",
          "LairFacilityVisualConfig not found altar", "LairFacilityLevelVisualConfig not found 3",
          "LairFacilityLevelVisualConfig not found 5"})
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, line)) << line;
}

// Each row takes one thing away or spoils it. The lair must then be empty as a whole, and every
// lookup must give null.
TEST_F(FacilitiesManagerTest, WithoutWhatItNeedsTheLairIsEmptyAndNothingThrows) {
    struct Case {
        const char* name;
        // Gets a complete set of dependencies by value and returns it with one part changed, so a
        // row's change stays within its own copy.
        std::function<FacilitiesManager::Dependencies(FacilitiesManager::Dependencies)> change;
        // Null where no message is expected.
        const char* line;
    };
    const std::vector<Case> cases = {
        {"no static data",
         [](auto d) {
             d.statics = nullptr;
             return d;
         },
         "no static game data"},
        {"no player",
         [](auto d) {
             d.playerInfo = nullptr;
             return d;
         },
         "no player model"},
        {"a registry before any root",
         [](auto d) {
             d.statics = std::make_shared<GameShared::Static::Statics>();
             return d;
         },
         nullptr},
        {"malformed blocker",
         [this](auto d) {
             // Changes the fixture's root itself, so this row stands last: a row after it would be
             // built with the bad zone too. One blocker without its location part empties the
             // whole lair, the valid zones included.
             root.LairZones.push_back(ZoneRecord("pit", "lair", {"boulder"}));
             auto statics = std::make_shared<GameShared::Static::Statics>();
             statics->Initialize(root);
             d.statics = statics;
             return d;
         },
         "Invalid destroyableActor: boulder"},
    };
    for (const auto& c : cases) {
        auto statics = std::make_shared<GameShared::Static::Statics>();
        statics->Initialize(root);
        // A manager of its own for each row, which TearDown does not know about, so the loop has
        // to dispose it.
        FacilitiesManager lair(c.change(
            {statics, player, look, lairConfig, actors, analytics, environment, environment->screens}));
        EXPECT_NO_THROW(lair.Initialize()) << c.name;
        EXPECT_TRUE(lair.Locations().empty()) << c.name;
        EXPECT_EQ(lair.GetZone("hall"), nullptr) << c.name;
        EXPECT_EQ(lair.GetFacility("altar"), nullptr) << c.name;
        if (c.line) {
            EXPECT_TRUE(log->Contains(c.line)) << c.name;
        }
        lair.Dispose();
    }

    // The app's form outside gameplay: no global configuration and no gameplay services.
    Core::App::SetScreenOperations(std::make_shared<Core::UI::AppScreenOperations>());
    FacilitiesManager app(Gameplay::Facilities::AppFacilitiesEnvironment::MakeDependencies());
    // The manager already has its dependencies, so the app-wide object can go at once and does not
    // reach later tests.
    Core::App::SetScreenOperations(nullptr);
    EXPECT_NO_THROW(app.Initialize());
    EXPECT_TRUE(app.Locations().empty());
    EXPECT_FALSE(app.IsAvailable());
    app.Dispose();
}

TEST_F(FacilitiesManagerTest, AvailabilityIsTheCurrentLocationsFlag) {
    Make();
    EXPECT_FALSE(manager->IsAvailable());
    // Switched after the manager was built: the flag is asked for on each call and not remembered.
    environment->buildingEnabled = true;
    EXPECT_TRUE(manager->IsAvailable());
    EXPECT_TRUE(manager->AvailableOnCurrentLocation());
}

TEST_F(FacilitiesManagerTest, ScreensOpenForAvailableZonesAndTheBlockedInfoOtherwise) {
    // A living boulder blocks the crypt, and with it the gate, while the hall has no blockers.
    auto& boulder = AddActor("boulder", StateNames::Main);
    Make();
    manager->OpenBuildingLocation(*manager->GetLocation("lair"));
    EXPECT_TRUE(manager->OpenBuildingZone(*manager->GetZone("hall")));
    EXPECT_TRUE(manager->OpenBuildingFacility(Facility("coffin")));
    EXPECT_EQ(environment->journal,
              (Journal{"LairPopupView lair", "LairZonePopupView hall", "LairFacilityPopupView coffin"}));

    environment->journal.clear();
    // A blocked zone gives false and the info popup in place of its screen, and a facility is
    // judged by the zone it stands in.
    EXPECT_FALSE(manager->OpenBuildingZone(*manager->GetZone("crypt")));
    EXPECT_FALSE(manager->OpenBuildingFacility(Facility("gate")));
    EXPECT_EQ(environment->journal, (Journal{"InfoPopup", "InfoPopup"}));
    const auto& info = environment->info;
    EXPECT_EQ(info.title, "facility/building_blocked_popup_title");
    EXPECT_EQ(info.text, "facility/building_blocked_popup_text");
    EXPECT_EQ(info.button, "facility/building_blocked_popup_button");
    EXPECT_FALSE(info.onClose);

    // The same manager is used on, so the blockers must be judged at the time of the call and not
    // once at the start.
    boulder.states.SetState(StateNames::Dead);
    environment->journal.clear();
    EXPECT_TRUE(manager->OpenBuildingFacility(Facility("gate")));
    EXPECT_EQ(environment->journal, (Journal{"LairFacilityPopupView gate"}));
}

TEST_F(FacilitiesManagerTest, UpgradesThatStopBeforeTheRequest) {
    struct Case {
        const char* name;
        std::int32_t altar, coffin, gate, blood;
        const char* facility;
        std::int32_t level;
        Journal journal;
    };
    // Level 2 of the altar needs the hall at 1, but it is at 0; both that and a level already
    // bought end in the info popup. Level 5 lies above the maximum of 4 and shows nothing at all.
    // Level 1 costs 10 blood, so 9 brings the dialog and exactly 10 reaches the confirmation.
    const std::vector<Case> cases = {
        {"the zone is not at the level below", 0, 0, 0, 100, "altar", 2, {"InfoPopup"}},
        {"the level is bought already", 1, 1, 0, 100, "altar", 1, {"InfoPopup"}},
        {"above the client's maximum", 4, 4, 0, 100, "altar", 5, {}},
        {"too little blood", 0, 0, 0, 9, "altar", 1, {"GenericDialog"}},
        {"not confirmed yet", 0, 0, 0, 10, "altar", 1, {"ActionActivationConfirmPopupView"}},
    };
    for (const auto& c : cases) {
        // Builds the fixture anew for each row, as the journal, the blood and the levels of the
        // row before would spoil the comparisons.
        TearDown();
        SetUp();
        MakeAt(c.altar, c.coffin, c.gate, c.blood);
        Upgrade(c.facility, c.level);
        EXPECT_EQ(environment->journal, c.journal) << c.name;
        EXPECT_EQ(BloodHeld(), c.blood) << c.name;
        // Comparing with the altar's starting level works because every row upgrades the altar; a
        // row for another facility would need its own column.
        EXPECT_EQ(Facility(c.facility).Level(), c.altar) << c.name;
        // Stopping early must not leave the guard set, and an open confirmation does not count as
        // a request either.
        EXPECT_FALSE(manager->IsRequestsBlocked()) << c.name;
        EXPECT_TRUE(analytics->events.empty()) << c.name;
    }
}

TEST_F(FacilitiesManagerTest, TooLittleBloodOffersTheStoreNamedAfterTheLevel) {
    // With both facilities at 1 the hall allows level 2. That costs 20, so 15 blood is too little.
    MakeAt(1, 1, 0, 15);
    Upgrade("coffin", 2);
    ASSERT_NE(environment->dialog, nullptr);
    const auto& dialog = *environment->dialog;
    EXPECT_EQ(dialog.title, "popup/dialog_no_currency_title");
    EXPECT_EQ(dialog.Text, "popup/dialog_no_currency_text");
    EXPECT_EQ(dialog.ActionText, "popup/dialog_no_currency_yes");
    EXPECT_EQ(dialog.noText, "popup/dialog_no_currency_no");
    EXPECT_TRUE(dialog.visibleYesButton && dialog.visibleNoButton);
    EXPECT_EQ(dialog.iconType, ::UI::UIElements::PopupHeaderIconType::Blood);
    EXPECT_FALSE(dialog.isTitleLocalized || dialog.IsTextLocalized || dialog.IsActionTextLocalized ||
                 dialog.isNoTextLocalized);
    environment->dialog->ProcessClickNo();
    EXPECT_EQ(environment->journal, (Journal{"GenericDialog"})) << "no does nothing";

    // The same upgrade can be asked for again at once, so the refused dialog left nothing blocked.
    Upgrade("coffin", 2);
    environment->dialog->ProcessClickYes();
    // The button's name is the zone, the facility and the level joined by spaces, here hall,
    // coffin and 2.
    EXPECT_EQ(environment->journal,
              (Journal{"GenericDialog", "GenericDialog", "store hall coffin 2 / Lair"}));
}

TEST_F(FacilitiesManagerTest, TheConfirmationAsksForThePriceAndItsAnswerDecides) {
    struct Case {
        const char* name;
        std::function<void(Popups::ActionActivationConfirmPopupViewModel&)> answer;
        bool sent, remembered;
    };
    // Closing sends nothing. Both confirmations send the request, and the argument decides only
    // whether the player is asked again next time.
    const std::vector<Case> cases = {
        {"closed", [](auto& popup) { popup.ProcessClickClose(); }, false, false},
        {"confirmed", [](auto& popup) { popup.ProcessClickConfirm(false); }, true, false},
        {"confirmed and remembered", [](auto& popup) { popup.ProcessClickConfirm(true); }, true, true},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        MakeAt(2, 2, 2, 100);
        Upgrade("altar", 3);
        ASSERT_NE(environment->confirm, nullptr) << c.name;
        // Ten blood for each level, so level 3 costs 30. The popup is asked only for text keys and
        // the price here.
        const auto& popup = *environment->confirm;
        EXPECT_EQ(popup.titleText, "facility/lair_building_confirm_title");
        EXPECT_EQ(popup.bodyText, "facility/lair_building_confirm_subtitle");
        EXPECT_EQ(popup.rememberText, "facility/lair_building_confirm_remember");
        EXPECT_EQ(popup.confirmText, "facility/lair_building_confirm_confirm");
        EXPECT_EQ(popup.price, (std::vector<Gameplay::Items::InventoryItemPair>{{Blood, 30}}));
        EXPECT_EQ(BloodHeld(), 100) << c.name << ": nothing taken while asking";
        c.answer(*environment->confirm);
        // The confirmation popup is the journal's first entry and the request can only be its
        // second. The size is tested first, because after a mere close there is no second entry to
        // read.
        EXPECT_EQ(environment->journal.size() > 1 && environment->journal[1] == "request altar 3", c.sent)
            << c.name;
        // Taken only with the confirmation: 100 - 30 = 70.
        EXPECT_EQ(BloodHeld(), c.sent ? 70 : 100) << c.name;
        EXPECT_EQ(player->AutoConfirmLairUpgradesObstacles.Value(), c.remembered) << c.name;
    }
}

TEST_F(FacilitiesManagerTest, AutoConfirmGoesStraightToTheRequest) {
    player->AutoConfirmLairUpgradesObstacles.SetValue(true);
    MakeAt(0, 0, 0, 10);
    // Holds the answer back, so the state during a request can be looked at. It is never completed
    // here, so TearDown disposes the manager with the request still open.
    environment->pending = std::make_shared<Tasks::TaskCompletionSource<void>>();
    Upgrade("altar", 1);
    EXPECT_EQ(environment->journal, (Journal{"request altar 1"}));
    // Exactly the price is held, 10 - 10 = 0, so the payment is seen to come before the answer.
    EXPECT_EQ(BloodHeld(), 0) << "taken before the request";
    EXPECT_TRUE(manager->IsRequestsBlocked());
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "[FacilitiesManager] Upgrade altar 1"));
}

TEST_F(FacilitiesManagerTest, ASuccessfulUpgradeAnnouncesFacilityZoneAndLairInTurn) {
    player->AutoConfirmLairUpgradesObstacles.SetValue(true);
    // Only the coffin lags. Its step from 2 to 3 completes the hall, where the altar is at 3, and
    // then the lair, where the crypt is at 3.
    MakeAt(3, 2, 3, 100);
    std::vector<std::pair<std::int32_t, std::int32_t>> changes;
    auto subscription = Facility("coffin").OnLevelChanged.Subscribe(
        [&](std::int32_t a, std::int32_t b) { changes.emplace_back(a, b); });

    Upgrade("coffin", 3);
    // The open screens are hidden after the server's answer and before the announcement, so the
    // announcement itself is not hidden with them.
    EXPECT_EQ(environment->journal,
              (Journal{"request coffin 3", "hide 4", "LairFacilityUpgradedPopupView coffin 3"}));
    EXPECT_EQ(Facility("coffin").Level(), 3);
    EXPECT_EQ(player->GetOrCreateLairFacility("coffin")->Level.Value(), 3);
    // Exactly one notice with the old and the new level, although the level is kept in the
    // player's data and shown through the facility.
    EXPECT_EQ(changes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 3}}));
    EXPECT_EQ(BloodHeld(), 70);
    EXPECT_FALSE(manager->IsRequestsBlocked());
    // Only the facility's event so far; those of the zone and the lair wait until their own
    // announcements come up.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].first, AnalyticEventId::FacilityBuild);
    EXPECT_EQ(analytics->events[0].second,
              (AnalyticParameters{{AnaliticParameterId::FacilityId, std::string("coffin")},
                                  {AnaliticParameterId::ZoneId, std::string("hall")},
                                  {AnaliticParameterId::LocationId, std::string("lair")},
                                  {AnaliticParameterId::Level, std::int32_t{3}}}));

    environment->journal.clear();
    // Closing runs the stored callback, which shows the zone's popup before it returns.
    environment->CloseAnnouncement();
    EXPECT_EQ(environment->journal, (Journal{"LairZoneUpgradedPopupView hall"}));
    environment->CloseAnnouncement();
    EXPECT_EQ(environment->journal,
              (Journal{"LairZoneUpgradedPopupView hall", "LairUpgradedPopupView lair"}));
    ASSERT_EQ(analytics->events.size(), 3u);
    EXPECT_EQ(analytics->events[1].first, AnalyticEventId::FacilityZoneBuild);
    // Each event leaves out what lies below it: the zone's has no facility, and the lair's has no
    // zone.
    EXPECT_EQ(analytics->events[1].second,
              (AnalyticParameters{{AnaliticParameterId::ZoneId, std::string("hall")},
                                  {AnaliticParameterId::LocationId, std::string("lair")},
                                  {AnaliticParameterId::Level, std::int32_t{3}}}));
    EXPECT_EQ(analytics->events[2].first, AnalyticEventId::FacilityLocationBuild);
    EXPECT_EQ(analytics->events[2].second,
              (AnalyticParameters{{AnaliticParameterId::LocationId, std::string("lair")},
                                  {AnaliticParameterId::Level, std::int32_t{3}}}));
}

TEST_F(FacilitiesManagerTest, TheChainStopsWhereTheZoneOrTheLairIsNotThereYet) {
    struct Case {
        const char* name;
        std::int32_t altar, coffin, gate;
        const char* facility;
        Journal announcements;  // after the facility's, each shown when the one before closed
    };
    // A zone is at the level of its lowest facility and the lair at that of its lowest zone. In
    // the first row the coffin at 2 holds the hall back. In the second the hall reaches 3 but the
    // crypt is still at 2. In the third the gate lifts the crypt to 3 and the lair with it.
    const std::vector<Case> cases = {
        {"the other facility lags", 2, 2, 3, "altar", {}},
        {"the zone reaches it, another zone lags", 3, 2, 2, "coffin", {"LairZoneUpgradedPopupView hall"}},
        {"the last zone reaches it",
         3,
         3,
         2,
         "gate",
         {"LairZoneUpgradedPopupView crypt", "LairUpgradedPopupView lair"}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        player->AutoConfirmLairUpgradesObstacles.SetValue(true);
        MakeAt(c.altar, c.coffin, c.gate, 100);
        Upgrade(c.facility, 3);
        // Only the last entry is compared, as the request and the hiding stand before it.
        ASSERT_EQ(environment->journal.back(),
                  std::string("LairFacilityUpgradedPopupView ") + c.facility + " 3")
            << c.name;
        // Leaves only what the closing brings up. The loop ends because a closed announcement
        // empties the field, and the lair's popup never fills it.
        environment->journal.clear();
        while (environment->close) environment->CloseAnnouncement();
        EXPECT_EQ(environment->journal, c.announcements) << c.name;
        // One event for the facility and one more for each further announcement.
        EXPECT_EQ(analytics->events.size(), 1 + c.announcements.size()) << c.name;
    }
}

TEST_F(FacilitiesManagerTest, AFailedRequestKeepsTheLevelTakesThePriceAndClearsTheGuard) {
    player->AutoConfirmLairUpgradesObstacles.SetValue(true);
    MakeAt(0, 0, 0, 100);
    environment->serverFails = true;
    Upgrade("altar", 1);
    EXPECT_EQ(environment->journal, (Journal{"request altar 1"})) << "no popup";
    EXPECT_EQ(Facility("altar").Level(), 0);
    // The 10 blood taken before the request is not put back by the manager: 100 - 10 = 90.
    EXPECT_EQ(BloodHeld(), 90) << "kept off until the next progress load";
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_FALSE(manager->IsRequestsBlocked());
    // The failure is written as an ordinary log line and not as an error. Only its beginning is
    // compared, up to the line break after the exception's text.
    const auto lines = log->Lines(Engine::LogType::Log);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("[FacilitiesManager] Upgrade catch exception server refused\n", 0) == 0;
    }));

    environment->serverFails = false;
    Upgrade("altar", 1);
    EXPECT_EQ(Facility("altar").Level(), 1) << "the next try goes through";
    // The second try pays again, 90 - 10 = 80, which also shows that the guard was released.
    EXPECT_EQ(BloodHeld(), 80);
}

TEST_F(FacilitiesManagerTest, ASecondTapWhileTheRequestIsInFlightEndsAtTheGuard) {
    player->AutoConfirmLairUpgradesObstacles.SetValue(true);
    MakeAt(0, 0, 0, 100);
    environment->pending = std::make_shared<Tasks::TaskCompletionSource<void>>();
    Upgrade("altar", 1);
    // The same facility and then another one: the guard covers the whole manager, so neither is
    // sent while the altar's request is open.
    Upgrade("altar", 1);
    Upgrade("coffin", 1);
    EXPECT_EQ(environment->journal, (Journal{"request altar 1"}));
    // The refused taps stop before the payment, so only the first 10 are gone.
    EXPECT_EQ(BloodHeld(), 90);

    // Completing the source resumes the waiting upgrade inside this call, so the popups and the
    // released guard can be checked on the next lines.
    environment->pending->TrySetResult();
    EXPECT_EQ(environment->journal,
              (Journal{"request altar 1", "hide 4", "LairFacilityUpgradedPopupView altar 1"}));
    EXPECT_FALSE(manager->IsRequestsBlocked());
}

TEST_F(FacilitiesManagerTest, AConfirmationAnsweredAfterAnotherUpgradeWasSentSendsNothing) {
    MakeAt(0, 0, 0, 100);
    Upgrade("altar", 1);
    // Kept here so that the old popup can still be answered later, when another upgrade is on its
    // way.
    auto first = environment->confirm;
    // Lets the coffin's upgrade skip its confirmation, so its request is out while the altar's
    // popup is still unanswered.
    player->AutoConfirmLairUpgradesObstacles.SetValue(true);
    environment->pending = std::make_shared<Tasks::TaskCompletionSource<void>>();
    Upgrade("coffin", 1);
    // The guard is tested again when the answer comes. It was free when the popup opened, so a
    // test at that time alone would let a second request through.
    first->ProcessClickConfirm(false);
    EXPECT_EQ(environment->journal, (Journal{"ActionActivationConfirmPopupView", "request coffin 1"}));
    EXPECT_EQ(BloodHeld(), 90) << "paid once";
    environment->pending->TrySetResult();
    // The late answer is dropped and not queued: once the coffin's request has finished, the altar
    // still stays at 0.
    EXPECT_EQ(Facility("altar").Level(), 0);
    EXPECT_EQ(Facility("coffin").Level(), 1);
}

TEST_F(FacilitiesManagerTest, DisposeEndsListeningAndLateAnswersDoNothing) {
    player->AutoConfirmLairUpgradesObstacles.SetValue(true);
    MakeAt(0, 0, 0, 100);
    environment->pending = std::make_shared<Tasks::TaskCompletionSource<void>>();
    // Leaves a request open across the Dispose below, so its answer arrives at a manager that has
    // already ended.
    Upgrade("altar", 1);
    int changes = 0;
    auto subscription =
        Facility("coffin").OnLevelChanged.Subscribe([&](std::int32_t, std::int32_t) { ++changes; });
    // A placed facility view or an open lair screen still holds its facility while it goes.
    LairFacility* held = &Facility("coffin");
    manager->Dispose();
    // The second call must do nothing, and TearDown disposes the same manager once more.
    manager->Dispose();
    EXPECT_EQ(manager->GetFacility("coffin"), nullptr);
    EXPECT_TRUE(manager->Locations().empty());
    // The player's data outlives the manager. After Dispose a change there no longer raises the
    // facility's event.
    player->GetOrCreateLairFacility("coffin")->Level.SetValue(1);
    EXPECT_EQ(changes, 0);
    // The held facility still reads the player's data, so it shows the new level although its
    // notices have stopped.
    EXPECT_EQ(held->Level(), 1);
    EXPECT_TRUE(held->IsAvailable());
    // The links from the facility to its zone and location must still be valid too, as a screen
    // that is going away may follow them.
    EXPECT_EQ(held->Zone().Location().Id(), held->Zone().Config().Location);
    // The server's success comes too late: no hiding, no announcement and no event follow, and the
    // altar's level in the player's data stays at 0.
    environment->pending->TrySetResult();
    EXPECT_EQ(environment->journal, (Journal{"request altar 1"}));
    EXPECT_EQ(player->GetOrCreateLairFacility("altar")->Level.Value(), 0);
    EXPECT_TRUE(analytics->events.empty());
}

}  // namespace
}  // namespace LairTests
