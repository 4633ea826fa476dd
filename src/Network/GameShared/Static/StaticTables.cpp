#include "Network/GameShared/Static/StaticTables.h"

#include "Engine/TypeName.h"

namespace GameShared::Static {

namespace Detail {

std::string KeyText(std::string_view key) { return std::string(key); }
std::string KeyText(std::uint32_t key) { return std::to_string(key); }
std::string KeyText(const Config::SkillId& key) { return key.ToString(); }
std::string KeyText(const Config::IdLevel& key) { return key.ToString(); }

const std::string& TypeName(const std::type_info& type) { return Engine::FullTypeName(type); }

void ThrowKeyNotFound(std::string_view keyText) {
    throw KeyNotFoundException("The given key '" + std::string(keyText) + "' was not present in the dictionary.");
}

void ThrowDuplicateKey(std::string_view keyText) {
    throw DuplicateKeyException("An item with the same key has already been added. Key: " + std::string(keyText));
}

}  // namespace Detail

StaticTables::StaticTables() {
    _dictionaries.reserve(DictionaryCapacity);
    _lists.reserve(ListCapacity);
    _uniques.reserve(UniqueCapacity);
    _typesByStaticId.reserve(TypeTableCapacity);
}

std::type_index StaticTables::FindType(std::string_view staticId) const {
    const auto it = _typesByStaticId.find(staticId);
    if (it == _typesByStaticId.end()) Detail::ThrowKeyNotFound(staticId);
    return it->second;
}

void StaticTables::AddType(std::string staticId, std::type_index type) {
    const auto [it, added] = _typesByStaticId.emplace(std::move(staticId), type);
    if (!added) Detail::ThrowDuplicateKey(it->first);
}

}  // namespace GameShared::Static
