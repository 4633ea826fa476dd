// World files: objects, transforms, components and their fields, references and placed prefabs made from
// data, and a failing file leaving nothing behind with an error that names the file and the object.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/AssetData.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/LODGroup.h"
#include "Engine/Renderer.h"
#include "Engine/Runtime.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/Texture.h"
#include "Engine/Transform.h"
#include "Engine/World/EngineKinds.h"
#include "Engine/World/KindFields.h"
#include "Engine/World/WorldFiles.h"
#include "Support/TempDir.h"

namespace {

using Engine::GameObject;
using Engine::World::KindRegistry;
using Engine::World::WorldFiles;

// A step that something runs; two kinds share this role.
struct Step {
    virtual ~Step() = default;
    virtual std::string Say() const = 0;
};
struct SayStep final : Step {
    std::string text;
    std::string Say() const override { return text; }
};
// Holds another step through the base type, so a file can nest one object inside another and the
// loader has to pick the inner kind from the data.
struct TwiceStep final : Step {
    std::shared_ptr<Step> inner;
    // A file may leave out inner, which leaves the pointer null; the step then says nothing.
    std::string Say() const override { return inner ? inner->Say() + inner->Say() : ""; }
};
// Held as no Step.
struct Other {
    int value = 0;
};

// An interface a component implements, which a field refers to.
struct Lit {
    // Lit is not a Component, so a reference to it can't be matched by component type; the loader
    // has to ask which component of the object implements it.
    virtual ~Lit() = default;
    virtual float Level() const = 0;
};
// With two bases, the Lit part of a Lamp need not share the address of its Component part. Code
// that turns a found component into a Lit* has to convert the pointer and not reinterpret it.
struct Lamp final : Engine::Component, Lit {
    float level = 0.0f;
    float Level() const override { return level; }
};

// Gathers the sorts of field a world file can fill: plain values, a vector, a list of owned
// objects, references to transforms and game objects, an interface and a texture. seenAtAwake is
// not registered as a field, so a file can't set it.
struct Holder final : Engine::Component {
    int count = 0;
    float speed = 0.0f;
    std::string label;
    Engine::Vector3 offset;
    std::vector<std::shared_ptr<Step>> steps;
    Engine::Ref<Engine::Transform> target;
    GameObject* partner = nullptr;
    std::vector<Engine::Ref<Engine::Transform>> points;
    Lit* lit = nullptr;
    std::shared_ptr<Engine::Texture2D> pattern;
    // What Awake saw: fields and references are in place before any component wakes.
    std::string seenAtAwake;

    void Awake() override {
        // Writes label@target, or "none" for an unset target. If components woke before the
        // references were resolved, the test would read "gate@none" in place of "gate@Post".
        seenAtAwake = label + "@" + (target ? target->GetGameObject()->Name() : std::string("none"));
    }
};

class WorldFilesTest : public ::testing::Test {
protected:
    // Registers the engine's kinds first and then the test's own. Each Field ties a key in the
    // data to a member, and the member's type decides what value the key accepts. A new Holder
    // field has to be added here as well, or files that use it fail with an unknown field.
    WorldFilesTest() : registry(std::make_shared<KindRegistry>()) {
        Engine::World::RegisterEngineKinds(*registry);
        registry->Component<Holder>("Holder")
            .Field("count", &Holder::count)
            .Field("speed", &Holder::speed)
            .Field("label", &Holder::label)
            .Field("offset", &Holder::offset)
            .Field("steps", &Holder::steps)
            .Field("target", &Holder::target)
            .Field("partner", &Holder::partner)
            .Field("points", &Holder::points)
            .Field("lit", &Holder::lit)
            .Field("pattern", &Holder::pattern);
        registry->Component<Lamp>("Lamp").Field("level", &Lamp::level);
        // The second type argument is the role under which the object may be held: a SayStep fits
        // wherever a Step is wanted, such as in steps or inner.
        registry->Object<SayStep, Step>("SayStep").Field("text", &SayStep::text);
        registry->Object<TwiceStep, Step>("TwiceStep").Field("inner", &TwiceStep::inner);
        // Registered without the Step role, so that a file can name a known kind that still does
        // not fit into steps.
        registry->Object<Other>("Other").Field("value", &Other::value);
        // Scenes and prefabs are read below the temporary folder, as scenes/<name>.json and
        // prefabs/<name>.json, which is where the tests put them through Write.
        files = std::make_shared<WorldFiles>(registry, dir.Path());
    }

