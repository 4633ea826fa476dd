/*
 * Draws QR codes with libqrencode and reads them back with ZBar. Scanning is a coroutine that
 * polls the camera and passes each frame to DecodeQRCodeFromTexture, which packs the pixels into
 * tempBytes and lets the reader borrow that buffer. Since tempBytes is one static buffer, each
 * decode replaces the bytes of the one before, so two decodes must not overlap. An empty string
 * means "no code found" all along this path. The library objects sit in unique_ptrs with their own
 * deleters, so the throwing paths release them too.
 */
#include "Utils/QRCodeUtils.h"

#include <qrencode.h>
#include <zbar.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "Engine/Application.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Permission.h"
#include "Engine/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/WebCamTexture.h"
#include "Tasks/Waits.h"
#include "Utils/Extensions/IReadOnlyListExtension.h"

// The C++ build of the reader's header puts its C interface in this namespace.
using namespace zbar;

namespace Utils {

std::vector<std::uint8_t> QRCodeUtils::tempBytes;

namespace {

// Signs are tested before the casts, because a negative int would turn into a huge size_t. A 4x3
// picture needs exactly 12 pixels; 11 or 13 throw, and a zero side needs none.
std::size_t CheckedPixelCount(std::size_t pixels, int width, int height, const char* operation) {
    if (width < 0 || height < 0)
        throw std::invalid_argument(
            Engine::Format("QRCodeUtils {0}: negative size {1}x{2}", operation, width, height));
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (pixels != expected)
        throw std::invalid_argument(Engine::Format("QRCodeUtils {0}: {1} pixels for a {2}x{3} picture",
                                                   operation, pixels, width, height));
    return expected;
}

// Each UTF-8 sequence outside ASCII becomes one '?', as an ASCII encoder writes it.
std::string ToAscii(const std::string& text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and pass the
        // ASCII test below.
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ascii.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        // The inner loop skips continuation bytes (10xxxxxx), so a two-byte letter gives one '?'
        // and not two. A stray continuation byte also gives one '?', together with those that
        // follow it.
        ascii.push_back('?');
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return ascii;
}

// Objects made by the C libraries have to go back through the libraries' own free functions, not
// delete. unique_ptr does not call these for null.
struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
struct ScannerDeleter {
    void operator()(zbar_image_scanner_t* scanner) const { zbar_image_scanner_destroy(scanner); }
};
struct ImageDeleter {
    void operator()(zbar_image_t* image) const { zbar_image_destroy(image); }
};

}  // namespace

std::unique_ptr<Engine::Texture2D> QRCodeUtils::CreateQRCode(const std::string& text) {
    const std::string ascii = ToAscii(text);
    if (ascii.empty()) throw std::invalid_argument("QRCodeUtils CreateQRCode: the text is empty");
    // A successful call need not reset errno, so a stale ERANGE from earlier work could be taken
    // below for a text that is too long.
    errno = 0;
    // Version 0 lets the library pick the smallest symbol that holds the bytes at level H. The
    // length is passed explicitly, so a zero byte in the text does not end it.
    std::unique_ptr<QRcode, QrCodeDeleter> code(
        QRcode_encodeData(static_cast<int>(ascii.size()),
                          reinterpret_cast<const unsigned char*>(ascii.data()), 0, QR_ECLEVEL_H));
    if (!code) {
        if (errno == ERANGE)
            throw std::invalid_argument(Engine::Format(
                "QRCodeUtils CreateQRCode: a text of {0} bytes does not fit in a QR code", ascii.size()));
        throw std::runtime_error(
            Engine::Format("QRCodeUtils CreateQRCode: encoding failed (errno {0})", errno));
    }
    const int modules = code->width;
    if (modules <= 0 || modules > qrTextureSize)
        throw std::runtime_error(
            Engine::Format("QRCodeUtils CreateQRCode: unexpected code width {0}", modules));
    // Whole-number scaling keeps all modules equally large. 21 modules give scale 24, a code of
    // 504 pixels and a padding of 4; 177 modules give scale 2, 354 pixels and a padding of 79. The
    // check above keeps the divisor positive and the scale at least 1.
    const int scale = qrTextureSize / modules;
    const int padding = (qrTextureSize - modules * scale) / 2;

    auto texture = std::make_unique<Engine::Texture2D>(qrTextureSize, qrTextureSize);
    // The picture starts all light, so the loops paint only dark modules and the padding needs no
    // code of its own.
    std::vector<Engine::Color32> pixels(static_cast<std::size_t>(qrTextureSize) * qrTextureSize, lightColor);
    for (int row = 0; row < modules; ++row) {
        for (int column = 0; column < modules; ++column) {
            // Bit 0 of each module byte: dark.
            if ((code->data[row * modules + column] & 1) == 0) continue;
            // Each dark module becomes a scale x scale square. With 21 modules, row 1 and column 2
            // fill y 28 to 51 and x 52 to 75.
            for (int dy = 0; dy < scale; ++dy) {
                const int y = padding + row * scale + dy;
                for (int dx = 0; dx < scale; ++dx) {
                    const int x = padding + column * scale + dx;
                    pixels[static_cast<std::size_t>(y) * qrTextureSize + static_cast<std::size_t>(x)] =
                        darkColor;
                }
            }
        }
    }
    texture->SetPixels32(std::move(pixels));
    texture->Apply();
    return texture;
}

void QRCodeUtils::ConvertToTempByteArray(std::span<const Engine::Color32> colors, int camTextureWidth,
                                         int camTextureHeight) {
    const std::size_t count =
        CheckedPixelCount(colors.size(), camTextureWidth, camTextureHeight, "ConvertToTempByteArray");
    // Filled locally and moved into tempBytes at the end, so a size mismatch or a failed
    // allocation leaves the previous buffer as it was. Alpha is dropped: pixel 2 lands in bytes 6
    // to 8.
    std::vector<std::uint8_t> bytes(count * 3);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i * 3] = colors[i].r;
        bytes[i * 3 + 1] = colors[i].g;
        bytes[i * 3 + 2] = colors[i].b;
    }
    tempBytes = std::move(bytes);
}

