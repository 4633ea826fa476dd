/*
 * Runs video playback as a small state machine over clips that an installed source describes, and
 * holds the process-wide movie player, streaming path and count of temporary textures. Prepare
 * asks the source at once, but readiness arrives in a later Update. Play before that only records
 * the wish, which Update then carries out.
 */
#include "Engine/Video.h"

#include <utility>

#include "Engine/Debug.h"
#include "Engine/Time.h"

namespace Engine {

namespace {
int& LiveTemporaries() {
    static int count = 0;
    return count;
}
std::string& StreamingPath() {
    static std::string path = "StreamingAssets";
    return path;
}
VideoPlayer::ClipSource& Source() {
    static VideoPlayer::ClipSource source;
    return source;
}
Handheld::MoviePlayer& Movies() {
    static Handheld::MoviePlayer player;
    return player;
}
}  // namespace

void Handheld::PlayFullScreenMovie(const std::string& url, FullScreenMovieControlMode mode,
                                   FullScreenMovieScalingMode scaling) {
    if (auto& player = Movies()) player(url, mode, scaling);
}

void Handheld::SetMoviePlayer(MoviePlayer player) {
    Movies() = std::move(player);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBuffer) {
    ++LiveTemporaries();
    return std::make_shared<RenderTexture>(width, height, depthBuffer);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    // The flag makes a second release of the same texture do nothing, so the count drops once per
    // texture.
    if (!texture || texture->_released) return;
    texture->_released = true;
    --LiveTemporaries();
}

int RenderTexture::LiveTemporaryCount() {
    return LiveTemporaries();
}

std::string StreamingAssets::Path() {
    return StreamingPath();
}
void StreamingAssets::SetPath(std::string path) {
    StreamingPath() = std::move(path);
}

void VideoPlayer::SetClipSource(ClipSource source) {
    Source() = std::move(source);
}

VideoPlayer::ClipSource VideoPlayer::HeadlessClips() {
    return [](const std::string& url) {
        Debug::Log("VideoPlayer headless plays " + url);
        return Clip{Clip::Outcome::Ready, 0.0, {}};
    };
}

void VideoPlayer::Prepare() {
    if (_prepared || _preparing) return;
    auto& resolve = Source();
    _clip = resolve ? resolve(url) : Clip{Clip::Outcome::Error, 0.0, "no video decoder"};
    if (_clip.outcome == Clip::Outcome::Error) {
        _errorReceived.Invoke(this, _clip.error);
        return;
    }
    // A NeverReady clip also gets here and stays preparing, so later Prepare calls return early.
    // After an error the flag is still clear and Prepare asks the source again.
    _preparing = true;
}

void VideoPlayer::Play() {
    if (_prepared) {
        // A clip at its end does not restart: with time and length both 2.0 the test is false
        // until SetFrame moves the time back.
        _playing = _time < _clip.length;
        return;
    }
    _playWhenPrepared = true;
    Prepare();
}

void VideoPlayer::SetFrame(std::int64_t frame) {
    _time = static_cast<double>(frame) / FrameRate;
}

void VideoPlayer::Update() {
    if (_preparing && _clip.outcome == Clip::Outcome::Ready) {
        _preparing = false;
        _prepared = true;
        // The prepared flag must be set by now, or Play would go back to preparing.
        if (_playWhenPrepared) Play();
        return;
    }
    if (!_playing) return;
    _time += Time::DeltaTime();
    if (_time >= _clip.length) {
        _time = _clip.length;
        _playing = false;
    }
}

}  // namespace Engine
