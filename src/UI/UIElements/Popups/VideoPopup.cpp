/*
 * Runs a cutscene from opening to closing. Drawing the popup builds a VideoPlayerDrawer from the
 * view-model's url and subtitles, and starts its Play task, which prepares the clip, plays it,
 * updates the subtitles and reports back through three callbacks. The last callback closes the
 * popup the same way as a close button, and hiding the popup stops the drawer. The drawer owns a
 * temporary render texture that the player writes and the raw image shows, and it has to be given
 * back.
 */
#include "UI/UIElements/Popups/VideoPopup.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Screen.h"
#include "Engine/Time.h"
#include "Engine/TypeName.h"
#include "Tasks/Waits.h"

namespace UI::UIElements::Popups {

namespace {

// Pause between two looks at the player, so a subtitle can appear about a tenth of a second late.
constexpr auto Poll = std::chrono::milliseconds(100);

// Keeps the drawer alive for the whole run, however the view replaces it meanwhile.
Tasks::Task<void> Run(std::shared_ptr<IVideoDrawer> drawer, Tasks::CancellationToken token,
                      std::function<void()> onPrepare, std::function<void()> onAfterPlay,
                      std::function<void()> onComplete) {
    co_await drawer->Play(std::move(token), std::move(onPrepare), std::move(onAfterPlay),
                          std::move(onComplete));
}

// Without a message bus the sound is dropped silently.
void SendSound(Core::Media::SoundId sound, Engine::Transform* sender) {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(Core::Media::PlaySoundMessage(sound, sender));
}

}  // namespace

// The error listener captures this, so it must be removed before the drawer dies; the destructor
// does that through Dispose, and copying is disabled for the same class.
VideoPlayerDrawer::VideoPlayerDrawer(Engine::VideoPlayer* videoPlayer, const std::string& videoUrl,
                                     Engine::RawImage* rawImage, Engine::GameObject* overrideImage,
                                     SubtitlesView* subtitlesView,
                                     std::vector<Core::Media::VideoSubtitleLocalization> subtitles)
    : _videoPlayer(videoPlayer),
      _rawImage(rawImage),
      _overrideImage(overrideImage),
      _subtitlesView(subtitlesView),
      _subtitles(std::move(subtitles)),
      _onError(
          [this](Engine::VideoPlayer* source, std::string message) { OnErrorReceived(source, message); }) {
    // Sized to the screen at this moment; a later change of resolution does not resize it.
    _videoRT = Engine::RenderTexture::GetTemporary(static_cast<int>(Engine::Screen::Width()),
                                                   static_cast<int>(Engine::Screen::Height()), 24);
    if (auto* image = _rawImage.Get()) image->SetTexture(_videoRT);
    if (auto* player = _videoPlayer.Get()) {
        player->targetTexture = _videoRT;
        player->ErrorReceived().AddListener(_onError);
        player->source = Engine::VideoSource::Url;
        player->url = videoUrl;
    }
}

// Turns a cancellation into a warning, so the caller sees a normal end. Other exceptions pass
// through, and in the canceled case onComplete is not called from here.
Tasks::Task<void> VideoPlayerDrawer::Play(Tasks::CancellationToken token, std::function<void()> onPrepare,
                                          std::function<void()> onAfterPlay,
                                          std::function<void()> onComplete) {
    try {
        co_await PlayInner(std::move(token), std::move(onPrepare), std::move(onAfterPlay),
                           std::move(onComplete));
    } catch (const Tasks::OperationCanceledException& canceled) {
        Engine::Debug::LogWarning(std::string("VideoPlayerDrawer Play canceled ") + canceled.what());
    }
}

Tasks::Task<void> VideoPlayerDrawer::PlayInner(Tasks::CancellationToken token,
                                               std::function<void()> onPrepare,
                                               std::function<void()> onAfterPlay,
                                               std::function<void()> onComplete) {
    if (onPrepare) onPrepare();
    // Hides the picture area until the clip runs.
    SetCover(true);
    if (auto* player = _videoPlayer.Get()) player->Prepare();
    while (true) {
        // The player is fetched again after each wait because it may have been destroyed
        // meanwhile. A missing player ends the loop, and the run goes on to onComplete, so the
        // popup still closes.
        auto* player = _videoPlayer.Get();
        if (player == nullptr || player->IsPrepared()) break;
        co_await Tasks::Delay(Poll, Tasks::DelayType::DeltaTime, token);
        // Leaves without Clean and without onComplete; the texture is then returned by Stop or by
        // the destructor.
        if (token.IsCancellationRequested()) co_return;
    }
    if (auto* player = _videoPlayer.Get()) {
        // Starts from the first frame, even if the player was used before.
        player->SetFrame(0);
        player->Play();
        player->EnableAudioTrack(0, true);
    }
    // The cover stays for one more frame after Play, so the picture is not uncovered in the same
    // frame in which playback was requested.
    co_await Tasks::NextFrame(token);
    if (onAfterPlay) onAfterPlay();
    SetCover(false);
    while (true) {
        auto* player = _videoPlayer.Get();
        // Also true after Stop has paused the player, so a stopped run can still reach Clean and
        // onComplete below.
        if (player == nullptr || !player->IsPlaying()) break;
        UpdateSubtitles(static_cast<float>(player->Time()));
        co_await Tasks::Delay(Poll, Tasks::DelayType::DeltaTime, token);
        if (token.IsCancellationRequested()) co_return;
    }
    // Cleans before onComplete, since that callback closes the popup and may lead to Stop, which
    // cleans again without harm.
    Clean();
    if (onComplete) onComplete();
}

void VideoPlayerDrawer::SetCover(bool active) {
    if (auto* cover = _overrideImage.Get()) cover->SetActive(active);
}

// Picks the last subtitle whose Time has been reached, which needs the list sorted by ascending
// Time. With times 2, 5 and 9, second 1 gives -1 (no line), second 6 gives 1, and second 9 gives
// 2.
void VideoPlayerDrawer::UpdateSubtitles(float currentTime) {
    auto* view = _subtitlesView.Get();
    if (view == nullptr || _subtitles.empty()) return;
    // Stands when no later subtitle is found, so the last line stays until the clip ends.
    int index = static_cast<int>(_subtitles.size()) - 1;
    for (std::size_t i = 0; i < _subtitles.size(); ++i) {
        if (_subtitles[i].Time > currentTime) {
            index = static_cast<int>(i) - 1;
            break;
        }
    }
    // The view is told about changes only, not at each poll.
    if (index == _currentShownSubtitleIndex) return;
    _currentShownSubtitleIndex = index;
    view->SetSubtitleIndex(index);
}

void VideoPlayerDrawer::Stop() {
    if (auto* player = _videoPlayer.Get()) player->Pause();
    Clean();
}

// Puts the cover back, empties the subtitle line and detaches the texture before releasing it. Can
// run more than once: after the first time _videoRT is empty and there is nothing left to release.
void VideoPlayerDrawer::Clean() {
    SetCover(true);
    if (auto* view = _subtitlesView.Get()) view->Clear();
    // Detaches only this drawer's own texture, so one that a newer drawer has set on the same
    // player or image stays.
    if (auto* player = _videoPlayer.Get())
        if (player->targetTexture == _videoRT) player->targetTexture = nullptr;
    if (auto* image = _rawImage.Get())
        if (_videoRT && image->GetTexture() == _videoRT) image->SetTexture(nullptr);
    ReleaseTexture();
}

// Does not touch the cover or the subtitles, which may already belong to another drawer.
void VideoPlayerDrawer::Dispose() {
    if (auto* player = _videoPlayer.Get()) player->ErrorReceived().RemoveListener(_onError);
    ReleaseTexture();
}

void VideoPlayerDrawer::ReleaseTexture() {
    if (!_videoRT) return;
    Engine::RenderTexture::ReleaseTemporary(_videoRT);
    // Emptied so that a second call returns at once and the texture is not given back twice.
    _videoRT.reset();
}

// Logs only; playback is not stopped here. The source may be null, and its name is then left
// blank.
void VideoPlayerDrawer::OnErrorReceived(Engine::VideoPlayer* source, const std::string& message) {
    Engine::Debug::LogError(Engine::Format("VideoPlayerDrawer OnErrorReceived source: {0} message: {1}",
                                           source ? source->GetGameObject()->Name() : std::string(),
                                           message));
}

// Calls the movie player between two short waits. The first lets onPrepare take effect before the
// movie opens; cancellation during either wait ends the run without onComplete.
Tasks::Task<void> HandheldDrawer::Play(Tasks::CancellationToken token, std::function<void()> onPrepare,
                                       std::function<void()> onAfterPlay, std::function<void()> onComplete) {
    std::string failure;
    try {
        if (onPrepare) onPrepare();
        co_await Tasks::Delay(Poll, Tasks::DelayType::DeltaTime, token);
        if (token.IsCancellationRequested()) co_return;
        Engine::Handheld::PlayFullScreenMovie(videoUrl, mode, fill);
        if (onAfterPlay) onAfterPlay();
        co_await Tasks::Delay(Poll, Tasks::DelayType::DeltaTime, token);
        if (token.IsCancellationRequested()) co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        Engine::Debug::LogWarning("HandheldDrawer Play canceled " + failure);
        co_return;
    }
    if (onComplete) onComplete();
}

// The configuration is fetched once, here. If there is no global config yet, later lookups find
// nothing.
VideoPopupViewModel::VideoPopupViewModel(std::string videoId, bool skipAvailable, bool loadingBackground,
                                         Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback), nullptr, -1),
      VideoId(std::move(videoId)),
      SkipAvailable(skipAvailable),
      LoadingBackground(loadingBackground) {
    if (auto config = Core::App::GlobalConfig())
        _mediaModuleConfig = config->GetConfigOfType<Core::Media::MediaModuleConfig>();
}

