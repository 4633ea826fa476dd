/*
 * Checks that a localized label takes its text from the registered localization service and falls
 * back to the bare term once that service is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/UI/LocalizedTexts.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace CoreTests {
namespace {

class LocalizedTextsTest : public EngineFixture {};

TEST_F(LocalizedTextsTest, TermsTranslateThroughTheLocalizationServiceWhileItLives) {
    auto events = std::make_shared<std::vector<std::string>>();
    auto service = std::make_shared<LocalizationDouble>(events, "localization");
    service->terms["menu/play"] = "Play";
    Core::UI::UseLocalizationService(service);
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("label");
    auto* text = object->AddComponent<Engine::Text>();
    auto* localize = object->AddComponent<Engine::Localize>();
    localize->SetTerm("menu/play");
    EXPECT_EQ(text->GetText(), "Play");
    // This drops the last owner: the registration does not keep the service alive, so the next
    // pass finds no translation and shows the term.
    service.reset();
    localize->OnLocalize();
    EXPECT_EQ(text->GetText(), "menu/play");
    // The registration is global, so it is withdrawn for later tests.
    Core::UI::UseLocalizationService(nullptr);
    EXPECT_FALSE(Engine::Localize::Translate("menu/play").has_value());
}

}  // namespace
}  // namespace CoreTests
