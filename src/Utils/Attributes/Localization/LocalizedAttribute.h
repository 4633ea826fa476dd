#pragma once

#include <string>
#include <string_view>

namespace Utils::Attributes::Localization {

// Marks a localization-key field for the editor's inspector, which previews the term in Language.
struct LocalizedAttribute {
    // A missing or empty language previews Russian.
    explicit LocalizedAttribute(std::string_view language = {}, int previewHeight = 18,
                                bool allowEmpty = false)
        : Language(language.empty() ? std::string("Russian") : std::string(language)),
          PreviewHeight(previewHeight),
          AllowEmpty(allowEmpty) {}

    std::string Language;
    int PreviewHeight;
    bool AllowEmpty;
};

}  // namespace Utils::Attributes::Localization
