/*
 * Looks up a link by comparing the wanted name with each name that Fields reports.
 */
#include "Core/Data/ClientConfig/UrlsConfig.h"

#include <stdexcept>

namespace Core::Data::ClientConfig {

const std::string& UrlsConfig::GetAttribute(const std::string& name) const {
    const std::string* found = nullptr;
    Fields(*this, [&](const char* field, const std::string& value) {
        if (found == nullptr && name == field) found = &value;
    });
    if (found == nullptr) throw std::out_of_range("UrlsConfig has no link named '" + name + "'");
    // Points into this record, so it must not outlive it.
    return *found;
}

}  // namespace Core::Data::ClientConfig
