/*
 * Holds one chat line and builds the texts shown for it. The rich text is made on the first call
 * of FormatedMessage and then kept; it does not contain the time, so SetCreatedDateTime can
 * confirm a line without rebuilding it. Mentions are found by one shared pattern, and the player's
 * own formatted name, prepared in the constructor, decides which of them get the format for the
 * player.
 */
#include "Gameplay/Online/Chat/ChatMessage.h"

#include <ctime>
#include <regex>
#include <utility>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Utils/TextUtils.h"

namespace Gameplay::Online::Chat {

namespace {

// A function-local static, so the pattern is compiled once, on first use, and shared by all lines.
const std::regex& UsernameRegex() {
    static const std::regex regex(ChatMessage::UsernameLookup, std::regex::ECMAScript);
    return regex;
}

// "yyyy-MM-dd HH:mm:ss.fff" in UTC, for the log.
std::string TimeText(Wire::DateTime time) {
    using namespace std::chrono;
    // floor rounds towards the past, so the milliseconds stay within 0 to 999 even before 1970: -1
    // ms gives second -1 and 999 ms.
    const auto ms = floor<milliseconds>(time.time_since_epoch());
    const auto seconds = floor<std::chrono::seconds>(ms);
    const std::time_t t = static_cast<std::time_t>(seconds.count());
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                  static_cast<int>((ms - seconds).count()));
    return buffer;
}

}  // namespace

ChatMessage::ChatMessage(bool isMine, std::string message, std::int64_t senderRivuruvId,
                         std::string senderNickname, DateTime created, bool isTemp,
                         ChatMessageContext context)
    : _isMine(isMine),
      _message(std::move(message)),
      _senderRivuruvId(senderRivuruvId),
      _senderNickname(std::move(senderNickname)),
      _created(created),
      _isTemp(isTemp),
      _playerNicknameFormated(Engine::Format(OutputUsernameFormat, context.playerNickname)),
      _decorateName(std::move(context.decorateName)) {
    // Reads the members, since the string parameters have been moved from.
    Engine::Debug::Log(Engine::Format(
        "new ChatMessage isMine: {0} senderProgressId: {1} senderNickname: {2} created: {3} isTemp: {4}\n{5}",
        _isMine, _senderRivuruvId, _senderNickname, TimeText(_created), _isTemp, _message));
}

const std::string& ChatMessage::FormatedMessage() {
    if (_formatedMessage.empty()) _formatedMessage = GetFormatedMessage();
    return _formatedMessage;
}

std::string ChatMessage::AnswerNickname() const {
    return GetAnswerNickname();
}

void ChatMessage::SetCreatedDateTime(DateTime created) {
    _isTemp = false;
    _created = created;
}

std::string ChatMessage::GetFormatedMessage() const {
    // Players' brackets go first, so that only the tags added here are markup.
    std::string name = Engine::Format(
        _isMine ? UsernameFormatMineTitle : UsernameFormatTitle,
        Engine::Format(OutputUsernameFormat, Utils::TextUtils::NeutralizeMarkup(_senderNickname)));
    // Runs after the brackets are neutralised, so markup added by the decoration survives.
    if (_decorateName) name = _decorateName(name, _senderRivuruvId);

    const std::string text = Utils::TextUtils::NeutralizeMarkup(_message);
    std::string body;
    // Marks where the uncopied text begins. With a mention at characters 3 to 6 of a 10-character
    // text, 0 to 2 are copied, then the formatted mention, and 7 to 9 after the loop.
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), UsernameRegex()), end; it != end; ++it) {
        const auto& match = *it;
        body.append(last, match[0].first);
        const std::string mention = match.str();
        body +=
            Engine::Format(mention == _playerNicknameFormated ? UsernameFormatMine : UsernameFormat, mention);
        last = match[0].second;
    }
    body.append(last, text.cend());
    return Engine::Format(MessageFormat, name, body);
}

// Another player's line is answered by its sender's name. For the player's own line it is the
// first mention in the raw message, or an empty string when there is none.
std::string ChatMessage::GetAnswerNickname() const {
    if (!_isMine) return Engine::Format(AnswerUsernameFormatSender, _senderNickname);
    std::smatch match;
    if (std::regex_search(_message, match, UsernameRegex()))
        return Engine::Format(AnswerUsernameFormat, match.str());
    return {};
}

}  // namespace Gameplay::Online::Chat
