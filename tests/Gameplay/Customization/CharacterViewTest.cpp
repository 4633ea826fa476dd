// The customizable character view (body shape and its transition, material groups by key, the order in
// which a look is applied) and the equipment view (the entity view choice, mesh and container slots, the
// body state, the weapon's scale).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Core/Data/AssetsManager/IAssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/MaterialAsset.h"
#include "Engine/Mesh.h"
#include "Engine/Object.h"
#include "Engine/Renderer.h"
#include "Engine/Shader.h"
#include "Engine/Transform.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationDoubles.h"
#include "Gameplay/Customization/CustomizationModuleConfig.h"
#include "Gameplay/Equipment/EquipmentCategoryData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Support/TempDir.h"

namespace CustomizationTests {
namespace {

using Gameplay::Customization::BodyBlendIndices;
using Gameplay::Customization::ChooseEntityView;
using Gameplay::Customization::ComputeBodyBlendIndices;
using Gameplay::Customization::CustomizableCharacterView;
using Gameplay::Customization::CustomizableEquipmentView;
using Gameplay::Customization::CustomizationGroupType;
using Gameplay::Customization::EquipmentBodyState;
using Gameplay::Customization::EquipmentView;
namespace Config = Gameplay::Equipment::Configuration;

// The three indices follow from two inputs: fat passes through, skinny is 1 - muscle - fat, and
// the muscle index is muscle / (muscle + skinny). For muscle 0.3 and fat 0.2, skinny is 0.5 and
// the muscle index is 0.3 / 0.8 = 0.375. The braces in each case list skinny, muscle index and fat
// index in that order.
TEST(BodyBlendIndicesTest, SkinnyIsWhatMuscleAndFatLeaveAndTheMuscleIndexIsItsShareOfTheRest) {
    struct Case {
        float muscle, fat;
        BodyBlendIndices expected;
    };
    const std::vector<Case> cases{
        {0.3f, 0.2f, {0.5f, 0.375f, 0.2f}},
        {0.0f, 1.0f, {0.0f, 0.0f, 1.0f}},  // no muscle and no skinny share: no division by zero
        {0.0f, 0.0f, {1.0f, 0.0f, 0.0f}},
        {1.0f, 0.0f, {0.0f, 1.0f, 0.0f}},
        {0.1f, 0.0f, {0.9f, 0.1f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.muscle << " " << c.fat);
        const auto got = ComputeBodyBlendIndices(c.muscle, c.fat);
        // The shares come from float subtraction and division, so they are compared with a
        // tolerance rather than bit for bit.
        EXPECT_NEAR(got.skinny, c.expected.skinny, 1e-6f);
        EXPECT_NEAR(got.muscleIndex, c.expected.muscleIndex, 1e-6f);
        EXPECT_NEAR(got.fatIndex, c.expected.fatIndex, 1e-6f);
    }
}

// Shared stage for the character view tests: one model named "Vampire" that carries the view. The
// name matters, because it reappears in an expected log text. A controller is not installed here,
// so a test that needs levels or belts calls UseConfiguration first.
class CharacterViewTest : public CoreTests::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        model = Engine::GameObject::Create("Vampire");
        view = model->AddComponent<CustomizableCharacterView>();
    }

    // Adds a child of the model with a skinned renderer and registers it in the view's blend list
    // in both cases, with or without a mesh. That lets a test tell a renderer skipped for its
    // missing mesh from one the view never knew. The returned pointer is non-owning.
    Engine::SkinnedMeshRenderer* BlendRenderer(const char* name, bool withMesh) {
        auto* renderer = Engine::GameObject::Create(name, model->GetTransform())
                             ->AddComponent<Engine::SkinnedMeshRenderer>();
        if (withMesh) renderer->SetSharedMesh(std::make_shared<Engine::Mesh>(name));
        view->_blendRenderers.emplace_back(renderer);
        return renderer;
    }

    // The view reads its unlock levels and belts from a controller over this configuration.
    void UseConfiguration(std::shared_ptr<Gameplay::Customization::CustomizationModuleConfig> config) {
        Gameplay::Customization::CustomizationController::Dependencies d;
        d.moduleConfig = std::move(config);
        // Sects 1 to 3 are enabled; the attachment test relies on this when it asks for belts of
        // these sects and for the error on sect 9.
        d.enabledSects = {1, 2, 3};
        controller = std::make_shared<Gameplay::Customization::CustomizationController>(std::move(d));
        // The view gets a function, not the controller itself, and the lambda reads the fixture's
        // member when it is called. Calling UseConfiguration again would therefore replace the
        // controller the view sees. The captured fixture has to outlive any such call.
        view->customizationController = [this] { return controller; };
    }

