#pragma once

#include <string>
#include <utility>

namespace Core::Data::AssetsManager {

// The asset system's serialized handle to one asset, as configuration assets store it: the asset's GUID,
// which is also the runtime key the asset system loads by. A reference left empty in the editor has an
// empty key.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string assetGuid) : _assetGuid(std::move(assetGuid)) {}

    const std::string& AssetGUID() const { return _assetGuid; }
    const std::string& RuntimeKey() const { return _assetGuid; }
    // The key names an asset: 32 hexadecimal digits (the form the editor stores), not all zero.
    bool RuntimeKeyIsValid() const;

private:
    std::string _assetGuid;
};

}  // namespace Core::Data::AssetsManager
