// The floating numbers of the shipped damage layer: pooled objects from the checked-in catalogue, placed
// over a world point, rising for their show time and back in their pool after it; and the player
// properties' display of a health change over the character's damage-text point.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Core/Gameplay/EventActionSystem/MonoEventHandler.h"
#include "Core/Gameplay/Properties/AppPlayerPropertiesEnvironment.h"
#include "Core/Pools/ObjectsPool.h"
#include "Core/Pools/PooledBehaviour.h"
#include "Engine/Camera.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Sprite.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Meta/CameraManager/CameraManager.h"
#include "UI/Doubles/ShippedUI.h"

namespace {

using Core::Gameplay::EventActionSystem::EventNames;
using Engine::GameObject;
using Engine::Vector3;
using Gameplay::Battle::UI::DamageText;
using Gameplay::Battle::UI::DamageTextType;
using Gameplay::Battle::UI::DamageUI;

// Compares each axis by itself, so a failure shows which one is off. The tolerance absorbs the
// float rounding of transform and camera arithmetic.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Records the hashes it is asked for, in order.
class RecordingHandler final : public Core::Gameplay::EventActionSystem::MonoEventHandler {
public:
    Tasks::Task<bool> FireEventById(int hash) override { return Record("fire", hash); }
    Tasks::Task<bool> VFXById(int hash) override { return Record("vfx", hash); }
    Tasks::Task<bool> SFXById(int hash) override { return Record("sfx", hash); }
    Tasks::Task<bool> PlayAnimationById(int hash) override { return Record("anim", hash); }
    // The state callbacks leave no entry, so a test can compare calls with an exact list of
    // requested events.
    void OnAnimationStateEnter(int) override {}
    void OnAnimationStateExit(int) override {}
    std::vector<std::string> calls;

private:
    // Writes an entry such as "sfx 123" and answers with a finished task holding true, so a caller
    // that waits on it needs no further frame.
    Tasks::Task<bool> Record(const char* what, int hash) {
        calls.push_back(Engine::Format("{0} {1}", what, hash));
        return Tasks::FromResult(true);
    }
};

// Runs the shipped UI with a fresh object pool for each test. The pool is both installed in the
// App and kept here, so a test can look at what was returned to it.
class DamageUITest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because the shipped UI is built on its runtime. The pool is
        // installed before the layer is fetched and shown.
        EngineFixture::SetUp();
        shipped = std::make_unique<UITests::ShippedUI>(*runtime);
        pool = std::make_shared<Core::Pools::ObjectsPool>();
        Core::App::SetObjectsPool(pool);
        layer = shipped->ui->GetUiElement<DamageUI>(DamageUI::Id, true);
        ASSERT_NE(layer, nullptr);
        layer->Show();
        Frames(1);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the App's pool is global and would otherwise carry over into
        // the next test, and the shipped UI has to go before the runtime it was built on.
        Core::App::SetObjectsPool(nullptr);
        shipped.reset();
        EngineFixture::TearDown();
    }

    // The numbers now on the layer.
    std::vector<GameObject*> Numbers() const {
        // A number counts as shown while it is a child of the canvas root; one that went back to
        // its pool is no longer found here. The list keeps child order, and the tests take its
        // last entry as the newest number.
        std::vector<GameObject*> numbers;
        auto* root = layer->battleCanvasRoot.Get();
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            numbers.push_back(root->GetChild(i)->GetGameObject());
        return numbers;
    }
    // A missing component or text reference gives a placeholder, so the comparison fails with a
    // readable message instead of a null access.
    static std::string TextOf(GameObject* number) {
        auto* text = number->GetComponent<DamageText>();
        return text && text->text.Get() ? text->text->GetText() : "<no text>";
    }

    std::unique_ptr<UITests::ShippedUI> shipped;
    std::shared_ptr<Core::Pools::ObjectsPool> pool;
    // Belongs to the shipped UI, so it must not be used after shipped is reset.
    DamageUI* layer = nullptr;
};

