#pragma once

#include <string>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Core::Data::AssetsManager {

// An entry of a sprite id table.
struct SpriteAssetReferenceById {
    std::string Id;
    ::Core::Data::AssetsManager::AssetReferenceSprite AssetReference;

    // Adds "SpriteAssetReferenceById.Id IsNullOrEmpty" for an empty id and, independently,
    // "SpriteAssetReferenceById AssetReference error: " + the check's message for a failing reference.
    void Validate(Utils::Extensions::ValidationReport& result) const;
    bool IsMatch(const std::string& searchString) const;
};

}  // namespace Core::Data::AssetsManager
