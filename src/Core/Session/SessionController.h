#pragma once

#include <cstdint>

#include "Core/ApplicationMessages.h"
#include "Core/IDisposable.h"
#include "Core/MessageSystem/IMessageListener.h"

namespace Core::Session {

// Counts the player's play sessions and login days in the player model and reports each session's start
// and end to analytics. An absence shorter than BetweenSessionsDelay continues the session count but is
// still reported as an end and a new start. Created by the gameplay initializer after the player model;
// the gameplay locator disposes it. Main thread.
class SessionController final : public IDisposable,
                                public MessageSystem::IMessageListener<ApplicationFocusMessage>,
                                public MessageSystem::IMessageListener<ApplicationPauseMessage>,
                                public MessageSystem::IMessageListener<ApplicationQuitMessage> {
public:
    static constexpr std::int32_t BetweenSessionsDelay = 30;

    // Starts the first session, counts the login day, subscribes to App::MessageBus().
    SessionController();
    ~SessionController() override;

    // Unsubscribes; a running session is not completed.
    void Dispose() override;
    void OnMessage(const ApplicationFocusMessage& message) override;
    void OnMessage(const ApplicationPauseMessage& message) override;
    void OnMessage(const ApplicationQuitMessage& message) override;

    bool IsSessionStarted() const { return _isSessionStarted; }

private:
    void StartSession();
    void CompleteSession();

    bool _isSessionStarted = false;
    bool _subscribed = false;
};

}  // namespace Core::Session
