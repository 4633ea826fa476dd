/*
 * Checks how a character's body pieces are shown, hidden and exchanged for meshes out of a model
 * library. Flags for a part give a suffix, the suffix added to the part's path gives a library
 * key, and the skin found there lends its mesh, bones and bounds to the character's renderer.
 * Bones are matched by name, so a lookup of the character's skeleton has to be built before skins
 * are applied. The tests go from flags and merging through single swaps to the components that
 * swap on enabling, and end with the indexing of the library.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Mesh.h"
#include "Engine/MeshFilter.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Rendering/BodyParts.h"
#include "RenderingFixture.h"

namespace RenderingTests {
namespace {

using namespace Rendering;

// Adds nothing; it gives the tests without a character a suite of their own and BodySwapTest a
// base.
class BodyPartsTest : public RenderingFixture {};

// The suffix lists the numbers of the flags that are set, counted from 1: flags 1 and 3 give
// "-1_3". All set and none set both give an empty suffix, so only the return value tells the whole
// part from a hidden one.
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
        // A value that no case expects, so that the last row shows the suffix being emptied even
        // when false is returned.
        std::string suffix = "unchanged";
        EXPECT_EQ(SharedMethods::GetFullSuffix(c.flags, suffix), c.shown) << c.suffix;
        EXPECT_EQ(suffix, c.suffix);
    }
}

// Merging is a logical AND for each piece, so a state with everything on changes nothing. Here
// gloves leave only piece 5 of the left arm and the sleeve leaves 2 to 5, so piece 5 remains.
TEST_F(BodyPartsTest, MergingKeepsAPieceOnlyWhereEveryStateShowsIt) {
    BodyState gloves = BodyState::All();
    gloves.ArmL = ArmFlags(false, false, false, false, true);
    BodyState sleeve = BodyState::All();
    sleeve.ArmL = ArmFlags(false, true, true, true, true);
    sleeve.TorsoBack.Disable();
    EXPECT_EQ(BodyState::All().Merge(gloves), gloves);
    const BodyState merged = gloves.Merge(sleeve);
    EXPECT_EQ(merged.ArmL, ArmFlags(false, false, false, false, true));
    // Off in the sleeve alone, which is enough to hide it.
    EXPECT_EQ(merged.TorsoBack, TorsoFlags(false, false, false, false, false));
    EXPECT_EQ(merged.ArmR, ArmFlags(true, true, true, true, true));
    EXPECT_EQ(gloves.ArmL, ArmFlags(false, false, false, false, true)) << "inputs unchanged";
    // EnableAll changes the object it is called on; merged has pieces switched off, so the call
    // has something to switch back on.
    BodyState all = merged;
    all.EnableAll();
    EXPECT_EQ(all, BodyState::All());
}

// A character with a skeleton, its left-arm renderer, and a library with the arm's variants.
class BodySwapTest : public BodyPartsTest {
protected:
    // Two separate trees: the character, with its bones below Hips and an empty renderer for the
    // left arm, and an inactive model with the skins that are lent out. Both have a Hand_L, and
    // telling them apart is the point of the bone checks.
    void SetUp() override {
        BodyPartsTest::SetUp();
        character = Engine::GameObject::Create("Vampire");
        auto* hips = Engine::GameObject::Create("Hips", character->GetTransform());
        auto* arm = Engine::GameObject::Create("UpperArm_L", hips->GetTransform());
        Engine::GameObject::Create("Hand_L", arm->GetTransform());
        // A carried object with a part below it, neither of which belongs to the skeleton.
        auto* weapon = Engine::GameObject::Create("Sword(Clone)", hips->GetTransform());
        Engine::GameObject::Create("Blade", weapon->GetTransform());
        auto* armObject = Engine::GameObject::Create("ArmL", character->GetTransform());
        armRenderer = armObject->AddComponent<Engine::SkinnedMeshRenderer>();

        auto* model = Engine::GameObject::Create("ArmsModel");
        model->SetActive(false);
        auto* source = Engine::GameObject::Create("ArmL-4_5", model->GetTransform());
        auto* sourceBone = Engine::GameObject::Create("Hand_L", model->GetTransform());
        // Has no namesake on the character, so the second bone of the variant cannot be matched.
        auto* missingBone = Engine::GameObject::Create("Claw_L", model->GetTransform());
        variant = source->AddComponent<Engine::SkinnedMeshRenderer>();
        variant->SetSharedMesh(std::make_shared<Engine::Mesh>("ArmL-4_5"));
        variant->SetBones({sourceBone->GetTransform(), missingBone->GetTransform()});
        // Centre and size: a size of 2 means extents of 1, the base of the bounds checked below.
        variant->SetLocalBounds(Engine::Bounds({0, 1, 0}, {2, 2, 2}));
        library.AddSkin("Body/ArmL-4_5", variant);
        // A skin that is in the library but has no mesh, for the case where the key is found and
        // there is still nothing to show.
        auto* empty = Engine::GameObject::Create("ArmL-5", model->GetTransform());
        library.AddSkin("Body/ArmL-5", empty->AddComponent<Engine::SkinnedMeshRenderer>());
        // Has to come after the character's bones are made. The model is no child of the
        // character, so its Hand_L is not in this lookup.
        bones = SharedMethods::GetBonesCash(character->GetTransform());
    }

    Engine::GameObject* character = nullptr;
    Engine::SkinnedMeshRenderer* armRenderer = nullptr;
    Engine::SkinnedMeshRenderer* variant = nullptr;
    // The name appears in the error messages that the tests compare.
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
    // Sits directly below the root but behind Hips among its children, so a walk that finishes one
    // branch before the next still meets the deeper Hand_L first. The earlier bone has to stay in
    // the lookup.
    Engine::GameObject::Create("Hand_L", character->GetTransform());
    const BonesCash again = SharedMethods::GetBonesCash(character->GetTransform());
    EXPECT_EQ(again.at("Hand_L"), first);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>{"Duplicate bone with name Hand_L"});
}

// Flags 4 and 5 give "-4_5", which makes the key "Body/ArmL-4_5", the variant put into the library
// by SetUp.
TEST_F(BodySwapTest, VisiblePiecesFetchTheirVariantOntoTheCharactersBones) {
    BodyState state = BodyState::All();
    state.ArmL = ArmFlags(false, false, false, true, true);
    BodySkins skins;
    // The last value enlarges the bounds. It is added to the size, so half of it reaches the
    // extents: (2 + 0.2) / 2 = 1.1, while the centre stays.
    skins.ArmLSkins.push_back({"Body/ArmL", armRenderer, {0.2f, 0.0f, 0.0f}});
    skins.Update(state, &library, bones, character);
    EXPECT_EQ(armRenderer->SharedMesh(), variant->SharedMesh()) << "shared, not copied";
    // The bone list keeps its length and order, since the mesh refers to bones by index; an
    // unmatched bone may therefore not be left out.
    ASSERT_EQ(armRenderer->Bones().size(), 2u);
    EXPECT_EQ(armRenderer->Bones()[0].Get(), bones.at("Hand_L")) << "remapped by name";
    EXPECT_EQ(armRenderer->Bones()[1].Get(), nullptr) << "a bone the character lacks stays empty";
    EXPECT_EQ(armRenderer->LocalBounds().center, (Engine::Vector3{0, 1, 0}));
    EXPECT_EQ(armRenderer->LocalBounds().extents, (Engine::Vector3{1.1f, 1, 1}));
    EXPECT_TRUE(armRenderer->GetGameObject()->ActiveSelf());
    // The unmatched Claw_L is no error.
    EXPECT_TRUE(log->Lines(Engine::LogType::Error).empty());
}

// Three ways to end without a mesh: flag 1 alone gives a key the library lacks, flag 5 alone finds
// a skin without a mesh, and no flag at all hides the part on purpose. The last one is silent,
// because nothing went wrong.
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
        // Every row starts with an active object and an old mesh, so that an empty, inactive
        // renderer afterwards is the work of this one call.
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

// The context object serves to name the culprit in the message. Without it the error could not be
// traced to a character, so it is thrown instead. The skins are empty here: the library is checked
// even if there is nothing to swap.
TEST_F(BodySwapTest, UpdateWithoutALibraryLogsWithAContextAndThrowsWithout) {
    BodySkins skins;
    skins.Update(BodyState::All(), nullptr, bones, character);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>{"No FBX-library provided to <BodySkins> in <Vampire>"});
    EXPECT_THROW(skins.Update(BodyState::All(), nullptr, bones, nullptr), std::logic_error);
}

// The path leaves out the root it is counted from, so equal parts of different models get equal
// paths. In the last check the given parent is on another branch; the walk never meets it and
// takes in the character's own name as well.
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

TEST_F(BodySwapTest, ConfiguratorSwapsItsOwnCharactersPartsWhenEnabled) {
    // A copy of the library, but its entries are still the same renderers, so the meshes can be
    // compared with the variant's.
    auto shared = std::make_shared<FBXMeshesStorage>(library);
    // The component applies its settings when enabled, so the character sleeps until they are
    // complete. The null mesh checked below shows that adding and filling it has no effect yet.
    character->SetActive(false);
    auto* configurator = character->AddComponent<BodyPartConfigurator>();
    configurator->state = BodyState::All();
    configurator->state.ArmL = ArmFlags(false, false, false, true, true);
    configurator->skins.ArmLSkins.push_back({"Body/ArmL", armRenderer, {}});
    configurator->library = shared;
    EXPECT_EQ(armRenderer->SharedMesh(), nullptr);
    character->SetActive(true);
    EXPECT_EQ(armRenderer->SharedMesh(), variant->SharedMesh());
    ASSERT_EQ(armRenderer->Bones().size(), 2u);
    EXPECT_EQ(armRenderer->Bones()[0].Get(), bones.at("Hand_L")) << "the lookup of its own object";

    // Hidden on the next enabling; without a library only a message naming the character.
    configurator->SetEnabled(false);
    // Changed while disabled; it takes the next enabling to bring it onto the renderer.
    configurator->state.ArmL.Disable();
    configurator->SetEnabled(true);
    EXPECT_EQ(armRenderer->SharedMesh(), nullptr);
    EXPECT_FALSE(armRenderer->GetGameObject()->ActiveSelf());
    configurator->SetEnabled(false);
    // The comparison covers the whole log, so it also shows that the swap and the hiding before it
    // reported nothing.
    configurator->library = nullptr;
    configurator->SetEnabled(true);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>{"No FBX-library provided to <BodySkins> in <Vampire>"});
}

TEST_F(BodySwapTest, FixedMeshGoesOnTheRenderersSkeletonBelowItsRootBoneWhenMade) {
    // The renderer's skeleton: a root bone of its own, with a Hand_L of its own below it.
    auto* rig = Engine::GameObject::Create("Rig", character->GetTransform());
    // The character now has two bones of this name. Searching from the root bone downwards finds
    // just this one; searching the whole character would find the one below Hips first.
    auto* hand = Engine::GameObject::Create("Hand_L", rig->GetTransform());
    auto* object = Engine::GameObject::Create("Cape");
    object->SetActive(false);
    auto* renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
    // Decides where the bones are looked up. The cape is not a child of the character, so its own
    // place in the tree would lead to no skeleton.
    renderer->SetRootBone(rig->GetTransform());
    auto* fixed = object->AddComponent<UpdateSkinnedMeshComp>();
    fixed->_fbxSkin = variant;
    // Added to the size as in the swap above: (2 + 0.4) / 2 = 1.2 for the height.
    fixed->_boundsOffset = {0.0f, 0.4f, 0.0f};
    object->SetActive(true);
    EXPECT_EQ(renderer->SharedMesh(), variant->SharedMesh()) << "its own object's renderer";
    ASSERT_EQ(renderer->Bones().size(), 2u);
    EXPECT_EQ(renderer->Bones()[0].Get(), hand->GetTransform()) << "not the character's other Hand_L";
    EXPECT_EQ(renderer->LocalBounds().extents, (Engine::Vector3{1, 1.2f, 1}));

    // Nothing to copy: the renderer keeps what it has.
    auto* idle = Engine::GameObject::Create("Idle");
    auto* kept = idle->AddComponent<Engine::SkinnedMeshRenderer>();
    kept->SetSharedMesh(std::make_shared<Engine::Mesh>("kept"));
    // Added with no skin set, on an object that is already active.
    idle->AddComponent<UpdateSkinnedMeshComp>();
    EXPECT_EQ(kept->SharedMesh()->Name(), "kept");
}

// Refresh walks the models and fills two indexes, one for skins and one for plain meshes, both
// keyed by the path below the model's root. Without models it logs an error and returns.
TEST_F(BodyPartsTest, RefreshIndexesSkinsAndTheMeshesNoSkinUses) {
    FBXMeshesStorage storage("Props");
    storage.Refresh();
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>{"MeshPathsStorage.Refresh(): FBX is null"});

    // Builds a model with a skin at "Body/ArmL" and a plain mesh at "Sword". The model's own name
    // is not part of the keys, so two such models collide on both.
    const auto model = [](const char* name, std::shared_ptr<Engine::Mesh> skinMesh,
                          std::shared_ptr<Engine::Mesh> plain) {
        auto* root = Engine::GameObject::Create(name);
        auto* body = Engine::GameObject::Create("Body", root->GetTransform());
        auto* arm = Engine::GameObject::Create("ArmL", body->GetTransform());
        // Inactive parts have to be indexed as well; a search for active objects alone would miss
        // this skin.
        arm->SetActive(false);
        arm->AddComponent<Engine::SkinnedMeshRenderer>()->SetSharedMesh(skinMesh);
        // The skin's own mesh again under a filter: indexed once, as the skin.
        arm->AddComponent<Engine::MeshFilter>()->SetSharedMesh(skinMesh);
        auto* sword = Engine::GameObject::Create("Sword", root->GetTransform());
        sword->AddComponent<Engine::MeshFilter>()->SetSharedMesh(plain);
        return root;
    };
    auto arm = std::make_shared<Engine::Mesh>("arm");
    auto sword = std::make_shared<Engine::Mesh>("sword");
    auto sword2 = std::make_shared<Engine::Mesh>("sword2");
    storage.SetFbxs(
        {model("ModelA", arm, sword), model("ModelB", std::make_shared<Engine::Mesh>("arm2"), sword2)});
    storage.Refresh();
    // The key lists have an entry per model, even where the paths are equal, whereas a lookup by
    // key gives a single result.
    EXPECT_EQ(storage.SkinKeys(), (std::vector<std::string>{"Body/ArmL", "Body/ArmL"}));
    EXPECT_EQ(storage.SimpleMeshKeys(), (std::vector<std::string>{"Sword", "Sword"}));
    ASSERT_NE(storage.TryGetSkin("Body/ArmL"), nullptr);
    EXPECT_EQ(storage.TryGetSkin("Body/ArmL")->SharedMesh()->Name(), "arm2") << "the later model wins";
    EXPECT_EQ(storage.TryGetSimpleMesh("Sword"), sword2);
    // An unknown key gives null without a message: the one error in the log is still that of the
    // first Refresh.
    EXPECT_EQ(storage.TryGetSimpleMesh("Shield"), nullptr);
    EXPECT_EQ(log->Lines(Engine::LogType::Error).size(), 1u);
}

}  // namespace
}  // namespace RenderingTests
