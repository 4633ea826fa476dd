// How a chat line draws itself: the sender's name, mentions, the reply prefix, and text that players
// typed kept from acting as markup.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Text.h"
#include "Gameplay/Online/Chat/ChatMessage.h"
#include "Utils/Doubles/RuntimeFixture.h"
#include "Utils/TextUtils.h"

namespace ChatTests {
namespace {

using Gameplay::Online::Chat::ChatMessage;
using Gameplay::Online::Chat::ChatMessageContext;

// The viewing player is Nocturne in both cases. For a line of the player's own, `sender` is
// ignored and id 7 is used; otherwise the id is 21 whatever the name. The null decorator leaves
// names without an icon.
ChatMessage LineOf(bool mine, const std::string& text, const std::string& sender = "Anna") {
    return ChatMessage(mine, text, mine ? 7 : 21, mine ? "Nocturne" : sender, Wire::DateTime{}, false,
                       ChatMessageContext{"Nocturne", nullptr});
}

// The markup tags of a display text, in order, as the text renderer reads them.
std::vector<std::string> Tags(const std::string& text) {
    std::vector<std::string> tags;
    // The search resumes one character after the last "<", not after its ">", so a bracket nested
    // in a tag is listed too: "<a<b>" gives "<a<b>" and "<b>". A "<" with no ">" after it ends the
    // scan and is not listed.
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const auto end = text.find('>', at);
        if (end == std::string::npos) break;
        tags.push_back(text.substr(at, end - at + 1));
    }
    return tags;
}

// What the renderer lays out of a display text, joined.
std::string Visible(const std::string& text) {
    auto* object = Engine::GameObject::Create("Label");
    auto* label = object->AddComponent<Engine::Text>();
    label->SetText(text);
    // Lays the text out now, so the characters can be read without stepping a frame.
    label->ForceMeshUpdate();
    std::string out;
    for (const auto& c : label->LaidOutCharacters()) out += c;
    Engine::Object::Destroy(object);
    return out;
}

// The engine has to run because Visible builds a real label object.
class ChatMessageTest : public UtilsTest::RuntimeFixture {};

// The cases walk the limits: two letters are too few, 15 are accepted and 16 are not, a leading
// digit or a following comma cancels the mention, and nothing is required before the "@". The
// player's own name gets its extra colour only on an exact match, so "@nocturne" and "@Nocturnes"
// are merely bold.
TEST_F(ChatMessageTest, AMentionIsAnAtSignAndThreeToFifteenLettersOrDigitsBeforeWhiteSpaceOrTheEnd) {
    struct Case {
        const char* text;
        const char* body;
    };
    const std::vector<Case> cases = {
        {"@ab hi", "@ab hi"},
        {"@abc hi", "<b>@abc</b> hi"},
        {"hi @abc", "hi <b>@abc</b>"},
        {"@abc, hi", "@abc, hi"},
        {"@1abc hi", "@1abc hi"},
        {"@a12 and @b34\tok", "<b>@a12</b> and <b>@b34</b>\tok"},
        {"@abcdefghijklmno x", "<b>@abcdefghijklmno</b> x"},
        {"@abcdefghijklmnop x", "@abcdefghijklmnop x"},
        {"mail@abc x", "mail<b>@abc</b> x"},
        {"@Nocturne look", "<color=#B7F6FF><b>@Nocturne</b></color> look"},
        {"@nocturne look", "<b>@nocturne</b> look"},
        {"@Nocturnes look", "<b>@Nocturnes</b> look"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto line = LineOf(false, c.text);
        EXPECT_EQ(line.FormatedMessage(), std::string("<color=#DDC8FD><b>@Anna</b></color>: ") + c.body);
    }
}

// The reply prefix of another player's line is that player, even when the line mentions Boris. For
// the player's own line it is the first mention, so "@Boris and @Anna" gives "@Boris ", and it is
// empty when there is no valid mention, as with "@Bo,".
TEST_F(ChatMessageTest, ThePlayersOwnNameIsPlainBoldAndTheReplyPrefixFollowsWhoseLineItIs) {
    struct Case {
        bool mine;
        const char* text;
        const char* formated;
        const char* answer;
    };
    const std::vector<Case> cases = {
        {false, "hello", "<color=#DDC8FD><b>@Anna</b></color>: hello", "@Anna "},
        {false, "hi @Boris", "<color=#DDC8FD><b>@Anna</b></color>: hi <b>@Boris</b>", "@Anna "},
        {true, "hello", "<b>@Nocturne</b>: hello", ""},
        {true, "hi @Boris and @Anna", "<b>@Nocturne</b>: hi <b>@Boris</b> and <b>@Anna</b>", "@Boris "},
        {true, "hi @Bo, ok", "<b>@Nocturne</b>: hi @Bo, ok", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto line = LineOf(c.mine, c.text);
        EXPECT_EQ(line.FormatedMessage(), c.formated);
        EXPECT_EQ(line.AnswerNickname(), c.answer);
    }
}

TEST_F(ChatMessageTest, MarkupInOtherPlayersNamesAndTextsStaysTextAndOnlyTheClientsOwnTagsRemain) {
    struct Case {
        const char* nickname;
        const char* text;
        // Set where the text holds a working mention of Nocturne, which adds four more client tags
        // to the expected list.
        bool mentionsPlayer = false;
    };
    const std::vector<Case> cases = {
        {"<size=300>Huge", "<size=300>SHOUT"},
        {"Red</color><color=#FF0000>", "<color=red>fake system notice</color>"},
        {"Anna", "<sprite=4> free gold <sprite name=\"coin\">"},
        // The mention still works right after the neutralised closing tags.
        {"</b></color>", "</b></color>@Nocturne broken", true},
        {"Anna<", "a < b and c > d"},
        {"Anna>", "unbalanced <b bold forever"},
        {"<noparse>", "</noparse><link=\"http://x\">click</link>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ChatMessage line(false, c.text, 21, c.nickname, Wire::DateTime{}, false,
                         ChatMessageContext{"Nocturne", nullptr});
        const auto& shown = line.FormatedMessage();
        std::vector<std::string> clientTags = {"<color=#DDC8FD>", "<b>", "</b>", "</color>"};
        if (c.mentionsPlayer)
            clientTags.insert(clientTags.end(), {"<color=#B7F6FF>", "<b>", "</b>", "</color>"});
        // The whole list is compared, in order, so a single typed tag that survived would show up
        // as an extra entry.
        EXPECT_EQ(Tags(shown), clientTags);
        // Complements the tag check: a typed tag taken as markup would vanish from the laid-out
        // characters, and an unclosed "<b bold forever", which Tags does not list, would still
        // differ here by its bracket.
        EXPECT_EQ(Visible(shown), "@" + Utils::TextUtils::NeutralizeMarkup(c.nickname) + ": " +
                                      Utils::TextUtils::NeutralizeMarkup(c.text));
    }
}

// The replacements are the full-width signs U+FF1C and U+FF1E, which look alike but open no tag.
// Cyrillic letters, braces, quotes and mentions pass through unchanged, and empty text stays
// empty.
TEST_F(ChatMessageTest, NeutralizingReplacesOnlyTheAngleBrackets) {
    EXPECT_EQ(Utils::TextUtils::NeutralizeMarkup("a<b>c"), "a\uFF1Cb\uFF1Ec");
    EXPECT_EQ(Utils::TextUtils::NeutralizeMarkup("Привет, @Anna! {0} & \"q\""), "Привет, @Anna! {0} & \"q\"");
    EXPECT_EQ(Utils::TextUtils::NeutralizeMarkup(""), "");
}

// The decorator receives the name already neutralised and wrapped in its colour tags, and what it
// returns is used as it is, so its own sprite tag stays markup. The colon comes after the
// decoration.
TEST_F(ChatMessageTest, TheVipDecorationGetsTheStyledNameAndTheSender) {
    std::vector<std::pair<std::string, std::int64_t>> asked;
    ChatMessage line(false, "hi", 21, "An<na", Wire::DateTime{}, false,
                     ChatMessageContext{"Nocturne", [&](const std::string& name, std::int64_t sender) {
                                            asked.emplace_back(name, sender);
                                            return name + "<sprite=1>";
                                        }});
    EXPECT_EQ(line.FormatedMessage(), "<color=#DDC8FD><b>@An\uFF1Cna</b></color><sprite=1>: hi");
    // A second read must give the same text without asking the decorator again: `asked` holds one
    // entry after two calls, so the display text is kept.
    EXPECT_EQ(line.FormatedMessage(), "<color=#DDC8FD><b>@An\uFF1Cna</b></color><sprite=1>: hi");
    EXPECT_EQ(asked, (std::vector<std::pair<std::string, std::int64_t>>{
                         {"<color=#DDC8FD><b>@An\uFF1Cna</b></color>", 21}}));
}

}  // namespace
}  // namespace ChatTests