    Engine::GameObject* model = nullptr;
    CustomizableCharacterView* view = nullptr;
    // Holds a reference for the whole test, since the view reaches the controller through a lambda
    // over this member.
    std::shared_ptr<Gameplay::Customization::CustomizationController> controller;
};

TEST_F(CharacterViewTest, TheBodyShapeReachesOnlyTheBlendRenderersThatHaveAMesh) {
    BlendRenderer("Body", true);
    BlendRenderer("Empty", false);
    std::vector<std::string> written;
    // Replaces the step that writes the shape to a renderer, so the test sees the arguments the
    // view passes on. They are the computed indices and not the raw inputs: muscle 0.3 with fat
    // 0.2 arrives as 0.375 and 0.2. The renderer "Empty" must leave no entry.
    view->bodyShapeWriter = [&](Engine::SkinnedMeshRenderer& renderer, float muscle, float fat) {
        written.push_back(renderer.GetGameObject()->Name() + " " + std::to_string(muscle) + " " +
                          std::to_string(fat));
    };
    view->SetBlendShapes(0.3f, 0.2f);
    EXPECT_EQ(written, (std::vector<std::string>{"Body 0.375000 0.200000"}));

    // A writer that throws must not break the caller. The view catches the exception and logs its
    // text on a second line after the model's name, which is why the expected message contains a
    // line break.
    view->bodyShapeWriter = [](Engine::SkinnedMeshRenderer&, float, float) {
        throw std::runtime_error("no shader");
    };
    EXPECT_NO_THROW(view->SetBlendShapes(0.5f, 0.0f));
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Error, "Fail to ApplyCustomization Vampire on Vampire\nno shader"));
}

TEST_F(CharacterViewTest, TheBodyShadingWritesTheShapeIntoTheBlendShapesAndTheBodyMaterial) {
    auto* body = BlendRenderer("Body", true);
    auto mesh = std::make_shared<Engine::Mesh>("Body");
    // The shape writes to three blend shapes, and index 2 is the one for fat, so the mesh has to
    // offer three before the weights are set. This mesh replaces the one the helper attached.
    mesh->SetBlendShapeCount(3);
    body->SetSharedMesh(mesh);
    body->SetSharedMaterial(std::make_shared<Engine::Material>("vampire_skin"));
    // No bodyShapeWriter is set here, so the view's default writing runs. Weights use a scale of 0
    // to 100: a fat share of 1 becomes 100 on shape 2, and the other two must stay at 0, checked
    // through their sum.
    view->SetBlendShapes(0.0f, 1.0f);
    EXPECT_NEAR(body->GetBlendShapeWeight(2), 100.0f, 1e-3f) << "all fat";
    EXPECT_NEAR(body->GetBlendShapeWeight(0) + body->GetBlendShapeWeight(1), 0.0f, 1e-3f);
    ASSERT_FALSE(body->Materials().empty());
    // The test asks whether the material received the texture weights at all, not which values
    // they hold.
    EXPECT_TRUE(body->Materials().front()->HasProperty(Engine::Shader::PropertyToID("_BodyTexWeights")));
}

TEST_F(CharacterViewTest, ANamedBlendTakesAFifthOfASecondAndASecondOneStartsWhereTheFirstWas) {
    // Each entry is a name, a muscle target and a fat target. "strong" appears twice on purpose:
    // the search takes the first entry, so muscle heads for 1.0 and never for the 0.2 of the
    // duplicate.
    view->_namedBlends = {{"strong", 1.0f, 0.0f}, {"fat", 0.0f, 1.0f}, {"strong", 0.2f, 0.2f}};
    view->Blend("strong");
    EXPECT_FLOAT_EQ(view->Muscle(), 0.0f) << "the first step is the start";
    // Two frames of 0.05 s are 0.1 s of the 0.2 s transition, so muscle has gone half the way from
    // 0 to 1. Blend itself applies the starting shape without advancing, which is why the value
    // right after the call is still 0.
    Frames(2, 0.05f);
    EXPECT_NEAR(view->Muscle(), 0.5f, 1e-5f) << "the first blend of the name is used";
    Frames(2, 0.05f);
    EXPECT_FLOAT_EQ(view->Muscle(), 1.0f) << "exactly the target after 0.2 s";
    // Frames past the end must neither overshoot nor start the transition anew.
    Frames(3, 0.05f);
    EXPECT_FLOAT_EQ(view->Muscle(), 1.0f);

    view->Blend("fat");
    Frames(2, 0.05f);
    const float halfWay = view->Muscle();
    EXPECT_NEAR(halfWay, 0.5f, 1e-5f);
    // Interrupts the blend to "fat" halfway, at muscle 0.5 and fat 0.5. The new transition takes
    // that reached shape as its start, so the body does not jump back to the shape of a named
    // blend, and it again needs the full 0.2 s, the four frames below.
    view->Blend("strong");
    EXPECT_FLOAT_EQ(view->Muscle(), halfWay) << "the new transition starts from the shape reached";
    EXPECT_NEAR(view->Fat(), 0.5f, 1e-5f);
    Frames(4, 0.05f);
    EXPECT_FLOAT_EQ(view->Muscle(), 1.0f);
    EXPECT_FLOAT_EQ(view->Fat(), 0.0f);

    // An unknown name is logged and starts no transition; the finished "strong" shape stays, which
    // gives the next step its start at fat 0.
    view->Blend("thin");
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Blend thin not found!"));
    view->Blend("fat");
    // Clean comes before a frame has passed, so the blend to "fat" has applied nothing but its
    // start. Ten frames, 0.5 s, would be more than enough to finish it if it were still running.
    view->Clean();
    Frames(10, 0.05f);
    EXPECT_FLOAT_EQ(view->Fat(), 0.0f) << "cleaning stops the transition where it is";
}

