/*
 * Answers each load or show request with its failure callback one frame later, while the
 * initialisation callback runs inside Initialize itself, so handlers must be set before that call.
 */
#include "Gameplay/Ads/HeadlessAdMediation.h"

#include <utility>

#include "Engine/Debug.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Gameplay::Ads {

namespace {

// The handler and its arguments are taken by value because the coroutine outlives the caller's
// references.
template <class Callback, class... Args>
Tasks::Task<void> OnNextFrame(Callback callback, Args... args) {
    co_await Tasks::NextFrame();
    if (callback) callback(args...);
}

}  // namespace

void HeadlessAdMediation::Initialize() {
    Engine::Debug::Log("HeadlessAdMediation Initialize: no ad network on this machine, no ad will load");
    if (_handlers.initialized) _handlers.initialized();
}

void HeadlessAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    OnNextFrame(_handlers.loadFailed, adUnitId, std::string(LoadError)).Forget();
}

void HeadlessAdMediation::ShowRewardedAd(const std::string& adUnitId) {
    OnNextFrame(_handlers.displayFailed, adUnitId, std::string(LoadError), std::string()).Forget();
}

}  // namespace Gameplay::Ads
