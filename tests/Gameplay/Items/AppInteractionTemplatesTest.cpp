// The interact buttons' templates as the app ships them: the templates asset made from the templates file and
// found through the item storages, read by the interactables' visuals.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Core/Gameplay/InteractionSystem/Actions/InteractableTemplateVisuals.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Gameplay/GameplayFlow/AppItemVisuals.h"
#include "Gameplay/Location/TemplateInteractions.h"
#include "Support/TempDir.h"

namespace ItemsTests {
namespace {

using Core::Media::SoundId;

// The asset's guid is the one that the fixture puts into the storages. It names a factory instead
// of a file, so the asset is made by code registered under that name.
const char* kCatalog = R"({
  "bundles": [ {"name": "local"} ],
  "entries": [
    {"guid": "d0000000000000000000000000000002", "address": "Assets/Location/TemplateInteractions.asset", "type": "TemplateInteractions", "factory": "TemplateInteractions", "bundle": "local"}
  ]
})";

// Sets up a catalogue and a storage reference, but leaves the templates file and the registration
// to each test, because the file's content is what varies.
class AppInteractionTemplatesTest : public CoreTests::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        // Has to be on disk before the addressables are initialized on the next line.
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json", kCatalog);
        Engine::Addressables::AddressableAssets::InitializeAsync();
        storages->templateInteractions =
            Core::Data::AssetsManager::AssetReference("d0000000000000000000000000000002");
    }

    // Takes the records without the surrounding array, separated by commas, and replaces the file
    // written before.
    void Write(const std::string& templates) {
        TestSupport::WriteFile(dir.String(), "config/interaction_templates.json",
                               R"({"templates": [)" + templates + "]}");
    }

    std::shared_ptr<Core::Storages::ItemStorages> storages = std::make_shared<Core::Storages::ItemStorages>();
};

// Follows three records from the file to the visual that a button reads.
TEST_F(AppInteractionTemplatesTest, EachRecordBecomesTheTemplateThatAVisualOfItsIdShows) {
    Write(R"({"id": 1, "icon": "icon_use", "button": "Interact_Button_Generic", "sound": 1},
             {"id": 5, "icon": "icon_blood", "button": "Interact_Button_Price", "sound": 2},
             {"id": 9, "button": "Interact_Button_Generic"})");
    // Comes after the file is written and before the storages are asked for the asset that it
    // makes available.
    Gameplay::Items::RegisterTemplateInteractions();
    const auto set = storages->TemplateInteractions();
    ASSERT_NE(set, nullptr);
    // The record with id 9 leaves out its icon and sound, which must give a null icon and
    // SoundId::None. In the other two, the numbers 1 and 2 become ButtonClicked and PopupOpened.
    const struct {
        std::int32_t id;
        const char* icon;
        const char* button;
        SoundId sound;
    } cases[] = {
        {1, "icon_use", "Interact_Button_Generic", SoundId::ButtonClicked},
        {5, "icon_blood", "Interact_Button_Price", SoundId::PopupOpened},
        {9, nullptr, "Interact_Button_Generic", SoundId::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Core::Gameplay::InteractionSystem::InteractableTemplateVisual visual;
        visual.templates = set;
        visual.m_template = c.id;
        EXPECT_EQ(visual.Id(), c.id);
        EXPECT_EQ(visual.ButtonPrefabId(), c.button);
        EXPECT_EQ(visual.Sound(), c.sound);
        if (c.icon) {
            ASSERT_NE(visual.Icon(), nullptr);
            EXPECT_EQ(visual.Icon()->Name(), c.icon);
        } else {
            EXPECT_EQ(visual.Icon(), nullptr);
        }
    }
    // The file holds three templates but none with id 2, so the lookup goes by id and not by
    // position.
    EXPECT_EQ(set->GetTemplate(2), nullptr);
}

// The refusal is expected from the registration itself, before any button asks for a template.
TEST_F(AppInteractionTemplatesTest, AFileWithTwoTemplatesOfOneIdOrATemplateWithoutButtonIsRefusedNamingIt) {
    // A repeated id, a button left out and an empty button; the last two are treated alike.
    const char* files[] = {
        R"({"id": 1, "button": "Interact_Button_Generic"}, {"id": 1, "button": "Interact_Button_Price"})",
        R"({"id": 1, "icon": "icon_use"})",
        R"({"id": 1, "button": ""})",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        Write(file);
        try {
            Gameplay::Items::RegisterTemplateInteractions();
            ADD_FAILURE() << "read";
        } catch (const Engine::DataFileError& error) {
            // The message must name the file, so that whoever edits the data knows where to look.
            EXPECT_NE(std::string(error.what()).find("interaction_templates.json"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace ItemsTests