TEST_F(CharacterViewTest, MaterialsByKeyAreTheRenderersOwnCopiesOfTheFirstGroupWithTheKey) {
    auto* renderer =
        Engine::GameObject::Create("Cloth", model->GetTransform())->AddComponent<Engine::MeshRenderer>();
    auto cloth = std::make_shared<Engine::Material>("cloth");
    auto lining = std::make_shared<Engine::Material>("lining");
    // The renderer holds two materials while the first group names just one of them. This is what
    // separates a lookup of configured materials (one result) from taking all of them (two
    // results).
    renderer->SetSharedMaterials({cloth, lining});
    auto* other =
        Engine::GameObject::Create("Other", model->GetTransform())->AddComponent<Engine::MeshRenderer>();
    // A second renderer shares the same cloth material, to show that making copies for one
    // renderer leaves the others on the shared object.
    other->SetSharedMaterial(cloth);

    CustomizableCharacterView::CustomizationGroups first;
    first._id = "cloak";
    first._useCompCustomization = true;
    first._materials = {CustomizableCharacterView::MeshMaterialsGroup(renderer, {lining})};
    // The copy keeps the id "cloak", so both groups match the key and their order in the list
    // decides. They differ in the composite flag and in the material list, so the result shows
    // which one was used.
    CustomizableCharacterView::CustomizationGroups second = first;
    second._useCompCustomization = false;
    second._materials = {CustomizableCharacterView::MeshMaterialsGroup(renderer)};
    view->_groups = {first, second};

    bool composite = false;
    // The second parameter is an output: it receives the composite flag of the group found. The
    // variable starts with the opposite value, so the check proves that the call wrote it.
    auto materials = view->GetMaterialsByKey("cloak", composite);
    EXPECT_TRUE(composite);
    ASSERT_EQ(materials.size(), 1u);
    // The renderer's copy carries the suffix " (Instance)", so it cannot equal the configured
    // material by name or by pointer. The view matches on the start of the name instead: "lining
    // (Instance)" begins with "lining". Names in one renderer therefore need distinct beginnings
    // to be told apart.
    EXPECT_EQ(materials[0]->Name(), "lining (Instance)") << "found by the name prefix of the configured one";
    EXPECT_NE(materials[0], lining);
    // Callers may change what they get back. The colour goes to the renderer's copy, and the
    // configured material still reads the default colour.
    materials[0]->SetColor("_BaseColor", Engine::Color::White());
    EXPECT_EQ(lining->GetColor("_BaseColor"), Engine::Color()) << "the shared material stays as it was";
    EXPECT_EQ(other->SharedMaterial(), cloth);

    // With the second group alone, the group was built from a renderer without a material list,
    // and both of the renderer's materials are returned as copies.
    view->_groups = {second};
    materials = view->GetMaterialsByKey("cloak", composite);
    EXPECT_FALSE(composite);
    EXPECT_EQ(materials.size(), 2u) << "a run-time group takes all the renderer's copies";
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "CustomizableCharacterView"));
}

// A faulty entry costs its own materials and a log line, not the whole lookup. In the "no
// renderer" case the null entry is reported and the valid entry after it still yields its one
// material, so the count is 1 and not 0.
TEST_F(CharacterViewTest, MissingPiecesOfAGroupAreLoggedAndSkipped) {
    auto* renderer =
        Engine::GameObject::Create("Cloth", model->GetTransform())->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Engine::Material>("cloth"));
    struct Case {
        const char* name;
        std::vector<CustomizableCharacterView::MeshMaterialsGroup> groups;
        const char* logged;
        std::size_t found;
    };
    const std::vector<Case> cases{
        {"no groups", {}, "CustomizableCharacterView skin group materials is empty", 0},
        {"no renderer",
         {CustomizableCharacterView::MeshMaterialsGroup(nullptr, {}),
          CustomizableCharacterView::MeshMaterialsGroup(renderer)},
         "CustomizableCharacterView skin group renderer is null",
         1},
        {"unknown material",
         {CustomizableCharacterView::MeshMaterialsGroup(renderer,
                                                        {std::make_shared<Engine::Material>("silk")})},
         "CustomizableCharacterView Cloth material silk not found",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case, so a message left by an earlier case cannot satisfy
        // the check of a later one.
        log->Clear();
        CustomizableCharacterView::CustomizationGroups group;
        group._id = "skin";
        group._materials = c.groups;
        view->_groups = {group};
        bool composite = true;
        EXPECT_EQ(view->GetMaterialsByKey("skin", composite).size(), c.found);
        EXPECT_TRUE(log->Contains(Engine::LogType::Error, c.logged)) << testing::PrintToString(log->Lines());
    }
    // Starts as true so that the check below shows the lookup resetting the flag to false when no
    // group has the key.
    bool composite = true;
    EXPECT_TRUE(view->GetMaterialsByKey("hair", composite).empty());
    EXPECT_FALSE(composite);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "CustomizableCharacterView hair group is null"));

    CustomizableCharacterView::CustomizationGroups broken;
    broken._id = "odd";
    // The value 7 stands outside the handled group types. This is the one problem in this test
    // that throws instead of being logged, so a caller cannot mistake it for an empty group.
    broken._type = static_cast<CustomizationGroupType>(7);
    view->_groups = {broken};
    EXPECT_THROW(view->GetMaterialsByKey("odd", composite), std::invalid_argument);
}

