// The sect statistics panel on its own host: the player's sect's counters (zeros for a sect the server does
// not list), the fixed treasure, the title and icon before any answer, and the refresh bound to the panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Gameplay/Online/UI/OnlinePopupLayouts.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "OnlinePopupsDoubles.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace OnlinePopupsTests {
namespace {

using Gameplay::Online::UI::SectStatisticsPopupView;
using Gameplay::Online::UI::StatisticsPopupViewModel;
using GameShared::User::Data::RivuruvSect;

class SectStatisticsPanelTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        host = Engine::GameObject::Create("Host");
        // The host stays inactive while the panel is built under it, so the panel first becomes
        // active as a complete tree.
        host->SetActive(false);
        panel = Gameplay::Online::UI::OnlinePopupLayouts::SectStatisticsPanel(host->GetTransform());
        host->SetActive(true);
        auto& persistent = environment->statistics.PersistentStatistics;
        persistent.RivuruvsTotal = 100;
        // The persistent list has Pluto first and the online list has Lyssa first. A lookup by
        // position would mix the two sects; only a lookup by sect id gives the expected counters.
        persistent.SectStatistics = {{RivuruvSect::Pluto, 40, 3}, {RivuruvSect::Lyssa, 60, 7}};
        auto& online = environment->statistics.OnlineStatistics;
        online.RivuruvsTotal = 12;
        online.SectStatistics = {{RivuruvSect::Lyssa, 5, 2}, {RivuruvSect::Pluto, 7, 1}};
        // Only the look is set here; the case test sets the sect id itself.
        environment->sect.name = "Lyssa";
        environment->sect.material = std::make_shared<Engine::Material>("lyssa-material");
    }
    void TearDown() override {
        // The host takes the panel with it, and has to go before the base fixture takes down the
        // UI it was shown in.
        Engine::Object::DestroyImmediate(host);
        ShippedUIFixture::TearDown();
    }
    void Show() {
        shipped->ui->ViewShow(panel, model);
        Frames(1);
    }
    // The order here is the order of the expected lists: in sect, online, in coven, alliances,
    // treasure, all players, all online.
    std::vector<std::string> Counters() const {
        std::vector<std::string> texts;
        for (const auto* counter :
             {&panel->inSectCounter, &panel->onlineCounter, &panel->inCovenCounter, &panel->alliancesCounter,
              &panel->treasureCounter, &panel->totalPlayersCounter, &panel->totalOnlineCounter})
            texts.push_back((*counter)->GetText());
        return texts;
    }

    std::shared_ptr<PopupsEnvironmentDouble> environment = std::make_shared<PopupsEnvironmentDouble>();
    // Declared after the environment because its initializer uses it, and members are initialized
    // in declaration order.
    std::shared_ptr<StatisticsPopupViewModel> model = std::make_shared<StatisticsPopupViewModel>(environment);
    Engine::GameObject* host = nullptr;
    SectStatisticsPopupView* panel = nullptr;
};

TEST_F(SectStatisticsPanelTest, ThePlayersSectCountersAndZerosForASectTheServerDoesNotList) {
    struct Case {
        RivuruvSect sect;
        std::vector<std::string> counters;
    };
    // For Lyssa the persistent entry gives 60 members and 7 alliances, the online entry 5 online
    // and 2 in a coven. Melinoe is in neither list and gets zeros, while the treasure and the two
    // totals do not depend on the sect.
    for (const auto& c : {Case{RivuruvSect::Lyssa, {"60", "5", "2", "7", "10,000", "100", "12"}},
                          Case{RivuruvSect::Pluto, {"40", "7", "1", "3", "10,000", "100", "12"}},
                          Case{RivuruvSect::Melinoe, {"0", "0", "0", "0", "10,000", "100", "12"}}}) {
        SCOPED_TRACE(static_cast<int>(c.sect));
        environment->sect.sect = c.sect;
        // A new model forces a new binding and so a new request; showing the panel again with the
        // bound model would ask nothing.
        model = std::make_shared<StatisticsPopupViewModel>(environment);
        Show();
        EXPECT_EQ(Counters(), c.counters);
    }
}

TEST_F(SectStatisticsPanelTest, BeforeTheFirstAnswerTitleAndIconShowAndEveryCounterIsADash) {
    environment->pending.emplace();
    Show();
    // Name and material come straight from the player's sect look, so they need no server answer.
    EXPECT_EQ(panel->sectTitle->GetText(), "Sect Lyssa");
    EXPECT_EQ(panel->icon->Target(), environment->sect.material);
    EXPECT_EQ(Counters(), std::vector<std::string>(7, "-"));
}

TEST_F(SectStatisticsPanelTest, TheRefreshRunsExactlyWhileThePanelIsBound) {
    Show();
    EXPECT_EQ(environment->statisticsRequests, 1);
    // Shown again with the model it is bound to: the loop goes on without an extra request.
    Show();
    EXPECT_EQ(environment->statisticsRequests, 1);
    // 10.5 seconds cross the ten-second interval once.
    Frames(21, 0.5f);
    EXPECT_EQ(environment->statisticsRequests, 2);
    // Deactivating the host alone ends the refresh, with no explicit hide: thirty seconds pass
    // without a request.
    host->SetActive(false);
    Frames(60, 0.5f);
    EXPECT_EQ(environment->statisticsRequests, 2);
    host->SetActive(true);
    // The model is the same as before, but the binding was lost with the deactivation, so this
    // counts as a first show.
    Show();
    EXPECT_EQ(environment->statisticsRequests, 3) << "bound again: asks at once";
}

}  // namespace
}  // namespace OnlinePopupsTests