void QRCodeUtils::ConvertToTempByteArray(const Engine::Texture2D& texture) {
    ConvertToTempByteArray(texture.GetPixels32(), texture.Width(), texture.Height());
}

std::string QRCodeUtils::DecodeQRCodeFromTexture(std::span<const Engine::Color32> pixels, int width,
                                                 int height) {
    // Runs before the zero-size return, so a pixel count that does not match throws even when one
    // side is 0, and a valid zero-size picture leaves the buffer empty.
    ConvertToTempByteArray(pixels, width, height);
    if (width == 0 || height == 0) return {};

    std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner(zbar_image_scanner_create());
    if (!scanner) throw std::runtime_error("QRCodeUtils: cannot create a QR reader");
    // ZBAR_NONE addresses all symbologies at once, so this must come before QR is enabled; in the
    // reverse order it would switch QR off again.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    // The thorough search: every row and every column of the picture.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_X_DENSITY, 1);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_Y_DENSITY, 1);
    // The raw bytes: they are read as ASCII below, not guessed as another character set.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);

    std::unique_ptr<zbar_image_t, ImageDeleter> rgb(zbar_image_create());
    if (!rgb) throw std::runtime_error("QRCodeUtils: cannot create a picture for the QR reader");
    // RGB3 is packed 24-bit R, G, B, the layout that ConvertToTempByteArray writes.
    zbar_image_set_format(rgb.get(), zbar_fourcc('R', 'G', 'B', '3'));
    zbar_image_set_size(rgb.get(), static_cast<unsigned>(width), static_cast<unsigned>(height));
    // With no cleanup handler the image borrows the bytes, so tempBytes must not be refilled until
    // the conversion below has read them.
    zbar_image_set_data(rgb.get(), tempBytes.data(), static_cast<unsigned long>(tempBytes.size()), nullptr);
    // The scanner works on 8-bit gray (Y800) only. The scan attaches its symbols to this image, so
    // it has to outlive the loop that reads them.
    std::unique_ptr<zbar_image_t, ImageDeleter> gray(
        zbar_image_convert(rgb.get(), zbar_fourcc('Y', '8', '0', '0')));
    if (!gray) throw std::runtime_error("QRCodeUtils: cannot convert the picture for the QR reader");

    // Negative means failure; zero means no symbol, and then the loop ends at once and the empty
    // text is returned.
    const int found = zbar_scan_image(scanner.get(), gray.get());
    if (found < 0) throw std::runtime_error("QRCodeUtils: the QR reader failed");
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(gray.get()); symbol != nullptr;
         symbol = zbar_symbol_next(symbol)) {
        if (zbar_symbol_get_type(symbol) != ZBAR_QRCODE) continue;
        const char* data = zbar_symbol_get_data(symbol);
        const unsigned length = zbar_symbol_get_data_length(symbol);
        // Copied by length, which keeps embedded zero bytes and lets the text outlive the image.
        std::string text(data, length);
        for (char& c : text)
            if (static_cast<unsigned char>(c) >= 0x80) c = '?';
        // An empty code would look like "nothing found" to the caller, so the search goes on to
        // the next symbol.
        if (text.empty()) continue;
        Engine::Debug::Log(Engine::Format("QR code decoded: {0} characters", text.size()));
        return text;
    }
    return {};
}

