/*
 * Drives the QR reader screen against a fake webcam and checks what reaches its two callbacks when
 * a scan is cancelled, fails or is cut short by closing the screen. The fixture grants the camera
 * permission and gives the fake one device and one blank frame, so no code is found in these
 * tests. Open() binds the callbacks before it shows the reader, and the tests then read the
 * results from the scanned and picked lists.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Permission.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Meta/AccountManager/UIFlow/States/ImportFixture.h"
#include "Support/FakeGallery.h"
#include "Utils/Doubles/FakeWebCam.h"

namespace AccountFlowTests {
namespace {

using Meta::AccountManager::UIComponents::QRReaderScreen;
using ScanResult = Utils::QRCodeUtils::ScanResult;

class QRReaderScreenTest : public ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        camera.cam->devices = {{"back", false, {{640, 480, 30}}}};
        camera.cam->AddFrame({4, 4, std::vector<Engine::Color32>(16, Engine::Color32{255, 255, 255, 255})});
        Engine::Permission::SetGranted(Engine::Permission::Camera, true);
        reader = ui->GetUiElement<QRReaderScreen>("QRReaderScreen", true);
    }
    void TearDown() override {
        // The permission is static state, so the grant would otherwise reach the next test.
        Engine::Permission::Reset();
        ImportFixture::TearDown();
    }
    void Open() {
        reader->Bind([this](const std::pair<ScanResult, std::string>& r) { scanned.push_back(r); },
                     [this](const std::string& path) { picked.push_back(path); });
        reader->Show();
    }

    UtilsTest::ScopedFakeWebCam camera;
    QRReaderScreen* reader = nullptr;
    std::vector<std::pair<ScanResult, std::string>> scanned;
    std::vector<std::string> picked;
};

TEST_F(QRReaderScreenTest, TheCancelButtonEndsTheScanAtItsNextCheckAndTheTorchDoesNothing) {
    Open();
    EXPECT_TRUE(reader->ScanQrCamera->GetGameObject()->ActiveSelf());
    Wait(std::chrono::milliseconds(500));
    ASSERT_TRUE(reader->TorchButton->Press());
    EXPECT_TRUE(reader->IsVisible());
    EXPECT_TRUE(scanned.empty());
    ASSERT_TRUE(reader->CancelQRScanButton->Press());
    // The press only asks for the end: the reader stays up until the scan's next check, which
    // falls within the 250 ms waited below.
    EXPECT_TRUE(reader->IsVisible());
    Wait(std::chrono::milliseconds(250));
    EXPECT_FALSE(reader->IsVisible());
    EXPECT_FALSE(reader->IsScanning());
    EXPECT_EQ(scanned, (std::vector<std::pair<ScanResult, std::string>>{{ScanResult::Cancelled, ""}}));
    EXPECT_FALSE(camera->playing);
    EXPECT_TRUE(picked.empty());
}

TEST_F(QRReaderScreenTest, AFailingScanIsLoggedAndReportedAsAnError) {
    reader->ScanQrCamera = nullptr;  // the scan cannot show the camera
    Open();
    // No wait is needed, because the error is reported and the screen hidden before Open()
    // returns.
    EXPECT_FALSE(reader->IsVisible());
    EXPECT_EQ(scanned, (std::vector<std::pair<ScanResult, std::string>>{{ScanResult::Error, ""}}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Error while scanning QR: "));
}

TEST_F(QRReaderScreenTest, ClosingTheReaderStopsTheCameraAndDropsTheCallbacks) {
    TestSupport::ScopedFakeGallery gallery;
    Open();
    ASSERT_TRUE(camera->playing);
    // This pick stays open until the gallery answers below, which is after Hide().
    ASSERT_TRUE(reader->PickImageButton->Press());
    reader->Hide();
    Wait(std::chrono::milliseconds(250));
    EXPECT_FALSE(camera->playing);
    // The player picks after the reader was closed: nobody hears of it.
    gallery->Pick("/photos/late.png");
    // Unlike the cancel button, Hide() does not even report Cancelled.
    EXPECT_TRUE(scanned.empty());
    EXPECT_TRUE(picked.empty());
}

}  // namespace
}  // namespace AccountFlowTests
