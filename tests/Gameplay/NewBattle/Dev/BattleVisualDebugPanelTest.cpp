// The battle HUD's visual debug panel as laid out: what it reports while it listens, what its pages, toggle
// and reset do, and that a hidden panel reports nothing.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Gameplay/NewBattle/Dev/UI/BattleVisualDebugPanel.h"

namespace BattleVisualDebugTests {
namespace {

using Gameplay::NewBattle::Dev::UI::BattleVisualDebugData;
using Gameplay::NewBattle::Dev::UI::BattleVisualDebugPanel;
using Gameplay::NewBattle::Dev::UI::VisualDebugSlider;

// Each group gets one value for all three axes, and the callers give each group a different one,
// so swapped groups show up. The quarters they use are exact in binary, which lets whole vectors
// be compared for equality.
BattleVisualDebugData Record(float camera, float zoom, float target) {
    BattleVisualDebugData data;
    data.CameraPosition = {camera, camera, camera};
    data.CameraZoom = zoom;
    data.CameraTargetPosition = {target, target, target};
    return data;
}

class BattleVisualDebugPanelTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        panel = BattleVisualDebugPanel::Layout(nullptr, "VisualDebugPanel");
        // Shown before any test initializes it, since a panel that is hidden doesn't report.
        panel->GetGameObject()->SetActive(true);
    }
    void TearDown() override {
        Engine::Object::Destroy(panel->GetGameObject());
        // The panel is destroyed and a frame is run while the engine fixture still stands; only
        // then is the fixture taken down.
        Frames(1);
        EngineFixture::TearDown();
    }
    void Initialize(const BattleVisualDebugData& data) {
        panel->Initialize(
            data,
            [this](const BattleVisualDebugData& report) {
                reports.push_back(report);
                // Stores how many resets had happened when the report arrived. Entry i belongs to
                // reports[i], so a test can tell whether the reset callback ran before or after a
                // report; the two lists must be cleared together.
                resetsAtReport.push_back(resets);
            },
            [this] { ++resets; });
    }
    // Moves the control inside the debug slider and passes on whether it accepted the drag. Tests
    // assert the result, so a refused drag can't pass for a silent panel.
    static bool Drag(const Engine::Ref<VisualDebugSlider>& slider, float value) {
        return slider.Get()->slider.Get()->Drag(value);
    }

    // Not owned through this pointer: it is valid from SetUp until TearDown destroys the game
    // object.
    BattleVisualDebugPanel* panel = nullptr;
    std::vector<BattleVisualDebugData> reports;
    std::vector<int> resetsAtReport;
    int resets = 0;
};

TEST_F(BattleVisualDebugPanelTest, InitializingReportsOnceWhenASliderMovesAndNothingWhenNoneDoes) {
    // The sliders of a new panel stand at 0: a record of zeros moves none of them.
    Initialize(BattleVisualDebugData{});
    EXPECT_TRUE(reports.empty());

    // The camera page listens (the other pages are hidden): one report, with every value of the record.
    const auto initial = Record(0.25f, 0.5f, 0.75f);
    Initialize(initial);
    // Seven sliders leave 0 here, three for each position and one for the zoom, but they are set
    // as a group and give a single report rather than one per slider.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].CameraPosition, initial.CameraPosition);
    EXPECT_FLOAT_EQ(reports[0].CameraZoom, 0.5f);
    EXPECT_EQ(reports[0].CameraTargetPosition, initial.CameraTargetPosition) << "hidden sliders are read too";
    EXPECT_EQ(panel->cameraZoomSlider.Get()->minValueText.Get()->GetText(), "0");
    EXPECT_EQ(panel->cameraZoomSlider.Get()->maxValueText.Get()->GetText(), "1");
    EXPECT_EQ(panel->cameraZoomSlider.Get()->currentValueText.Get()->GetText(), "0.5");
    // Page 1 is shown.
    EXPECT_TRUE(panel->firstPageObject.Get()->ActiveSelf());
    EXPECT_FALSE(panel->secondPageObject.Get()->ActiveSelf());
    EXPECT_FALSE(panel->thirdPageObject.Get()->ActiveSelf());
}

TEST_F(BattleVisualDebugPanelTest, AMoveReportsWhatEverySliderShowsNotTheInitialRecord) {
    Initialize(Record(0.25f, 0.5f, 0.75f));
    // Drops the report made by initializing, so that index 0 is the first drag and index 1 the
    // second.
    reports.clear();
    ASSERT_TRUE(Drag(panel->cameraXSlider, 0.9f));
    ASSERT_TRUE(Drag(panel->cameraZoomSlider, 0.1f));
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FLOAT_EQ(reports[1].CameraZoom, 0.1f);
    EXPECT_FLOAT_EQ(reports[1].CameraPosition.x, 0.9f) << "the earlier move stays in the record";
    EXPECT_FLOAT_EQ(reports[1].CameraPosition.y, 0.25f);
    EXPECT_FLOAT_EQ(reports[1].CameraTargetPosition.z, 0.75f);
    EXPECT_EQ(panel->cameraZoomSlider.Get()->currentValueText.Get()->GetText(), "0.1");
    // Beyond the control's range the value is held at its end.
    ASSERT_TRUE(Drag(panel->cameraZoomSlider, 3.0f));
    EXPECT_FLOAT_EQ(reports.back().CameraZoom, 1.0f);
    // The initial record must stay at 0.5 however far the slider has moved, because reset restores
    // from it.
    EXPECT_FLOAT_EQ(panel->InitialData().CameraZoom, 0.5f);
}

