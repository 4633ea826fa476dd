#pragma once

// Video playback. Headless: a clip is resolved by url through the installed clip source (the platform's
// decoder, or a test double), which says how long it plays, whether it fails to open or whether it never
// becomes ready. A playing clip advances by the frame's game time in the update pass.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Texture.h"

namespace Engine {

// A texture that a camera or a video renders into.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth) : _width(width), _height(height), _depth(depth) {}
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    int Depth() const { return _depth; }
    bool Released() const { return _released; }

    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBuffer);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary textures handed out and not released yet.
    static int LiveTemporaryCount();

private:
    int _width, _height, _depth;
    bool _released = false;
};

// The folder that ships with the application for files read as they are (videos among them).
struct StreamingAssets {
    static std::string Path();
    static void SetPath(std::string path);
};

// The phone's own full-screen movie player.
struct Handheld {
    enum class FullScreenMovieControlMode : std::int32_t {
        Full = 0,
        Minimal = 1,
        CancelOnInput = 2,
        Hidden = 3
    };
    enum class FullScreenMovieScalingMode : std::int32_t {
        None = 0,
        AspectFit = 1,
        AspectFill = 2,
        Fill = 3
    };
    using MoviePlayer =
        std::function<void(const std::string& url, FullScreenMovieControlMode, FullScreenMovieScalingMode)>;

    // Plays url full screen on black and returns when that playback is over; nothing without a player.
    static void PlayFullScreenMovie(const std::string& url, FullScreenMovieControlMode mode,
                                    FullScreenMovieScalingMode scaling);
    static void SetMoviePlayer(MoviePlayer player);
};

enum class VideoSource : std::int32_t { VideoClip = 0, Url = 1 };

class VideoPlayer : public Component {
public:
    struct Clip {
        enum class Outcome { Ready, Error, NeverReady };
        Outcome outcome = Outcome::Ready;
        double length = 0.0;  // seconds
        std::string error;
    };
    using ClipSource = std::function<Clip(const std::string& url)>;
    static constexpr double FrameRate = 30.0;
    // Without a source every url fails to open.
    static void SetClipSource(ClipSource source);
    // The headless client's source: it has no decoder, so it logs "VideoPlayer headless plays <url>" and
    // gives every url as a clip of length 0 (its playback ends at once).
    static ClipSource HeadlessClips();

    VideoSource source = VideoSource::VideoClip;
    std::string url;
    std::shared_ptr<RenderTexture> targetTexture;

    // Raised with the player and the message when a clip cannot be opened.
    ActionEvent<VideoPlayer*, std::string>& ErrorReceived() { return _errorReceived; }

    // Opens the clip of url; it is prepared in the next update pass (or never, or an error is raised).
    void Prepare();
    bool IsPrepared() const { return _prepared; }
    // Plays a prepared clip (preparing it first when needed).
    void Play();
    void Pause() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    double Time() const { return _time; }
    void SetFrame(std::int64_t frame);
    void EnableAudioTrack(std::uint16_t track, bool enabled) {
        if (track == 0) _audioTrack0 = enabled;
    }
    bool AudioTrackEnabled(std::uint16_t track) const { return track == 0 && _audioTrack0; }

protected:
    void Update() override;

private:
    ActionEvent<VideoPlayer*, std::string> _errorReceived;
    bool _preparing = false;
    bool _prepared = false;
    bool _playing = false;
    bool _playWhenPrepared = false;
    bool _audioTrack0 = false;
    double _time = 0.0;
    Clip _clip;
};

}  // namespace Engine
