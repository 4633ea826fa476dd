#pragma once

// The customization's visual records as the editor's assets would hold them: how each entity customization
// is drawn on a model (VisualizationData, "VisualizationData/<id>") and the preview background looks
// (BackgroundCustomizationSettings, "BackgroundCustomizationSettings/<id>"), read from a data file and
// registered with the asset system for the item storages to load. Main thread.

#include <filesystem>

namespace Gameplay::Customization {

// std::runtime_error naming the file and field for a malformed record.
void RegisterCustomizationVisualAssets(
    const std::filesystem::path& relative = "config/customization_visuals.json");

}  // namespace Gameplay::Customization
