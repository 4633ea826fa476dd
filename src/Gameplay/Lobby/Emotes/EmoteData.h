#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Gameplay/Lobby/Emotes/EmoteVisualConfig.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Lobby::Emotes {

// One owned emote.
class EmoteData {
public:
    // StaticId is the configuration's item id.
    explicit EmoteData(std::shared_ptr<const EmoteVisualConfig> config)
        : StaticId(config ? config->Id() : std::string()),
          Config(std::move(config)),
          IsActive(StaticId, false) {}
    EmoteData(const EmoteData&) = delete;
    EmoteData& operator=(const EmoteData&) = delete;

    // The emote's id: its configuration's item id, its static record's and the server's inventory entry.
    const std::string StaticId;
    const std::shared_ptr<const EmoteVisualConfig> Config;
    // True while this emote is the active one.
    Utils::ObservableVars::Observable<bool> IsActive;
};

}  // namespace Gameplay::Lobby::Emotes