    void Write(const std::string& relative, const std::string& text) {
        const auto file = dir.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a test loads the file.
        std::ofstream(file) << text;
    }

    // Reads the active scene and not the list returned by LoadScene, so it also shows objects that
    // a failed load might leave behind.
    static std::vector<std::string> RootNames() {
        std::vector<std::string> names;
        for (GameObject* object : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
            names.push_back(object->Name());
        return names;
    }

    // The index follows the order of children in the file; children that come from a prefab stand
    // before those added where it is placed.
    static GameObject* Child(GameObject* object, std::size_t index) {
        return object->GetTransform()->GetChild(index)->GetGameObject();
    }

    Engine::Runtime runtime;
    TestSupport::TempDir dir;
    std::shared_ptr<KindRegistry> registry;
    std::shared_ptr<WorldFiles> files;
};

TEST_F(WorldFilesTest, MakesObjectsTransformsComponentsFieldsAndReferences) {
    // References come in two forms, an id such as "post" or a path from the root such as
    // "/Shed/Door". Gate refers to its own child and to an object in Shed, both of which appear
    // later in the file, so references can't be resolved until the objects have been made.
    Write("scenes/yard.json", R"({"objects": [
      {"name": "Gate", "position": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2],
       "components": [
         {"kind": "BoxCollider", "size": [1, 3, 1], "isTrigger": true},
         {"kind": "Holder", "count": 4, "speed": 1.5, "label": "gate", "offset": [0, 1, 0],
          "steps": [{"kind": "SayStep", "text": "a"}, {"kind": "TwiceStep", "inner": {"kind": "SayStep", "text": "b"}}],
          "target": {"ref": "post"}, "partner": {"ref": "/Shed/Door"},
          "points": [{"ref": "post"}, {"ref": "/Gate/Post"}], "pattern": "textures/dither_bayer4.png"}],
       "children": [{"name": "Post", "id": "post", "position": [0, 0, 5], "tag": "Body"},
                    {"name": "Hidden", "active": false}]},
      {"name": "Shed", "children": [{"name": "Door"}]}]})");

    const auto roots = files->LoadScene("yard");
    // Stops the test here on a wrong count, as the lines below index into roots.
    ASSERT_EQ(roots.size(), 2u);
    GameObject* gate = roots[0];
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Gate", "Shed"}));
    EXPECT_TRUE(gate->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(gate->GetTransform()->LocalPosition().y, 2.0f);
    EXPECT_NEAR(gate->GetTransform()->LocalEulerAngles().y, 90.0f, 1e-3f);
    // The scale also shapes the next check: it stretches the child's offset of 5 to 10, and the
    // turn of 90 degrees about y swings that offset from z to x, which gives 1 + 10 = 11.
    EXPECT_FLOAT_EQ(gate->GetTransform()->LocalScale().x, 2.0f);
    // The child's local position under the turned, scaled parent.
    EXPECT_NEAR(Child(gate, 0)->GetTransform()->Position().x, 1.0f + 10.0f, 1e-3f);
    EXPECT_FALSE(Child(gate, 1)->ActiveSelf());
    EXPECT_EQ(Child(gate, 0)->Tag(), "Body");
    // An object whose entry has no tag reads "Untagged", not an empty string.
    EXPECT_EQ(gate->Tag(), "Untagged");

    auto* box = gate->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->Size().y, 3.0f);
    EXPECT_TRUE(box->IsTrigger());

    auto* holder = gate->GetComponent<Holder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->count, 4);
    EXPECT_FLOAT_EQ(holder->speed, 1.5f);
    EXPECT_FLOAT_EQ(holder->offset.y, 1.0f);
    ASSERT_EQ(holder->steps.size(), 2u);
    // The first step says "a" and the second says its inner "b" twice, hence "abb". This shows
    // that the order of the list and the nested object both survive loading.
    EXPECT_EQ(holder->steps[0]->Say() + holder->steps[1]->Say(), "abb");
    EXPECT_EQ(holder->target.Get(), Child(gate, 0)->GetTransform());
    EXPECT_EQ(holder->partner, Child(roots[1], 0));
    ASSERT_EQ(holder->points.size(), 2u);
    // The id and the path name the same object, so both forms must lead to one transform.
    EXPECT_EQ(holder->points[0].Get(), holder->points[1].Get());
    EXPECT_EQ(holder->seenAtAwake, "gate@Post");
    // The texture is the PNG under the assets folder: the 4 x 4 ordered-dither thresholds.
    ASSERT_NE(holder->pattern, nullptr);
    ASSERT_EQ(holder->pattern->Width(), 4);
    ASSERT_EQ(holder->pattern->Height(), 4);
    EXPECT_EQ(holder->pattern->GetPixel(0, 0).r, 8);
    // Sixteen thresholds share 256 levels, so each spans 16 and is stored at its middle: threshold
    // 0 reads 8 and threshold 5 reads 88.
    EXPECT_EQ(holder->pattern->GetPixel(3, 3).r, 5 * 16 + 8);
}