bool QRCodeUtils::IsCameraPermissionGranted() {
    return Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::Camera);
}

void QRCodeUtils::RequestCameraPermission() {
    if (!IsCameraPermissionGranted()) Engine::Permission::RequestUserPermission(Engine::Permission::Camera);
}

// The destination is used only before the first wait; the loop itself touches just the camera and
// the token.
Tasks::Task<std::pair<QRCodeUtils::ScanResult, std::string>> QRCodeUtils::ScanQRCode(
    Engine::RawImage* camTextureDestination, Tasks::CancellationToken token) {
    if (camTextureDestination == nullptr)
        throw std::invalid_argument("QRCodeUtils ScanQRCode needs a destination image");
    const bool granted = IsCameraPermissionGranted();
    Engine::Debug::Log(Engine::Format("IsCameraPermissionGranted {0}", granted));
    if (!granted) {
        RequestCameraPermission();
        // Returns without waiting for the user's answer, so the caller has to start another scan
        // once permission is given.
        co_return std::pair{ScanResult::Request, std::string()};
    }
    const auto devices = Engine::WebCamTexture::Devices();
    // Only the first device is considered: if it lists no resolutions the result is Error, even
    // when another camera has some.
    if (devices.empty() || devices.front().availableResolutions.empty())
        co_return std::pair{ScanResult::Error, std::string()};

    const Engine::RectTransform* rectTransform = camTextureDestination->GetRectTransform();
    const Engine::Rect rect = rectTransform != nullptr ? rectTransform->GetRect() : Engine::Rect{};
    const float pixelCount = rect.width * rect.height;
    // Picks the capture size whose pixel count is nearest to the image's area; shape plays no
    // part. For a 400x300 image (120000), 320x240 is off by 43200 and 640x480 by 187200, so
    // 320x240 wins.
    const Engine::Resolution chosen =
        Extensions::Min(devices.front().availableResolutions, [pixelCount](const Engine::Resolution& r) {
            return std::abs(static_cast<float>(r.width) * static_cast<float>(r.height) - pixelCount);
        });

    auto camera = std::make_shared<Engine::WebCamTexture>(devices.front().name, chosen.width, chosen.height,
                                                          Engine::Application::TargetFrameRate());
    camera->Play();

    // Cancelled is the preset result, so the cancellation break below needs no assignment.
    std::pair<ScanResult, std::string> result{ScanResult::Cancelled, std::string()};
    std::exception_ptr failure;
    try {
        Engine::Transform* fitted = camTextureDestination->GetTransform();
        const float aspect = static_cast<float>(chosen.width) / static_cast<float>(chosen.height);
        // Corrects the width only, so the picture is not stretched. A 640x480 capture in a 200x100
        // rectangle gets 1.333 / 2 = 0.667, which shows it about 133 wide and 100 high.
        fitted->SetLocalScale({aspect / (rect.width / rect.height), 1.0f, 1.0f});
        fitted->SetLocalRotation(
            Engine::Quaternion::Euler(0.0f, 0.0f, -static_cast<float>(camera->VideoRotationAngle())));
        camTextureDestination->SetTexture(camera);

        while (true) {
            const auto frame = camera->CurrentFrame();
            // A camera without a current frame counts as a frame without a code, and the loop
            // tries again after the wait.
            std::string text =
                frame ? DecodeQRCodeFromTexture(frame->pixels, frame->width, frame->height) : std::string();
            if (!text.empty()) {
                result = {ScanResult::Code, std::move(text)};
                break;
            }
            // The delay does not get the token, so a cancellation is noticed only when the wait
            // ends. A token cancelled before the call still allows one decode, which can return
            // Code.
            co_await Tasks::Delay(std::chrono::milliseconds(200));
            if (token.IsCancellationRequested()) break;
        }
    } catch (...) {
        // Held until the camera is stopped, so that success, cancellation and failure all pass
        // through the same Stop call.
        failure = std::current_exception();
    }
    camera->Stop();
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

}  // namespace Utils
