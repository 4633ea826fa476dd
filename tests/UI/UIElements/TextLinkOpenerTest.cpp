/*
 * Clicks at chosen positions on a text with links and checks which pages the system browser was
 * asked to open. A click goes from its position to a link area, from the link's id to an address
 * in the client configuration, and from there to the browser and the log. The tests follow one
 * click all the way through and stop others at each earlier stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Engine/SystemBrowser.h"
#include "Engine/UI/RectTransform.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Support/ConfigRootBuilder.h"
#include "UI/UIElements/TextLinkOpener.h"

namespace UITests {
namespace {

using UI::UIElements::TextLinkOpener;

// A text with links side by side, each 100 wide around its x: "PrivacyPolicy" at 0, an empty id at 200,
// "Unknown" at 400; the links configuration knows the privacy policy page.
class TextLinkOpenerTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list of opened pages is global, so it is emptied before and after each test to keep
        // clicks from one out of another.
        Engine::SystemBrowser::Reset();
        GameShared::Config::ClientConfig urls;
        urls.StaticId = "urls";
        // The configuration is a JSON object from link id to address; "Unknown" is left out on
        // purpose so that its lookup finds nothing.
        urls.JsonData = R"({"PrivacyPolicy": "https://privacy.example/policy"})";
        ConfigRootFixtures::ConfigRootBuilder builder;
        builder.Add(&GameShared::Config::SharedConfigRoot::ClientConfigs, urls);
        auto config = std::make_shared<Core::Data::GlobalConfig::GlobalConfig>();
        config->InitializeStatics(builder.Root());
        Engine::GameObject::Create("App")->AddComponent<Core::App>()->SetGlobalConfig(config);

        auto* object = Engine::GameObject::Create<Engine::RectTransform>("terms");
        label = object->AddComponent<Engine::RichText>();
        opener = object->AddComponent<TextLinkOpener>();
        opener->text = label;
        const std::vector<std::pair<std::string, float>> links{
            {"PrivacyPolicy", 0.0f}, {"", 200.0f}, {"Unknown", 400.0f}};
        for (const auto& [id, x] : links) {
            auto* area = Engine::GameObject::Create<Engine::RectTransform>("link", object->GetTransform());
            area->GetTransform()->SetPosition({x, 0.0f, 0.0f});
            // The cast holds because the area was created with a RectTransform as its transform.
            label->Links().push_back({id, static_cast<Engine::RectTransform*>(area->GetTransform())});
        }
    }
    void TearDown() override {
        Engine::SystemBrowser::Reset();
        EngineFixture::TearDown();
    }
    // Sends the click straight to the handler, without an event system. Only x varies; the fixed
    // height of 10 lies within the link areas.
    void Click(float x) {
        Engine::PointerEventData click;
        click.position = {x, 10.0f};
        opener->OnPointerClick(click);
    }

    Engine::RichText* label = nullptr;
    TextLinkOpener* opener = nullptr;
};

TEST_F(TextLinkOpenerTest, AClickOnALinkOpensItsConfiguredPageAndLogsIt) {
    // The first link spans -50 to 50, so 20 hits it off centre.
    Click(20.0f);
    EXPECT_EQ(Engine::SystemBrowser::OpenedUrls(),
              std::vector<std::string>{"https://privacy.example/policy"});
    EXPECT_TRUE(log->Contains("Open in text link: https://privacy.example/policy"));
}

TEST_F(TextLinkOpenerTest, ClicksThatFindNoPageOpenNothing) {
    struct Case {
        const char* what;
        float x;
    };
    // Each case fails at a different stage: 100 lies in the gap between 50 and 150, 200 hits a
    // link without an id, and 400 hits an id with no configured address.
    for (const Case c : {Case{"outside every link", 100.0f}, Case{"a link with an empty id", 200.0f},
                         Case{"an id that names no link", 400.0f}}) {
        Click(c.x);
        EXPECT_TRUE(Engine::SystemBrowser::OpenedUrls().empty()) << c.what;
    }
    // Checked once after the loop, as the log gathers the output of all three clicks.
    EXPECT_FALSE(log->Contains("Open in text link"));
}

}  // namespace
}  // namespace UITests
