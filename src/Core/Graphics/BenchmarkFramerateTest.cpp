/*
 * Samples the frame rate once a second in a coroutine, then hands the samples to a callback that
 * builds the report, copies it and destroys the hierarchy. The component's destroy token links the
 * two halves: it keeps the callback from reaching a component that is gone.
 */
#include "Core/Graphics/BenchmarkFramerateTest.h"

#include <chrono>
#include <cstdint>

#include "Core/App.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Clipboard.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Profiler.h"
#include "Engine/SystemInfo.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Rendering/GlobalManager.h"
#include "Tasks/Waits.h"

namespace Core::Graphics {

namespace {

float Megabytes(std::int64_t bytes) {
    // Divides in double and narrows last, so large byte counts lose no precision before the
    // division; 1572864 bytes give 1.5.
    return static_cast<float>(static_cast<double>(bytes) / (1024.0 * 1024.0));
}

}  // namespace

std::string BenchmarkFramerateTest::TickInfo::ToString() const {
    return Engine::Format("{0}", fps);
}

void BenchmarkFramerateTest::Execute() {
    if (_executed) return;
    // Set before the run starts and not cleared, so calls made during or after a benchmark do
    // nothing.
    _executed = true;
    BenchmarkAsync(time, DestroyCancellationToken(), [this](const std::vector<TickInfo>& samples) {
        Report(samples);
    }).Forget();
}

Tasks::Task<void> BenchmarkFramerateTest::BenchmarkAsync(
    float time, Tasks::CancellationToken token, std::function<void(const std::vector<TickInfo>&)> callback) {
    std::vector<TickInfo> samples;
    // Each pass samples first and waits afterwards. A time of 2 gives two samples and 2.5 gives
    // three; zero or less goes straight to the callback with an empty list.
    while (time > 0.0f) {
        // Before the first frame there is no smoothed delta to divide by.
        const float delta = Engine::Time::SmoothDeltaTime();
        // A smoothed delta of 0.02 seconds becomes 50 frames per second.
        samples.push_back({delta > 0.0f ? 1.0f / delta : 0.0f});
        co_await Tasks::Delay(std::chrono::milliseconds(1000));
        // Checked right after every wait, with no further suspension before the callback, which
        // captures the component by raw pointer.
        if (token.IsCancellationRequested()) co_return;
        time -= 1.0f;
    }
    if (callback) callback(samples);
}

std::string BenchmarkFramerateTest::ReportText(const std::vector<TickInfo>& samples) {
    std::string text;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i > 0) text += "\n";
        text += samples[i].ToString();
    }
    // Each figure brings its own leading line break, so the samples above end without one.
    text += Engine::Format("\n{0}", Engine::SystemInfo::SystemMemorySize());
    text += Engine::Format("\n{0}", Megabytes(Engine::Profiler::GetTotalReservedMemoryLong()));
    text += Engine::Format("\n{0}", Megabytes(Engine::Profiler::GetTotalAllocatedMemoryLong()));
    text += Engine::Format("\n{0}", Megabytes(Engine::Profiler::GetMonoUsedSizeLong()));
    text += Engine::Format("\n{0}", ::Rendering::ToString(::Rendering::GlobalManager::DeviceTier()));
    return text;
}

void BenchmarkFramerateTest::Report(const std::vector<TickInfo>& samples) {
    Engine::Clipboard::SetText(ReportText(samples));
    if (auto screens = screenOperations ? screenOperations : App::ScreenOperations())
        screens->ShowToast(CopiedToastText, CopiedToastSeconds, false);
    // Comes last because the root's hierarchy includes this component.
    Engine::Object::Destroy(GetTransform()->Root()->GetGameObject());
}

}  // namespace Core::Graphics
