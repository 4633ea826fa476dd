/*
 * Holds one process-wide signing text that starts as the built-in default and can be replaced or
 * reset while running.
 */
#include "Meta/ImageManager/ImageUploadSettings.h"

#include <stdexcept>
#include <utility>

namespace Meta::ImageManager {

namespace {

// The built-in default; a deployment sets the text agreed with its server through SetSigningSecret.
constexpr std::string_view DefaultSigningSecret =
    "Rivuruv.ImageUpload.Signature.v1:7f3c9a2e5b8d4f1a6c0e9b3d7a5f2c8e1b4d6a9f";
static_assert(DefaultSigningSecret.size() == ImageUploadSettings::SigningSecretLength);

std::string& Current() {
    static std::string secret(DefaultSigningSecret);
    return secret;
}

}  // namespace

// The reference shows the live text, so a later SetSigningSecret changes what its holder reads.
const std::string& ImageUploadSettings::SigningSecret() {
    return Current();
}

void ImageUploadSettings::SetSigningSecret(std::string secret) {
    if (secret.empty()) {
        Current() = std::string(DefaultSigningSecret);
        return;
    }
    // Checked before the assignment, so a refused text leaves the previous one in force.
    if (secret.size() != SigningSecretLength)
        throw std::invalid_argument("The image upload signing secret must have 73 characters");
    Current() = std::move(secret);
}

}  // namespace Meta::ImageManager