// A LOD group's level is its height alone or its height with the renderers it shows, referenced in the file.
TEST_F(WorldFilesTest, ALodGroupsLevelsTakeTheirHeightsAndTheRenderersTheyShow) {
    // Mixes both forms of a level: objects with a height and renderers, then the bare number 0.02.
    // The object "whole" appears in two levels, so a renderer may be shared between them.
    Write("scenes/square.json", R"({"objects": [
      {"name": "Statue", "components": [
         {"kind": "LODGroup", "size": 2, "lods": [{"height": 0.3, "renderers": [{"ref": "whole"}]},
                                                 {"height": 0.1, "renderers": [{"ref": "whole"}, {"ref": "/Statue/Block"}]},
                                                 0.02]}],
       "children": [{"name": "Whole", "id": "whole", "components": [{"kind": "MeshRenderer"}]},
                    {"name": "Block", "components": [{"kind": "MeshRenderer"}]}]}]})");
    const auto roots = files->LoadScene("square");
    ASSERT_EQ(roots.size(), 1u);
    const auto& lods = roots[0]->GetComponent<Engine::LODGroup>()->GetLODs();
    ASSERT_EQ(lods.size(), 3u);
    EXPECT_FLOAT_EQ(lods[0].screenRelativeTransitionHeight, 0.3f);
    EXPECT_FLOAT_EQ(lods[1].screenRelativeTransitionHeight, 0.1f);
    EXPECT_FLOAT_EQ(lods[2].screenRelativeTransitionHeight, 0.02f);
    // The file refers to objects, but a level holds renderers, so the loader has to find the
    // renderer on the object referred to.
    auto* whole = Child(roots[0], 0)->GetComponent<Engine::MeshRenderer>();
    auto* block = Child(roots[0], 1)->GetComponent<Engine::MeshRenderer>();
    ASSERT_EQ(lods[0].renderers.size(), 1u);
    EXPECT_EQ(lods[0].renderers[0].Get(), whole);
    ASSERT_EQ(lods[1].renderers.size(), 2u);
    EXPECT_EQ(lods[1].renderers[0].Get(), whole);
    EXPECT_EQ(lods[1].renderers[1].Get(), block);
    EXPECT_TRUE(lods[2].renderers.empty());
}