TEST_F(CharacterViewTest, ValidationOfAConfiguredGroupNamesWhatIsMissing) {
    auto* renderer =
        Engine::GameObject::Create("Cloth", model->GetTransform())->AddComponent<Engine::MeshRenderer>();
    auto cloth = std::make_shared<Engine::Material>("cloth");
    renderer->SetSharedMaterial(cloth);
    struct Case {
        Engine::Renderer* mesh;
        std::vector<std::shared_ptr<Engine::Material>> materials;
        bool valid;
        const char* message;
    };
    // Validation compares material objects, not names: a second material also called "cloth"
    // counts as not found, because the renderer holds a different object. This is stricter than
    // the lookup at run time, which goes by the start of the name.
    const std::vector<Case> cases{
        {nullptr, {cloth}, false, "Mesh is not set"},
        {renderer, {nullptr}, false, "Material is not set"},
        {renderer, {std::make_shared<Engine::Material>("cloth")}, false, "Material not found"},
        {renderer, {cloth}, true, ""},
    };
    for (const auto& c : cases) {
        const CustomizableCharacterView::MeshMaterialsGroup group(c.mesh, c.materials);
        // The starting text equals none of the expected messages, so each case proves that the
        // call writes the message, the successful one included.
        std::string message = "stale";
        EXPECT_EQ(group.ValidateMaterials(c.materials, message), c.valid) << c.message;
        EXPECT_EQ(message, c.message);
    }
}

// A look without change event that logs what the model shows at each step of its application.
class RecordingLook final : public Gameplay::Player::ICustomizationInfo {
public:
    Utils::ObservableVars::Observable<std::string>& Name() override { return name; }
    // No entity is selected, so the look brings no sect and the belt's material is not part of
    // this test.
    const Gameplay::Customization::ClanEntityConfig* SelectedEntity() const override { return nullptr; }
    Utils::ObservableVars::Observable<OptionalVipCategory>& VipCategory() override { return vip; }
    // Level 5 is the level at which the test below unlocks the belt, so the two numbers have to
    // change together.
    int LookLevel() const override { return 5; }
    // The view asks for the equipment through this const method, and the moment of the call is
    // what gets recorded. The empty list means there is nothing to put on.
    std::vector<GameShared::Config::IdLevel> LookEquipment() const override {
        steps.push_back("equipment");
        return {};
    }
    // Besides the call itself, this notes whether the belt is already visible. A belt shown at
    // this point would mean the attachments were switched before the customizations were read.
    std::vector<Gameplay::Customization::EntityCustomizationInfo*> LookCustomizations() const override {
        steps.push_back(std::string("customizations, belt ") +
                        (belt && belt->ActiveSelf() ? "shown" : "hidden"));
        return {};
    }

    Utils::ObservableVars::Observable<std::string> name{"Name", ""};
    Utils::ObservableVars::Observable<OptionalVipCategory> vip{"Vip", std::nullopt};
    // Non-owning and optional: without a belt the step is recorded as "hidden".
    Engine::GameObject* belt = nullptr;
    // Mutable because the recording happens inside const methods of the interface.
    mutable std::vector<std::string> steps;
};

TEST_F(CharacterViewTest, ALookIsAppliedEquipmentFirstThenItsCustomizationsThenTheAttachments) {
    auto* belt = Engine::GameObject::Create("Belt", model->GetTransform());
    // The belt has to start hidden; otherwise neither the recorded step nor the final check could
    // tell that the view switched it on.
    belt->SetActive(false);
    view->attachmentGroups = {{Gameplay::Customization::AttachmentType::Belt, {belt}}};
    auto config = CustomizationTests::SmallModuleConfig();
    config->attachmentTypeByLevels = {{5, Gameplay::Customization::AttachmentType::Belt}};
    UseConfiguration(config);
    auto look = std::make_shared<RecordingLook>();
    look->belt = belt;
    // Bind applies the look at once, with no frame in between, so the steps can be read right
    // after it. The two recorded entries give the order of the first two stages, and the belt,
    // hidden in the second entry and active afterwards, proves the third.
    view->Bind(look);
    EXPECT_EQ(look->steps, (std::vector<std::string>{"equipment", "customizations, belt hidden"}));
    EXPECT_TRUE(belt->ActiveSelf()) << "the attachments come last";
}

