#pragma once

// A capturing log and an in-memory credential store set as the process's store, for the tests of the
// wallet secrets; and the check that no logged line holds one of the secrets a test used.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"
#include "Support/InMemoryCredentialStore.h"

namespace MetaTests {

class SecretsFixture : public ::testing::Test {
protected:
    // Low enough for tests that stretch many times; the production cost has its own test.
    static constexpr std::uint32_t TestIterations = 1000;

    void SetUp() override {
        Engine::Debug::SetDefaultSinkEnabled(false);
        log = std::make_unique<Engine::CapturingLogSink>();
        store = std::make_shared<TestSupport::InMemoryCredentialStore>();
        Meta::AccountManager::Saves::SetCurrentCredentialStore(store);
    }
    void TearDown() override {
        Meta::AccountManager::Saves::SetCurrentCredentialStore(nullptr);
        log.reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    // Fails for every logged line that holds one of the secrets. A PIN (four digits) is looked for in
    // the text before the first line break only: the stack trace that a failure line carries after it
    // holds addresses, in which any four digits may turn up.
    void ExpectNoSecretLogged(const std::vector<std::string>& secrets, const std::vector<std::string>& pins) {
        for (const auto& entry : log->Entries()) {
            const std::string whole = entry.message + "\n" + entry.stackTrace;
            const std::string firstLine = entry.message.substr(0, entry.message.find('\n'));
            for (const auto& secret : secrets)
                EXPECT_EQ(whole.find(secret), std::string::npos) << "logged a secret: " << entry.message;
            for (const auto& pin : pins)
                EXPECT_EQ(firstLine.find(pin), std::string::npos) << "logged a PIN: " << entry.message;
        }
    }

    std::unique_ptr<Engine::CapturingLogSink> log;
    std::shared_ptr<TestSupport::InMemoryCredentialStore> store;
};

}  // namespace MetaTests
