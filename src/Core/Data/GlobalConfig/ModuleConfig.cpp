/*
 * Checks a module configuration's three id tables for the editor and opens its documentation
 * address. Validate hands each table to one shared helper, which appends to the caller's report.
 */
#include "Core/Data/GlobalConfig/ModuleConfig.h"

#include "Engine/SystemBrowser.h"

namespace Core::Data::GlobalConfig {

namespace {
// A template because the tables hold two entry types; nullMessage tells the reader of the report
// which table has the gap.
template <class Table>
void ValidateTable(const Table& table, const char* nullMessage, Utils::Extensions::ValidationReport& result) {
    // An absent table counts as valid; only a null entry inside a present one is an error.
    if (!table) return;
    for (const auto& entry : *table) {
        if (entry == nullptr)
            result.items.push_back({nullMessage, Utils::Extensions::ValidationResultType::Error, {}});
        else
            entry->Validate(result);
    }
}
}  // namespace

void ModuleConfig::OpenURL() const {
    Engine::SystemBrowser::OpenURL(url);
}

void ModuleConfig::Validate(Utils::Extensions::ValidationReport& result) const {
    ValidateTable(assetsReferencesById, "assetsReferencesById is null", result);
    ValidateTable(spriteReferencesById, "spriteReferencesById is null", result);
    ValidateTable(uiElementReferencesById, "uiElementReferencesById is null", result);
}

}  // namespace Core::Data::GlobalConfig