TEST_F(CharacterViewTest, TheConfiguredLevelsUnlockTheAttachmentsAndTheSectsConfiguredBeltIsWorn) {
    using Gameplay::Customization::AttachmentType;
    auto config = CustomizationTests::SmallModuleConfig();  // glasses 3, belt 4, cloak 6
    // Gives each sect a recognisable belt name, for example "belt_of_2" for sect 2, so the
    // material on the renderer tells which sect was applied. This happens before the controller is
    // built from the configuration.
    for (const auto& sect : config->sectConfigs) sect->sectMaterial = "belt_of_" + std::to_string(sect->id);
    UseConfiguration(config);
    std::map<AttachmentType, Engine::GameObject*> parts;
    for (auto [type, name] :
         {std::pair{AttachmentType::Glasses, "Glasses"}, std::pair{AttachmentType::Belt, "Belt"},
          std::pair{AttachmentType::Сloak, "Cloak"}}) {
        parts[type] = Engine::GameObject::Create(name, model->GetTransform());
        view->attachmentGroups.push_back({type, {parts[type]}});
    }
    auto* belt = Engine::GameObject::Create("SectSignBelt", model->GetTransform())
                     ->AddComponent<Engine::MeshRenderer>();
    const auto plain = std::make_shared<Engine::Material>("plain_belt");
    belt->SetSharedMaterial(plain);
    // The renderer that wears the sect's material is a separate reference from the belt attachment
    // that is shown or hidden, so the two effects can be checked independently.
    view->sectSignBeltRenderer = belt;

    struct Case {
        int level, sect;
        bool glasses, beltShown, cloak;
        const char* beltMaterial;
    };
    // An attachment shows from its configured level upward: level 3 gives the glasses alone, level
    // 4 adds the belt, level 6 the cloak. The cases depend on their order. Sect 0 leaves the
    // material alone, so the last row still expects "belt_of_3" from the row before it, although
    // level 2 hides all three parts again.
    const Case cases[] = {
        {1, 0, false, false, false, "plain_belt"}, {3, 0, true, false, false, "plain_belt"},
        {4, 2, true, true, false, "belt_of_2"},    {6, 1, true, true, true, "belt_of_1"},
        {7, 3, true, true, true, "belt_of_3"},     {2, 0, false, false, false, "belt_of_3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        view->SetAttachmentsCustomization(c.level, c.sect);
        EXPECT_EQ(parts[AttachmentType::Glasses]->ActiveSelf(), c.glasses);
        EXPECT_EQ(parts[AttachmentType::Belt]->ActiveSelf(), c.beltShown);
        EXPECT_EQ(parts[AttachmentType::Сloak]->ActiveSelf(), c.cloak) << "the cloak at the level cap 7";
        ASSERT_NE(belt->SharedMaterial(), nullptr);
        EXPECT_EQ(belt->SharedMaterial()->Name(), c.beltMaterial) << "a look without a sect keeps its belt";
    }
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "SectById not found"));

    // Sect 9 is neither enabled nor configured. The call logs it and keeps the last belt, while
    // the attachments are still switched for level 6, which leaves the cloak visible for the next
    // step.
    view->SetAttachmentsCustomization(6, 9);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "SectById not found 9"));
    EXPECT_EQ(belt->SharedMaterial()->Name(), "belt_of_3") << "an unknown sect leaves the belt";

    view->customizationController = [] { return nullptr; };
    // Level 1 would hide the cloak if the levels were applied. It stays visible from the call
    // before, which shows that a null controller makes the call return without touching the parts.
    view->SetAttachmentsCustomization(1, 1);
    EXPECT_TRUE(parts[AttachmentType::Сloak]->ActiveSelf()) << "outside a session nothing is switched";
}

// ---- the equipment view ----

TEST(EntityViewChoiceTest, TheEntityIndexPicksItsViewOrTheFirstAndNothingWithoutViews) {
    // The cases compare addresses of elements inside these vectors, so the vectors must not be
    // resized after the table is built. A missing index 1 falls back to the first view, whereas -1
    // yields null even though views exist.
    Config::EquipmentLevelVisualConfig two;
    two.EntityViews.resize(2);
    Config::EquipmentLevelVisualConfig one;
    one.EntityViews.resize(1);
    const Config::EquipmentLevelVisualConfig none;
    struct Case {
        const Config::EquipmentLevelVisualConfig* config;
        int index;
        const Config::EquipmentEntityViewConfig* expected;
    };
    const std::vector<Case> cases{
        {&two, 1, &two.EntityViews[1]},
        {&two, 0, &two.EntityViews[0]},
        {&one, 1, &one.EntityViews[0]},
        {&none, 0, nullptr},
        {&two, -1, nullptr},
        {nullptr, 0, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseEntityView(c.config, c.index), c.expected) << c.index;
}

// The equipment of a test: each static id with its category and level visual.
class TestEquipment final : public Gameplay::Equipment::IEquipmentManager {
public:
    // The overrides from here to Dispose are inert: they return empty results or finish at once.
    // The view tests use the two lookups below them.
    std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const override { return {}; }
    Tasks::Task<void> CheckActiveEquipment() override { co_return; }
    Tasks::Task<void> ChangeEquipmentStatus(std::shared_ptr<Gameplay::Equipment::EquipmentData>,
                                            bool) override {
        co_return;
    }
    std::shared_ptr<Gameplay::Equipment::EquipmentData> TryGetEquipmentFromItem(const std::string&) override {
        return nullptr;
    }
    void GiveRewardEquipment(const std::shared_ptr<Gameplay::Equipment::EquipmentData>&) override {}
    Tasks::Task<void> UpdateEquipmentIds() override { co_return; }
    void Dispose() override {}

    // Searches the categories in the order they were added and returns the first piece with the
    // id, so piece ids should be unique across categories. An unknown id gives null.
    std::shared_ptr<const Gameplay::Equipment::EquipmentConfig> GetEquipmentConfig(
        const std::string& staticId) const override {
        for (const auto& category : categories)
            for (const auto& equipment : category->Equipments)
                if (equipment->Id == staticId) return equipment;
        return nullptr;
    }
    // Builds a new data object on each call and reads the nonRemovable set at that moment, so a
    // test may change the set after adding a category. The default view comes from the stored
    // category.
    std::shared_ptr<Gameplay::Equipment::EquipmentCategoryData> GetEquipmentCategory(
        const std::string& categoryId) const override {
        for (const auto& category : categories) {
            if (category->Id != categoryId) continue;
            auto config = std::make_shared<GameShared::Static::Core::EquipmentCategoryClientConfig>();
            config->Id = categoryId;
            config->NonRemovable = nonRemovable.count(categoryId) > 0;
            return std::make_shared<Gameplay::Equipment::EquipmentCategoryData>(config,
                                                                                category->DefaultView());
        }
        return nullptr;
    }

    // A category with one piece per view given; the first view is the category's default.
    void AddCategory(const std::string& id,
                     std::vector<std::pair<std::string, Config::EquipmentViewConfig>> pieces) {
        // Each piece gets a view of its own, linked by id: piece "sword" refers to "sword_view".
        // The caller's view is copied first, so the id is written to the copy. The order counts:
        // each view is finished with OnAfterLoad before it is listed, and the category's own
        // OnAfterLoad runs last, once views, pieces and the default id are in place.
        auto category = std::make_shared<Config::EquipmentCategoryConfig>();
        category->Id = id;
        for (auto& [pieceId, view] : pieces) {
            auto shared = std::make_shared<Config::EquipmentViewConfig>(view);
            shared->Id = pieceId + "_view";
            shared->OnAfterLoad();
            category->EquipmentsViews.push_back(shared);
            auto piece = std::make_shared<Config::EquipmentVisualConfig>();
            piece->Id = pieceId;
            piece->viewId = shared->Id;
            category->Equipments.push_back(piece);
        }
        if (!category->EquipmentsViews.empty())
            category->defaultViewId = category->EquipmentsViews.front()->Id;
        category->OnAfterLoad();
        categories.push_back(category);
    }

    std::vector<std::shared_ptr<Config::EquipmentCategoryConfig>> categories;
    std::set<std::string> nonRemovable;
};

// These ids must match the "guid" entries of the catalog below character for character, since the
// tests refer to assets through them.
constexpr const char* SwordGuid = "a1000000000000000000000000000001";
constexpr const char* AxeGuid = "a1000000000000000000000000000002";
constexpr const char* GlovesGuid = "a1000000000000000000000000000003";
constexpr const char* LeatherGuid = "a1000000000000000000000000000004";
constexpr const char* SilkGuid = "a1000000000000000000000000000005";

// Maps each guid to a factory name, and the fixture registers a prefab or asset under that same
// name. A new asset needs an entry here, a registration in SetUp and a guid constant.
const char* EquipmentCatalog = R"({
  "remoteLoadPath": "RemoteUrl/bundles",
  "bundles": [ {"name": "local"} ],
  "entries": [
    {"guid": "a1000000000000000000000000000001", "address": "Assets/Sword.prefab", "type": "GameObject", "factory": "Sword", "bundle": "local"},
    {"guid": "a1000000000000000000000000000002", "address": "Assets/Axe.prefab", "type": "GameObject", "factory": "Axe", "bundle": "local"},
    {"guid": "a1000000000000000000000000000003", "address": "Assets/Gloves.prefab", "type": "GameObject", "factory": "Gloves", "bundle": "local"},
    {"guid": "a1000000000000000000000000000004", "address": "Assets/Leather.mat", "type": "MaterialAsset", "factory": "Leather", "bundle": "local"},
    {"guid": "a1000000000000000000000000000005", "address": "Assets/Silk.mat", "type": "MaterialAsset", "factory": "Silk", "bundle": "local"}
  ]
})";

