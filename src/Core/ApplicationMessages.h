#pragma once

#include "Core/MessageSystem/IMessage.h"

namespace Core {

// The application gained (true) or lost (false) focus. Sent by App.
class ApplicationFocusMessage final : public MessageSystem::IMessage {
public:
    explicit ApplicationFocusMessage(bool hasFocus) : hasFocus(hasFocus) {}
    bool hasFocus;
};

// The application was paused (true) or resumed (false). Sent by App.
class ApplicationPauseMessage final : public MessageSystem::IMessage {
public:
    explicit ApplicationPauseMessage(bool pauseStatus) : pauseStatus(pauseStatus) {}
    bool pauseStatus;
};

// The application quits. Sent by App.
class ApplicationQuitMessage final : public MessageSystem::IMessage {};

// The game-server socket has been opened and authorised (first connection and every reconnection).
class WebSocketConnectedMessage final : public MessageSystem::IMessage {};

}  // namespace Core
