/*
 * Checks and searches the entries of id tables. Validation adds errors to the caller's report
 * instead of throwing, so one pass can gather the problems of many entries. The search is a plain
 * substring test that ignores letter case.
 */
#include "Core/Data/AssetsManager/AssetReferenceById.h"

#include <algorithm>
#include <cctype>

#include "Core/Data/AssetsManager/SpriteAssetReferenceById.h"
#include "Utils/Validation/FieldValidator.h"

namespace Core::Data::AssetsManager {

namespace {
void AddError(Utils::Extensions::ValidationReport& result, std::string message) {
    result.items.push_back({std::move(message), Utils::Extensions::ValidationResultType::Error, {}});
}

// Ordinal comparison of letters folded to lower case, as the editor's search box expects.
char Fold(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
}  // namespace

// An entry "HeroHat" matches the search "rohA" at its third letter. An empty search matches each
// id that is not empty.
bool IdMatches(const std::string& id, const std::string& search) {
    if (id.empty()) return false;
    auto found = std::search(id.begin(), id.end(), search.begin(), search.end(),
                             [](char a, char b) { return Fold(a) == Fold(b); });
    return found != id.end() || search.empty();
}

// Takes the plain reference, so the template in the header can call it for any T without including
// the validator.
void Detail::ValidateReferenceById(const AssetReference& reference,
                                   Utils::Extensions::ValidationReport& result) {
    std::string message;
    if (!Utils::Validation::FieldValidator::ValidateAssetReference(reference, message))
        AddError(result, "AssetReference error: " + message);
}

// The two checks are independent: an entry with an empty id and a bad reference adds two errors.
void SpriteAssetReferenceById::Validate(Utils::Extensions::ValidationReport& result) const {
    if (Id.empty()) AddError(result, "SpriteAssetReferenceById.Id IsNullOrEmpty");
    std::string message;
    if (!Utils::Validation::FieldValidator::ValidateAssetReference(AssetReference, message))
        AddError(result, "SpriteAssetReferenceById AssetReference error: " + message);
}

bool SpriteAssetReferenceById::IsMatch(const std::string& searchString) const {
    return IdMatches(Id, searchString);
}

}  // namespace Core::Data::AssetsManager
