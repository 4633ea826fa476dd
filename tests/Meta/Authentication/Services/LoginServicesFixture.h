#pragma once

#include <memory>
#include <string>

#include "Engine/SystemInfo.h"
#include "Meta/NetworkManager/HttpFixture.h"
#include "Support/LoginDoubles.h"

namespace LoginTests {

// The login services' neighbours: the real HTTPS client over the in-memory transport (host
// "https://main.test"), a login server whose links are recorded, the three provider fakes, a fixed device
// id and one journal for all of them.
class LoginServicesFixture : public HttpTest::HttpFixture {
protected:
    static constexpr const char* DeviceId = "0123456789abcdef0123456789abcdef";
    static constexpr const char* DeviceSignIn = "https://main.test/signin/anonymously";
    static constexpr const char* SocialSignIn = "https://main.test/signin/firebase";

    void SetUp() override {
        HttpFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(DeviceId);
        MakeNeighbours();
    }
    void MakeNeighbours() {
        journal = MakeJournal();
        server = std::make_shared<TestLoginServer>(provider, handler, journal);
        google = std::make_shared<RecordingGoogleSignIn>(journal);
        facebook = std::make_shared<RecordingFacebookSdk>(journal);
        signIn = std::make_shared<RecordingSignInService>(journal);
    }
    void TearDown() override {
        Engine::SystemInfo::Reset();
        HttpFixture::TearDown();
    }

    // The "Set-Cookie" lines of a sign-in answer, refresh first (order must not matter), with a cookie of
    // another name in between.
    static HttpTest::HttpHeaders Cookies(const std::string& access, const std::string& refresh) {
        return {{"Set-Cookie", ".AspNetCore.Refresh=" + refresh + "; path=/; secure; httponly"},
                {"Set-Cookie", "ARRAffinity=node-3; path=/"},
                {"Set-Cookie", ".AspNetCore.Access=" + access + "; path=/; secure; httponly"}};
    }
    static HttpTest::Reply SignedIn(const std::string& address = "0xwallet") {
        return HttpTest::Reply::Ok(address, Cookies("access-1", "refresh-1"));
    }

    Journal journal;
    std::shared_ptr<TestLoginServer> server;
    std::shared_ptr<RecordingGoogleSignIn> google;
    std::shared_ptr<RecordingFacebookSdk> facebook;
    std::shared_ptr<RecordingSignInService> signIn;
};

}  // namespace LoginTests