TEST_F(WorldFilesTest, PlacedPrefabsTakeTheirOverridesAndKeepTheirOwnReferences) {
    // The id "landing" belongs to the prefab. Two doors are placed in the scene below, so the id
    // has to be kept apart for each placement; in one common table the second door would be a
    // duplicate and both targets could not differ.
    Write("prefabs/door.json", R"({"object": {"name": "Door", "components": [
        {"kind": "Holder", "label": "plain", "count": 1, "target": {"ref": "landing"}}],
        "children": [{"name": "Landing", "id": "landing", "position": [0, 0, 2]}]}})");
    // An override is keyed by the component's kind and then by field. Its references are looked up
    // among the scene's ids, which is how Far can point to "near", a name the prefab knows nothing
    // of.
    Write("scenes/hall.json", R"({"objects": [
      {"name": "Near", "id": "near", "prefab": "door", "position": [5, 0, 0]},
      {"name": "Far", "prefab": "door", "position": [-5, 0, 0],
       "overrides": {"Holder": {"label": "far", "partner": {"ref": "near"}}},
       "children": [{"name": "Sign"}]}]})");

    const auto roots = files->LoadScene("hall");
    ASSERT_EQ(roots.size(), 2u);
    auto* nearDoor = roots[0]->GetComponent<Holder>();
    auto* farDoor = roots[1]->GetComponent<Holder>();
    ASSERT_NE(nearDoor, nullptr);
    ASSERT_NE(farDoor, nullptr);
    // The name given at the placement replaces the prefab's own name "Door".
    EXPECT_EQ(roots[0]->Name(), "Near");
    EXPECT_EQ(nearDoor->label, "plain");
    EXPECT_EQ(farDoor->label, "far");
    // A field the override does not name keeps the prefab's value.
    EXPECT_EQ(farDoor->count, 1);
    // The partner is the placed root itself, since the id "near" was given to the placement.
    EXPECT_EQ(farDoor->partner, roots[0]);
    // Each placement's reference reaches its own landing.
    EXPECT_EQ(nearDoor->target.Get(), Child(roots[0], 0)->GetTransform());
    EXPECT_EQ(farDoor->target.Get(), Child(roots[1], 0)->GetTransform());
    // Landing has x = 0 within the door, so its world x is that of its door: -5 here, where a
    // reference to the other door's landing would give 5.
    EXPECT_NEAR(farDoor->target->Position().x, -5.0f, 1e-4f);
    // The prefab's Landing keeps index 0, and the child added by the scene comes after it.
    EXPECT_EQ(Child(roots[1], 1)->Name(), "Sign");

    // The prefab alone, under a parent.
    auto* parent = GameObject::Create("Parent");
    // Instantiating from code has to follow the same order as loading a scene, with fields and
    // references set before Awake, as the last check of this test shows.
    auto* made = files->InstantiatePrefab("door", parent->GetTransform());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_TRUE(made->ActiveInHierarchy());
    EXPECT_EQ(made->GetComponent<Holder>()->seenAtAwake, "plain@Landing");
}

// One file that must be refused. objects holds the JSON array that the loop wraps into a whole
// scene, and what labels the case in a failure report.
struct BadFileCase {
    const char* what;
    const char* objects;
    // Parts of the error message besides the file.
    std::vector<std::string> mentions;
};

TEST_F(WorldFilesTest, AFailingFileNamesFileAndObjectAndLeavesNothingBehind) {
    // A valid prefab with a Holder but no Light, so the override case fails on the missing
    // component and not on a missing prefab.
    Write("prefabs/door.json", R"({"object": {"name": "Door", "components": [{"kind": "Holder"}]}})");
    // A nested object is named by its path, as in 'Gate/Post', and a doubled id is blamed on the
    // second object that uses it. The first case puts a good object before the bad one, so there
    // is something to undo when the load fails. Where a reference needs a component, finding the
    // object is not enough: the error then tells that the object has none that fits.
    const BadFileCase cases[] = {
        {"unknown kind",
         R"([{"name": "Ok"}, {"name": "Gate", "components": [{"kind": "Teleporter"}]}])",
         {"object 'Gate'", "unknown kind 'Teleporter'"}},
        {"unknown field",
         R"([{"name": "Gate", "components": [{"kind": "Holder", "colour": 3}]}])",
         {"object 'Gate'", "unknown field 'colour' of kind 'Holder'"}},
        {"bad reference",
         R"([{"name": "Gate", "children": [{"name": "Post", "components": [{"kind": "Holder", "target": {"ref": "nowhere"}}]}]}])",
         {"object 'Gate/Post'", "no object 'nowhere'"}},
        {"bad path",
         R"([{"name": "Gate", "components": [{"kind": "Holder", "partner": {"ref": "/Gate/Missing"}}]}])",
         {"object 'Gate'", "no object '/Gate/Missing'"}},
        {"missing prefab",
         R"([{"name": "Gate", "prefab": "portal"}])",
         {"object 'Gate'", "missing prefab 'portal'"}},
        {"override of a component the prefab lacks",
         R"([{"name": "Gate", "prefab": "door", "overrides": {"Light": {"intensity": 2}}}])",
         {"object 'Gate'", "no component 'Light'"}},
        {"object of the wrong role",
         R"([{"name": "Gate", "components": [{"kind": "Holder", "steps": [{"kind": "Other"}]}]}])",
         {"object 'Gate'", "kind 'Other' is not a"}},
        {"component where an object belongs",
         R"([{"name": "Gate", "components": [{"kind": "Holder", "steps": [{"kind": "Light"}]}]}])",
         {"object 'Gate'", "'Light' is a component"}},
        {"wrong value type",
         R"([{"name": "Gate", "components": [{"kind": "Holder", "count": "many"}]}])",
         {"object 'Gate'", "count"}},
        {"unknown object key",
         R"([{"name": "Gate", "colour": "red"}])",
         {"object 'Gate'", "unknown key 'colour'"}},
        {"level of detail without a renderer",
         R"([{"name": "Gate", "id": "gate", "components": [{"kind": "LODGroup", "lods": [{"height": 0.3, "renderers": [{"ref": "gate"}]}]}]}])",
         {"object 'Gate'", "has no component"}},
        {"missing texture",
         R"([{"name": "Gate", "components": [{"kind": "Holder", "pattern": "textures/absent.png"}]}])",
         {"object 'Gate'", "pattern", "cannot read the texture"}},
        {"texture that is no PNG",
         R"([{"name": "Gate", "components": [{"kind": "Holder", "pattern": "world/scenes/location1_main.json"}]}])",
         {"object 'Gate'", "pattern", "is no PNG image"}},
        {"id used twice", R"([{"name": "A", "id": "x"}, {"name": "B", "id": "x"}])", {"object 'B'", "'x'"}},
        {"interface no component implements",
         R"([{"name": "Gate", "components": [{"kind": "Holder", "lit": {"ref": "/Gate"}}, {"kind": "Light"}]}])",
         {"object 'Gate'", "no component implementing"}},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        // Each case overwrites the same file, so the name to look for in the message stays the
        // same.
        Write("scenes/bad.json", std::string(R"({"objects": )") + bad.objects + "}");
        auto fresh = std::make_shared<WorldFiles>(registry, dir.Path());
        try {
            fresh->LoadScene("bad");
            // Reached when the bad file loads without an error. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::DataFileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("scenes/bad.json"), std::string::npos) << message;
            for (const auto& part : bad.mentions) EXPECT_NE(message.find(part), std::string::npos) << message;
        }
        // Checked after the failed load, so it covers objects made before the error, such as "Ok"
        // in the first case. The cases share one runtime, and a leftover would show up in the
        // following ones too.
        EXPECT_TRUE(RootNames().empty());
    }
}