// Adds loadable assets to the stage: weapons, gloves with three meshes and two materials, all made
// in code. The equipment source starts without categories, and the holder without slots; each test
// adds what it needs with AddCategory, View and Slot.
class EquipmentViewTest : public CoreTests::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // The catalog file is written before the addressables are initialised, and the reset
        // clears earlier state before the factories are registered. Registering first and
        // resetting afterwards would lose them.
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", EquipmentCatalog);
        Engine::Addressables::AddressableAssets::Reset();
        for (const char* name : {"Sword", "Axe"})
            Engine::Addressables::AddressableAssets::RegisterPrefab(name, [name](Engine::Transform* parent) {
                auto* made = Engine::GameObject::Create(name, parent);
                made->AddComponent<Engine::MeshRenderer>();
                return made;
            });
        // Three meshes; only the second carries a priority tag.
        Engine::Addressables::AddressableAssets::RegisterPrefab("Gloves", [](Engine::Transform* parent) {
            auto* gloves = Engine::GameObject::Create("Gloves", parent);
            // The logo mesh is deliberately in the middle. If it ends up in the first mesh of a
            // slot, that can only come from the priority and not from the order of the children.
            for (const char* name : {"Cuff", "GloveLogo", "Palm"})
                Engine::GameObject::Create(name, gloves->GetTransform())
                    ->AddComponent<Engine::SkinnedMeshRenderer>()
                    ->SetSharedMesh(std::make_shared<Engine::Mesh>(std::string(name) + "Mesh"));
            return gloves;
        });
        for (const char* name : {"Leather", "Silk"})
            Engine::Addressables::AddressableAssets::RegisterAsset(
                name,
                [name] {
                    return std::make_shared<Engine::MaterialAsset>(std::make_shared<Engine::Material>(name));
                },
                "MaterialAsset");
        Engine::Addressables::AddressableAssets::InitializeAsync();
        // One frame lets the asynchronous initialisation advance before the holder is created and
        // assets are requested.
        Frames(1);
        equipment = std::make_shared<TestEquipment>();
        model = Engine::GameObject::Create("Vampire");
        holder = model->AddComponent<CustomizableEquipmentView>(equipment, StandardManager());
        // An empty body library, enough for tests that do not look at the bare body. The test of
        // the bare arm puts its own filled one in its place.
        holder->library = std::make_shared<Rendering::FBXMeshesStorage>("VampireBody");
    }

    // Builds a slot under the model and registers it with the current holder. The id must equal
    // the category's id, as "gloves" and "weapon" do in the tests. Containers are empty points
    // where prefabs are spawned; meshes are renderers without a mesh, to be filled from the loaded
    // prefab. A test that swaps the holder has to do so before calling this.
    EquipmentView* Slot(const std::string& id, Config::EquipmentViewType type, int containers = 0,
                        int meshes = 0) {
        auto* object = Engine::GameObject::Create(id + "Slot", model->GetTransform());
        object->SetLayer(9);
        auto* slot = object->AddComponent<EquipmentView>();
        slot->_id = id;
        slot->_type = type;
        for (int i = 0; i < containers; ++i)
            slot->_containers.emplace_back(
                Engine::GameObject::Create("Point", object->GetTransform())->GetTransform());
        for (int i = 0; i < meshes; ++i)
            slot->_meshes.emplace_back(
                Engine::GameObject::Create("Mesh" + std::to_string(i), object->GetTransform())
                    ->AddComponent<Engine::SkinnedMeshRenderer>());
        holder->equipmentViews.emplace_back(slot);
        return slot;
    }

    // Describes a look with a single entity view. By default it leaves the whole body visible and
    // brings no materials. The order of the material guids is kept, and it matters because
    // materials are handed to the slot's meshes by position.
    static Config::EquipmentViewConfig View(Config::EquipmentViewType type, const std::string& guid,
                                            EquipmentBodyState state = EquipmentBodyState::All,
                                            std::vector<std::string> materials = {}) {
        Config::EquipmentViewConfig view;
        Config::EquipmentEntityViewConfig entity;
        entity.ViewType = type;
        entity.AssetReference = Core::Data::AssetsManager::AssetReference(guid);
        entity.BodyPartState = state;
        for (const auto& material : materials) {
            Config::EquipmentViewMaterialsConfig entry;
            entry.MaterialReference = Core::Data::AssetsManager::AssetReference(material);
            entity.ViewMaterials.push_back(entry);
        }
        view.entityViews = {entity};
        return view;
    }

    std::shared_ptr<TestEquipment> equipment;
    Engine::GameObject* model = nullptr;
    CustomizableEquipmentView* holder = nullptr;
};