TEST_F(DamageUITest, EachKindShowsItsSignedAmountOnTheObjectOfItsOwnPool) {
    struct Case {
        int amount;
        DamageTextType type;
        bool isPlayerDamage;
        const char* poolId;
        const char* text;
    };
    // The amount is printed with its own sign: a loss shows its minus, while a gain is shown
    // without a plus, as "25".
    const Case cases[] = {
        {-30, DamageTextType::Damage, true, "VFX_DamageText", "-30"},
        {25, DamageTextType::Heal, true, "VFX_DamageText_Heal", "25"},
        {-12, DamageTextType::ShieldBreakDamage, false, "VFX_DamageText_BreakShield", "-12"},
        {7, DamageTextType::ShieldRestore, false, "VFX_DamageText_RestoreShield", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.poolId);
        // No frame passes between the cases, so earlier numbers stay on the layer and the count
        // climbs from 0 to 4. That is why each case compares with the count just before its own
        // Spawn.
        const auto before = Numbers().size();
        layer->Spawn(c.amount, {1, 2, 3}, c.type, c.isPlayerDamage);
        const auto numbers = Numbers();
        ASSERT_EQ(numbers.size(), before + 1);
        GameObject* number = numbers.back();
        EXPECT_EQ(DamageUI::PoolId(c.type), c.poolId);
        EXPECT_EQ(number->Name(), c.poolId) << "made by the factory of that pool's asset";
        EXPECT_TRUE(number->ActiveInHierarchy());
        EXPECT_EQ(TextOf(number), c.text);
        auto* pooled = number->GetComponent<Core::Pools::PooledBehaviour>();
        ASSERT_NE(pooled, nullptr);
        EXPECT_EQ(pooled->Id(), c.poolId) << "goes back to the pool it came from";
        ExpectNear(number->GetTransform()->LocalScale(), Vector3::One(), "scale");
    }
    // A problem that is only logged while the objects are made would not fail the checks above.
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
}

TEST_F(DamageUITest, TheBackIconIsThePlayersForPlayerDamageAndTheEnemysOtherwise) {
    auto playerIcon = std::make_shared<Engine::Sprite>("player", Engine::Rect{0, 0, 8, 8}, Engine::Vector2{});
    auto enemyIcon = std::make_shared<Engine::Sprite>("enemy", Engine::Rect{0, 0, 8, 8}, Engine::Vector2{});
    for (bool isPlayerDamage : {true, false}) {
        SCOPED_TRACE(isPlayerDamage);
        // The number is put together by hand, without layer or pool, so that both icons are known
        // sprites. The comparison below is by pointer and asks for the very same sprite object.
        GameObject* object = GameObject::Create("Number");
        auto* number = object->AddComponent<DamageText>();
        number->text = GameObject::Create("Text", object->GetTransform())->AddComponent<Engine::Text>();
        number->backIcon = GameObject::Create("Icon", object->GetTransform())->AddComponent<Engine::Image>();
        number->playerIcon = playerIcon;
        number->enemyIcon = enemyIcon;
        number->Initialize(-4, isPlayerDamage);
        EXPECT_EQ(number->text->GetText(), "-4");
        EXPECT_EQ(number->backIcon->GetSprite(), isPlayerDamage ? playerIcon : enemyIcon);
    }
}

TEST_F(DamageUITest, AKindOutsideTheFourIsRefusedNamingTheArgumentAndShowsNothing) {
    // -1 and 4 lie just beyond either end of the four kinds, and 99 lies far outside.
    for (int raw : {-1, 4, 99}) {
        SCOPED_TRACE(raw);
        try {
            layer->Spawn(-5, {}, static_cast<DamageTextType>(raw), true);
            // Reached only when Spawn returns normally, which would otherwise let the test pass
            // without an exception.
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("damageType"), std::string::npos) << error.what();
        }
        // The refusal has to come before anything is put on the canvas, so that no half-made
        // number is left behind.
        EXPECT_TRUE(Numbers().empty());
    }
}