// Linear search in which the first entry wins if an id occurs twice. The pointer refers into the
// configuration, which _mediaModuleConfig keeps alive.
const Core::Media::VideoReferenceById* VideoPopupViewModel::Find() const {
    if (!_mediaModuleConfig) return nullptr;
    for (const auto& reference : _mediaModuleConfig->VideoReferencesById)
        if (reference.Id == VideoId) return &reference;
    return nullptr;
}

std::string VideoPopupViewModel::GetClipUrl(bool full) const {
    const auto* reference = Find();
    if (reference == nullptr) {
        Engine::Debug::LogError("MediaModuleConfig don't have video with ID: " + VideoId);
        return {};
    }
    // A Url such as "intro.mp4" is joined to the streaming-assets folder; other clips, and calls
    // without full, get the Url unchanged.
    if (full && reference->IsStreamingAsset)
        return (std::filesystem::path(Engine::StreamingAssets::Path()) / reference->Url).string();
    return reference->Url;
}

// Gives a copy, or an empty list for an unknown id, here without logging.
std::vector<Core::Media::VideoSubtitleLocalization> VideoPopupViewModel::GetSubtitles() const {
    const auto* reference = Find();
    return reference ? reference->Localizations : std::vector<Core::Media::VideoSubtitleLocalization>{};
}

