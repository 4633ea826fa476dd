#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Clock.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/Doubles/HttpDoubles.h"
#include "Meta/NetworkManager/WebRequestHandler.h"
#include "Support/AccountSaveScope.h"
#include "Support/AnalyticManagerDoubleBase.h"

namespace HttpTest {

// Keeps each event as its wire name and (parameter wire name, value text) pairs.
class AnalyticsRecorder final : public AnalyticsTest::AnalyticManagerDoubleBase {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters = {}) override {
        Parameters texts;
        for (const auto& [id, value] : parameters)
            texts.emplace_back(Services::Analytics::GetParameterName(id),
                               Services::Analytics::ValueText(value));
        events.emplace_back(Services::Analytics::GetEventName(eventId), std::move(texts));
    }
    std::vector<std::pair<std::string, Parameters>> events;
};

// A handler over the in-memory transport, with a frame loop, a captured log and clean account prefs.
class HttpFixture : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        accountSave.emplace();
        MakeHandler({"main.test"});
    }
    void TearDown() override {
        if (handler) handler->Dispose();
        handler.reset();
        Engine::Clock::UseSystemClock();
        accountSave.reset();
        EngineFixture::TearDown();
    }

    void MakeHandler(std::vector<std::string> ips) {
        provider = std::make_shared<Meta::AccountManager::NetworkDataProvider>(std::move(ips));
        manager = std::make_unique<NetworkManagerHttpDouble>(provider);
        sender = std::make_shared<InMemoryWebRequestSender>();
        analytics = std::make_shared<AnalyticsRecorder>();
        handler =
            std::make_shared<Meta::NetworkManager::WebRequestHandler>(*manager, provider, sender, analytics);
        failures.clear();
        subscription = handler->onWebRequestCatchError.Subscribe(
            [this](const Meta::NetworkManager::WebRequestResult& r) { failures.push_back(r); });
    }

    // Steps 0.1 s frames until the task ends (at most maxFrames), then gives its value.
    template <class T>
    T Run(Tasks::Task<T> task, int maxFrames = 5000) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) runtime->Step(0.1f);
        EXPECT_TRUE(task.IsCompleted()) << "still running after " << maxFrames << " frames";
        if constexpr (std::is_void_v<T>) {
            std::move(task).Result();
        } else {
            return std::move(task).Result();
        }
    }

    // No captured line may hold any of the secrets.
    void ExpectNoLineHolds(std::initializer_list<std::string> secrets) {
        for (const auto& line : log->Lines()) {
            for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }

    // A fresh account save (no tokens, no wallet, no login method) for each test.
    std::optional<TestSupport::AccountSaveScope> accountSave;
    std::shared_ptr<Meta::AccountManager::NetworkDataProvider> provider;
    std::unique_ptr<NetworkManagerHttpDouble> manager;
    std::shared_ptr<InMemoryWebRequestSender> sender;
    std::shared_ptr<AnalyticsRecorder> analytics;
    std::shared_ptr<Meta::NetworkManager::WebRequestHandler> handler;
    std::vector<Meta::NetworkManager::WebRequestResult> failures;
    Engine::Subscription subscription;
};

}  // namespace HttpTest
