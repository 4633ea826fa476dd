#pragma once

#include <string>

#include "Core/Data/AssetsManager/AssetReference.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Core::Data::AssetsManager {

// True when id is not empty and holds search, compared without regard to letter case.
bool IdMatches(const std::string& id, const std::string& search);

// An entry of an id table: the string id under which the asset is found, and the asset. T is the type the
// table declares (the engine's scene object in every table here); the reference does not depend on it.
template <class T>
struct AssetReferenceById {
    std::string Id;
    ::Core::Data::AssetsManager::AssetReference AssetReference;

    // Adds "AssetReference error: " + the reference check's message when the reference fails it; the id is
    // not checked.
    void Validate(Utils::Extensions::ValidationReport& result) const;
    bool IsMatch(const std::string& searchString) const { return IdMatches(Id, searchString); }
};

namespace Detail {
void ValidateReferenceById(const AssetReference& reference, Utils::Extensions::ValidationReport& result);
}

template <class T>
void AssetReferenceById<T>::Validate(Utils::Extensions::ValidationReport& result) const {
    Detail::ValidateReferenceById(AssetReference, result);
}

}  // namespace Core::Data::AssetsManager
