// The image routes of the double: downloads by hash and signed uploads, checked the way the game server
// checks them.

#include <openssl/evp.h>

#include "server/LoopbackServerImpl.h"

namespace TestServer {
namespace {

// EVP_EncodeBlock writes padded standard Base64, so the '=' signs are cut off and '+' and '/'
// replaced afterwards. A 20-byte SHA-1 digest gives 28 characters with one '=', hence 27 in the
// result.
std::string UrlSafeBase64(const unsigned char* data, std::size_t size) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // that EVP_EncodeBlock writes: 29 for 20 bytes. The resize below drops the spare one.
    std::string text(4 * ((size + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data, static_cast<int>(size));
    text.resize(static_cast<std::size_t>(written));
    while (!text.empty() && text.back() == '=') text.pop_back();
    for (char& c : text) c = c == '+' ? '-' : c == '/' ? '_' : c;
    return text;
}

std::string Sha1Base64(const unsigned char* data, std::size_t size) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data, size, digest, &length, EVP_sha1(), nullptr);
    return UrlSafeBase64(digest, length);
}

// The bytes of URL-safe Base64 without padding; nothing for text outside that alphabet or of an
// impossible length.
std::optional<Bytes> FromUrlSafeBase64(std::string text) {
    // A last group of two or three characters holds one or two bytes, but a single character holds
    // just six bits, less than a byte.
    if (text.size() % 4 == 1) return std::nullopt;
    for (char& c : text) {
        // '+', '/' and '=' are not in this set, so text in the standard alphabet or with padding
        // is refused.
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (c == '-')
            c = '+';
        else if (c == '_')
            c = '/';
        else if (!letter)
            return std::nullopt;
    }
    const std::size_t padding = (4 - text.size() % 4) % 4;
    text.append(padding, '=');
    Bytes bytes(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "TQ" becomes "TQ==", decodes to 3 bytes and
    // keeps 1.
    bytes.resize(static_cast<std::size_t>(decoded) - padding);
    return bytes;
}

}  // namespace

// Returns nothing when the path or method is not its own, and otherwise a reply, errors included.
// An upload is checked in order: route, access cookie, content type, Base64, hash, signature. The
// first failure decides the status and leaves the images and the upload log unchanged.
std::optional<HttpReply> LoopbackServer::Impl::RouteImage(const HttpRequestInfo& request,
                                                          const std::string& path) {
    static const std::string download = "/file/png/";
    static const std::string upload = "/image/";
    if (path.rfind(download, 0) == 0 && request.Method == "GET") {
        const auto image = Images.find(path.substr(download.size()));
        if (image == Images.end()) return Status(404);
        HttpReply reply;
        reply.Body.assign(image->second.begin(), image->second.end());
        reply.ContentType = "image/png";
        return reply;
    }
    if (path.rfind(upload, 0) != 0 || request.Method != "POST") return std::nullopt;
    const std::string route = path.substr(upload.size());
    if (route != "upload" && route != "uploadavatar") return Status(404);
    if (!ValidAccess.contains(CookieValue(request.Cookie, ".AspNetCore.Access"))) return Status(401);
    if (request.ContentType.rfind("text/plain", 0) != 0) return Status(415, "expected text/plain");
    const auto png = FromUrlSafeBase64(request.Body);
    if (!png) return Status(400, "body is not URL-safe Base64");
    const std::string hash = QueryValue(request.Target, "hash");
    if (hash != Sha1Base64(png->data(), png->size())) return Status(400, "hash does not match the image");
    const std::string signed_ = hash + ImageSigningSecret;
    const std::string signature =
        Sha1Base64(reinterpret_cast<const unsigned char*>(signed_.data()), signed_.size());
    // An empty secret refuses the upload whatever its signature, so a test must call
    // SetImageSigningSecret before an upload can succeed.
    if (ImageSigningSecret.empty() || QueryValue(request.Target, "signature") != signature)
        return Status(403, "bad signature");
    // Uploading the same image again overwrites one entry here but adds a second one to the log.
    Images[hash] = *png;
    ImageUploadLog.push_back({route, hash});
    // The uploader's progress names its new portrait, so that the next progress read does not ask for one.
    if (route == "uploadavatar") {
        // A token without a recorded account counts as the wallet address's. An account without
        // progress still has its image stored and gets a 200.
        const auto account = TokenAccounts.find(CookieValue(request.Cookie, ".AspNetCore.Access"));
        const auto progress =
            Progresses.find(AccountKey(account != TokenAccounts.end() ? account->second : WalletAddress));
        if (progress != Progresses.end()) progress->second.AvatarId = hash;
    }
    return Status(200, hash);
}

void LoopbackServer::SetImageSigningSecret(std::string secret) {
    std::lock_guard lock(_impl->Mutex);
    _impl->ImageSigningSecret = std::move(secret);
}

// Stores the bytes under the given name without comparing the two and without an entry in the
// upload log; the download route then serves them.
void LoopbackServer::PutImage(std::string hash, Bytes png) {
    std::lock_guard lock(_impl->Mutex);
    _impl->Images[std::move(hash)] = std::move(png);
}

std::optional<Bytes> LoopbackServer::StoredImage(const std::string& hash) const {
    std::lock_guard lock(_impl->Mutex);
    const auto image = _impl->Images.find(hash);
    if (image == _impl->Images.end()) return std::nullopt;
    return image->second;
}

std::vector<ImageUpload> LoopbackServer::ImageUploads() const {
    std::lock_guard lock(_impl->Mutex);
    return _impl->ImageUploadLog;
}

}  // namespace TestServer
