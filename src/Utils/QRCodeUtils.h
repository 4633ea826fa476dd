#pragma once

// QR codes: making the picture of a text, reading a code from pixels, and scanning with the device camera.
// Main thread only (the decode buffer is shared).
//
// The decoded text can be an imported private key or recovery phrase, so it is never written to the log
// (which is kept and uploaded): only that a code was read and its length.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Color32.h"
#include "Engine/Texture.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class RawImage;
}

namespace Utils {

class QRCodeUtils {
public:
    enum class ScanResult : int { Code = 0, Error = 1, Request = 2, Cancelled = 3 };

    // Side of every generated picture, in pixels.
    static constexpr int qrTextureSize = 512;
    static constexpr Engine::Color32 darkColor{0, 0, 0, 255};
    static constexpr Engine::Color32 lightColor{255, 255, 255, 255};

    // A new 512 x 512 picture of the text's QR code: error correction level H, no quiet zone, the code scaled
    // by a whole factor and centred (the rest light). The text is encoded as ASCII: every other character
    // becomes '?'. std::invalid_argument for an empty text or one too long for a QR code.
    static std::unique_ptr<Engine::Texture2D> CreateQRCode(const std::string& text);

    // Asks for the camera permission when it is missing (Request); no camera or no capture size gives
    // Error. Otherwise shows the camera in camTextureDestination and decodes its picture until a code is
    // read (Code and the text) or, checked after each 200 ms wait of game time, the token is cancelled
    // (Cancelled). The camera is stopped before the task ends, also when it fails. std::invalid_argument
    // for a missing destination.
    static Tasks::Task<std::pair<ScanResult, std::string>> ScanQRCode(Engine::RawImage* camTextureDestination,
                                                                      Tasks::CancellationToken token);

    // The text of the first QR code in the picture (8-bit RGBA pixels, row by row), or the empty text.
    // Bytes outside ASCII read as '?'. std::invalid_argument unless there are width x height pixels.
    static std::string DecodeQRCodeFromTexture(std::span<const Engine::Color32> pixels, int width,
                                               int height);

    // Fills the decode buffer with the R, G, B bytes of each pixel, in pixel order (a new buffer of
    // width x height x 3 bytes each time). std::invalid_argument unless there are width x height pixels.
    static void ConvertToTempByteArray(std::span<const Engine::Color32> colors, int camTextureWidth,
                                       int camTextureHeight);
    static void ConvertToTempByteArray(const Engine::Texture2D& texture);
    // The decode buffer of the last decoding.
    static const std::vector<std::uint8_t>& TempBytes() { return tempBytes; }

    static bool IsCameraPermissionGranted();
    // Asks only when the permission is not granted yet; does not wait for the answer.
    static void RequestCameraPermission();

private:
    static std::vector<std::uint8_t> tempBytes;
};

}  // namespace Utils
