/*
 * Checks QR codes in two halves: text goes into a 512 x 512 texture and back out of its pixels,
 * and a camera scan repeats that decoding on pictures from a fake webcam. The helpers at the top
 * build those pictures, with or without a code in them. The base fixture resets the engine's
 * global state around a test and captures the log. The scan fixture adds a granted permission, a
 * 100 x 100 view and a ready code. Scan tests queue devices and pictures first, then start the
 * task and move time by hand with runtime->Step.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Doubles/FakeWebCam.h"
#include "Engine/Application.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Permission.h"
#include "Engine/Runtime.h"
#include "Engine/Texture.h"
#include "Engine/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Tasks/Cancellation.h"
#include "Utils/QRCodeUtils.h"

using Utils::QRCodeUtils;
using ScanResult = Utils::QRCodeUtils::ScanResult;

namespace {

// Fills an opaque picture with random colours. The caller passes the seed, so a test gets the same
// noise on repeated runs with the same standard library.
Engine::WebCamFrame NoiseFrame(int width, int height, unsigned seed) {
    std::mt19937 rng(seed);
    // Draws int and narrows it afterwards, because the standard does not allow uint8_t as the
    // distribution's type. The range 0 to 255 makes the narrowing lossless.
    std::uniform_int_distribution<int> byte(0, 255);
    Engine::WebCamFrame frame{width, height, {}};
    frame.pixels.resize(static_cast<std::size_t>(width) * height);
    for (auto& p : frame.pixels)
        p = {static_cast<std::uint8_t>(byte(rng)), static_cast<std::uint8_t>(byte(rng)),
             static_cast<std::uint8_t>(byte(rng)), 255};
    return frame;
}

// A camera picture: noise around a half-size copy of the code, framed by a light border as a printed code
// is held in front of the camera.
Engine::WebCamFrame CodeInNoise(const Engine::Texture2D& code, int width, int height) {
    // For a 512 pixel code in a 640 x 480 picture, side is 256, left is 192 and top is 112. With
    // the border, columns 168 to 471 and rows 88 to 391 are overwritten. Width and height must
    // both be at least side + 48, here 304, or the index leaves the pixel vector.
    Engine::WebCamFrame frame = NoiseFrame(width, height, 7);
    const int side = code.Width() / 2;
    const int border = 24;
    const int left = (width - side) / 2;
    const int top = (height - side) / 2;
    // Starts at -border so that one pass paints both the frame and the code. Coordinates outside 0
    // to side - 1 belong to the border and must not reach GetPixel.
    for (int y = -border; y < side + border; ++y) {
        for (int x = -border; x < side + border; ++x) {
            const bool inside = x >= 0 && y >= 0 && x < side && y < side;
            // Doubling x and y takes every second pixel of the texture, which halves the code
            // without blending, so its pixels stay purely dark or light.
            frame.pixels[static_cast<std::size_t>(top + y) * width + (left + x)] =
                inside ? code.GetPixel(x * 2, y * 2) : QRCodeUtils::lightColor;
        }
    }
    return frame;
}

// The code as a screen shows it, with a light margin around it.
Engine::WebCamFrame WithQuietZone(const Engine::Texture2D& code, int margin) {
    // A 512 pixel code with a margin of 32 gives a 576 pixel square. Height is taken to equal
    // width, as it does for the textures made here.
    const int side = code.Width() + 2 * margin;
    Engine::WebCamFrame frame{
        side, side,
        std::vector<Engine::Color32>(static_cast<std::size_t>(side) * side, QRCodeUtils::lightColor)};
    for (int y = 0; y < code.Height(); ++y)
        for (int x = 0; x < code.Width(); ++x)
            frame.pixels[static_cast<std::size_t>(y + margin) * side + (x + margin)] = code.GetPixel(x, y);
    return frame;
}

std::string Decode(const Engine::WebCamFrame& frame) {
    return QRCodeUtils::DecodeQRCodeFromTexture(frame.pixels, frame.width, frame.height);
}

class QrCodeTest : public ::testing::Test {
protected:
    // The runtime is created after the global resets and before the log sink, so objects made by a
    // test find a running engine.
    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        Engine::Application::Reset();
        Engine::Permission::Reset();
        runtime = std::make_unique<Engine::Runtime>();
        log = std::make_unique<Engine::CapturingLogSink>();
    }
    void TearDown() override {
        // The runtime goes first, while the log sink is still there. The resets then clear what
        // the test left in global state, and the default sink comes back last.
        runtime.reset();
        log.reset();
        Engine::Permission::Reset();
        Engine::Application::Reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::CapturingLogSink> log;
};

// The log test searches for "legal" and "winner" from this phrase, so a different phrase needs
// different search words there.
const std::string kPhrase = "legal winner thank year wave sausage worth useful legal winner thank yellow";
const std::string kKey = "0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";

}  // namespace

TEST_F(QrCodeTest, EncodedTextDecodesBackFromTheTexture) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // The last text is split before the 5 because a hex escape takes in all hex digits that
    // follow, and "\xAC5" would be read as one number. Its two-byte and three-byte characters
    // shrink to one '?' apiece.
    const std::vector<Case> cases = {
        {"A", "A"},
        {"https://rivuruv.example/ref?code=AB12cd", "https://rivuruv.example/ref?code=AB12cd"},
        {kPhrase, kPhrase},
        {kKey, kKey},
        {std::string(600, 'x') + "end", std::string(600, 'x') + "end"},
        // Encoded as ASCII: each character outside it is one '?'.
        {"caf\xC3\xA9 \xE2\x82\xAC"
         "5",
         "caf? ?5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto texture = QRCodeUtils::CreateQRCode(c.text);
        ASSERT_EQ(texture->Width(), 512);
        ASSERT_EQ(texture->Height(), 512);
        EXPECT_GE(texture->ApplyCount(), 1);
        int dark = 0;
        for (const auto& p : texture->GetPixels32()) {
            // ASSERT leaves the test at the first wrong pixel. EXPECT could report up to 262144
            // failures for one texture.
            ASSERT_TRUE(p == QRCodeUtils::darkColor || p == QRCodeUtils::lightColor);
            dark += p == QRCodeUtils::darkColor;
        }
        // 512 * 512 / 5 is 52428, so more than a fifth of the picture must be dark. A blank
        // texture fails here, before decoding is tried.
        EXPECT_GT(dark, 512 * 512 / 5);
        // Decodes the bare texture and then the same code with a 32 pixel margin, since the
        // texture itself may leave just a few light pixels at its edge.
        EXPECT_EQ(QRCodeUtils::DecodeQRCodeFromTexture(texture->GetPixels32(), 512, 512), c.expected);
        EXPECT_EQ(Decode(WithQuietZone(*texture, 32)), c.expected);
    }
}

TEST_F(QrCodeTest, CodeFillsThePictureWithoutQuietZoneAndIsCentred) {
    // 21 modules (version 1) scale by 24 to 504 pixels, leaving 4 light pixels on each side.
    const auto texture = QRCodeUtils::CreateQRCode("A");
    // The code covers pixels 4 to 507 in both directions (4 + 504 - 1), so 3 and 508 are the
    // nearest pixels outside it. A QR code has no finder pattern in its bottom-right corner, so
    // just the margin is checked there.
    EXPECT_EQ(texture->GetPixel(3, 3), QRCodeUtils::lightColor);
    EXPECT_EQ(texture->GetPixel(4, 4), QRCodeUtils::darkColor);    // finder pattern corner
    EXPECT_EQ(texture->GetPixel(507, 4), QRCodeUtils::darkColor);  // top-right finder
    EXPECT_EQ(texture->GetPixel(4, 507), QRCodeUtils::darkColor);  // bottom-left finder
    EXPECT_EQ(texture->GetPixel(508, 508), QRCodeUtils::lightColor);
    // Pixel 28 is the first pixel of module 1, because module 0 covers 4 to 27.
    EXPECT_EQ(texture->GetPixel(4 + 24, 4 + 24), QRCodeUtils::lightColor);  // the finder's light ring
}

TEST_F(QrCodeTest, DecodedTextIsNeverLoggedOnlyItsLength) {
    const auto texture = QRCodeUtils::CreateQRCode(kPhrase);
    ASSERT_EQ(Decode(WithQuietZone(*texture, 32)), kPhrase);
    // The phrase has 75 characters, so the expected line ends in "75 characters".
    EXPECT_TRUE(log->Contains(Engine::LogType::Log,
                              "QR code decoded: " + std::to_string(kPhrase.size()) + " characters"));
    for (const auto& line : log->Lines()) {
        EXPECT_EQ(line.find("legal"), std::string::npos) << line;
        EXPECT_EQ(line.find("winner"), std::string::npos) << line;
    }
}

// A picture without a code is a normal result, not an error: decoding returns an empty string and
// logs no success. The 0 x 0 picture belongs here too, because its zero pixels match its size.
TEST_F(QrCodeTest, PicturesWithoutCodeGiveEmptyText) {
    const std::vector<std::pair<const char*, Engine::WebCamFrame>> cases = {
        {"noise", NoiseFrame(320, 240, 1)},
        {"white", {64, 48, std::vector<Engine::Color32>(64 * 48, QRCodeUtils::lightColor)}},
        {"black", {64, 48, std::vector<Engine::Color32>(64 * 48, QRCodeUtils::darkColor)}},
        {"empty", {0, 0, {}}},
    };
    for (const auto& [name, frame] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Decode(frame), "");
    }
    EXPECT_FALSE(log->Contains("QR code decoded"));
}

// Ten pixels fit neither 4 x 3 = 12 nor 2 x 4 = 8. The pair -2 and -5 does multiply to 10, so
// comparing the product alone would let it through; the sign has to be checked as well.
TEST_F(QrCodeTest, DecodeRejectsPixelCountsThatDoNotMatchTheSize) {
    const std::vector<Engine::Color32> pixels(10, QRCodeUtils::lightColor);
    EXPECT_THROW(QRCodeUtils::DecodeQRCodeFromTexture(pixels, 4, 3), std::invalid_argument);
    EXPECT_THROW(QRCodeUtils::DecodeQRCodeFromTexture(pixels, 2, 4), std::invalid_argument);
    EXPECT_THROW(QRCodeUtils::DecodeQRCodeFromTexture(pixels, -2, -5), std::invalid_argument);
}

// Alpha is dropped, so four pixels give 12 bytes. The second conversion leaves exactly 3 bytes,
// which shows that the shared buffer is replaced and not appended to.
TEST_F(QrCodeTest, TempBytesHoldRgbOfEachPixelInOrder) {
    Engine::Texture2D texture(2, 2);
    texture.SetPixels32({{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}});
    QRCodeUtils::ConvertToTempByteArray(texture);
    EXPECT_EQ(QRCodeUtils::TempBytes(), (std::vector<std::uint8_t>{1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15}));
    const std::vector<Engine::Color32> one = {{200, 100, 50, 0}};
    QRCodeUtils::ConvertToTempByteArray(one, 1, 1);
    EXPECT_EQ(QRCodeUtils::TempBytes(), (std::vector<std::uint8_t>{200, 100, 50}));
}

TEST_F(QrCodeTest, EncodingRejectsEmptyAndOversizedTexts) {
    // Tests both sides of the limit. Lower-case letters are outside the QR alphanumeric set, so
    // these texts need byte mode and the byte limit applies.
    EXPECT_THROW(QRCodeUtils::CreateQRCode(""), std::invalid_argument);
    // Level H holds at most 1273 bytes.
    EXPECT_NO_THROW(QRCodeUtils::CreateQRCode(std::string(1273, 'a')));
    EXPECT_THROW(QRCodeUtils::CreateQRCode(std::string(1274, 'a')), std::invalid_argument);
}

// ---- scanning with the camera ----

class QrScanTest : public QrCodeTest {
protected:
    void SetUp() override {
        // The base SetUp must come first: it resets the permissions, which would undo the grant
        // below, and it creates the runtime that the view's object needs.
        QrCodeTest::SetUp();
        Engine::Permission::SetGranted(Engine::Permission::Camera, true);
        // Created with a RectTransform so that the static_cast below is valid.
        auto* go = Engine::GameObject::Create<Engine::RectTransform>("CamView");
        view = go->AddComponent<Engine::RawImage>();
        // 100 x 100 gives the view 10000 pixels and an aspect of 1, the numbers behind the
        // resolution and scale checks.
        static_cast<Engine::RectTransform*>(go->GetTransform())->SetSizeDelta({100.0f, 100.0f});
        code = QRCodeUtils::CreateQRCode(kKey);
    }

    // Call it before ScanQRCode, which may finish inside the call. An empty list stands for a
    // device that reports no resolution.
    void AddCamera(std::vector<Engine::Resolution> resolutions) {
        cam->devices.push_back({"back", false, std::move(resolutions)});
    }

    UtilsTest::ScopedFakeWebCam cam;
    Engine::RawImage* view = nullptr;
    std::unique_ptr<Engine::Texture2D> code;
};

TEST_F(QrScanTest, MissingPermissionIsRequestedOnceAndNotAwaited) {
    // Overrides the grant made in SetUp. The handler below just records the request and grants
    // nothing.
    Engine::Permission::SetGranted(Engine::Permission::Camera, false);
    std::vector<std::string> requests;
    Engine::Permission::SetRequestHandler([&](const std::string& p) { requests.push_back(p); });
    AddCamera({{640, 480, 30}});

    auto task = QRCodeUtils::ScanQRCode(view, {});
    // Completed without a runtime step: the scan reports Request at once and leaves it to the
    // caller to scan again.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::make_pair(ScanResult::Request, std::string()));
    EXPECT_EQ(requests, std::vector<std::string>{"android.permission.CAMERA"});
    EXPECT_TRUE(cam->starts.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "IsCameraPermissionGranted False"));
}

TEST_F(QrScanTest, NoCameraOrNoResolutionIsAnErrorAndStartsNothing) {
    // Runs before a device is added, so it covers the empty device list. The second scan finds a
    // device without resolutions.
    auto none = QRCodeUtils::ScanQRCode(view, {});
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_EQ(none.Result().first, ScanResult::Error);

    AddCamera({});
    auto noResolution = QRCodeUtils::ScanQRCode(view, {});
    ASSERT_TRUE(noResolution.IsCompleted());
    EXPECT_EQ(noResolution.Result(), std::make_pair(ScanResult::Error, std::string()));
    EXPECT_TRUE(cam->starts.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "IsCameraPermissionGranted True"));
}

TEST_F(QrScanTest, CodeInFirstPictureEndsWithoutWaitAndFitsTheView) {
    // 45 differs from the 30 listed for the devices, so the fps check below shows that the camera
    // is started with the application's target rate. Measured from 10000 pixels, 160 x 120 is 9200
    // away, 120 x 130 is 5600 and 80 x 60 is 5200.
    Engine::Application::SetTargetFrameRate(45);
    // 100 x 100 = 10000 pixels: 80 x 60 (4800) is nearest; 120 x 130 (15600) is as near but comes later.
    AddCamera({{640, 480, 30}, {160, 120, 30}, {80, 60, 30}, {120, 130, 30}});
    cam->rotation = 90;
    cam->AddFrame(CodeInNoise(*code, 640, 480));

    auto task = QRCodeUtils::ScanQRCode(view, {});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::make_pair(ScanResult::Code, kKey));
    ASSERT_EQ(cam->starts.size(), 1u);
    EXPECT_EQ(cam->starts[0].device, "back");
    EXPECT_EQ(cam->starts[0].width, 80);
    EXPECT_EQ(cam->starts[0].height, 60);
    EXPECT_EQ(cam->starts[0].fps, 45);
    EXPECT_EQ(cam->stops, 1);
    EXPECT_FALSE(cam->playing);
    EXPECT_EQ(cam->reads, 1);

    const Engine::Transform* t = view->GetTransform();
    // 80 / 60 over the view's aspect of 1 gives an x scale of about 1.333, while y stays 1. The
    // picture's rotation of 90 is undone by -90, which reads back as 270.
    EXPECT_NEAR(t->LocalScale().x, (80.0f / 60.0f) / (100.0f / 100.0f), 1e-5f);
    EXPECT_FLOAT_EQ(t->LocalScale().y, 1.0f);
    EXPECT_NEAR(t->LocalEulerAngles().z, 270.0f, 1e-3f);
    EXPECT_NE(dynamic_cast<Engine::WebCamTexture*>(view->GetTexture().get()), nullptr);
}

TEST_F(QrScanTest, RetriesEvery200MsUntilAPictureHoldsACode) {
    AddCamera({{640, 480, 30}});
    cam->AddFrame(NoiseFrame(640, 480, 3));
    cam->AddFrame(NoiseFrame(640, 480, 4));
    cam->AddFrame(CodeInNoise(*code, 640, 480));

    auto task = QRCodeUtils::ScanQRCode(view, {});
    EXPECT_EQ(cam->reads, 1);
    // 0.15 s is short of the 0.2 s wait. The next 0.1 s brings the total to 0.25 s and triggers
    // the second read, which starts a new wait.
    runtime->Step(0.15f);
    EXPECT_EQ(cam->reads, 1);  // still waiting
    runtime->Step(0.1f);
    EXPECT_EQ(cam->reads, 2);
    ASSERT_FALSE(task.IsCompleted());
    runtime->Step(0.25f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::make_pair(ScanResult::Code, kKey));
    EXPECT_EQ(cam->reads, 3);
    EXPECT_EQ(cam->stops, 1);
}

TEST_F(QrScanTest, WaitFollowsScaledGameTime) {
    AddCamera({{640, 480, 30}});
    cam->AddFrame(NoiseFrame(64, 48, 3));
    auto task = QRCodeUtils::ScanQRCode(view, {});
    // With a time scale of 0, a full second of real time adds nothing to the wait. Back at 1, 0.25
    // s is enough for the second read.
    Engine::Time::SetTimeScale(0.0f);
    runtime->Step(1.0f);
    EXPECT_EQ(cam->reads, 1);
    Engine::Time::SetTimeScale(1.0f);
    runtime->Step(0.25f);
    EXPECT_EQ(cam->reads, 2);
    EXPECT_FALSE(task.IsCompleted());
}

TEST_F(QrScanTest, CancellingEndsAfterTheCurrentWaitWithStoppedCamera) {
    AddCamera({{640, 480, 30}});
    cam->AddFrame(NoiseFrame(64, 48, 5));
    Tasks::CancellationTokenSource cts;

    auto task = QRCodeUtils::ScanQRCode(view, cts.Token());
    // Cancels 0.05 s into the wait. The step of 0.25 s then ends it, and the token is honoured
    // before another picture is read, so reads stays at 1.
    runtime->Step(0.05f);
    cts.Cancel();
    EXPECT_FALSE(task.IsCompleted());  // the wait is not interrupted
    EXPECT_TRUE(cam->playing);
    runtime->Step(0.25f);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), std::make_pair(ScanResult::Cancelled, std::string()));
    EXPECT_EQ(cam->reads, 1);
    EXPECT_EQ(cam->stops, 1);
    EXPECT_FALSE(cam->playing);
}

TEST_F(QrScanTest, BrokenPictureFailsTheScanAndStopsTheCamera) {
    AddCamera({{640, 480, 30}});
    // Ten pixels cannot fill 640 x 480, so decoding throws. The exception is kept in the task and
    // comes out of Result(), not out of ScanQRCode, and the camera is still stopped once.
    cam->AddFrame({640, 480, std::vector<Engine::Color32>(10)});
    auto task = QRCodeUtils::ScanQRCode(view, {});
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.Result(), std::invalid_argument);
    EXPECT_EQ(cam->stops, 1);
}
