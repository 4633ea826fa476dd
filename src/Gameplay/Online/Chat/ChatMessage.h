#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Network/GameShared/Wire/WireTypes.h"

namespace Gameplay::Online::Chat {

// What a chat line needs to draw itself, handed to it by its channel when it is made.
struct ChatMessageContext {
    // The player's own nickname at the time the line is made (without the at sign).
    std::string playerNickname;
    // The sender's name (already neutralised and styled) decorated with the sender's VIP icon; empty: the
    // name stays as it is.
    std::function<std::string(const std::string& name, std::int64_t senderRivuruvId)> decorateName;
};

// One line of a chat channel as the client shows it (the push record is GameShared::Chat::Message::
// ChatMessage). Compared by identity: channels, unread sets and drawers hold the same shared object.
// Main thread.
class ChatMessage {
public:
    using DateTime = Wire::DateTime;

    static constexpr const char* OutputUsernameFormat = "@{0}";
    static constexpr const char* UsernameFormatTitle = "<color=#DDC8FD><b>{0}</b></color>";
    static constexpr const char* UsernameFormatMineTitle = "<b>{0}</b>";
    static constexpr const char* UsernameFormatMine = "<color=#B7F6FF><b>{0}</b></color>";
    static constexpr const char* UsernameFormat = "<b>{0}</b>";
    static constexpr const char* MessageFormat = "{0}: {1}";
    static constexpr const char* AnswerUsernameFormatSender = "@{0} ";
    static constexpr const char* AnswerUsernameFormat = "{0} ";
    static constexpr const char* UsernameLookup = "@[A-Za-z][A-Za-z0-9]{2,14}(?=\\s|$)";

    // Logs the new line.
    ChatMessage(bool isMine, std::string message, std::int64_t senderRivuruvId, std::string senderNickname,
                DateTime created, bool isTemp, ChatMessageContext context = {});

    bool IsMine() const { return _isMine; }
    const std::string& Message() const { return _message; }
    std::int64_t SenderRivuruvId() const { return _senderRivuruvId; }
    const std::string& SenderNickname() const { return _senderNickname; }
    // A local copy of the player's own line that the server has not confirmed yet.
    bool IsTemp() const { return _isTemp; }
    DateTime Created() const { return _created; }

    // "name: text" with the client's markup; markup typed by players is neutralised. Made on first use.
    const std::string& FormatedMessage();
    // What the reply to this line begins with: "@sender " on another player's line, the first mention and a
    // space on the player's own, empty when the own line mentions nobody.
    std::string AnswerNickname() const;

    // The server confirmed the line at that time.
    void SetCreatedDateTime(DateTime created);

private:
    std::string GetFormatedMessage() const;
    std::string GetAnswerNickname() const;

    bool _isMine;
    std::string _message;
    std::int64_t _senderRivuruvId;
    std::string _senderNickname;
    DateTime _created;
    bool _isTemp;
    std::string _formatedMessage;
    std::string _playerNicknameFormated;
    std::function<std::string(const std::string&, std::int64_t)> _decorateName;
};

}  // namespace Gameplay::Online::Chat
