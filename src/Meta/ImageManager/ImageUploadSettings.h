#pragma once

#include <cstddef>
#include <string>

namespace Meta::ImageManager {

// The text agreed with the server that signs image uploads. A setting rather than a constant in the code,
// so that a build or a deployment can carry its own; never logged. Main thread.
class ImageUploadSettings {
public:
    static constexpr std::size_t SigningSecretLength = 73;

    static const std::string& SigningSecret();
    // An empty text goes back to the default; any other text must have SigningSecretLength characters
    // (std::invalid_argument otherwise).
    static void SetSigningSecret(std::string secret);
};

}  // namespace Meta::ImageManager
