// The HTTPS routes of the double: sign-in and refresh with their cookies, the configuration root, the
// version and redirect queries, and scripted faults in front of them.

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "Network/Ethereum/EthereumAccount.h"
#include "server/LoopbackServerImpl.h"

namespace TestServer {

// Returns the first value with this name, exactly as written in the target, without
// percent-decoding. "/signin/anonymously?id=abc&x=1" gives "abc" for id. A missing name and an
// empty value both give an empty string, which the routes treat alike.
std::string QueryValue(const std::string& target, const std::string& name) {
    const auto question = target.find('?');
    if (question == std::string::npos) return {};
    std::string query = target.substr(question + 1);
    std::size_t start = 0;
    // The min turns "no further &" into the end of the query, so the last pair is read like the
    // others and start then moves past the end, which stops the loop.
    while (start <= query.size()) {
        const auto end = std::min(query.find('&', start), query.size());
        const std::string pair = query.substr(start, end - start);
        const auto equals = pair.find('=');
        if (equals != std::string::npos && pair.substr(0, equals) == name) return pair.substr(equals + 1);
        start = end + 1;
    }
    return {};
}

std::string CookieValue(const std::string& header, const std::string& name) {
    const std::string key = name + "=";
    std::size_t at = 0;
    while ((at = header.find(key, at)) != std::string::npos) {
        // The name must begin the header or follow a space or semicolon; otherwise a cookie whose
        // name merely ends in this one would match.
        if (at == 0 || header[at - 1] == ' ' || header[at - 1] == ';') {
            const auto start = at + key.size();
            // Without a closing semicolon find gives npos, and the length is then still larger
            // than the rest of the header, so substr stops at its end.
            return header.substr(start, header.find(';', start) - start);
        }
        at += key.size();
    }
    return {};
}

HttpReply Status(int status, std::string body) {
    HttpReply reply;
    reply.Status = status;
    reply.Body = std::move(body);
    return reply;
}

namespace {

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The lower-case address whose key made the signature over message, the way the server checks a wallet
// sign-in; nullopt for a signature that is malformed or recovers to no key.
std::optional<std::string> RecoverSignerAddress(const std::string& message, const std::string& signature) {
    // Lower case makes the result comparable with the keys of Challenges. Only invalid_argument
    // counts as a bad signature; any other exception passes through.
    try {
        return Lower(Network::Ethereum::RecoverPersonalMessageSigner(message, signature));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// Two digits for each byte, high half first: 0xa3 becomes "a3", and 8 bytes give 16 characters.
std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> data(bytes);
    RAND_bytes(data.data(), static_cast<int>(data.size()));
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : data) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// A successful sign-in or refresh: both tokens as cookies (but the omitted one), the signed-in address as
// the body.
HttpReply SignedIn(const Tokens& tokens, const std::string& address, const std::string& omittedCookie) {
    HttpReply reply;
    for (const auto& [name, value] :
         {std::pair{".AspNetCore.Access", tokens.Access}, std::pair{".AspNetCore.Refresh", tokens.Refresh}}) {
        // Leaving one cookie out lets a test see how the client copes with an incomplete sign-in;
        // a name that matches neither cookie leaves both in place.
        if (name != omittedCookie)
            reply.SetCookies.push_back(std::string(name) + "=" + value +
                                       "; path=/; secure; samesite=lax; httponly");
    }
    reply.Body = address;
    return reply;
}

// The placeholder address of the n-th account a device sign-in made.
std::string DeviceAccountAddress(std::size_t n) {
    // Writes n in hex and pads it to 26 digits, which with the 14 fixed ones makes the 40 of an
    // address. For n = 26 the digits are "1a" after 24 zeros. Numbers start at 1.
    std::string digits;
    for (; n > 0; n /= 16) digits.insert(digits.begin(), "0123456789abcdef"[n % 16]);
    return "0x00000000de71ce" + std::string(26 - digits.size(), '0') + digits;
}

}  // namespace

// Matches the path without its query while holding Mutex to the end, so the handlers called from
// here run under the lock. A scripted fault is looked at first, then the routes in order. The
// delay is only noted in the reply, not waited for here, and the final status is also written back
// into the request.
HttpReply LoopbackServer::Impl::Route(HttpRequestInfo& request) {
    const std::string path = request.Target.substr(0, request.Target.find('?'));
    std::unique_lock lock(Mutex);

    std::chrono::milliseconds delay{0};
    for (auto& fault : Faults) {
        // Times is the number of requests left: 0 is used up, a positive count goes down with each
        // match, and a negative one never runs out. An empty Host matches any host.
        if (fault.Times == 0 || fault.Path != path || (!fault.Host.empty() && fault.Host != request.Host))
            continue;
        if (fault.Times > 0) --fault.Times;
        delay = fault.Delay;
        // A fault with a status replaces the route's answer, so the request has no other effect.
        // Status 0 means delay only: the request is routed as usual and its reply carries the
        // delay.
        if (fault.Status != 0) {
            HttpReply reply = Status(fault.Status);
            reply.Delay = delay;
            request.Status = reply.Status;
            return reply;
        }
        break;
    }

    // When AnswerAddress is set it stands in for the signed-in address, both in the issued tokens
    // and in the body, so the two agree.
    auto answerAddress = [&](const std::string& signedIn) {
        return AnswerAddress ? *AnswerAddress : signedIn;
    };
    HttpReply reply;
    if (path == "/signin/anonymously" && request.Method == "GET") {
        const std::string deviceId = QueryValue(request.Target, "id");
        if (deviceId.empty()) {
            reply = Status(400, "missing id");
        } else {
            // The same device id comes back to the same account; a new one gets the next number,
            // so the first device is number 1.
            auto account = DeviceAccounts.find(deviceId);
            if (account == DeviceAccounts.end())
                account =
                    DeviceAccounts.emplace(deviceId, DeviceAccountAddress(DeviceAccounts.size() + 1)).first;
            ++SignInCount;
            reply = SignedIn(IssueTokensLocked(answerAddress(account->second)),
                             answerAddress(account->second), OmittedCookie);
        }
    } else if (path == "/signin/firebase" && request.Method == "POST") {
        // With exceptions turned off, bad JSON gives a discarded value, which is not a string and
        // so ends in the 400 below.
        nlohmann::json token = nlohmann::json::parse(request.Body, nullptr, false);
        if (!token.is_string() || token.get<std::string>().empty()) {
            reply = Status(400, "expected the provider token as a JSON string");
        } else {
            ++SignInCount;
            reply = SignedIn(IssueTokensLocked(answerAddress(WalletAddress)), answerAddress(WalletAddress),
                             OmittedCookie);
        }
    } else if (path == "/signin/getsignmessage" && request.Method == "GET") {
        const std::string address = QueryValue(request.Target, "address");
        if (address.empty()) {
            reply = Status(400, "missing address");
        } else {
            std::string message = "Sign in to Rivuruv with " + address + ", nonce " + RandomHex(8);
            // Keyed in lower case, so the later sign-in may spell the address differently. Asking
            // again replaces the earlier message, and a signature over the old one no longer
            // matches.
            Challenges[Lower(address)] = message;
            reply = Status(200, std::move(message));
        }
    } else if (path == "/signin/json" && request.Method == "POST") {
        nlohmann::json body = nlohmann::json::parse(request.Body, nullptr, false);
        // The order of the tests matters: the object test also rejects unparsable JSON, and the
        // members are known to exist before they are read.
        const bool wellFormed = body.is_object() && body.contains("SignedMessage") &&
                                body.contains("Address") && body["SignedMessage"].is_string() &&
                                body["Address"].is_string();
        if (!wellFormed) {
            reply = Status(400, "expected {\"SignedMessage\":...,\"Address\":...}");
        } else {
            const std::string address = Lower(body["Address"].get<std::string>());
            const auto challenge = Challenges.find(address);
            if (challenge == Challenges.end()) {
                reply = Status(401, "no challenge for this address");
            } else {
                // Stored before the comparison, so after a failed sign-in it still shows which
                // address the signature led to, or nullopt for a malformed one.
                LastRecoveredAddress =
                    RecoverSignerAddress(challenge->second, body["SignedMessage"].get<std::string>());
                if (LastRecoveredAddress && *LastRecoveredAddress == address) {
                    // A message is good for one sign-in. A wrong signature does not remove it, so
                    // the client may try again with the same message.
                    Challenges.erase(challenge);
                    ++SignInCount;
                    reply = SignedIn(IssueTokensLocked(answerAddress(*LastRecoveredAddress)),
                                     answerAddress(*LastRecoveredAddress), OmittedCookie);
                } else {
                    reply = Status(401, "signature does not match the address");
                }
            }
        }
    } else if (path == "/signin/refresh" && request.Method == "POST") {
        // Counts each attempt, including those refused below.
        ++RefreshCount;
        const std::string token = CookieValue(request.Cookie, ".AspNetCore.Refresh");
        // Erasing is also the validity check: the token works once, and a second refresh with it
        // gets 401. The client has to go on with the new one from the reply.
        if (!token.empty() && ValidRefresh.erase(token) == 1) {
            reply = SignedIn(IssueTokensLocked(answerAddress(WalletAddress)), answerAddress(WalletAddress),
                             OmittedCookie);
        } else {
            reply = Status(401);
        }
    } else if (path == "/Config/GetCompressedConfigRoot" && request.Method == "GET") {
        // Sends the stored bytes unchanged; they are the same ConfigRoot the command answers read
        // their rewards and prices from.
        reply.Body.assign(ConfigRoot.begin(), ConfigRoot.end());
        reply.ContentType = "application/octet-stream";
    } else if (path == "/Version/GetServerRedirect" && request.Method == "GET") {
        // Having no redirect is answered with 404 instead of an empty object.
        if (RedirectHost) {
            reply.Body = nlohmann::json{{"Host", *RedirectHost}, {"Author", RedirectAuthor}}.dump();
            reply.ContentType = "application/json";
        } else {
            reply = Status(404);
        }
    } else if (path == LogUploadPath) {
        reply = RouteLogUpload(request);
    } else if (path.rfind("/version/", 0) == 0 && request.Method == "GET") {
        // The prefix "/version/" is 9 characters long, so "/version/abc" looks up "abc". The match
        // is case-sensitive, which keeps it apart from the redirect query above.
        const auto version = MinVersions.find(path.substr(9));
        reply = version == MinVersions.end() ? Status(404) : Status(200, version->second);
    } else if (auto image = RouteImage(request, path)) {
        // Tried after the fixed routes; a path RouteImage does not answer falls to the 404 below,
        // as does a known path with the wrong method.
        reply = std::move(*image);
    } else {
        reply = Status(404);
    }
    // Set at the end because the branches assign a whole new reply, which would drop a delay set
    // earlier.
    reply.Delay = delay;
    request.Status = reply.Status;
    return reply;
}

}  // namespace TestServer
