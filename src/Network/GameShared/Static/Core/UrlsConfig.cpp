/*
 * Finds a link by its field name, going through the field list that UrlsConfig declares for JSON.
 */
#include <stdexcept>
#include <string>
#include <tuple>

#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"

namespace GameShared::Static::Core {

const std::string& UrlsConfig::GetAttribute(const std::string& name) const {
    const std::string* found = nullptr;
    // Once a field matches, the null test skips the remaining names, so the first match wins.
    std::apply(
        [&](const auto&... field) {
            ((found == nullptr && name == field.Name ? (found = &(this->*(field.Pointer)), 0) : 0), ...);
        },
        JsonFieldsOf(Json::Tag<UrlsConfig>{}));
    if (found == nullptr) throw std::out_of_range("UrlsConfig has no link named '" + name + "'");
    return *found;
}

}  // namespace GameShared::Static::Core
