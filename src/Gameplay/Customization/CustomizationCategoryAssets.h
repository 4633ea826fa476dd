#pragma once

// The customization categories and sub-categories of the running app as assets, as the item storages'
// customization entries name them. Main thread.

#include <filesystem>

namespace Gameplay::Customization {

// One asset factory per record of the file (relative to the assets folder): "CustomizationCategory/<id>"
// for each of "categories" ("id") and "CustomizationSubCategory/<id>" for each of "subCategories" ("id" and
// the fields CustomizationSubCategory::Read takes); each asset is named by its id. Engine::DataFileError
// naming the file and the field for a malformed file or a record without its id.
void RegisterCustomizationCategoryAssets(
    const std::filesystem::path& relative = "config/customization_categories.json");

}  // namespace Gameplay::Customization
