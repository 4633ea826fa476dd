#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Media/MediaModuleConfig.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Graphic.h"
#include "Engine/Video.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "UI/UIElements/SubtitlesView.h"

namespace UI::UIElements::Popups {

// Draws a video for the video popup.
class IVideoDrawer {
public:
    virtual ~IVideoDrawer() = default;
    // onPrepare before the clip is prepared, onAfterPlay once the picture runs, onComplete when playback
    // ended by itself; each may be empty.
    virtual Tasks::Task<void> Play(Tasks::CancellationToken token, std::function<void()> onPrepare,
                                   std::function<void()> onAfterPlay, std::function<void()> onComplete) = 0;
    virtual void Stop() = 0;
};

// Plays into a render texture of the screen's size shown by a raw image, with timed subtitles.
class VideoPlayerDrawer final : public IVideoDrawer {
public:
    VideoPlayerDrawer(Engine::VideoPlayer* videoPlayer, const std::string& videoUrl,
                      Engine::RawImage* rawImage, Engine::GameObject* overrideImage,
                      SubtitlesView* subtitlesView,
                      std::vector<Core::Media::VideoSubtitleLocalization> subtitles);
    ~VideoPlayerDrawer() override { Dispose(); }
    VideoPlayerDrawer(const VideoPlayerDrawer&) = delete;
    VideoPlayerDrawer& operator=(const VideoPlayerDrawer&) = delete;

    Tasks::Task<void> Play(Tasks::CancellationToken token, std::function<void()> onPrepare,
                           std::function<void()> onAfterPlay, std::function<void()> onComplete) override;
    void Stop() override;
    void Clean();
    void Dispose();
    void ReleaseTexture();
    void UpdateSubtitles(float currentTime);
    void OnErrorReceived(Engine::VideoPlayer* source, const std::string& message);

    const std::shared_ptr<Engine::RenderTexture>& Texture() const { return _videoRT; }
    int CurrentShownSubtitleIndex() const { return _currentShownSubtitleIndex; }

private:
    Tasks::Task<void> PlayInner(Tasks::CancellationToken token, std::function<void()> onPrepare,
                                std::function<void()> onAfterPlay, std::function<void()> onComplete);
    void SetCover(bool active);

    Engine::Ref<Engine::VideoPlayer> _videoPlayer;
    Engine::Ref<Engine::RawImage> _rawImage;
    std::shared_ptr<Engine::RenderTexture> _videoRT;
    Engine::Ref<Engine::GameObject> _overrideImage;
    Engine::Ref<SubtitlesView> _subtitlesView;
    std::vector<Core::Media::VideoSubtitleLocalization> _subtitles;
    int _currentShownSubtitleIndex = -1;
    Engine::Action<Engine::VideoPlayer*, std::string> _onError;
};

// Plays a clip full screen through the phone's own movie player.
class HandheldDrawer final : public IVideoDrawer {
public:
    HandheldDrawer(std::string videoUrl, Engine::Handheld::FullScreenMovieControlMode mode,
                   Engine::Handheld::FullScreenMovieScalingMode fill)
        : videoUrl(std::move(videoUrl)), mode(mode), fill(fill) {}

    // Any failure ends the run with a warning and without onComplete.
    Tasks::Task<void> Play(Tasks::CancellationToken token, std::function<void()> onPrepare,
                           std::function<void()> onAfterPlay, std::function<void()> onComplete) override;
    void Stop() override {}

    std::string videoUrl;
    Engine::Handheld::FullScreenMovieControlMode mode;
    Engine::Handheld::FullScreenMovieScalingMode fill;
};

class VideoPopupView;

class VideoPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<VideoPopupView, VideoPopupViewModel> {
public:
    VideoPopupViewModel(std::string videoId, bool skipAvailable, bool loadingBackground,
                        Callback closeCallback);

    // The url of the clip; with full, a streaming asset's url under the streaming-assets folder. Logs an
    // error and gives "" for an id the media configuration lacks.
    std::string GetClipUrl(bool full) const;
    std::vector<Core::Media::VideoSubtitleLocalization> GetSubtitles() const;

    virtual void PrepareVideoBegin() {}
    virtual void AfterPlayingVideo() {}
    virtual void OnClose() {}

    std::string VideoId;
    bool SkipAvailable;
    bool LoadingBackground;

private:
    const Core::Media::VideoReferenceById* Find() const;

    std::shared_ptr<Core::Media::MediaModuleConfig> _mediaModuleConfig;
};

// Plays a cutscene and closes once: at its end, on a close button, whichever comes first.
class VideoPopupView : public Core::UI::ViewModel::BasePopupView<VideoPopupView, VideoPopupViewModel> {
public:
    Engine::Ref<Engine::RawImage> editorRawImage;
    Engine::Ref<Engine::GameObject> overrideBlackImage;
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<SubtitlesView> _subtitlesView;

    void ProcessClickClose() override;
    const std::shared_ptr<IVideoDrawer>& VideoDrawer() const { return _videoDrawer; }

protected:
    void OnHide() override;
    void OnBind(const std::shared_ptr<VideoPopupViewModel>& target) override;
    void Draw(const std::shared_ptr<VideoPopupViewModel>& model) override;

private:
    void PlayVideo();
    void PrepareVideoBegin();
    void AfterPlayingVideo();
    void FireEvent(Services::Analytics::AnalyticEventId eventId);

    bool _wasDraw = false;
    std::shared_ptr<IVideoDrawer> _videoDrawer;
};

}  // namespace UI::UIElements::Popups
