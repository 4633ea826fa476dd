/*
 * Stands in for what the log service reads from and calls in the rest of the game, with public
 * fields as both switches and records.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Services/Logger/ILogManagerNeighbours.h"
#include "Tasks/Waits.h"

namespace LoggerTests {

// The log service's neighbours as a test sets them: fixed facts, an internet switch, a game server that
// records reviews and can refuse them, analytics that records events and can fail.
class NeighboursDouble final : public Services::Logger::ILogManagerNeighbours {
public:
    NeighboursDouble() {
        header.DeviceId = "device-1";
        header.Wallet = "0xw";
        header.AppVersion = "1.2.3";
        header.DeviceName = "phone";
        header.DeviceModel = "Model X";
        header.ImpostorsTier = "Low";
    }

    Services::Logger::LogUploadHeader ReadHeader() override { return header; }
    std::int64_t CharacterId() override { return characterId; }
    // Counts calls, including those that pass at once. The condition reads the switch anew at each
    // check, so a test can turn the internet on midway; it captures this, so the double has to
    // outlive the task.
    Tasks::Task<void> WaitForInternetReach() override {
        ++internetWaits;
        auto wait = Tasks::WaitUntil([this] { return internet; });
        co_await wait;
    }
    // The message is recorded before the refusal, so a refused review is still found in reviews.
    // The throw ends up in the returned task.
    Tasks::Task<void> SendUserReviewAsync(std::string message) override {
        reviews.push_back(message);
        if (refuseReview) throw std::runtime_error("review refused");
        auto frame = Tasks::NextFrame();
        co_await frame;
    }
    void FireFeedbackEvent(bool isBug) override {
        // Thrown before anything is recorded, and straight to the caller, as this is no coroutine.
        if (failAnalytics) throw std::runtime_error("analytics down");
        events.push_back(isBug ? "bug_report" : "send_feedback");
    }
    std::string MainHost() override { return mainHost; }

    Services::Logger::LogUploadHeader header;
    std::int64_t characterId = 0;
    bool internet = true;
    int internetWaits = 0;
    bool refuseReview = false;
    bool failAnalytics = false;
    std::vector<std::string> reviews;
    std::vector<std::string> events;
    std::string mainHost = "https://game.example:7001";
};

}  // namespace LoggerTests
