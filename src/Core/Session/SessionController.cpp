/*
 * Tracks when a play session starts and ends, and records it in the player data and analytics. The
 * constructor starts a session, updates the daily login and then subscribes to the bus; from there
 * focus, pause and quit messages lead to StartSession or CompleteSession. The flag
 * _isSessionStarted makes the two alternate. Player data, analytics and bus may each be absent,
 * and the step that needs them is then skipped.
 */
#include "Core/Session/SessionController.h"

#include <chrono>

#include "Core/App.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Clock.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Services/Analytics/IAnalyticManager.h"

namespace Core::Session {

namespace {

using ::Gameplay::Player::PlayerInfo;

PlayerInfo::DateTime LocalNow() {
    return Engine::Clock::LocalNow().time;
}

void Fire(Services::Analytics::AnalyticEventId eventId) {
    if (auto analytics = App::AnalyticManager()) analytics->FireEvent(eventId);
}

}  // namespace

SessionController::SessionController() {
    StartSession();
    // Cut down to the calendar day in local time, so logins count once per date: after a login on
    // 3 March, a start at 00:10 on 4 March raises the count, and another start later that day
    // leaves it.
    const auto today = std::chrono::floor<std::chrono::days>(LocalNow());
    if (auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>();
        player && player->LastLoginDate() != today) {
        player->SetLoginCount(player->LoginCount() + 1);
        player->SetLastLoginDate(today);
    }
    if (auto bus = App::MessageBus()) {
        bus->Subscribe(this);
        _subscribed = true;
    }
}

SessionController::~SessionController() {
    Dispose();
}

void SessionController::Dispose() {
    if (!_subscribed) return;
    _subscribed = false;
    if (auto bus = App::MessageBus()) bus->Unsubscribe(this);
}

void SessionController::OnMessage(const ApplicationFocusMessage& message) {
    if (message.hasFocus)
        StartSession();
    else
        CompleteSession();
}

void SessionController::OnMessage(const ApplicationPauseMessage& message) {
    if (message.pauseStatus)
        CompleteSession();
    else
        StartSession();
}

void SessionController::OnMessage(const ApplicationQuitMessage& /*message*/) {
    CompleteSession();
}

void SessionController::StartSession() {
    // Regaining focus and resuming from pause can both report the same return; only the first one
    // counts.
    if (_isSessionStarted) return;
    _isSessionStarted = true;
    if (auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>()) {
        // The never-set date is checked first: subtracting it from now would overflow.
        const auto last = player->LastSessionDate();
        // The absence runs from the end stored by CompleteSession to now, and a gap exactly as
        // long as the delay already counts. After a shorter one the session number stays, though
        // the start event is still sent.
        const bool longAbsence = last == PlayerInfo::EarliestDate ||
                                 LocalNow() - last >= std::chrono::seconds(BetweenSessionsDelay);
        if (longAbsence) player->SetSessionNumber(player->SessionNumber() + 1);
    }
    Fire(Services::Analytics::AnalyticEventId::SessionStart);
}

void SessionController::CompleteSession() {
    if (!_isSessionStarted) return;
    _isSessionStarted = false;
    // Stored before the quit check below, so the end time is kept even when no end event is sent.
    if (auto player = ::Gameplay::GameplayFlow::TryGameplayService<::Gameplay::Player::PlayerInfo>())
        player->SetLastSessionDate(LocalNow());
    // While the application quits the App is going away: the end is not reported (and asking for the
    // instance then only logs a warning).
    if (App::ApplicationIsQuitting() || !App::ExistingInstance()) return;
    Fire(Services::Analytics::AnalyticEventId::SessionEnd);
}

}  // namespace Core::Session
