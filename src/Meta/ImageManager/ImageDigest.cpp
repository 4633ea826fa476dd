// Apart from the rest of the image manager: OpenSSL's headers declare a global UI that clashes with the
// client's UI namespace.
#include "Meta/ImageManager/ImageDigest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace Meta::ImageManager {

std::vector<std::uint8_t> Sha1(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> digest(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_sha1(), nullptr) != 1)
        throw std::runtime_error("SHA-1 failed");
    digest.resize(size);
    return digest;
}

std::string Base64Url(std::span<const std::uint8_t> bytes) {
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    if (const auto pad = text.find('='); pad != std::string::npos) text.resize(pad);
    for (char& c : text) {
        if (c == '+')
            c = '-';
        else if (c == '/')
            c = '_';
    }
    return text;
}

}  // namespace Meta::ImageManager
