#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Engine/GameObject.h"
#include "Engine/PersistentEvent.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Support/TempDir.h"
#include "Utils/Attributes/Localization/LocalizedAttribute.h"
#include "Utils/ButtonAttribute/ButtonAttribute.h"
#include "Utils/GameplayDebugTools/DebugButtonWithInfo.h"
#include "Utils/HitmapTool/ActorInteractionLoader.h"
#include "Utils/InputValidation/InputSymbolsValidator.h"
#include "Utils/Validation/FieldValidator.h"
#include "Utils/Validation/ValidationMessages.h"

using Utils::Validation::FieldValidator;

namespace {

class Marker : public Engine::Component {};

// An engine object that is not a scene object (an asset).
class Asset final : public Engine::Object {
public:
    Asset() : Object("asset") {}
};

}  // namespace

// Editor tooling and saved reports match on these texts.
TEST(ValidationMessagesTest, FixedTexts) {
    using M = Utils::Validation::ValidationMessages;
    const std::pair<std::string_view, std::string_view> cases[] = {
        {M::ValueIsRequired, "Value is required"},
        {M::WhiteSpacesNotAllowed, "White spaces is not allowed"},
        {M::MustNotBeOutside, "Value must not be outside prefab"},
        {M::MustNotBeMainObject, "Value must not be the same as main object"},
        {M::MustNotBeZero, "Value must not be 0"},
        {M::MustNotBeNegative, "Value must not be negative"},
        {M::MustBeGreaterThanZero, "Value must be greater than zero"},
        {M::MustStartWith, "Must start with"},
        {M::ImageNotFound, "Image not found"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(FieldValidatorTest, ValueChecks) {
    struct Case {
        const char* name;
        std::function<bool(std::string&)> check;
        bool ok;
        const char* message;
    };
    const std::vector<int> empty;
    const std::vector<int> one{1};
    const std::vector<int>* missing = nullptr;
    const Case cases[] = {
        {"text", [](auto& m) { return FieldValidator::ValidateStringField("id_1", m); }, true, ""},
        {"empty text", [](auto& m) { return FieldValidator::ValidateStringField("", m); }, false,
         "Value is required"},
        {"empty allowed with prefix",
         [](auto& m) { return FieldValidator::ValidateStringField("", m, true, false, "loc_"); }, true, ""},
        {"space", [](auto& m) { return FieldValidator::ValidateStringField("a b", m); }, false,
         "White spaces is not allowed"},
        {"space allowed", [](auto& m) { return FieldValidator::ValidateStringField("a b", m, false, true); },
         true, ""},
        {"tab is not white space", [](auto& m) { return FieldValidator::ValidateStringField("a\tb", m); },
         true, ""},
        {"space before prefix",
         [](auto& m) { return FieldValidator::ValidateStringField("x y", m, false, false, "loc_"); }, false,
         "White spaces is not allowed"},
        {"wrong prefix",
         [](auto& m) { return FieldValidator::ValidateStringField("id", m, false, false, "loc_"); }, false,
         "Must start with 'loc_'"},
        {"right prefix",
         [](auto& m) { return FieldValidator::ValidateStringField("loc_id", m, false, false, "loc_"); }, true,
         ""},
        {"float zero by default", [](auto& m) { return FieldValidator::ValidateFloatField(0.0f, m); }, true,
         ""},
        {"float zero refused", [](auto& m) { return FieldValidator::ValidateFloatField(-0.0f, m, false); },
         false, "Value must not be 0"},
        {"float tiny", [](auto& m) { return FieldValidator::ValidateFloatField(1e-30f, m, false); }, true,
         ""},
        {"int zero refused", [](auto& m) { return FieldValidator::ValidateIntField(0, m, false); }, false,
         "Value must not be 0"},
        {"int negative", [](auto& m) { return FieldValidator::ValidateIntField(-3, m, false); }, true, ""},
        {"array missing", [&](auto& m) { return FieldValidator::ValidateArrayField(missing, m); }, false,
         "Value is required"},
        {"array empty", [&](auto& m) { return FieldValidator::ValidateArrayField(empty, m); }, false,
         "Value is required"},
        {"array empty allowed", [&](auto& m) { return FieldValidator::ValidateArrayField(missing, m, true); },
         true, ""},
        {"array", [&](auto& m) { return FieldValidator::ValidateArrayField(one, m); }, true, ""},
        {"sprite", [](auto& m) { return FieldValidator::ValidateNamedSprite("icon_gold", m); }, true, ""},
        {"sprite empty", [](auto& m) { return FieldValidator::ValidateNamedSprite("", m); }, false,
         "Value is required"},
        {"sprite empty allowed", [](auto& m) { return FieldValidator::ValidateNamedSprite("", m, true); },
         true, ""},
    };
    for (const auto& c : cases) {
        std::string message = "stale";
        EXPECT_EQ(c.check(message), c.ok) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

TEST(FieldValidatorTest, ObjectReferences) {
    Engine::Runtime runtime;
    auto* root = Engine::GameObject::Create("Card");
    auto* child = Engine::GameObject::Create("Icon", root->GetTransform());
    auto* marker = child->AddComponent<Marker>();
    auto* rootMarker = root->AddComponent<Marker>();
    auto* outside = Engine::GameObject::Create("Other");
    auto* baseTemplate = Engine::GameObject::Create("Card_Base");
    auto* destroyed = Engine::GameObject::Create("Gone", root->GetTransform());
    Engine::Ref<Engine::GameObject> destroyedRef(destroyed);
    Engine::Object::DestroyImmediate(destroyed);

    struct Case {
        const char* name;
        std::function<bool(std::string&)> check;
        bool ok;
        const char* message;
    };
    const Case cases[] = {
        {"child component", [&](auto& m) { return FieldValidator::ValidateObjectField(marker, root, m); },
         true, ""},
        {"child object", [&](auto& m) { return FieldValidator::ValidateObjectField(child, rootMarker, m); },
         true, ""},
        {"missing", [&](auto& m) { return FieldValidator::ValidateObjectField(nullptr, root, m); }, false,
         "Value is required"},
        {"missing allowed",
         [&](auto& m) {
             return FieldValidator::ValidateObjectField(nullptr, root, m, false, true, false, true);
         },
         true, ""},
        {"destroyed", [&](auto& m) { return FieldValidator::ValidateObjectField(destroyedRef, root, m); },
         false, "Value is required"},
        {"missing on base template",
         [&](auto& m) { return FieldValidator::ValidateObjectField(nullptr, baseTemplate, m, true); }, true,
         ""},
        {"missing on base template without the check",
         [&](auto& m) { return FieldValidator::ValidateObjectField(nullptr, baseTemplate, m); }, false,
         "Value is required"},
        {"outside", [&](auto& m) { return FieldValidator::ValidateObjectField(outside, root, m); }, false,
         "Value must not be outside prefab"},
        {"outside allowed",
         [&](auto& m) { return FieldValidator::ValidateObjectField(outside, root, m, false, true, true); },
         true, ""},
        {"no inspected object",
         [&](auto& m) { return FieldValidator::ValidateObjectField(child, nullptr, m); }, false,
         "Value must not be outside prefab"},
        {"own component", [&](auto& m) { return FieldValidator::ValidateObjectField(rootMarker, root, m); },
         true, ""},
        {"own component refused",
         [&](auto& m) { return FieldValidator::ValidateObjectField(rootMarker, root, m, false, false); },
         false, "Value must not be the same as main object"},
    };
    for (const auto& c : cases) {
        std::string message = "stale";
        EXPECT_EQ(c.check(message), c.ok) << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

TEST(FieldValidatorTest, EventListeners) {
    Engine::Runtime runtime;
    auto* root = Engine::GameObject::Create("Door");
    auto* marker = Engine::GameObject::Create("Handle", root->GetTransform())->AddComponent<Marker>();
    auto* outside = Engine::GameObject::Create("Other");
    auto* baseTemplate = Engine::GameObject::Create("Door_Base");
    auto* templateSlot = Engine::GameObject::Create("Slot", baseTemplate->GetTransform());
    auto* gone = Engine::GameObject::Create("Gone", root->GetTransform());
    Asset asset;

    using Event = Engine::PersistentEvent<>;
    struct Bound {
        Engine::Object* target;
        const char* method;
    };
    const auto make = [](std::initializer_list<Bound> listeners) {
        auto event = std::make_shared<Event>();
        for (const auto& l : listeners) event->AddPersistentListener(l.target, l.method, [] {});
        return event;
    };
    const auto empty = make({});
    const auto bound = make({{marker, "Open"}, {root, "Close"}});
    const auto withDestroyed = make({{gone, "Open"}});
    Engine::Object::DestroyImmediate(gone);
    // A run-time listener is not a binding.
    auto runtimeOnly = std::make_shared<Event>();
    runtimeOnly->AddListener(Engine::Action<>([] {}));

    struct Case {
        const char* name;
        std::shared_ptr<Event> event;
        const Engine::Object* inspected;
        bool checkBasePrefab;
        bool allowEmpty;
        bool ok;
        std::string_view message;
    };
    using M = Utils::Validation::ValidationMessages;
    const Case cases[] = {
        {"no event", nullptr, root, false, false, false, M::EventMustHaveListeners},
        {"no listeners", empty, root, false, false, false, M::EventMustHaveListeners},
        {"only run-time listeners", runtimeOnly, root, false, false, false, M::EventMustHaveListeners},
        {"no listeners allowed", empty, root, false, true, true, ""},
        {"no listeners on a base template", empty, baseTemplate, true, false, true, ""},
        {"no listeners on a base template without the check", empty, baseTemplate, false, false, false,
         M::EventMustHaveListeners},
        {"bound inside, the main object included", bound, root, false, false, true, ""},
        {"no target", make({{nullptr, "Open"}}), root, false, false, false, M::EventHasNullListener},
        {"no method", make({{marker, ""}}), root, false, false, false, M::EventHasNullListener},
        {"destroyed target", withDestroyed, root, false, false, false, M::EventHasNullListener},
        {"outside", make({{outside, "Open"}}), root, false, false, false, M::MustNotBeOutside},
        {"no inspected object", bound, nullptr, false, false, false, M::MustNotBeOutside},
        {"not a scene object", make({{&asset, "Open"}}), root, false, false, false, M::ValueIsRequired},
        {"unbound skipped on a base template", make({{nullptr, ""}, {templateSlot, "Open"}}), baseTemplate,
         true, false, true, ""},
        {"outside still fails on a base template", make({{nullptr, "Open"}, {outside, "Open"}}), baseTemplate,
         true, false, false, M::MustNotBeOutside},
        {"unbound on a base template without the check", make({{templateSlot, "Open"}, {nullptr, "Open"}}),
         baseTemplate, false, false, false, M::EventHasNullListener},
        {"the first problem is reported", make({{outside, "Open"}, {nullptr, "Open"}}), root, false, false,
         false, M::MustNotBeOutside},
    };
    for (const auto& c : cases) {
        std::string message = "stale";
        EXPECT_EQ(FieldValidator::ValidateEventField(c.event.get(), c.inspected, message, c.checkBasePrefab,
                                                     c.allowEmpty),
                  c.ok)
            << c.name;
        EXPECT_EQ(message, c.message) << c.name;
    }
}

TEST(FieldValidatorTest, AssetReferences) {
    using Core::Data::AssetsManager::AssetReference;
    using M = Utils::Validation::ValidationMessages;
    struct Case {
        const char* guid;
        bool ok;
    };
    const Case cases[] = {
        {"0123456789abcdef0123456789ABCDEF", true},  {"", false},
        {"0123456789abcdef0123456789abcde", false},  {"0123456789abcdef0123456789abcdef0", false},
        {"0123456789abcdefg123456789abcdef", false}, {"00000000000000000000000000000000", false},
    };
    for (const auto& c : cases) {
        std::string message = "stale";
        EXPECT_EQ(FieldValidator::ValidateAssetReference(AssetReference(c.guid), message), c.ok) << c.guid;
        EXPECT_EQ(message, c.ok ? std::string_view() : M::ReferenceKeyNotValid) << c.guid;
    }
    std::string message;
    EXPECT_FALSE(FieldValidator::ValidateAssetReference(nullptr, message));
    EXPECT_EQ(message, "Value is required");
}

TEST(DebugButtonWithInfoTest, InfoShowsTheButtonButTheTooltipNeverOpens) {
    Engine::Runtime runtime;
    auto* panel = Engine::GameObject::Create("DebugPanel");
    panel->SetActive(false);
    auto* button =
        Engine::GameObject::Create("Button", panel->GetTransform())->AddComponent<Engine::Button>();
    auto* tooltip = Engine::GameObject::Create("Tooltip", panel->GetTransform());
    auto* text = Engine::GameObject::Create("Text", tooltip->GetTransform())->AddComponent<Engine::Text>();
    auto* debug = panel->AddComponent<Utils::GameplayDebugTools::DebugButtonWithInfo>();
    debug->SetButton(button);
    debug->SetTooltipObject(tooltip);
    debug->SetTooltipText(text);
    panel->SetActive(true);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(tooltip->ActiveSelf());

    debug->SetInfo("actor guard_2: state Alert");
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
    EXPECT_EQ(text->GetText(), "actor guard_2: state Alert");
    EXPECT_TRUE(button->Press());
    debug->OpenDebugInfo();
    EXPECT_FALSE(tooltip->ActiveSelf());
    EXPECT_FALSE(debug->DebugOpened());
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);

    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_EQ(button->OnClick().ListenerCount(), 0u);
    debug->SetInfo("");
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    EXPECT_EQ(text->GetText(), "");
}

TEST(InputSymbolsValidatorTest, AdmitsTheFileCharactersInBothCases) {
    struct Case {
        const char* file;
        char32_t ch;
        bool admitted;
    };
    const Case cases[] = {
        {"ab", U'A', true}, {"ab", U'b', true},  {"ab", U'c', false}, {"ab", U'B', true}, {"Жя", U'ж', true},
        {"Жя", U'Я', true}, {"Жя", U'ю', false}, {"1 ", U' ', true},  {"", U'a', false},
    };
    for (const auto& c : cases) {
        Utils::InputValidation::InputSymbolsValidator validator(c.file);
        std::string text = "keep";
        int pos = 2;
        EXPECT_EQ(validator.Validate(text, pos, c.ch), c.admitted ? c.ch : U'\0')
            << c.file << " " << int(c.ch);
        EXPECT_EQ(text, "keep");
        EXPECT_EQ(pos, 2);
    }
}

TEST(InspectorAttributesTest, ConstructorDefaults) {
    const InspectorGUI::ButtonAttribute plain("Apply");
    EXPECT_EQ(plain.Method, "Apply");
    EXPECT_EQ(plain.Label, "");
    EXPECT_EQ(plain.Width, -1.0f);
    EXPECT_EQ(plain.MinWidth, -1.0f);
    EXPECT_EQ(plain.FontSize, 0);
    const InspectorGUI::ButtonAttribute sized("Apply", "Go", "tip", 80, 40, -14);
    EXPECT_EQ(sized.FontSize, 14);
    EXPECT_EQ(sized.Tooltip, "tip");

    using Utils::Attributes::Localization::LocalizedAttribute;
    const LocalizedAttribute byDefault;
    EXPECT_EQ(byDefault.Language, "Russian");
    EXPECT_EQ(byDefault.PreviewHeight, 18);
    EXPECT_FALSE(byDefault.AllowEmpty);
    EXPECT_EQ(LocalizedAttribute("").Language, "Russian");
    EXPECT_EQ(LocalizedAttribute("English", 30, true).Language, "English");
}

TEST(ActorInteractionLoaderTest, CountsDistinctPlayersPerActor) {
    TestSupport::TempDir dir;
    const auto path = dir.Path() / "interactions.csv";
    std::ofstream(path, std::ios::binary) << "player_id,actor_id,time\r\n"
                                             "p1, victim_1 ,10\r\n"
                                             "p1,victim_1,11\r\n"
                                             "\r\n"
                                             " p2 ,victim_1\n"
                                             "p2,door_3,12\n"
                                             "broken line\n"
                                             "p3,door_3";
    const auto counts = Utils::HitmapTool::ActorInteractionLoader::LoadInteractions(path.string());
    EXPECT_EQ(counts, (std::map<std::string, int>{{"door_3", 2}, {"victim_1", 2}}));

    EXPECT_THROW(
        Utils::HitmapTool::ActorInteractionLoader::LoadInteractions((dir.Path() / "none.csv").string()),
        std::runtime_error);
}