TEST_F(BattleVisualDebugPanelTest, PagesShowOneAtATimeAndTheCardsPageSwitchesTheCardsOn) {
    Initialize(Record(0.25f, 0.5f, 0.75f));
    reports.clear();
    panel->secondPageButton.Get()->Press();
    EXPECT_FALSE(panel->firstPageObject.Get()->ActiveSelf());
    EXPECT_TRUE(panel->secondPageObject.Get()->ActiveSelf());
    // Changing pages only shows and hides objects, and no slider value changes, so there is
    // nothing to report.
    EXPECT_TRUE(reports.empty());

    // The toggle is on in the layout: the cards page reports nothing.
    panel->thirdPageButton.Get()->Press();
    EXPECT_TRUE(panel->thirdPageObject.Get()->ActiveSelf());
    EXPECT_FALSE(panel->secondPageObject.Get()->ActiveSelf());
    EXPECT_TRUE(reports.empty());

    // Switched off by hand, it reports; the cards page switches it on again and reports that.
    ASSERT_TRUE(panel->showCardsToggle.Get()->Click());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].ShowCards);
    // The third page is already open; pressing its button again still forces the toggle on. The
    // report comes from the toggle changing, which is why the first press, with the toggle already
    // on, gave none.
    panel->thirdPageButton.Get()->Press();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[1].ShowCards);
    // A card slider is read into its own field.
    ASSERT_TRUE(Drag(panel->activeCardsYSlider, 0.4f));
    EXPECT_FLOAT_EQ(reports.back().ActiveCardsPosition.y, 0.4f);
    // The initial record left the card positions at 0, so the move of the active cards must not
    // leak into this neighbouring field.
    EXPECT_FLOAT_EQ(reports.back().CardsPosition.x, 0.0f);
}

TEST_F(BattleVisualDebugPanelTest, ResetCallsBackThenReportsTheInitialRecordOnce) {
    const auto initial = Record(0.25f, 0.5f, 0.75f);
    Initialize(initial);
    panel->secondPageButton.Get()->Press();
    // Moved while its page is open, then hidden by going back to the first page. That leaves a
    // changed slider on a hidden page for the reset to restore.
    ASSERT_TRUE(Drag(panel->cameraTargetYSlider, 0.1f));
    panel->firstPageButton.Get()->Press();
    ASSERT_TRUE(Drag(panel->cameraYSlider, 0.9f));
    ASSERT_TRUE(Drag(panel->cameraZoomSlider, 0.2f));
    reports.clear();
    resetsAtReport.clear();

    panel->resetButton.Get()->Press();
    EXPECT_EQ(resets, 1);
    // Three sliders go back to their initial values, on two different pages, and still only one
    // report is made.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(resetsAtReport[0], 1) << "the reset callback runs first";
    EXPECT_EQ(reports[0].CameraPosition, initial.CameraPosition);
    EXPECT_FLOAT_EQ(reports[0].CameraZoom, 0.5f);
    EXPECT_EQ(reports[0].CameraTargetPosition, initial.CameraTargetPosition)
        << "a slider of a hidden page is back at its initial value too";
}

TEST_F(BattleVisualDebugPanelTest, AHiddenOrDeinitializedPanelReportsNothing) {
    // Hidden before initializing, so the panel takes the values without starting to listen.
    // Neither a slider change nor the reset button may then reach the callbacks.
    panel->GetGameObject()->SetActive(false);
    Initialize(Record(0.25f, 0.5f, 0.75f));
    EXPECT_TRUE(reports.empty());
    EXPECT_FLOAT_EQ(panel->cameraZoomSlider.Get()->Value(), 0.5f) << "the sliders are set all the same";
    panel->cameraZoomSlider.Get()->slider.Get()->SetValue(0.8f);
    panel->resetButton.Get()->Press();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(resets, 0);

    // Shown again first, so that the silence below is due to Deinitialize and not to the panel
    // being hidden.
    panel->GetGameObject()->SetActive(true);
    panel->Deinitialize();
    // The control itself still accepts the drag after Deinitialize; only the panel no longer
    // passes it on.
    ASSERT_TRUE(Drag(panel->cameraZoomSlider, 0.3f));
    panel->resetButton.Get()->Press();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(resets, 0);
}

}  // namespace
}  // namespace BattleVisualDebugTests

#endif
