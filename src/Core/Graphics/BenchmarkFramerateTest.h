#pragma once

// Measures the frame rate for a few seconds of game time, copies a short report (the samples, the memory
// figures and the device's impostor tier) to the clipboard, says so in a toast and removes its own object
// hierarchy. Runs once per component; a benchmark whose object is destroyed first reports nothing. The
// device is expected to be registered before the report is made. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::UI {
class IScreenOperations;
}

namespace Core::Graphics {

class BenchmarkFramerateTest : public Engine::Component {
public:
    struct TickInfo {
        float fps = 0.0f;
        std::string ToString() const;
    };

    static constexpr const char* CopiedToastText = "Benchmark copied to buffer";
    static constexpr float CopiedToastSeconds = 2.0f;

    float time = 2.0f;
    bool startOnAwake = false;
    // Where the toast goes; the app's screen operations when unset.
    std::shared_ptr<UI::IScreenOperations> screenOperations;

    void Execute();
    // One sample a second of scaled game time while time remains, then callback with the samples; a
    // token cancelled by the end of a wait ends it without the callback.
    static Tasks::Task<void> BenchmarkAsync(float time, Tasks::CancellationToken token,
                                            std::function<void(const std::vector<TickInfo>&)> callback);
    // The clipboard text of a run.
    static std::string ReportText(const std::vector<TickInfo>& samples);

protected:
    void Awake() override {
        if (startOnAwake) Execute();
    }

private:
    void Report(const std::vector<TickInfo>& samples);

    bool _executed = false;
};

}  // namespace Core::Graphics