void VideoPopupView::OnBind(const std::shared_ptr<VideoPopupViewModel>& target) {
    BasePopupView::OnBind(target);
    // Follows the base call because the event reads the video id through Target().
    FireEvent(Services::Analytics::AnalyticEventId::CutsceneStart);
}

void VideoPopupView::Draw(const std::shared_ptr<VideoPopupViewModel>& model) {
    if (!model) return;
    // Arms ProcessClickClose, which ignores calls until something has been drawn.
    _wasDraw = true;
    if (auto* image = editorRawImage.Get()) image->GetGameObject()->SetActive(true);
    auto subtitles = model->GetSubtitles();
    if (auto* view = _subtitlesView.Get()) {
        // Without subtitles the view is switched off and its old lines are left alone.
        view->GetGameObject()->SetActive(!subtitles.empty());
        if (!subtitles.empty()) {
            std::vector<Core::Media::SubtitleLocalization> lines;
            // Keeps the order of subtitles, since the drawer later selects a line in the view by
            // its index in that list.
            for (const auto& entry : subtitles) lines.push_back(entry.Localizations);
            view->Initialize(std::move(lines));
        }
    }
    _videoDrawer = std::make_shared<VideoPlayerDrawer>(videoPlayer.Get(), model->GetClipUrl(true),
                                                       editorRawImage.Get(), overrideBlackImage.Get(),
                                                       _subtitlesView.Get(), std::move(subtitles));
    PlayVideo();
}

void VideoPopupView::PlayVideo() {
    SendSound(Core::Media::SoundId::CutsceneStart, GetTransform());
    // The task is not awaited. Its callbacks use this view, so it gets the view's destroy token to
    // end with it.
    Run(
        _videoDrawer, DestroyCancellationToken(), [this] { PrepareVideoBegin(); },
        [this] { AfterPlayingVideo(); }, [this] { ProcessClickClose(); })
        .Forget();
}

void VideoPopupView::PrepareVideoBegin() {
    if (auto model = Target()) model->PrepareVideoBegin();
}

void VideoPopupView::AfterPlayingVideo() {
    if (auto model = Target()) model->AfterPlayingVideo();
}

// Reached from the close button and from the end of the clip; clearing _wasDraw first lets the
// earlier one through and makes the other return.
void VideoPopupView::ProcessClickClose() {
    if (!_wasDraw) return;
    _wasDraw = false;
    // Held locally so OnClose can still be called if closing drops the view's target.
    auto model = Target();
    BasePopupView::ProcessClickClose();
    if (model) model->OnClose();
}

void VideoPopupView::OnHide() {
    BasePopupView::OnHide();
    if (auto* view = _subtitlesView.Get()) view->GetGameObject()->SetActive(false);
    // The hide at creation and a repeated hide end no cutscene: no stop sound, no end event.
    if (!_videoDrawer) return;
    // Moving empties the member, so a repeated hide returns above and the stop sound and end event
    // are sent once per drawer.
    auto drawer = std::move(_videoDrawer);
    drawer->Stop();
    SendSound(Core::Media::SoundId::CutsceneStop, GetTransform());
    FireEvent(Services::Analytics::AnalyticEventId::CutsceneEnd);
}

// Sends the event with the video id, left blank when no model is bound, and the current frame
// rate.
void VideoPopupView::FireEvent(Services::Analytics::AnalyticEventId eventId) {
    auto analytics = Core::App::AnalyticManager();
    if (!analytics) return;
    std::string videoId;
    if (auto model = Target()) videoId = model->VideoId;
    const float smooth = Engine::Time::SmoothDeltaTime();
    // Frame rate from the smoothed frame time: 0.02 s gives 50. A zero time gives 0 instead of a
    // division by zero.
    const std::int64_t fps = smooth > 0.0f ? static_cast<std::int64_t>(std::nearbyint(1.0 / smooth)) : 0;
    analytics->FireEvent(eventId, {{Services::Analytics::AnaliticParameterId::CutsceneId, videoId},
                                   {Services::Analytics::AnaliticParameterId::Fps, fps}});
}

}  // namespace UI::UIElements::Popups
