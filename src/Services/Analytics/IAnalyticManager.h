#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/IDisposable.h"
#include "Core/Patterns/Factory/IFactoryProduct.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Services::Analytics {

enum class AnalyticEventId : std::int32_t { AppLaunch = 0, LoginStep = 1, GetProgress = 6, CutsceneStart = 41, CutsceneEnd = 42 };
enum class AnaliticParameterId : std::int32_t { LoginStep = 12, LoginMethod = 13, Fps = 20, CutsceneId = 40 };

// Wire names of the events and parameters.
inline const char* ToString(AnalyticEventId id) {
    switch (id) {
        case AnalyticEventId::AppLaunch: return "app_launch";
        case AnalyticEventId::LoginStep: return "login_step";
        case AnalyticEventId::GetProgress: return "get_progress";
        case AnalyticEventId::CutsceneStart: return "cutscene_start";
        case AnalyticEventId::CutsceneEnd: return "cutscene_end";
    }
    return "";
}
inline const char* ToString(AnaliticParameterId id) {
    switch (id) {
        case AnaliticParameterId::LoginStep: return "login_step";
        case AnaliticParameterId::LoginMethod: return "login_method";
        case AnaliticParameterId::Fps: return "fps";
        case AnaliticParameterId::CutsceneId: return "cutscene_id";
    }
    return "";
}

using AnalyticValue = std::variant<std::string, std::int64_t, double>;
using AnalyticParameters = std::vector<std::pair<AnaliticParameterId, AnalyticValue>>;

// The one door through which features report analytics events; first of the six app services (App
// registers it under this interface). Implemented by the analytics subsystem (AnalyticManager).
class IAnalyticManager : public Core::Patterns::Factory::IFactoryProduct, public Core::IDisposable {
public:
    // (parameter wire name, value) pairs, in order.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Initialises the bound sinks one after another; stops early when token is cancelled.
    virtual Tasks::Task<void> InitializeAsync(Tasks::CancellationToken /*token*/) { co_return; }
    // Hands the event (its wire name) to every sink after the manager's base parameters. A manager
    // without sinks drops it.
    virtual void FireEvent(const std::string& eventId, const Parameters& parameters) {}
    // Hands the event with its parameters, in order, to every sink. The sinks come with the analytics
    // subsystem; until then events go nowhere.
    virtual void FireEvent(AnalyticEventId /*eventId*/, const AnalyticParameters& /*parameters*/) {}
};

}  // namespace Services::Analytics