using Type = Config::EquipmentViewType;

TEST_F(EquipmentViewTest, AMeshSlotFillsItsMeshesPriorityTagsFirstAndKeepsTheLastMaterialForTheRest) {
    // The body state is a set of bits, so "everything but the arms" is All with the Arms bits
    // cleared. The casts are needed because the operators work on the underlying number.
    const auto noArms = static_cast<EquipmentBodyState>(static_cast<unsigned>(EquipmentBodyState::All) &
                                                        ~static_cast<unsigned>(EquipmentBodyState::Arms));
    equipment->AddCategory("gloves",
                           {{"gloves", View(Type::Mesh, GlovesGuid, noArms, {LeatherGuid, SilkGuid})}});
    auto* slot = Slot("gloves", Type::Mesh, 0, 3);
    holder->SetEquipments({{"gloves", 1}}, false);
    std::vector<std::string> meshes, materials;
    for (const auto& mesh : slot->_meshes) {
        EXPECT_TRUE(mesh->Enabled());
        meshes.push_back(mesh->SharedMesh()->Name());
        materials.push_back(mesh->SharedMaterial()->Name());
    }
    EXPECT_EQ(meshes.front(), "GloveLogoMesh") << "the tagged mesh fills the first slot mesh";
    // Two materials meet three meshes: the first gets Leather, the second Silk, and the third
    // repeats Silk because the list has run out.
    EXPECT_EQ(materials, (std::vector<std::string>{"Leather", "Silk", "Silk"}));
    EXPECT_EQ(holder->BodyState(), noArms);
    EXPECT_EQ(slot->MaterialRenderers().size(), 3u);

    // Re-applying keeps the copies; a slot mesh count that does not fit empties the slot.
    const auto copy = slot->_meshes[0]->SharedMaterial();
    holder->SetEquipments({{"gloves", 1}}, true);
    EXPECT_EQ(slot->_meshes[0]->SharedMaterial(), copy);
    // Now the slot has two meshes for the prefab's three. The view does not fill it partly: it
    // logs the mismatch, disables the meshes, and the gloves no longer count for the body state,
    // which returns to All.
    slot->_meshes.pop_back();
    holder->SetEquipments({{"gloves", 1}}, true);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "Gloves meshes: 3 != 2"));
    EXPECT_FALSE(slot->_meshes[0]->Enabled());
    EXPECT_EQ(holder->BodyState(), EquipmentBodyState::All);
}

