/*
 * Fills a rendering configuration from one JSON node. Read starts from a new config whose settings
 * carry their defaults, replaces them field by field, and then calls OnAfterDeserialize so that
 * derived values match what was read. The helpers cover the composite fields: Range for x/y pairs,
 * Variants for shader replacement rules and Names for plain string lists.
 */
#include "Core/Graphics/RenderingModuleConfig.h"

#include <string>
#include <vector>

#include "Engine/JsonData.h"

namespace Core::Graphics {

namespace {

using Values = ::Rendering::RenderingModuleConfig;

// The fallback replaces the pair as a whole: when the key is present, x and y are both read from
// it and neither has a default of its own.
Engine::Vector2 Range(const Engine::JsonNode& node, const std::string& key, Engine::Vector2 fallback) {
    auto range = node.Optional(key);
    if (!range) return fallback;
    return {(*range)["x"].As<float>(), (*range)["y"].As<float>()};
}

std::vector<Values::ShaderVariant> Variants(const Engine::JsonNode& node, const std::string& key) {
    return node.List<Values::ShaderVariant>(key, [](const Engine::JsonNode& rule) {
        Values::ShaderVariant variant;
        variant.baseShaderName = rule["baseShaderName"].As<std::string>();
        variant.changeShaderName = rule["changeShaderName"].As<std::string>();
        variant.keywords = rule.List<::Rendering::ShaderKeyword>("keywords", [](const Engine::JsonNode& k) {
            // A keyword entry without "enabled" counts as disabled.
            return ::Rendering::ShaderKeyword{k["keyword"].As<std::string>(), k.Get<bool>("enabled", false)};
        });
        variant.properties = rule.List<std::shared_ptr<::Rendering::IShaderProperty>>(
            "floatProperties",
            [](const Engine::JsonNode& p) -> std::shared_ptr<::Rendering::IShaderProperty> {
                return std::make_shared<::Rendering::FloatShaderProperty>(p["property"].As<std::string>(),
                                                                          p["value"].As<float>());
            });
        return variant;
    });
}

std::vector<std::string> Names(const Engine::JsonNode& node, const std::string& key) {
    return node.List<std::string>(key, [](const Engine::JsonNode& name) { return name.As<std::string>(); });
}

}  // namespace

std::shared_ptr<Data::GlobalConfig::ModuleConfig> RenderingModuleConfig::Read(const Engine::JsonNode& node) {
    auto config = std::make_shared<RenderingModuleConfig>();
    // An alias into the object that config owns, so the writes below need no copying back.
    Values& s = *config->_settings;
    // The current value doubles as the fallback, so an absent key leaves the default in place.
    s.refreshAllCameraDistance = node.Get<float>("refreshAllCameraDistance", s.refreshAllCameraDistance);
    s.lowRange = node.Get<float>("lowRange", s.lowRange);
    s.lowRangeDelay = Range(node, "lowRangeDelay", s.lowRangeDelay);
    s.mediumRange = node.Get<float>("mediumRange", s.mediumRange);
    s.mediumRangeDelay = Range(node, "mediumRangeDelay", s.mediumRangeDelay);
    s.highRange = node.Get<float>("highRange", s.highRange);
    s.highRangeDelay = Range(node, "highRangeDelay", s.highRangeDelay);
    s.ultraRangeDelay = Range(node, "ultraRangeDelay", s.ultraRangeDelay);
    s.fadeSwitchDistance = node["fadeSwitchDistance"].As<float>();
    s.fadeShaders = Variants(node, "fadeShaders");
    s.fadeShadersIgnore = Names(node, "fadeShadersIgnore");
    s.dissolveShaders = Variants(node, "dissolveShaders");
    s.dissolveShadersIgnore = Names(node, "dissolveShadersIgnore");
    // Has to stay last, because the squared distances are derived from the distances assigned
    // above.
    s.OnAfterDeserialize();
    return config;
}

}  // namespace Core::Graphics
