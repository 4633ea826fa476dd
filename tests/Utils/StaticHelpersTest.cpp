/*
 * Table-driven tests for stateless helpers: id prefixes, progress numbers, Roman numerals,
 * language codes, sign-in tokens, colours, triangle geometry, actor states and text sharing. A
 * table row holds an input and its expected result, and the loop's failure message mostly names
 * the row. Where the text of an error matters, the test catches the exception itself and compares
 * the message. The language and share tests change global engine state and put it back before they
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Doubles/RecordingShareSheet.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/Math.h"
#include "Engine/NativeShare.h"
#include "Engine/SystemInfo.h"
#include "Utils/AccountUtils.h"
#include "Utils/ActorBackendStateUtils.h"
#include "Utils/ChatUtils.h"
#include "Utils/ColorUtils.h"
#include "Utils/CustomizationUtils.h"
#include "Utils/LanguageUtils.h"
#include "Utils/NativeUtils.h"
#include "Utils/NetworkUtils.h"
#include "Utils/NumbersUtils.h"
#include "Utils/RecipesUtils.h"
#include "Utils/SharedVectorUtils.h"
#include "Utils/TextUtils.h"
#include "Utils/TriangleUtility.h"
#include "Utils/WalletSignInPayload.h"

using namespace Utils;

TEST(StaticHelpersTest, IdPrefixTests) {
    struct Case {
        const char* name;
        // std::function gives the different predicates one type, so a single loop can run them
        // all.
        std::function<bool(std::string_view)> test;
        const char* id;
        bool expected;
    };
    // The text must stand at the start of the id and match in case: acc_tmp_1 and TMP_1 are not
    // temporary. An empty id counts as temporary. "currency_emot" stops one letter short of the
    // emote ids, so a partial match is not enough.
    const Case cases[] = {
        {"temporary empty", AccountUtils::IsAccountTemporary, "", true},
        {"temporary tmp_", AccountUtils::IsAccountTemporary, "tmp_123", true},
        {"temporary later", AccountUtils::IsAccountTemporary, "acc_tmp_1", false},
        {"temporary case", AccountUtils::IsAccountTemporary, "TMP_1", false},
        {"temporary saved", AccountUtils::IsAccountTemporary, "5f1c", false},
        {"phrase", ChatUtils::IsPhraseId, "currency_chat_phrase_12", true},
        {"phrase elsewhere", ChatUtils::IsPhraseId, "x_currency_chat_phrase", false},
        {"offer", RecipesUtils::IsOfferCurrency, "currency_offer_gold", true},
        {"offer is not equipment", RecipesUtils::IsEquipmentCurrency, "currency_offer_gold", false},
        {"equipment", RecipesUtils::IsEquipmentCurrency, "currency_equipment", true},
        {"emote", RecipesUtils::IsEmoteCurrency, "currency_emote_wave", true},
        {"emote short", RecipesUtils::IsEmoteCurrency, "currency_emot", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.test(c.id), c.expected) << c.name;

    // The two ids differ in pve against pvp, and just the pve chat skill is accepted as a phrase
    // skill.
    EXPECT_TRUE(ChatUtils::IsPhraseSkillId(GameShared::Config::SkillId("skill_pve_chat_taunt", 1)));
    EXPECT_FALSE(ChatUtils::IsPhraseSkillId(GameShared::Config::SkillId("skill_pvp_chat", 1)));
}

TEST(StaticHelpersTest, ProgressIdsAndStages) {
    // Removes "bot_" wherever it occurs, not just at the start: "a_bot_b_bot_" loses both and
    // leaves "a_b_". "robot" has no underscore after bot and stays whole.
    EXPECT_EQ(AccountUtils::ToCorrectProgressId("bot_123"), "123");
    EXPECT_EQ(AccountUtils::ToCorrectProgressId("a_bot_b_bot_"), "a_b_");
    EXPECT_EQ(AccountUtils::ToCorrectProgressId("robot"), "robot");

    struct Case {
        int progress;
        int stage;
        int stageProgress;
    };
    // A stage spans 100 points, and the stages before the current one are subtracted: 250 at stage
    // 3 gives 250 - 200 = 50. A progress below the stage's start is held at 0, so 150 at stage 3
    // gives 0 and not -50.
    const Case toStage[] = {{250, 3, 50}, {200, 3, 0}, {150, 3, 0}, {30, 1, 30}, {0, 1, 0}};
    for (const auto& c : toStage) {
        EXPECT_EQ(CustomizationUtils::ConvertToStageProgress(c.progress, c.stage), c.stageProgress)
            << c.progress << " at " << c.stage;
    }
    // The reverse direction adds the earlier stages back: 50 + 2 * 100 = 250.
    EXPECT_EQ(CustomizationUtils::ConvertToCustomizationProgress(50, 3), 250);
    EXPECT_EQ(CustomizationUtils::ConvertToCustomizationProgress(0, 1), 0);
    // Wraps as 32-bit arithmetic does instead of overflowing.
    EXPECT_EQ(CustomizationUtils::ConvertToCustomizationProgress(2147483647, 2), -2147483549);
}

TEST(StaticHelpersTest, RomanNumerals) {
    // Covers the subtractive pairs, such as 1994 = M + CM + XC + IV. Zero is accepted and gives an
    // empty string, although the error message speaks of 1 to 3999.
    const std::pair<int, const char*> cases[] = {
        {0, ""},    {1, "I"},    {4, "IV"},         {9, "IX"},        {14, "XIV"},         {40, "XL"},
        {90, "XC"}, {400, "CD"}, {1994, "MCMXCIV"}, {2024, "MMXXIV"}, {3999, "MMMCMXCIX"},
    };
    for (const auto& [number, roman] : cases) EXPECT_EQ(NumbersUtils::ToRoman(number), roman) << number;
    for (const int bad : {4000, -1}) {
        // EXPECT_THROW would check the type alone; catching by hand lets the message be compared
        // too. FAIL leaves the test if nothing is thrown.
        try {
            NumbersUtils::ToRoman(bad);
            FAIL() << bad;
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "insert value between 1 and 3999");
        }
    }
}

TEST(StaticHelpersTest, DeviceLanguageCodes) {
    using L = Engine::SystemLanguage;
    // Some expected codes are not the current ISO 639-1 ones: "iw" for Hebrew, "in" for Indonesian
    // and "by" for Belarusian. Plain Chinese gives "zh", while the simplified and traditional
    // variants fall back to "en", as Hindi and Unknown do.
    const std::pair<L, const char*> cases[] = {
        {L::Afrikaans, "af"},
        {L::Belarusian, "by"},
        {L::Chinese, "zh"},
        {L::English, "en"},
        {L::Hebrew, "iw"},
        {L::Indonesian, "in"},
        {L::Russian, "ru"},
        {L::SerboCroatian, "sh"},
        {L::Ukrainian, "uk"},
        {L::Vietnamese, "vi"},
        {L::ChineseSimplified, "en"},
        {L::ChineseTraditional, "en"},
        {L::Hindi, "en"},
        {L::Unknown, "en"},
        {L::Portuguese, "pt"},
    };
    for (const auto& [language, code] : cases) {
        // The helper takes no argument and reads the language from SystemInfo, so it must be set
        // before the call.
        Engine::SystemInfo::SetLanguage(language);
        EXPECT_EQ(LanguageUtils::Get2LetterISOCodeFromSystemLanguage(), code) << static_cast<int>(language);
    }
    // The whole table, by the value of the language enumeration.
    const char* const byValue[] = {
        "af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi",
        "fr", "de", "el", "iw", "hu", "is", "in", "it", "ja", "ko", "lv", "lt", "no", "pl",
        "pt", "ro", "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi",
    };
    // Runs over the values 0 to 39, with the array index serving as the enumeration value.
    // Inserting or reordering languages in the enumeration shifts this table.
    for (int value = 0; value < static_cast<int>(std::size(byValue)); ++value) {
        Engine::SystemInfo::SetLanguage(static_cast<L>(value));
        EXPECT_EQ(LanguageUtils::Get2LetterISOCodeFromSystemLanguage(), byValue[value]) << value;
    }
    // Drops the language set by the loops so that later tests start from the default.
    Engine::SystemInfo::Reset();
}

TEST(StaticHelpersTest, ExtractTokensByCookieName) {
    struct Case {
        const char* name;
        const char* header;
        const char* access;
        const char* refresh;
    };
    // The result is access first, refresh second, whatever the order in the header. Cookies may be
    // separated by semicolons, commas or line breaks. The name must match as a whole: a prefix as
    // in X.AspNetCore.Access or a longer name such as .AspNetCore.AccessToken does not count.
    const Case cases[] = {
        {"access first", ".AspNetCore.Access=aaa; path=/; .AspNetCore.Refresh=rrr; path=/", "aaa", "rrr"},
        {"refresh first", ".AspNetCore.Refresh=rrr; path=/, .AspNetCore.Access=aaa; path=/", "aaa", "rrr"},
        {"last without semicolon", ".AspNetCore.Access=aaa; .AspNetCore.Refresh=rrr", "aaa", "rrr"},
        {"joined lines", "other=1; path=/\n.AspNetCore.Refresh=r2; secure\n.AspNetCore.Access=a2; httponly",
         "a2", "r2"},
        {"similar names ignored",
         "X.AspNetCore.Access=no; .AspNetCore.AccessToken=no; .AspNetCore.Access=yes; "
         ".AspNetCore.Refresh=ok",
         "yes", "ok"},
    };
    for (const auto& c : cases) {
        const auto [access, refresh] = NetworkUtils::ExtractTokens(c.header);
        EXPECT_EQ(access, c.access) << c.name;
        EXPECT_EQ(refresh, c.refresh) << c.name;
    }

    // The second column is the cookie that the error must name. A cookie that is present but has
    // an empty value counts as missing, and an empty header has to name the access cookie.
    const std::pair<const char*, const char*> failures[] = {
        {"", ".AspNetCore.Access"},
        {".AspNetCore.Access=aaa; path=/", ".AspNetCore.Refresh"},
        {".AspNetCore.Refresh=rrr;", ".AspNetCore.Access"},
        {".AspNetCore.Access=; .AspNetCore.Refresh=rrr", ".AspNetCore.Access"},
    };
    for (const auto& [header, missing] : failures) {
        try {
            NetworkUtils::ExtractTokens(header);
            FAIL() << header;
        } catch (const SignInTokensError& e) {
            // Looks for the cookie's name inside the message, so the wording around it may change.
            EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
        }
    }
}

TEST(StaticHelpersTest, WalletSignInBodyHasExactlyTwoKeysInOrder) {
    // The quote inside the signature shows that the getter returns the raw text while the JSON
    // escapes it.
    const WalletSignInPayload payload("0xsig\"1", "0xabc");
    EXPECT_EQ(payload.SignedMessage(), "0xsig\"1");
    EXPECT_EQ(payload.Address(), "0xabc");
    // Compares the whole string, so key order and the absence of spaces are fixed too.
    EXPECT_EQ(payload.ToJson(), R"({"SignedMessage":"0xsig\"1","Address":"0xabc"})");
}

TEST(StaticHelpersTest, ColoursVectorsAndLetters) {
    // The helpers return a changed copy and leave base alone, so one constant serves them all.
    // Exact comparison is fine for these floats because the channels are copied, not calculated.
    const Engine::Color base(0.1f, 0.2f, 0.3f, 0.4f);
    const auto r = ColorUtils::WithR(base, 0.9f);
    const auto a = ColorUtils::WithAlpha(base, 1.0f);
    EXPECT_EQ(r.r, 0.9f);
    EXPECT_EQ(r.g, 0.2f);
    EXPECT_EQ(r.a, 0.4f);
    EXPECT_EQ(a.a, 1.0f);
    EXPECT_EQ(a.r, 0.1f);
    EXPECT_EQ(ColorUtils::WithG(base, 0.0f).g, 0.0f);
    EXPECT_EQ(ColorUtils::WithB(base, 0.5f).b, 0.5f);

    // 1.5, -2 and 3.25 have exact binary forms, and three different values would reveal swapped
    // axes on the way there or back.
    const auto shared = SharedVectorUtils::ToSharedVector3({1.5f, -2.0f, 3.25f});
    EXPECT_EQ(shared, GameShared::Config::SharedVector3(1.5f, -2.0f, 3.25f));
    const auto back = SharedVectorUtils::ToEngineVector3(shared);
    EXPECT_EQ(back.x, 1.5f);
    EXPECT_EQ(back.y, -2.0f);
    EXPECT_EQ(back.z, 3.25f);

    const auto& letters = TextUtils::Alphabet();
    ASSERT_EQ(letters.size(), 26u);
    EXPECT_EQ(letters.front(), "A");
    EXPECT_EQ(letters[2], "C");
    EXPECT_EQ(letters.back(), "Z");
}

TEST(StaticHelpersTest, TriangleCoordinates) {
    using Engine::Vector2;
    using Engine::Vector3;
    // The corners have different z values on purpose of the check: the weights come from x and y
    // alone, so z must not influence them.
    const Vector3 a(0, 0, 5), b(4, 0, -1), c(0, 2, 9);
    struct Case {
        Vector3 point;
        Vector3 weights;
    };
    // The corners give a weight of 1 for themselves. For (1, 1): 0.25 * (0, 0) + 0.25 * (4, 0) +
    // 0.5 * (0, 2) = (1, 1).
    const Case cases[] = {{{0, 0, 0}, {1, 0, 0}},
                          {{4, 0, 0}, {0, 1, 0}},
                          {{0, 2, 0}, {0, 0, 1}},
                          {{1, 1, 0}, {0.25f, 0.25f, 0.5f}}};
    for (const auto& k : cases) {
        const Vector3 w = TriangleUtility::ToBarycentric(k.point, a, b, c);
        EXPECT_FLOAT_EQ(w.x, k.weights.x);
        EXPECT_FLOAT_EQ(w.y, k.weights.y);
        EXPECT_FLOAT_EQ(w.z, k.weights.z);
        // Goes back from the weights to the point, so the two functions are also checked against
        // each other.
        const Vector2 p = TriangleUtility::FromBarycentric(w, a, b, c);
        EXPECT_FLOAT_EQ(p.x, k.point.x);
        EXPECT_FLOAT_EQ(p.y, k.point.y);
    }
    // Two equal corners make a triangle without area. The division by zero gives a value that is
    // not finite instead of an exception, so callers have to check for it.
    const Vector3 degenerate = TriangleUtility::ToBarycentric({1, 1, 0}, a, a, c);
    EXPECT_FALSE(std::isfinite(degenerate.y));

    const Vector2 p(0, 0), q(4, 0), s(0, 2);
    struct InsideCase {
        Vector2 point;
        bool inside;
    };
    // Corners and edges count as inside. The slanted edge satisfies x + 2y = 4: (2, 1) lies on it
    // and is inside, (3, 1) gives 5 and is outside.
    const InsideCase inside[] = {
        {{1, 0.5f}, true}, {{0, 0}, true},  {{4, 0}, true},      {{2, 0}, true},
        {{2, 1}, true},    {{3, 1}, false}, {{-0.1f, 0}, false}, {{1, -0.01f}, false},
    };
    for (const auto& k : inside) {
        EXPECT_EQ(TriangleUtility::IsPointInTriangle(k.point, p, q, s), k.inside)
            << k.point.x << "," << k.point.y;
        // The same corners in reverse order turn the signs of the edge tests around; the answer
        // must stay the same.
        EXPECT_EQ(TriangleUtility::IsPointInTriangle(k.point, s, q, p), k.inside) << "either winding";
    }
    // The size is twice the area of the triangle formed by the three points: base 4 times height
    // 1. It is positive here because (1, 1) lies to the left of the line from (0, 0) to (4, 0).
    EXPECT_FLOAT_EQ(TriangleUtility::Sign({1, 1}, {0, 0}, {4, 0}), 4.0f);
}

// ---- location actor states ----

namespace {

using State = Core::Gameplay::States::StateNames;
using Kind = Gameplay::Configuration::Actors::ActorConfigType;
using GameShared::Config::EnableStatus;
using GameShared::Location::Data::ExistStatus;
using GameShared::Location::Data::InteractedStatus;

class KindConfiguration final : public Gameplay::Configuration::Actors::IActorConfiguration {
public:
    explicit KindConfiguration(Kind kind) : _kind(kind) {}
    Kind ActorConfigType() const override { return _kind; }
    const std::string& Id() const override { return _id; }
    bool Spawn() const override { return true; }
    const std::string& StaticId() const override { return _id; }
    Engine::Vector3 Position() const override { return {}; }
    Engine::Vector3 Rotation() const override { return {}; }
    Core::Gameplay::States::StateNames State() const override { return {}; }

private:
    Kind _kind;
    std::string _id = "actor_1";
};

// Builds the backend's side of an actor. The id equals the one in KindConfiguration, so both
// describe the same actor.
GameShared::Location::Data::LocationEntityDto Entity(EnableStatus enabled, InteractedStatus interacted,
                                                     ExistStatus exist) {
    GameShared::Location::Data::LocationEntityDto dto;
    dto.Id = "actor_1";
    dto.Enabled = enabled;
    dto.Interacted = interacted;
    dto.ExistStatus = exist;
    return dto;
}

// In a Case row these fill the enabled, interacted and exist columns, in that order.
constexpr auto On = EnableStatus::Enabled;
constexpr auto Off = EnableStatus::Disabled;
constexpr auto Used = InteractedStatus::Interacted;
constexpr auto Unused = InteractedStatus::NotInteracted;
constexpr auto Here = ExistStatus::Exist;
constexpr auto Gone = ExistStatus::Destroyed;

}  // namespace

TEST(ActorBackendStateUtilsTest, TheFirstMatchingRuleDecides) {
    struct Case {
        Kind kind;
        EnableStatus enabled;
        InteractedStatus interacted;
        ExistStatus exist;
        State expected;
        bool hidden;
        bool alive;
    };
    // The rules run in order: disabled gives Hidden; interacted gives Dead for Victim and Enemy
    // and Hidden for the others; destroyed gives Hidden; otherwise Main. Hidden and alive are not
    // opposites: a hidden Victim still counts as alive because just Dead ends that, while a hidden
    // LocationItem does not.
    const Case cases[] = {
        {Kind::Victim, Off, Used, Here, State::Hidden, true, true},  // disabled before interacted
        {Kind::Victim, On, Used, Here, State::Dead, false, false},
        {Kind::Enemy, On, Used, Gone, State::Dead, false, false},     // interacted before destroyed
        {Kind::Victim, On, Unused, Gone, State::Hidden, true, true},  // destroyed is hidden, not dead
        {Kind::Enemy, On, Unused, Here, State::Main, false, true},
        {Kind::InteractiveObject, On, Used, Here, State::Hidden, true, false},
        {Kind::LocationItem, On, Used, Here, State::Hidden, true, false},
        {Kind::LocationItem, On, Unused, Gone, State::Hidden, true, false},
        {Kind::LocationItem, On, Unused, Here, State::Main, false, true},
        {Kind::InteractiveObject, Off, Unused, Here, State::Hidden, true, false},
        {Kind::None, On, Used, Here, State::Hidden, true, false},
        {Kind::None, On, Unused, Here, State::Main, false, true},
    };
    for (const auto& c : cases) {
        const auto label = ::testing::Message()
                           << "kind " << static_cast<int>(c.kind) << " enabled "
                           << static_cast<int>(c.enabled) << " interacted " << static_cast<int>(c.interacted)
                           << " exist " << static_cast<int>(c.exist);
        // Checks the overload that takes separate statuses, then the one that takes the entity and
        // its configuration. Both must agree.
        EXPECT_EQ(ActorBackendStateUtils::ToClientState(c.kind, c.enabled, c.interacted, c.exist), c.expected)
            << label;
        const KindConfiguration configuration(c.kind);
        const auto dto = Entity(c.enabled, c.interacted, c.exist);
        EXPECT_EQ(ActorBackendStateUtils::ToClientState(dto, configuration), c.expected) << label;
        EXPECT_EQ(ActorBackendStateUtils::IsHidden(dto, configuration), c.hidden) << label;
        EXPECT_EQ(ActorBackendStateUtils::IsAllive(dto, configuration), c.alive) << label;
    }
}

TEST(ActorBackendStateUtilsTest, StatusesOfEachKind) {
    // The outcome of an interaction depends on the kind, while disabled gives Hidden and enabled
    // gives Main for all five.
    const std::pair<Kind, State> interacted[] = {
        {Kind::None, State::Hidden}, {Kind::LocationItem, State::Hidden},      {Kind::Victim, State::Dead},
        {Kind::Enemy, State::Dead},  {Kind::InteractiveObject, State::Hidden},
    };
    for (const auto& [kind, state] : interacted) {
        EXPECT_EQ(ActorBackendStateUtils::GetInteractedStatus(kind), state) << static_cast<int>(kind);
        EXPECT_EQ(ActorBackendStateUtils::GetDisabledStatus(kind), State::Hidden) << static_cast<int>(kind);
        EXPECT_EQ(ActorBackendStateUtils::GetEnabledStatus(kind), State::Main) << static_cast<int>(kind);
    }
}

TEST(ActorBackendStateUtilsTest, StateFromTheStaticData) {
    using GameShared::Config::ActorType;
    struct Case {
        ActorType type;
        State enabled;
        State disabled;
    };
    // Unlike the backend rules above, where a disabled Victim or Enemy is Hidden, the static data
    // makes it Dead.
    const Case cases[] = {
        {ActorType::Victim, State::Main, State::Dead},
        {ActorType::Enemy, State::Main, State::Dead},
        {ActorType::LocationItem, State::Main, State::Hidden},
        {ActorType::InteractiveObject, State::Main, State::Hidden},
        {ActorType::ActionPoint, State::Main, State::Hidden},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ActorBackendStateUtils::ToClientState(On, c.type), c.enabled) << static_cast<int>(c.type);
        EXPECT_EQ(ActorBackendStateUtils::ToClientState(Off, c.type), c.disabled) << static_cast<int>(c.type);
        // A status outside the two counts as not enabled.
        EXPECT_EQ(ActorBackendStateUtils::ToClientState(static_cast<EnableStatus>(7), c.type), c.disabled);
    }
}

TEST(ActorBackendStateUtilsTest, UnknownKindsAndTypesFailNamingTheParameter) {
    // Runs one call and expects std::out_of_range. ADD_FAILURE records a missing exception without
    // leaving the test, so the calls after it are still checked.
    const auto expectOutOfRange = [](const std::function<void()>& call, const char* parameter,
                                     const char* what) {
        try {
            call();
            ADD_FAILURE() << what << " did not fail";
        } catch (const std::out_of_range& e) {
            // rfind with position 0 can match at the start alone, so this asks whether the message
            // begins with the parameter's name.
            EXPECT_EQ(std::string(e.what()).rfind(parameter, 0), 0u) << what << ": " << e.what();
        }
    };
    // One value above the five kinds and one below them, so both ends of the range check are
    // covered.
    for (const int value : {5, -1}) {
        const auto kind = static_cast<Kind>(value);
        const KindConfiguration configuration(kind);
        // Checked before any rule, so a disabled actor of an unknown kind fails too.
        const auto disabled = Entity(Off, Unused, Here);
        expectOutOfRange([&] { (void)ActorBackendStateUtils::ToClientState(kind, Off, Unused, Here); },
                         "actorConfigType", "ToClientState");
        expectOutOfRange([&] { (void)ActorBackendStateUtils::IsHidden(disabled, configuration); },
                         "actorConfigType", "IsHidden");
        expectOutOfRange([&] { (void)ActorBackendStateUtils::IsAllive(disabled, configuration); },
                         "actorConfigType", "IsAllive");
        expectOutOfRange([&] { (void)ActorBackendStateUtils::GetDisabledStatus(kind); }, "actorConfigType",
                         "GetDisabledStatus");
        expectOutOfRange([&] { (void)ActorBackendStateUtils::GetInteractedStatus(kind); }, "actorConfigType",
                         "GetInteractedStatus");
        expectOutOfRange([&] { (void)ActorBackendStateUtils::GetEnabledStatus(kind); }, "actorConfigType",
                         "GetEnabledStatus");
    }
    // This overload takes an ActorType, and the name at the start of the message tells which of
    // the two enumerations was rejected.
    expectOutOfRange(
        [] {
            (void)ActorBackendStateUtils::ToClientState(On, static_cast<GameShared::Config::ActorType>(5));
        },
        "actorType", "ToClientState from the static data");
}

// ---- share sheet ----

TEST(NativeUtilsTest, SharesPlainTextThroughTheSystemChooser) {
    // Shared between the test and NativeShare, so the recorded choosers can be read after the
    // call.
    auto sheet = std::make_shared<UtilsTest::RecordingShareSheet>();
    Engine::NativeShare::SetBackend(sheet);
    Engine::CapturingLogSink log;
    NativeUtils::Share("Invite a friend", "Join me: https://example.test/r/42");
    // ASSERT, because the next line takes the first element.
    ASSERT_EQ(sheet->choosers.size(), 1u);
    const auto& chooser = sheet->choosers[0];
    EXPECT_EQ(chooser.title, "Invite a friend");
    EXPECT_EQ(chooser.intent.action, "android.intent.action.SEND");
    EXPECT_EQ(chooser.intent.type, "text/plain");
    EXPECT_EQ(chooser.intent.extraText, "Join me: https://example.test/r/42");
    // A successful share writes nothing to the log.
    EXPECT_EQ(log.Count(), 0u);
    // The backend is global; removing it keeps the recording sheet out of later tests.
    Engine::NativeShare::SetBackend(nullptr);
}

TEST(NativeUtilsTest, PlatformFailuresAreLoggedAndGoNoFurther) {
    Engine::CapturingLogSink log;
    auto sheet = std::make_shared<UtilsTest::RecordingShareSheet>();
    // Makes the sheet fail with this text, which must then appear in the log line.
    sheet->failure = "activity not found";
    Engine::NativeShare::SetBackend(sheet);
    EXPECT_NO_THROW(NativeUtils::Share("Share", "text"));
    // The second call runs without a backend, which is reported like a failure of the sheet
    // itself.
    Engine::NativeShare::SetBackend(nullptr);
    EXPECT_NO_THROW(NativeUtils::Share("Share", "text"));
    // One line per call, in call order. Comparing the whole list also rules out extra errors.
    const std::vector<std::string> expected{
        "NativeUtils share catch exception: activity not found",
        "NativeUtils share catch exception: there is no share sheet on this platform",
    };
    EXPECT_EQ(log.Lines(Engine::LogType::Error), expected);
    // The failed call left no chooser behind.
    EXPECT_TRUE(sheet->choosers.empty());
}
