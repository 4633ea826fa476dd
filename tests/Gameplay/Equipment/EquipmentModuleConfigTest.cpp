/*
 * Builds equipment visual configs by hand or from JSON and checks how they are linked, validated,
 * looked up and searched. Pieces and categories name their views by id, and the category's
 * OnAfterLoad turns those ids into the views that View and DefaultView return, so it has to run
 * again after an id changes. Validate adds messages to a report, and the tests compare their text.
 * Body supplies a category that passes validation, which the validation cases then spoil one at a
 * time. The last test reads JSON text and gets a config whose links are already resolved.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/JsonData.h"
#include "Gameplay/Equipment/Configuration/EquipmentModuleConfig.h"

namespace EquipmentTests {
namespace {

using namespace Gameplay::Equipment::Configuration;
using Utils::Extensions::ValidationReport;

// An asset reference made from this string passes validation, while a default-constructed one is
// reported as missing.
constexpr const char* Guid = "0123456789abcdef0123456789abcdef";

// Keeps the order of the report, on which the comparisons by position depend.
std::vector<std::string> Messages(const ValidationReport& report) {
    std::vector<std::string> messages;
    for (const auto& item : report.items) messages.push_back(item.message);
    return messages;
}

std::shared_ptr<EquipmentViewConfig> View(const std::string& id, const std::string& icon) {
    auto view = std::make_shared<EquipmentViewConfig>();
    view->Id = id;
    view->icon = icon;
    // One part with a model, so that a validation case has something to take the model away from
    // or to add materials to.
    EquipmentEntityViewConfig part;
    part.AssetReference = Core::Data::AssetsManager::AssetReference(Guid);
    view->entityViews.push_back(part);
    view->OnAfterLoad();
    return view;
}

std::shared_ptr<EquipmentVisualConfig> Piece(const std::string& id, const std::string& viewId) {
    auto piece = std::make_shared<EquipmentVisualConfig>();
    piece->Id = id;
    piece->Name = "equipment/" + id;
    // The id is stored as given, even when no such view exists; it is matched against the views
    // only when the category loads.
    piece->viewId = viewId;
    return piece;
}

// A body category with a default view and a view of its own for the jacket.
std::shared_ptr<EquipmentCategoryConfig> Body() {
    auto category = std::make_shared<EquipmentCategoryConfig>();
    category->Id = "body";
    category->defaultViewId = "body_default";
    category->EquipmentsViews = {View("body_default", "body_icon"), View("jacket_view", "jacket_icon")};
    category->AddEquipment(Piece("equip_ghoul_jacket_a", "jacket_view"));
    // The shirt names a view that does not exist, which exercises the fallback to the default.
    // Validation does not report such a name, so this category still counts as sound.
    category->AddEquipment(Piece("equip_ghoul_shirt_a", "no_such_view"));
    // Loading comes last because it resolves ids against the views and pieces added above.
    category->OnAfterLoad();
    return category;
}

TEST(EquipmentModuleConfigTest, APieceWearsItsOwnViewElseTheCategoryDefault) {
    auto body = Body();
    EXPECT_EQ(body->DefaultView()->Id, "body_default");
    EXPECT_EQ(body->Equipments[0]->View()->Id, "jacket_view");
    EXPECT_EQ(body->Equipments[0]->View()->LevelVisualConfig().Icon, "jacket_icon");
    EXPECT_EQ(body->Equipments[0]->Category(), body.get());
    EXPECT_EQ(body->Equipments[1]->View()->Id, "body_default");

    body->defaultViewId = "missing";
    // Loading again resolves the links from scratch: the old default is not kept, and the shirt
    // loses the view it had borrowed.
    body->OnAfterLoad();
    EXPECT_EQ(body->DefaultView(), nullptr);
    EXPECT_EQ(body->Equipments[1]->View(), nullptr) << "no own view and no default: no view at all";
    ValidationReport report;
    body->Validate(report);
    // The shirt without a view gets no message of its own; the missing default of the category is
    // the only thing reported.
    EXPECT_EQ(Messages(report),
              std::vector<std::string>{"EquipmentCategoryConfig [body] with empty defaultView"});
}

TEST(EquipmentModuleConfigTest, ValidationNamesEachFaultyField) {
    struct Case {
        const char* name;
        std::function<void(EquipmentCategoryConfig&)> spoil;
        std::vector<std::string> messages;
    };
    // Each case changes a fresh Body in one way and lists how the expected messages begin, in the
    // order of the report.
    const std::vector<Case> cases = {
        {"a sound category", [](EquipmentCategoryConfig&) {}, {}},
        {"a category id with a blank",
         [](EquipmentCategoryConfig& c) { c.Id = "bo dy"; },
         {"EquipmentCategoryConfig [bo dy] Id: White spaces is not allowed"}},
        {"a piece without name",
         [](EquipmentCategoryConfig& c) { c.Equipments[0]->Name = ""; },
         {"EquipmentConfig [equip_ghoul_jacket_a] Name: Value is required"}},
        {"a piece without id",
         [](EquipmentCategoryConfig& c) { c.Equipments[0]->Id = ""; },
         {"EquipmentConfig [] Id: Value is required"}},
        {"a view without icon",
         [](EquipmentCategoryConfig& c) { c.EquipmentsViews[1]->icon = ""; },
         {"EquipmentGraphicConfig [jacket_view] _icon error: Value is required"}},
        {"a view that uses the default has no icon to check",
         [](EquipmentCategoryConfig& c) {
             c.EquipmentsViews[1]->icon = "";
             c.EquipmentsViews[1]->entityViews.clear();
             // This flag switches off the checks on the view's own content, so neither the icon
             // nor the removed parts are reported.
             c.EquipmentsViews[1]->useDefaultView = true;
         },
         {}},
        {"a model part without model",
         [](EquipmentCategoryConfig& c) {
             // A default-constructed reference points at no asset, which is what the check on the
             // model part looks for.
             c.EquipmentsViews[0]->entityViews[0].AssetReference =
                 Core::Data::AssetsManager::AssetReference();
         },
         {"EquipmentSlotViewConfig MeshRendererReference error: "}},
        {"a fabric material without fabric name",
         [](EquipmentCategoryConfig& c) {
             EquipmentViewMaterialsConfig material;
             material.MaterialReference = Core::Data::AssetsManager::AssetReference(Guid);
             // The fabric name is left unset, and only this flag makes it required: the next case
             // leaves it unset as well and stays without a message.
             material.UseFabric = true;
             c.EquipmentsViews[0]->entityViews[0].ViewMaterials.push_back(material);
         },
         {"EquipmentSlotViewConfig FabricName error: Value is required"}},
        {"a plain material needs no fabric name",
         [](EquipmentCategoryConfig& c) {
             EquipmentViewMaterialsConfig material;
             material.MaterialReference = Core::Data::AssetsManager::AssetReference(Guid);
             c.EquipmentsViews[0]->entityViews[0].ViewMaterials.push_back(material);
         },
         {}},
    };
    for (const auto& c : cases) {
        auto body = Body();
        c.spoil(*body);
        ValidationReport report;
        body->Validate(report);
        const auto messages = Messages(report);
        // The sizes are compared first because the loop indexes both lists. This also catches
        // surplus messages, which the loop alone would miss.
        ASSERT_EQ(messages.size(), c.messages.size()) << c.name << ": " << testing::PrintToString(messages);
        // Searching backwards from position 0 can match only at the very start, so the expected
        // texts are prefixes. The message about the model, for example, is fixed up to "error: "
        // and may go on freely.
        for (std::size_t i = 0; i < messages.size(); ++i)
            EXPECT_EQ(messages[i].rfind(c.messages[i], 0), 0u) << c.name << ": " << messages[i];
    }
}

TEST(EquipmentModuleConfigTest, LevelVisualsAndTheirColours) {
    EquipmentModuleConfig module;
    // Two entries share level 2 but hold separate preset objects, so comparing the pointers tells
    // which entry was found.
    EquipmentLevelVisual first{2, std::make_shared<Utils::ValueChangers::ColorsPreset>()};
    EquipmentLevelVisual second{2, std::make_shared<Utils::ValueChangers::ColorsPreset>()};
    module.levelVisuals = {first, second, EquipmentLevelVisual{3, nullptr}};
    EXPECT_EQ(module.GetEquipmentLevelVisual(2).ColorsPreset, first.ColorsPreset) << "the first of two";
    // The entry for level 3 exists without a preset, so a non-null result does not promise that
    // its ColorsPreset is set.
    ASSERT_NE(module.TryGetEquipmentLevelVisual(3), nullptr);
    EXPECT_EQ(module.TryGetEquipmentLevelVisual(5), nullptr) << "a card of that level draws without one";
    // The catch block is needed because the text of the exception is checked as well as its type.
    // The Get form throws for an unknown level where the Try form returns null.
    try {
        module.GetEquipmentLevelVisual(5);
        ADD_FAILURE() << "no level visual for 5";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Failed to find equipment level visual for level 5");
    }
    ValidationReport report;
    module.Validate(report);
    const auto messages = Messages(report);
    // Only the presence of this message is checked, so the report may hold others beside it.
    EXPECT_NE(
        std::find(messages.begin(), messages.end(), "EquipmentCategory [3] ColorsPreset: Value is required"),
        messages.end())
        << testing::PrintToString(messages);
}

TEST(EquipmentModuleConfigTest, SearchMatchesIdsIgnoringCase) {
    auto body = Body();
    // A match needs only a part of the id, in either case of letters: "JACKET" is found inside
    // equip_ghoul_jacket_a and "Bo" at the start of body.
    EXPECT_TRUE(body->Equipments[0]->IsMatch("JACKET"));
    EXPECT_FALSE(body->Equipments[0]->IsMatch("boots"));
    EXPECT_TRUE(body->IsMatch("Bo"));
    EXPECT_TRUE(body->EquipmentsViews[1]->IsMatch("VIEW"));
    body->Equipments[0]->Id = "";
    EXPECT_FALSE(body->Equipments[0]->IsMatch(""));
    // Empties the category's list of pieces.
    body->CleanEquipment();
    EXPECT_TRUE(body->Equipments.empty());
}

TEST(EquipmentModuleConfigTest, TheFileReadsIntoResolvedCategories) {
    nlohmann::json doc;
    const auto root = Engine::JsonNode::Parse(R"({
      "type": "EquipmentModuleConfig",
      "levelVisuals": [{"level": 1, "colorsPreset": [{"id": "frame", "color": [1, 0, 0]}]}],
      "categories": [{"id": "weapon", "defaultViewId": "weapon_default",
        "equipments": [{"id": "sword", "name": "equipment/sword", "narrativeDescription": "equipment/sword_story",
                        "viewId": "sword_view"}],
        "views": [{"id": "weapon_default", "icon": "weapon_icon"},
                  {"id": "sword_view", "icon": "sword_icon", "nonCustomizable": true,
                   "entityViews": [{"viewType": 1, "asset": "0123456789abcdef0123456789abcdef", "bodyPartState": 3,
                                    "materials": [{"useFabric": true, "fabricName": "velvet"}]}]}]}],
      "fabrics": {"velvet": {"shine": 0.5}}
    })",
                                              "test", doc);
    auto config = std::dynamic_pointer_cast<EquipmentModuleConfig>(EquipmentModuleConfig::Read(root));
    // The cast gives null if Read returned another kind of config, so this is checked before the
    // pointer is used.
    ASSERT_NE(config, nullptr);
    ASSERT_EQ(config->Categories.size(), 1u);
    const auto& sword = *config->Categories[0]->Equipments[0];
    EXPECT_EQ(sword.NarrativeDescription, "equipment/sword_story");
    // The test never calls OnAfterLoad itself, so a view here shows that Read has already resolved
    // sword_view for the piece.
    ASSERT_NE(sword.View(), nullptr);
    const auto& look = sword.View()->LevelVisualConfig();
    EXPECT_EQ(look.Icon, "sword_icon");
    EXPECT_TRUE(look.NonCustomizable);
    ASSERT_EQ(look.EntityViews.size(), 1u);
    // Numbers in the JSON are taken as enum values: viewType 1 reads as Container, and
    // bodyPartState 3 as the BodyState with that number.
    EXPECT_EQ(look.EntityViews[0].ViewType, EquipmentViewType::Container);
    EXPECT_EQ(look.EntityViews[0].BodyPartState, static_cast<BodyState>(3));
    EXPECT_EQ(config->Categories[0]->DefaultView()->Id, "weapon_default");
    ASSERT_NE(config->GetEquipmentLevelVisual(1).ColorsPreset, nullptr);
    FabricsStorage::Properties velvet;
    // Fabrics are stored under the same kind of name that a material gives as its fabricName.
    // TryGet fills the properties and tells whether the name was found, so they are read only
    // after it succeeds.
    ASSERT_TRUE(config->FabricsConfig.TryGet("velvet", velvet));
    EXPECT_FLOAT_EQ(velvet["shine"], 0.5f);
}

}  // namespace
}  // namespace EquipmentTests
