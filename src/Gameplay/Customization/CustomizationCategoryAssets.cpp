/*
 * Reads the categories and sub-categories of a JSON file and registers a factory for each under a
 * path built from its id, so that a later load by that path builds the asset. A category asset
 * carries just its name; a sub-category is parsed during registration and its factory copies the
 * parsed record.
 */
#include "Gameplay/Customization/CustomizationCategoryAssets.h"

#include <memory>
#include <string>

#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Engine/JsonData.h"
#include "Gameplay/Customization/CustomizationCategory.h"
#include "Gameplay/Customization/CustomizationSubCategory.h"

namespace Gameplay::Customization {

namespace {

std::string RequiredId(const Engine::JsonNode& node) {
    auto id = node["id"].As<std::string>();
    if (id.empty()) node["id"].Fail("a customization category needs its id");
    return id;
}

}  // namespace

void RegisterCustomizationCategoryAssets(const std::filesystem::path& relative) {
    nlohmann::json doc;
    const Engine::JsonNode root = Engine::JsonNode::Load(Engine::AssetData::PathOf(relative), doc);
    using Engine::Addressables::AddressableAssets;
    for (const Engine::JsonNode& node : root["categories"].Elements()) {
        const auto id = RequiredId(node);
        AddressableAssets::RegisterAsset(
            "CustomizationCategory/" + id,
            [id] {
                auto category = std::make_shared<CustomizationCategory>();
                category->SetName(id);
                return category;
            },
            "CustomizationCategory");
    }
    for (const Engine::JsonNode& node : root["subCategories"].Elements()) {
        const auto id = RequiredId(node);
        // Parsed here and not in the factory, so a malformed record fails at registration and not
        // at the first load. The lambda shares ownership of the result, since the document and its
        // nodes are gone once this function returns.
        const std::shared_ptr<const CustomizationSubCategory> read = CustomizationSubCategory::Read(node);
        // Each load makes a fresh asset of the record, as loading an editor asset would.
        AddressableAssets::RegisterAsset(
            "CustomizationSubCategory/" + id,
            [id, read] {
                auto sub = std::make_shared<CustomizationSubCategory>(*read);
                sub->SetName(id);
                return sub;
            },
            "CustomizationSubCategory");
    }
}

}  // namespace Gameplay::Customization