TEST_F(DamageUITest, ANumberRisesForItsShowTimeAndIsThenBackInItsPoolForTheNextOne) {
    // The frame counts below are worked out for 1.2 s at 0.02 s a frame. If the shipped duration
    // changes, the test stops here rather than at a puzzling height.
    ASSERT_FLOAT_EQ(layer->showDuration, 1.2f);
    const float rise = layer->upMovement;
    ASSERT_GT(rise, 0.0f);
    layer->Spawn(-30, {0, 1, 0}, DamageTextType::Damage, true);
    ASSERT_EQ(Numbers().size(), 1u);
    GameObject* number = Numbers().front();
    const float startY = number->GetTransform()->LocalPosition().y;

    Frames(30);  // 0.6 s: half way up
    // The rise is even over time: 0.6 of 1.2 s gives half of upMovement, with a twentieth of the
    // rise allowed either way.
    EXPECT_NEAR(number->GetTransform()->LocalPosition().y, startY + rise * 0.5f, rise * 0.05f);
    Frames(28);  // 1.16 s: nearly at the top, still shown
    EXPECT_TRUE(number->ActiveInHierarchy());
    // At 58 frames the number has covered 1.16 / 1.2, about 0.97 of the way, so it must be above
    // nine tenths.
    EXPECT_GT(number->GetTransform()->LocalPosition().y, startY + rise * 0.9f);
    EXPECT_EQ(Numbers().size(), 1u);

    // The total is now 61 frames or 1.22 s. The number must be switched off, gone from the canvas
    // and counted as waiting in its pool.
    Frames(3);  // past 1.2 s
    EXPECT_FALSE(number->ActiveSelf());
    EXPECT_TRUE(Numbers().empty());
    const auto* waiting = pool->TryGetPool("VFX_DamageText");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->CountInactive(), 1u);

    layer->Spawn(-8, {0, 1, 0}, DamageTextType::Damage, true);
    ASSERT_EQ(Numbers().size(), 1u);
    EXPECT_EQ(Numbers().front(), number) << "the pooled object is used again";
    EXPECT_EQ(TextOf(number), "-8");
    // The object went back to the pool at the top of its path, so Spawn has to set the position
    // anew; otherwise the second number would start a whole rise too high.
    EXPECT_NEAR(number->GetTransform()->LocalPosition().y, startY, 1e-3f) << "starts from the bottom again";
}

