#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Mesh.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Rendering/BodyParts.h"
#include "RenderingFixture.h"

namespace RenderingTests {
namespace {

using namespace Rendering;

class BodyPartsTest : public RenderingFixture {};

TEST_F(BodyPartsTest, FlagsNameTheirVariantAndHideThePartWhenNothingShows) {
    struct Case {
        ArmFlags flags;
        std::string suffix;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{{true, true, true, true, true}, "", true},
                                           {{false, false, false, false, true}, "-5", true},
                                           {{true, false, true, false, false}, "-1_3", true},
                                           {{false, false, false, true, true}, "-4_5", true},
                                           {{false, false, false, false, false}, "", false}}) {
        std::string suffix = "unchanged";
        EXPECT_EQ(SharedMethods::GetFullSuffix(c.flags, suffix), c.shown) << c.suffix;
        EXPECT_EQ(suffix, c.suffix);
    }
}

TEST_F(BodyPartsTest, MergingKeepsAPieceOnlyWhereEveryStateShowsIt) {
    BodyState gloves = BodyState::All();
    gloves.ArmL = ArmFlags(false, false, false, false, true);
    BodyState sleeve = BodyState::All();
    sleeve.ArmL = ArmFlags(false, true, true, true, true);
    sleeve.TorsoBack.Disable();
    EXPECT_EQ(BodyState::All().Merge(gloves), gloves);
    const BodyState merged = gloves.Merge(sleeve);
    EXPECT_EQ(merged.ArmL, ArmFlags(false, false, false, false, true));
    EXPECT_EQ(merged.TorsoBack, TorsoFlags(false, false, false, false, false));
    EXPECT_EQ(merged.ArmR, ArmFlags(true, true, true, true, true));
    EXPECT_EQ(gloves.ArmL, ArmFlags(false, false, false, false, true)) << "inputs unchanged";
    BodyState all = merged;
    all.EnableAll();
    EXPECT_EQ(all, BodyState::All());
}

// A character with a skeleton, its left-arm renderer, and a library with the arm's variants.
class BodySwapTest : public BodyPartsTest {
protected:
    void SetUp() override {
        BodyPartsTest::SetUp();
        character = Engine::GameObject::Create("Vampire");
        auto* hips = Engine::GameObject::Create("Hips", character->GetTransform());
        auto* arm = Engine::GameObject::Create("UpperArm_L", hips->GetTransform());
        Engine::GameObject::Create("Hand_L", arm->GetTransform());
        auto* weapon = Engine::GameObject::Create("Sword(Clone)", hips->GetTransform());
        Engine::GameObject::Create("Blade", weapon->GetTransform());
        auto* armObject = Engine::GameObject::Create("ArmL", character->GetTransform());
        armRenderer = armObject->AddComponent<Engine::SkinnedMeshRenderer>();

        auto* model = Engine::GameObject::Create("ArmsModel");
        model->SetActive(false);
        auto* source = Engine::GameObject::Create("ArmL-4_5", model->GetTransform());
        auto* sourceBone = Engine::GameObject::Create("Hand_L", model->GetTransform());
        auto* missingBone = Engine::GameObject::Create("Claw_L", model->GetTransform());
        variant = source->AddComponent<Engine::SkinnedMeshRenderer>();
        variant->SetSharedMesh(std::make_shared<Engine::Mesh>("ArmL-4_5"));
        variant->SetBones({sourceBone->GetTransform(), missingBone->GetTransform()});
        variant->SetLocalBounds(Engine::Bounds({0, 1, 0}, {2, 2, 2}));
        library.AddSkin("Body/ArmL-4_5", variant);
        auto* empty = Engine::GameObject::Create("ArmL-5", model->GetTransform());
        library.AddSkin("Body/ArmL-5", empty->AddComponent<Engine::SkinnedMeshRenderer>());
        bones = SharedMethods::GetBonesCash(character->GetTransform());
    }

