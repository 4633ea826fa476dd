#pragma once

#include <string>
#include <utility>

namespace Core::Data::GlobalConfig {

// Base of every feature's module configuration, an editor-made asset that the global configuration holds
// and that a feature finds with GlobalConfig::GetConfigOfType.
class ModuleConfig {
public:
    virtual ~ModuleConfig() = default;

    // A documentation address for the editor.
    const std::string& Url() const { return url; }
    void SetUrl(std::string value) { url = std::move(value); }
    // Editor button: opens url in the system browser.
    void OpenURL() const;

private:
    std::string url;
};

}  // namespace Core::Data::GlobalConfig