TEST_F(DamageUITest, TheStartIsTheWorldPointOnTheGameplayScreenRaisedAndBackOnTheUICamera) {
    auto* cameras = GameObject::Create("Cameras")->AddComponent<Meta::CameraManager::CameraManager>();
    auto* gameplay = GameObject::Create("GameplayCamera")->AddComponent<Engine::Camera>();
    auto* ui = GameObject::Create("UICamera")->AddComponent<Engine::Camera>();
    gameplay->GetTransform()->SetPosition({10, 0, -5});
    ui->GetTransform()->SetPosition({0, 100, 0});
    shipped->app->SetCameraManager(cameras);
    // The layer's position is expressed in the space of its parent, so the expected points are
    // taken through the same parent.
    auto* parent = layer->GetTransform()->Parent();
    ASSERT_NE(parent, nullptr);

    struct Case {
        bool withCameras;
        Vector3 world;
        Vector3 beforeParentSpace;
    };
    // With cameras, the point is taken relative to the gameplay camera, raised by yOffset and
    // moved to the UI camera. For {12, 3, 5} this is minus {10, 0, -5}, giving {2, 3, 10}, then
    // plus up and 100 in y. Without cameras only the raise is left.
    const float up = layer->yOffset;
    const Case cases[] = {
        {true, {12, 3, 5}, {2, 3 + up + 100, 10}},
        {true, {10, 0, -5}, {0, up + 100, 0}},
        {false, {12, 3, 5}, {12, 3 + up, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withCameras);
        // The manager is shared by the cases, so both cameras are set or cleared anew each time.
        cameras->SetGameplayCamera(c.withCameras ? gameplay : nullptr);
        cameras->SetUICamera(c.withCameras ? ui : nullptr);
        const Vector3 expected = parent->InverseTransformPoint(c.beforeParentSpace);
        ExpectNear(layer->SpawnPosition(c.world), expected, "projected");
        layer->Spawn(-1, c.world, DamageTextType::Damage, true);
        // Read directly after Spawn, because a frame in between would already have lifted the
        // number.
        ExpectNear(Numbers().back()->GetTransform()->LocalPosition(), expected, "placed");
    }
}

TEST_F(DamageUITest, TheLayerNeverBlocksTheGamesInput) {
    // SetUp has already shown the layer, so both answers hold while it is on screen.
    EXPECT_FALSE(layer->IsBlock());
    EXPECT_FALSE(shipped->ui->IsInputBlockedByUI());
}

TEST_F(DamageUITest, AHealthChangeShowsItsSignedDeltaOverTheCharactersDamageTextPoint) {
    using Core::Gameplay::Properties::AppPlayerPropertiesEnvironment;
    GameObject* player = GameObject::Create("Player");
    player->GetTransform()->SetPosition({4, 0, 9});
    auto* character = player->AddComponent<Gameplay::CharacterControl::PlayerCharacterController>();
    GameObject* point = GameObject::Create("DamageTextPoint", player->GetTransform());
    // The player is neither turned nor scaled, so the point's world position is the plain sum {4,
    // 2.5, 9}, which expectedStart uses below.
    point->GetTransform()->SetLocalPosition({0, 2.5f, 0});
    character->damageTextPoint = point->GetTransform();
    // The handler sits on a child and not on the character's own object, so it has to be looked
    // for further down the hierarchy.
    auto* handler = GameObject::Create("Model", player->GetTransform())->AddComponent<RecordingHandler>();
    const Vector3 expectedStart = layer->SpawnPosition({4, 2.5f, 9});

    struct Case {
        int delta;
        const char* poolId;
        const char* text;
        std::vector<std::string> events;
    };
    // A loss of health asks for the hit sound first and the blood event second, and the order is
    // compared as well. A gain asks for neither.
    const std::vector<std::string> hit{Engine::Format("sfx {0}", EventNames::TakeHitHash),
                                       Engine::Format("fire {0}", EventNames::BloodHash)};
    // The deltas 1 and -1 pin the choice to the sign alone: the smallest gain is already a heal
    // and the smallest loss already a hit.
    const std::vector<Case> cases{
        {-30, "VFX_DamageText", "-30", hit},
        {25, "VFX_DamageText_Heal", "25", {}},
        {1, "VFX_DamageText_Heal", "1", {}},
        {-1, "VFX_DamageText", "-1", hit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        // The handler serves all cases, so entries of the previous one would otherwise be counted
        // again.
        handler->calls.clear();
        const auto before = Numbers().size();
        AppPlayerPropertiesEnvironment::ShowImpact(c.delta, character, layer);
        const auto numbers = Numbers();
        ASSERT_EQ(numbers.size(), before + 1);
        EXPECT_EQ(numbers.back()->Name(), c.poolId);
        EXPECT_EQ(TextOf(numbers.back()), c.text);
        ExpectNear(numbers.back()->GetTransform()->LocalPosition(), expectedStart, "at the point");
        EXPECT_EQ(handler->calls, c.events);
    }

    // Without a character nothing is shown.
    const auto before = Numbers().size();
    AppPlayerPropertiesEnvironment::ShowImpact(-10, nullptr, layer);
    EXPECT_EQ(Numbers().size(), before);
}

}  // namespace
