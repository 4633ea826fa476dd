/*
 * Turns one JSON document into factories that the asset system can call by address. Each record is
 * read into a plain value, checked, and captured by copy in its factory, so a later load builds
 * its asset from that copy and does not go back to the JSON. Visualization records are registered
 * first, then the backgrounds. A bad field ends the run by exception, and the records registered
 * before it stay registered.
 */
#include "Gameplay/Customization/CustomizationVisualAssets.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Addressables/Addressables.h"
#include "Engine/AssetData.h"
#include "Engine/JsonData.h"
#include "Gameplay/Customization/BackgroundCustomizationSettings.h"
#include "Gameplay/Customization/VisualizationData.h"

namespace Gameplay::Customization {

namespace {

// Takes [r, g, b] or [r, g, b, a]; any other length fails on the node itself, so the error points
// at the colour. The range of the numbers is not checked.
Engine::Color ReadColor(const Engine::JsonNode& node) {
    std::vector<float> values;
    for (const Engine::JsonNode& part : node.Elements()) values.push_back(part.As<float>());
    if (values.size() != 3 && values.size() != 4) node.Fail("a colour is three or four numbers");
    // Only a three-number colour grows here, with an opaque alpha: [0.2, 0.4, 0.6] becomes (0.2,
    // 0.4, 0.6, 1).
    values.resize(4, 1.0f);
    return {values[0], values[1], values[2], values[3]};
}

std::vector<std::string> Names(const Engine::JsonNode& node, const std::string& key) {
    return node.List<std::string>(key, [](const Engine::JsonNode& v) { return v.As<std::string>(); });
}

}  // namespace

void RegisterCustomizationVisualAssets(const std::filesystem::path& relative) {
    nlohmann::json doc;
    const Engine::JsonNode root = Engine::JsonNode::Load(Engine::AssetData::PathOf(relative), doc);
    for (const Engine::JsonNode& node : root["visualizationData"].Elements()) {
        VisualizationData data;
        const auto id = node["id"].As<std::string>();
        // The id serves as both the asset's name and the end of its address, so renaming a record
        // in the data also changes the address it is loaded by.
        data.SetName(id);
        const int type = node.Get<int>("type", 0);
        // The range is tested before the cast because static_cast would accept a number that has
        // no enumerator. A missing type reads as 0 and passes.
        if (type < 0 || type > 4) node["type"].Fail("a visualization type is 0 to 4");
        data._type = static_cast<VisualizationType>(type);
        data._materialKey = node.Get<std::string>("materialKey", {});
        data._parametersColor = Names(node, "parametersColor");
        data._parametersEmission = Names(node, "parametersEmission");
        data._parametersTexture = Names(node, "parametersTexture");
        const int tint = node.Get<int>("tintId", 0);
        // Tested while still signed: cast to uint32_t, -1 would turn into 4294967295.
        if (tint < 0) node["tintId"].Fail("a tint slot is not negative");
        data._tintID = static_cast<std::uint32_t>(tint);
        // Each load makes a fresh asset of the record, as loading an editor asset would.
        Engine::Addressables::AddressableAssets::RegisterAsset(
            "VisualizationData/" + id, [data] { return std::make_shared<VisualizationData>(data); },
            "VisualizationData");
    }
    for (const Engine::JsonNode& node : root["backgroundSettings"].Elements()) {
        BackgroundCustomizationSettings settings;
        const auto id = node["id"].As<std::string>();
        settings.SetName(id);
        // Without a viewColor the settings keep the default their type gives them.
        if (auto color = node.Optional("viewColor")) settings._viewColor = ReadColor(*color);
        settings._colorValues =
            node.List<ColorCustomizationValue>("colorValues", [](const Engine::JsonNode& value) {
                return ColorCustomizationValue{value["id"].As<std::string>(), ReadColor(value["color"])};
            });
        settings._floatValues =
            node.List<FloatCustomizationValue>("floatValues", [](const Engine::JsonNode& value) {
                return FloatCustomizationValue{value["id"].As<std::string>(), value["value"].As<float>()};
            });
        // The factory outlives this loop pass, hence the capture by value; changes made to one
        // loaded asset do not reach the next.
        Engine::Addressables::AddressableAssets::RegisterAsset(
            "BackgroundCustomizationSettings/" + id,
            [settings] { return std::make_shared<BackgroundCustomizationSettings>(settings); },
            "BackgroundCustomizationSettings");
    }
}

}  // namespace Gameplay::Customization
