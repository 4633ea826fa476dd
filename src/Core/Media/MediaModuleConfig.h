#pragma once

#include <string>
#include <vector>

#include "Core/Data/GlobalConfig/ModuleConfig.h"
#include "Engine/UI/LayoutGroup.h"

namespace Core::Media {

struct SubtitleLocalization {
    std::string LocalizationKey;
    Engine::TextAnchor Alignment = Engine::TextAnchor::LowerCenter;
    bool IsShadow = false;
};

struct VideoSubtitleLocalization {
    float Time = 0.0f;  // seconds from the clip's start
    SubtitleLocalization Localizations;
};

struct VideoReferenceById {
    std::string Id;
    std::string Url;
    bool IsStreamingAsset = false;                         // Url is relative to the streaming-assets folder
    std::vector<VideoSubtitleLocalization> Localizations;  // ordered by Time
};

class MediaModuleConfig : public Data::GlobalConfig::ModuleConfig {
public:
    std::vector<VideoReferenceById> VideoReferencesById;
};

}  // namespace Core::Media
