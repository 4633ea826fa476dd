/*
 * Writes user ids and events straight to the engine log; it keeps no queue or state, so SetUserId
 * and SendMessage work without a prior InitializeAsync.
 */
#include "Services/Analytics/Services/DebugAnalyticService.h"

#include "Engine/Debug.h"
#include "Utils/Extensions/IEnumerableExtensions.h"

namespace Services::Analytics::Services {

Tasks::Task<void> DebugAnalyticService::InitializeAsync(Tasks::CancellationToken /*token*/) {
    // The bare co_return makes this a coroutine with nothing to wait for.
    co_return;
}

void DebugAnalyticService::SetUserId(const std::string& userId) {
    Engine::Debug::Log("[DebugAnalyticService SetUserId] " + userId);
}

void DebugAnalyticService::SendMessage(const AnalyticEvent& analyticEvent) {
    Engine::Debug::Log("[DebugAnalyticService SendMessage] " + analyticEvent.Name() + " " +
                       Utils::Extensions::ToLogString(analyticEvent.Parameters, false));
}

}  // namespace Services::Analytics::Services
