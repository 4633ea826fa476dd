/*
 * Drives ModelAssetSlot, ModelAsset and AssetContainer against live engine objects. The fixture
 * adds a Body prefab to the inherited catalogue and prepares two scene objects: holder, the parent
 * for created instances, and cape, an object that exists beforehand. Tests build slots from Asset
 * variants, which instantiate the prefab, and Link variants, which only switch cape on and off,
 * then steer them through ActivateModelById, Freeze and Reset. The variant helpers read holder and
 * cape, so they work only once SetUp has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Core/Providers/TransformProvider/ITransformProvider.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"

namespace CoreTests {
namespace {

using Core::AssetsContainer::AssetContainer;
using Core::AssetsContainer::ModelAsset;
using Core::AssetsContainer::ModelAssetSlot;
using Core::AssetsContainer::ModelAssetType;
using Core::Data::AssetsManager::AssetReference;

// Has to equal the guid in the catalogue entry that SetUp inserts. The raw literal there spells it
// out again, so both change together.
const std::string kBodyGuid = "99999999999999999999999999999999";

// Returns whatever transform the test passed in and does not own it, so the object behind it must
// outlive the provider's use.
class FixedProvider final : public Core::Providers::TransformProvider::ITransformProvider {
public:
    explicit FixedProvider(Engine::Transform* t) : _t(t) {}
    Engine::Transform* Transform() const override { return _t; }

private:
    Engine::Transform* _t;
};

class ModelAssetSlotTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        std::string catalog = kAssetsCatalog;
        // The last closing bracket of the catalogue ends its entries array, so the new entry lands
        // inside that array as its last element. That is why the text starts with a comma.
        catalog.insert(catalog.rfind(']'),
                       R"(, {"guid": "99999999999999999999999999999999", "address": "Assets/Body.prefab",
             "type": "GameObject", "factory": "Body", "bundle": "local"})");
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", catalog);
        // The base SetUp already ran this on the catalogue without Body, so it is called again now
        // that the file has been rewritten.
        Engine::Addressables::AddressableAssets::InitializeAsync();
        // A body with a renderer on its root, one on an active child and one on an inactive child.
        Engine::Addressables::AddressableAssets::RegisterPrefab("Body", [](Engine::Transform* parent) {
            auto* body = Engine::GameObject::Create("Body", parent);
            body->AddComponent<Engine::MeshRenderer>();
            Engine::GameObject::Create("Arm", body->GetTransform())->AddComponent<Engine::MeshRenderer>();
            // Created after Arm, which makes it child 1 of the body. The layer check in the first
            // test relies on that index.
            auto* hidden = Engine::GameObject::Create("Hidden", body->GetTransform());
            hidden->AddComponent<Engine::MeshRenderer>();
            hidden->SetActive(false);
            return body;
        });
        // The tables behind this manager have no Body entry; the variants refer to the prefab by
        // its GUID.
        Core::App::SetAssetsManager(StandardManager());
        holder = Engine::GameObject::Create("Holder");
        holder->SetLayer(7);
        cape = Engine::GameObject::Create("Cape");
        cape->AddComponent<Engine::MeshRenderer>();
        // Starts hidden, so a visible cape later in a test must come from activating a Link
        // variant.
        cape->SetActive(false);
    }

    // Fills the containers and leaves the linked objects empty; LinkVariant does the opposite. The
    // type tells which of the two lists matters.
    ModelAsset AssetVariant(std::string id) {
        return ModelAsset(std::move(id), ModelAssetType::Asset,
                          {AssetContainer(AssetReference(kBodyGuid), holder->GetTransform())}, {});
    }
    // Every variant made here points to the same cape, so two of them would switch one shared
    // object.
    ModelAsset LinkVariant(std::string id) {
        return ModelAsset(std::move(id), ModelAssetType::Link, {}, {cape});
    }

    Engine::GameObject* holder = nullptr;
    Engine::GameObject* cape = nullptr;
};

TEST_F(ModelAssetSlotTest, AnAssetVariantMakesItsInstancesUnderTheContainerWithItsLayerAndActiveRenderers) {
    ModelAssetSlot slot("body", {AssetVariant("a"), LinkVariant("b")});
    slot.ActivateModelById("a");
    slot.ActivateModelById("a");
    ModelAsset* active = slot.ActiveModel();
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(active->CreatedAssets().size(), 1u) << "the same id twice activates once";
    Engine::GameObject* body = active->CreatedAssets()[0].Get();
    EXPECT_EQ(body->GetTransform()->Parent(), holder->GetTransform());
    EXPECT_EQ(body->Layer(), 7);
    // Child 1 is the inactive Hidden object, so the layer has to reach inactive children as well,
    // unlike the material groups.
    EXPECT_EQ(body->GetTransform()->GetChild(1)->GetGameObject()->Layer(), 7);
    // Body, Arm and Hidden carry three renderers; without the one on Hidden two groups remain.
    EXPECT_EQ(active->GetMaterialGroups().size(), 2u) << "renderers of inactive children are left out";

    // Taken while the instance still exists: the raw pointer cannot tell later whether the object
    // is gone, the Ref can.
    Engine::Ref<Engine::GameObject> made(body);
    // An empty id selects no variant. The lists of the old variant are emptied at once, while the
    // removal of the object is checked only after a frame.
    slot.ActivateModelById("");
    EXPECT_EQ(slot.ActiveModel(), nullptr);
    EXPECT_TRUE(slot.Assets()[0].CreatedAssets().empty());
    EXPECT_TRUE(slot.Assets()[0].GetMaterialGroups().empty());
    Frames(1);
    EXPECT_TRUE(made.IsMissing());
}

TEST_F(ModelAssetSlotTest, LinkVariantsSwitchTheirObjectsAndSlotResetHidesThemAndClearsTheActiveId) {
    ModelAssetSlot slot("cape", {LinkVariant("b"), AssetVariant("a")});
    slot.ActivateModelById("b");
    EXPECT_TRUE(cape->ActiveSelf());
    EXPECT_EQ(slot.ActiveModel()->GetMaterialGroups().size(), 1u);
    slot.Reset();
    EXPECT_FALSE(cape->ActiveSelf());
    EXPECT_EQ(slot.ActiveModelId(), "");

    // For an Asset variant the slot's Reset changes nothing: the id stays and the one created
    // instance is kept. Only the Link variant above loses its id.
    slot.ActivateModelById("a");
    slot.Reset();
    EXPECT_EQ(slot.ActiveModelId(), "a") << "an asset variant is not reset";
    EXPECT_EQ(slot.ActiveModel()->CreatedAssets().size(), 1u);
}

TEST_F(ModelAssetSlotTest, AFrozenVariantKeepsWhatItShowsAcrossASlotSwitch) {
    ModelAssetSlot slot("mix", {AssetVariant("a"), LinkVariant("b")});
    slot.ActivateModelById("a");
    // Freezing concerns the variant and not the slot. The slot still moves on to "b", while "a"
    // keeps its instance.
    slot.ActiveModel()->Freeze();
    slot.ActivateModelById("b");
    EXPECT_EQ(slot.ActiveModelId(), "b");
    EXPECT_EQ(slot.Assets()[0].CreatedAssets().size(), 1u);
    EXPECT_TRUE(cape->ActiveSelf());

    slot.ActiveModel()->Freeze();
    slot.ActivateModelById("a");
    EXPECT_TRUE(cape->ActiveSelf()) << "frozen links stay on";
    // Reset on a frozen variant reports false and leaves its objects alone.
    EXPECT_FALSE(slot.Assets()[1].Reset());
}

TEST_F(ModelAssetSlotTest, SwitchingToAnUnknownIdHidesTheOldVariantAndShowsNothing) {
    ModelAssetSlot slot("cape", {LinkVariant("b")});
    slot.ActivateModelById("b");
    slot.ActivateModelById("nope");
    EXPECT_FALSE(cape->ActiveSelf());
    EXPECT_EQ(slot.ActiveModel(), nullptr);
    // The unknown id must have replaced "b" as the remembered one. Otherwise this call would count
    // as a repeat of the same id and cape would stay hidden.
    slot.ActivateModelById("b");
    EXPECT_TRUE(cape->ActiveSelf());
}

TEST_F(ModelAssetSlotTest, AnUnknownTypeIsAnOutOfRangeErrorNamingTheOperation) {
    // The cast gives a type value that none of the three operations handles, and the messages
    // below must show it as the number 5.
    ModelAsset odd("x", static_cast<ModelAssetType>(5), {}, {});
    struct Case {
        const char* message;
        std::function<void()> call;
    } cases[] = {
        {"Activate for unknown ModelAssetType 5", [&] { odd.Activate(); }},
        {"Deactivate for unknown ModelAssetType 5", [&] { odd.Deactivate(); }},
        {"Reset for unknown ModelAssetType 5", [&] { odd.Reset(); }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call did not throw. An exception of another type passes the
            // handler and fails the test as well.
            ADD_FAILURE() << c.message;
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(ModelAssetSlotTest, TheContainerComesFromTheProviderWhenNoneIsSet) {
    auto provider = std::make_shared<FixedProvider>(holder->GetTransform());
    auto* own = Engine::GameObject::Create("Own");
    // A container set directly wins over the provider, as in the second row, where own is expected
    // and not holder. A draw flag is false only when the other source alone is set; with neither
    // or both set, both flags are true.
    struct Case {
        AssetContainer container;
        Engine::Transform* expected;
        bool drawContainer;
        bool drawProvider;
    } cases[] = {
        {AssetContainer(AssetReference(), nullptr, provider), holder->GetTransform(), false, true},
        {AssetContainer(AssetReference(), own->GetTransform(), provider), own->GetTransform(), true, true},
        {AssetContainer(AssetReference(), own->GetTransform()), own->GetTransform(), true, false},
        {AssetContainer(AssetReference(), nullptr), nullptr, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.container.Container(), c.expected);
        EXPECT_EQ(c.container.isDrawContainer(), c.drawContainer);
        EXPECT_EQ(c.container.isDrawProvider(), c.drawProvider);
    }
}

}  // namespace
}  // namespace CoreTests
