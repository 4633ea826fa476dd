#include "Core/Data/AssetsManager/AssetReference.h"

#include <algorithm>
#include <cctype>

namespace Core::Data::AssetsManager {

bool AssetReference::RuntimeKeyIsValid() const {
    if (_assetGuid.size() != 32) return false;
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    if (!std::all_of(_assetGuid.begin(), _assetGuid.end(), isHex)) return false;
    return std::any_of(_assetGuid.begin(), _assetGuid.end(), [](char c) { return c != '0'; });
}

}  // namespace Core::Data::AssetsManager
