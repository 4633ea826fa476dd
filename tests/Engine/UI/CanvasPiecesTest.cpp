/*
 * Covers small pieces that canvas UI relies on: lookup by scene path, prefabs, localized text,
 * material instances, image fill and size, queued input and rectangle corners. The tests are
 * independent of each other and build their objects from scratch in a fresh runtime. Input is the
 * one part that needs a step to take effect; the others are read back right after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/Prefab.h"
#include "Engine/Renderer.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace {

class CanvasPiecesTest : public ::testing::Test {
protected:
    // The translator is static and would otherwise stay in place for the tests that follow.
    void TearDown() override { Engine::Localize::SetTranslator(nullptr); }
    Engine::Runtime runtime;
};

TEST_F(CanvasPiecesTest, ScenePathsFindObjectsInactiveOnesIncluded) {
    auto* app = Engine::GameObject::Create("App");
    auto* ui = Engine::GameObject::Create("UI", app->GetTransform());
    auto* canvas = Engine::GameObject::Create("Canvas", ui->GetTransform());
    // Switching off "UI" makes "Canvas" inactive in the hierarchy as well, so the lookup has to
    // pass through inactive objects. A trailing slash is ignored, while a lone slash names
    // nothing.
    ui->SetActive(false);
    EXPECT_EQ(Engine::FindByPath("/App/UI/Canvas/"), canvas);
    EXPECT_EQ(Engine::FindByPath("/App"), app);
    EXPECT_EQ(Engine::FindByPath("/App/UI/Missing"), nullptr);
    EXPECT_EQ(Engine::FindByPath("/Other/UI"), nullptr);
    EXPECT_EQ(Engine::FindByPath("/"), nullptr);

    // From here the root no longer belongs to the loaded scene's roots, so the lookup has to cover
    // the kept objects separately.
    Engine::Object::DontDestroyOnLoad(app);
    EXPECT_EQ(Engine::FindByPath("/App/UI/Canvas"), canvas)
        << "a root kept across scene loads is searched too";
}

TEST_F(CanvasPiecesTest, PrefabsBuildFreshCopiesAndOtherObjectsCannotBeInstantiated) {
    int built = 0;
    // A prefab keeps its builder function and instantiating runs it again instead of copying
    // fields. The builder therefore runs twice here, once for the original and once for the copy.
    auto* original = Engine::Prefab::Build(
        [&](Engine::Transform* parent) {
            ++built;
            return Engine::GameObject::Create("card", parent);
        },
        nullptr);
    auto* parent = Engine::GameObject::Create("list");
    auto* copy = Engine::Instantiate(*original, parent->GetTransform());
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(built, 2);
    EXPECT_NE(copy->GetComponent<Engine::Prefab>(), nullptr);
    // This object was made without a builder, so there is nothing to run again.
    EXPECT_THROW(Engine::Instantiate(*parent, nullptr), std::logic_error);
}

TEST_F(CanvasPiecesTest, LocalizedTextTranslatesTermsFillsParametersAndKeepsLiterals) {
    // An empty result means the term is unknown, and the label then shows the term itself.
    Engine::Localize::SetTranslator([](const std::string& term) -> std::optional<std::string> {
        if (term == "shop/ends") return "Ends in {[time]} ({[time]})";
        return std::nullopt;
    });
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("label");
    auto* text = object->AddComponent<Engine::Text>();
    auto* localize = object->AddComponent<Engine::Localize>();
    // Set before the term, so the value is there when the text is filled in. Each occurrence of
    // the placeholder is replaced, not just the first.
    localize->SetParameterValue("time", "5s", false);
    localize->SetTerm("shop/ends");
    EXPECT_EQ(text->GetText(), "Ends in 5s (5s)");
    localize->SetTerm("shop/unknown");
    EXPECT_EQ(text->GetText(), "shop/unknown");
    // The same string is a known term, so showing it unchanged proves that a literal skips the
    // translator.
    localize->SetLiteral("shop/ends");
    EXPECT_EQ(text->GetText(), "shop/ends");
}

TEST_F(CanvasPiecesTest, RenderersMakeNamedInstancesOfEverySlotOnce) {
    auto* renderer = Engine::GameObject::Create("mesh")->AddComponent<Engine::MeshRenderer>();
    auto skin = std::make_shared<Engine::Material>();
    skin->SetName("Skin");
    // The empty slot has to survive as null, so that slot indices still match between shared and
    // instanced materials.
    renderer->SetSharedMaterials({skin, nullptr});
    const auto& instances = renderer->Materials();
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_EQ(instances[0]->Name(), "Skin (Instance)");
    EXPECT_EQ(instances[1], nullptr);
    // A second call must return the instances already made; new ones would lose changes a caller
    // had made to the first. The shared material keeps its own name.
    EXPECT_EQ(renderer->Materials()[0], instances[0]);
    EXPECT_EQ(&renderer->GetMaterial(), instances[0].get());
    EXPECT_EQ(skin->Name(), "Skin");
}

TEST_F(CanvasPiecesTest, ImagesClampTheirFillAndTakeTheSpritesSize) {
    auto* image = Engine::GameObject::Create<Engine::RectTransform>("icon")->AddComponent<Engine::Image>();
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.0f);
    image->SetSprite(
        std::make_shared<Engine::Sprite>("s", Engine::Rect(0, 0, 64, 32), Engine::Vector2{0, 0}, 200.0f));
    // The size is the sprite's pixels scaled by its pixels per unit: 64 x 32 at 200 comes out
    // halved, as 32 x 16.
    image->SetNativeSize();
    EXPECT_FLOAT_EQ(image->GetRectTransform()->GetRect().width, 32.0f);
    EXPECT_FLOAT_EQ(image->GetRectTransform()->GetRect().height, 16.0f);
}

TEST_F(CanvasPiecesTest, QueuedInputLastsExactlyTheNextFrame) {
    Engine::Input::QueueTouch({1, {3.0f, 4.0f}, Engine::TouchPhase::Began});
    Engine::Input::QueueMouseButtonDown(0, {7.0f, 8.0f});
    // Queued input stays invisible until a step makes it current, so code sees the same input
    // throughout a frame.
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
    runtime.Step(0.1f);
    EXPECT_EQ(Engine::Input::TouchCount(), 1);
    EXPECT_TRUE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(1));
    EXPECT_FLOAT_EQ(Engine::Input::MousePosition().x, 7.0f);
    // An empty frame drops the touch and the button press, which are events, but keeps the pointer
    // position, which is a state.
    runtime.Step(0.1f);
    EXPECT_EQ(Engine::Input::TouchCount(), 0);
    EXPECT_FALSE(Engine::Input::GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(Engine::Input::MousePosition().x, 7.0f);  // the pointer stays where it was
}

TEST_F(CanvasPiecesTest, WorldCornersFollowThePivotAndPosition) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("box");
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<Engine::RectTransform*>(object->GetTransform());
    rect->SetSizeDelta({20.0f, 10.0f});
    rect->SetPivot({0.0f, 0.0f});
    object->GetTransform()->SetPosition({5.0f, 5.0f, 0.0f});
    // With the pivot at (0,0) the position is the lower left corner. Corner 0 is that one, and
    // corner 2 lies opposite at (5 + 20, 5 + 10).
    const auto corners = rect->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 5.0f);
    EXPECT_FLOAT_EQ(corners[0].y, 5.0f);
    EXPECT_FLOAT_EQ(corners[2].x, 25.0f);
    EXPECT_FLOAT_EQ(corners[2].y, 15.0f);
    EXPECT_TRUE(Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {24.0f, 14.0f}));
    EXPECT_FALSE(Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, {26.0f, 14.0f}));
}

}  // namespace