TEST_F(EquipmentViewTest, TheBareBodyShowsOnlyThePartsTheWornEquipmentLeavesVisible) {
    auto library = std::make_shared<Rendering::FBXMeshesStorage>("VampireBody");
    auto* source = Engine::GameObject::Create("ArmLSource")->AddComponent<Engine::SkinnedMeshRenderer>();
    source->SetSharedMesh(std::make_shared<Engine::Mesh>("ArmLMesh"));
    // The skin is stored under a path, and the entry in ArmLSkins below uses the same path to find
    // it. The two strings must stay equal, or the arm gets no mesh.
    library->AddSkin("Body/ArmL", source);
    auto* arm = Engine::GameObject::Create("ArmL", model->GetTransform())
                    ->AddComponent<Engine::SkinnedMeshRenderer>();
    holder->skins.ArmLSkins = {{"Body/ArmL", arm, {}}};
    holder->library = library;
    const auto noArms = static_cast<EquipmentBodyState>(static_cast<unsigned>(EquipmentBodyState::All) &
                                                        ~static_cast<unsigned>(EquipmentBodyState::Arms));
    equipment->AddCategory("gloves", {{"gloves", View(Type::Mesh, GlovesGuid, noArms, {LeatherGuid})}});
    Slot("gloves", Type::Mesh, 0, 3);

    // Three things must hold together: the object is active, it has a mesh, and the mesh is the
    // one from the library. The null check comes before the name is read, because a hidden arm has
    // no mesh.
    const auto armShown = [&] {
        return arm->GetGameObject()->ActiveSelf() && arm->SharedMesh() &&
               arm->SharedMesh()->Name() == "ArmLMesh";
    };
    holder->SetEquipments(std::vector<GameShared::Config::IdLevel>{}, false);
    EXPECT_TRUE(armShown()) << "the bare arm comes from the library";
    // The gloves' body state lacks the arms, so the arm's object is switched off and its mesh
    // reference released. Showing it again later has to fetch the mesh from the library once more.
    holder->SetEquipments({{"gloves", 1}}, false);
    EXPECT_FALSE(arm->GetGameObject()->ActiveSelf()) << "the gloves hide the arm";
    EXPECT_EQ(arm->SharedMesh(), nullptr);
    holder->SetEquipments(std::vector<GameShared::Config::IdLevel>{}, false);
    EXPECT_TRUE(armShown()) << "taking the gloves off shows it again";

    // A missing library is reported with the name of the model and does not stop the call.
    holder->library = nullptr;
    holder->SetEquipments(std::vector<GameShared::Config::IdLevel>{}, false);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "No FBX-library provided to <BodySkins> in <Vampire>"));
}

TEST_F(EquipmentViewTest, WithoutEquipmentANonRemovableMeshSlotShowsTheDefaultLookAndOthersShowNothing) {
    struct Case {
        const char* name;
        bool nonRemovable;
        bool shown;
    };
    for (const Case& c : {Case{"non-removable", true, true}, Case{"removable", false, false}}) {
        SCOPED_TRACE(c.name);
        // Both cases use the category id "gloves", so the previous category is removed; otherwise
        // the lookup would keep returning the first one added. A new holder replaces the old one
        // as well, and the slot made below registers with it.
        equipment->categories.clear();
        holder->equipmentViews.clear();
        holder = Engine::GameObject::Create("Other")->AddComponent<CustomizableEquipmentView>(
            equipment, StandardManager());
        equipment->AddCategory(
            "gloves", {{"plain", View(Type::Mesh, GlovesGuid, EquipmentBodyState::All, {LeatherGuid})}});
        if (c.nonRemovable)
            equipment->nonRemovable.insert("gloves");
        else
            equipment->nonRemovable.clear();
        auto* slot = Slot("gloves", Type::Mesh, 0, 3);
        // With nothing worn, the view of the category's first piece, "plain", is the default look.
        // It fills the slot if the category is non-removable; a removable category leaves the mesh
        // disabled.
        holder->SetEquipments(std::vector<GameShared::Config::IdLevel>{}, false);
        EXPECT_EQ(slot->_meshes[0]->Enabled(), c.shown);
    }
}

TEST_F(EquipmentViewTest, TheWeaponShrinksInATenthOfASecondAndAGrowthGoesOnFromWhereItWas) {
    equipment->AddCategory("weapon", {{"sword", View(Type::Container, SwordGuid)}});
    auto* slot = Slot("weapon", Type::Container, 1);
    holder->SetEquipments({{"sword", 1}}, false);
    ASSERT_EQ(slot->CreatedAssets().size(), 1u);
    auto* sword = slot->CreatedAssets()[0].Get();
    auto scale = [&] { return sword->GetTransform()->LocalScale().x; };
    // Sets the frame time to 0.05 s before scaling starts. ScaleWeaponDown takes its first step at
    // once using that time, 0.05 of 0.1 s, so the scale is 0.5 right after the call.
    Frames(1, 0.05f);
    holder->ScaleWeaponDown();
    EXPECT_NEAR(scale(), 0.5f, 1e-5f) << "the first step already advances by one frame time";
    Frames(1, 0.05f);
    EXPECT_FLOAT_EQ(scale(), 0.0f);
    Frames(1, 0.05f);

    holder->ScaleWeaponUp();
    EXPECT_NEAR(scale(), 0.5f, 1e-5f);
    // The growth has reached 0.5. The shrink runs from there to 0 over its own full 0.1 s, and its
    // immediate first step covers half of that distance: 0.5 * (1 - 0.5) = 0.25. Starting from
    // full size would give 0.5 instead.
    holder->ScaleWeaponDown();
    EXPECT_NEAR(scale(), 0.25f, 1e-5f) << "the shrink starts from the scale the growth reached";
    Frames(2, 0.05f);
    EXPECT_FLOAT_EQ(scale(), 0.0f);

    // No weapon slot, or nothing spawned: nothing happens.
    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<CustomizableEquipmentView>(
        equipment, StandardManager());
    EXPECT_NO_THROW(bare->ScaleWeaponDown());
    // Taking the sword off leaves the slot without a spawned object, so the growth below has
    // nothing to scale. The sword pointer and the scale helper are not used from here on.
    holder->SetEquipments(std::vector<GameShared::Config::IdLevel>{}, false);
    EXPECT_NO_THROW(holder->ScaleWeaponUp());
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "")) << testing::PrintToString(log->Lines());
}

}  // namespace
}  // namespace CustomizationTests
