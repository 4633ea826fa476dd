#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Gameplay::Lobby::Map {

// The configuration of one kind of world-map marker (editor data): its id and its icon's sprite asset id.
struct MapItemConfig {
    std::string id;
    std::string icon;

    const std::string& Id() const { return id; }
    const std::string& Icon() const { return icon; }
};

// A marker of the world map for the actors of one marker configuration (or one unique actor): how many
// of them are still alive (current) out of how many exist (total).
class MapItem {
public:
    MapItem(std::shared_ptr<const MapItemConfig> config, bool isUnique)
        : _config(std::move(config)), _isUnique(isUnique) {}

    const std::shared_ptr<const MapItemConfig>& Config() const { return _config; }
    std::int32_t Current() const { return _current; }
    // The marker configuration's id (what a plain card shows).
    std::string ToString() const { return _config ? _config->id : std::string(); }
    std::int32_t Total() const { return _total; }
    bool IsUnique() const { return _isUnique; }
    // The identity is hidden (an event location whose details were not bought).
    bool IsUnknown() const { return _isUnknown; }
    void SetUnknown(bool value) { _isUnknown = value; }
    void SetCount(std::int32_t current, std::int32_t total) {
        _current = current;
        _total = total;
    }

private:
    std::shared_ptr<const MapItemConfig> _config;
    bool _isUnique;
    bool _isUnknown = false;
    std::int32_t _current = 0;
    std::int32_t _total = 0;
};

}  // namespace Gameplay::Lobby::Map