    Engine::GameObject* character = nullptr;
    Engine::SkinnedMeshRenderer* armRenderer = nullptr;
    Engine::SkinnedMeshRenderer* variant = nullptr;
    FBXMeshesStorage library{"Arms"};
    BonesCash bones;
};

TEST_F(BodySwapTest, BoneLookupSkipsClonesAndLogsADuplicateKeepingTheFirst) {
    EXPECT_TRUE(bones.contains("Hips"));
    EXPECT_TRUE(bones.contains("Hand_L"));
    EXPECT_FALSE(bones.contains("Vampire")) << "the root itself is not a bone";
    EXPECT_FALSE(bones.contains("Sword(Clone)"));
    EXPECT_FALSE(bones.contains("Blade")) << "nor anything below a clone";
    auto* first = bones.at("Hand_L");
    Engine::GameObject::Create("Hand_L", character->GetTransform());
    const BonesCash again = SharedMethods::GetBonesCash(character->GetTransform());
    EXPECT_EQ(again.at("Hand_L"), first);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>{"Duplicate bone with name Hand_L"});
}

TEST_F(BodySwapTest, VisiblePiecesFetchTheirVariantOntoTheCharactersBones) {
    BodyState state = BodyState::All();
    state.ArmL = ArmFlags(false, false, false, true, true);
    BodySkins skins;
    skins.ArmLSkins.push_back({"Body/ArmL", armRenderer, {0.2f, 0.0f, 0.0f}});
    skins.Update(state, &library, bones, character);
    EXPECT_EQ(armRenderer->SharedMesh(), variant->SharedMesh()) << "shared, not copied";
    ASSERT_EQ(armRenderer->Bones().size(), 2u);
    EXPECT_EQ(armRenderer->Bones()[0].Get(), bones.at("Hand_L")) << "remapped by name";
    EXPECT_EQ(armRenderer->Bones()[1].Get(), nullptr) << "a bone the character lacks stays empty";
    EXPECT_EQ(armRenderer->LocalBounds().center, (Engine::Vector3{0, 1, 0}));
    EXPECT_EQ(armRenderer->LocalBounds().extents, (Engine::Vector3{1.1f, 1, 1}));
    EXPECT_TRUE(armRenderer->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
}

TEST_F(BodySwapTest, MissingVariantOrMeshIsLoggedAndTheRendererEmptied) {
    struct Case {
        ArmFlags flags;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{
             {{true, false, false, false, false}, "FBX-library <Arms> has no <Body/ArmL-1> skin for ArmL"},
             {{false, false, false, false, true},
              "FBX-library <Arms> has no mesh in skin <ArmL-5> for <Body/ArmL-5>"},
             {{false, false, false, false, false}, ""}}) {
        log->Clear();
        armRenderer->GetGameObject()->SetActive(true);
        armRenderer->SetSharedMesh(std::make_shared<Engine::Mesh>("old"));
        const bool applied = SharedMethods::ApplyFlagsTo(
            c.flags, std::vector<NamedSkinRenderer>{{"Body/ArmL", armRenderer, {}}}, library, bones);
        EXPECT_FALSE(applied) << c.error;
        EXPECT_EQ(armRenderer->SharedMesh(), nullptr) << c.error;
        EXPECT_FALSE(armRenderer->GetGameObject()->ActiveSelf()) << c.error;
        const auto errors = log->Lines(Engine::LogType::Error);
        EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    }
}

TEST_F(BodySwapTest, UpdateWithoutALibraryLogsWithAContextAndThrowsWithout) {
    BodySkins skins;
    skins.Update(BodyState::All(), nullptr, bones, character);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>{"No FBX-library provided to <BodySkins> in <Vampire>"});
    EXPECT_THROW(skins.Update(BodyState::All(), nullptr, bones, nullptr), std::logic_error);
}

TEST_F(BodySwapTest, TransformPathRunsFromBelowTheModelRootToTheTarget) {
    auto* a = Engine::GameObject::Create("A", character->GetTransform());
    auto* b = Engine::GameObject::Create("B", a->GetTransform());
    auto* c = Engine::GameObject::Create("C", b->GetTransform());
    EXPECT_EQ(FBXMeshesStorage::GetTransformPath(c->GetTransform(), character->GetTransform()), "A/B/C");
    EXPECT_EQ(FBXMeshesStorage::GetTransformPath(a->GetTransform(), character->GetTransform()), "A");
    EXPECT_EQ(FBXMeshesStorage::GetTransformPath(c->GetTransform(), armRenderer->GetTransform()),
              "Vampire/A/B/C")
        << "a parent that is no ancestor runs to the top";
}

}  // namespace
}  // namespace RenderingTests
