#pragma once

#include <map>
#include <string>

#include "Engine/Video.h"

namespace UITests {

// The clips the headless video player can open, by url: ready ones of a length, ones that fail to open
// and ones that never become ready. Installed while it lives.
class VideoClips {
public:
    using Clip = Engine::VideoPlayer::Clip;

    VideoClips() {
        Engine::VideoPlayer::SetClipSource([this](const std::string& url) {
            auto it = clips.find(url);
            return it != clips.end() ? it->second : Clip{Clip::Outcome::Error, 0.0, "unknown clip " + url};
        });
    }
    ~VideoClips() { Engine::VideoPlayer::SetClipSource(nullptr); }
    VideoClips(const VideoClips&) = delete;
    VideoClips& operator=(const VideoClips&) = delete;

    void Ready(const std::string& url, double length) { clips[url] = Clip{Clip::Outcome::Ready, length, {}}; }
    void Failing(const std::string& url, std::string error) {
        clips[url] = Clip{Clip::Outcome::Error, 0.0, std::move(error)};
    }
    void Stalling(const std::string& url) { clips[url] = Clip{Clip::Outcome::NeverReady, 0.0, {}}; }

    std::map<std::string, Clip> clips;
};

}  // namespace UITests