TEST_F(WorldFilesTest, AReferenceToAnInterfaceFindsTheComponentThatImplementsIt) {
    // Lamp stands second among the components of its object, behind a Light, so the loader has to
    // pass over one that does not implement Lit.
    Write("scenes/lamps.json",
          R"({"objects": [{"name": "Post", "components": [{"kind": "Holder", "lit": {"ref": "lamp"}}],
        "children": [{"name": "Lamp", "id": "lamp", "components": [{"kind": "Light"}, {"kind": "Lamp", "level": 0.5}]}]}]})");
    const auto made = files->LoadScene("lamps");
    ASSERT_EQ(made.size(), 1u);
    auto* holder = made[0]->GetComponent<Holder>();
    ASSERT_NE(holder->lit, nullptr);
    // The cast moves from the Lamp to its Lit part, so the comparison holds only if the loader
    // converted the pointer in the same way.
    EXPECT_EQ(holder->lit, static_cast<Lit*>(Child(made[0], 0)->GetComponent<Lamp>()));
    EXPECT_FLOAT_EQ(holder->lit->Level(), 0.5f);
}

TEST_F(WorldFilesTest, AMissingSceneFileAndTwoKindsOfOneNameAreRefused) {
    EXPECT_THROW(files->LoadScene("absent"), Engine::DataFileError);
    // The fixture has already registered Holder under this name, so a second registration must
    // throw and not replace the first.
    EXPECT_THROW(registry->Component<Holder>("Holder"), std::logic_error);
    // Asking the registry directly throws std::out_of_range; the same unknown name inside a file
    // surfaces as a DataFileError that names the object. The cast to void discards the result on
    // purpose.
    EXPECT_THROW(static_cast<void>(registry->Find("Teleporter")), std::out_of_range);
}

TEST_F(WorldFilesTest, ARegisteredSceneLoadsThroughTheSceneManager) {
    Write("scenes/court.json",
          R"({"objects": [{"name": "Fountain", "components": [{"kind": "Light", "intensity": 3}]}]})");
    // Ties the name to the world file, and has to come first so that the SceneManager can find the
    // scene by name.
    WorldFiles::RegisterScene(files, "court");
    Engine::SceneManager::LoadScene("court");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Fountain"}));
}

}  // namespace
