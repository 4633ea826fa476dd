/*
 * Provides the keypad tests with a hand-built PinInputScreen, a frozen clock, fresh preferences
 * and an account whose PIN is known. SetUp registers the screen's layout and installs PinAccount
 * as the app's account manager, so a flow state that shows the screen finds both. Tests then type
 * through Type, move time with Pass and read the looks back as sprite names. Clock, preferences
 * path and credential store are process-wide, so TearDown has to put them back.
 */
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Prefab.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountManagerDoubles.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"
#include "Meta/AccountManager/UIComponents/PinInputScreen.h"
#include "Meta/AccountManager/UIFlow/AccountFlowFixture.h"
#include "Support/InMemoryCredentialStore.h"
#include "Support/TempDir.h"
#include "Tasks/Cancellation.h"
#include "Tasks/TaskCompletionSource.h"
#include "UI/UIElements/UITimer.h"

namespace PinScreenTests {

using Meta::AccountManager::AccountPrefsManager;
using Meta::AccountManager::UIComponents::ImageState;
using Meta::AccountManager::UIComponents::ImageStateSwitcher;
using Meta::AccountManager::UIComponents::PinInputScreen;
using Meta::AccountManager::UIComponents::PinPoint;

// An account whose stored secrets open with one PIN; the rest of the manager runs on the recording
// environment.
class PinAccount : public Meta::AccountManager::AccountManager {
public:
    // The move is harmless to the base class: bases are initialized before members, so
    // AccountManager has already taken its copies when env takes over the pointer.
    explicit PinAccount(std::shared_ptr<AccountTests::RecordingEnvironment> environment)
        : AccountManager(environment, environment->screens), env(std::move(environment)) {}
    // Records the candidate before comparing, so wrong PINs show up in tried as well.
    bool TryDecryptTempAccount(const std::string& candidate) override {
        tried.push_back(candidate);
        return candidate == correctPin;
    }
    // The token is stored before any waiting, so a test can look at a check that is still pending.
    // The candidate reaches tried only after the wait, and only if the token was not cancelled by
    // then.
    Tasks::Task<bool> TryDecryptTempAccountAsync(std::string candidate,
                                                 Tasks::CancellationToken token) override {
        checks.push_back(token);
        if (stretching) {
            auto stretched = stretching->Task();
            co_await std::move(stretched);
        }
        // As the manager's own check: one whose screen was left opens nothing.
        if (token.IsCancellationRequested()) co_return false;
        co_return TryDecryptTempAccount(candidate);
    }
    std::string correctPin = "2580";
    // Candidates in the order they were checked, both right and wrong.
    std::vector<std::string> tried;
    // Set: each check ends only when the test sets it (the worker's stretching); else at once.
    std::optional<Tasks::TaskCompletionSource<void>> stretching;
    // The token of each check.
    std::vector<Tasks::CancellationToken> checks;
    std::shared_ptr<AccountTests::RecordingEnvironment> env;
};

// The tests tell sprites apart by name alone; the size and the pivot are arbitrary.
inline std::shared_ptr<Engine::Sprite> NamedSprite(const std::string& name) {
    return std::make_shared<Engine::Sprite>(name, Engine::Rect{0, 0, 8, 8}, Engine::Vector2{4, 4});
}

// A missing image and an image without a sprite both give "none", so comparisons fail with a
// readable text instead of a crash.
inline std::string SpriteName(Engine::Image* image) {
    return image != nullptr && image->GetSprite() ? image->GetSprite()->Name() : std::string("none");
}

// The keypad laid out as its asset is (texts, the block timer, the two feedback images, the dot template,
// the forgotten-PIN panel), the account save in a fresh preferences file, the UTC clock frozen and an
// account that opens with "2580".
class PinScreenFixture : public AccountFlowTests::AccountFlowFixture {
protected:
    void SetUp() override {
        AccountFlowFixture::SetUp();
        Engine::Clock::SetUtcNow(Start());
        // The path and the credential store are set before Initialize, so the account save starts
        // from this test's own file. Deinitialize comes first to drop an instance that may still
        // be there.
        Engine::PlayerPrefs::SetFilePath((dir.Path() / "prefs.sqlite").string());
        Meta::AccountManager::Saves::SetCurrentCredentialStore(store);
        AccountPrefsManager::Deinitialize();
        AccountPrefsManager::Initialize();
        assets->RegisterElement<PinInputScreen>("PinInputScreen", [](PinInputScreen& screen) {
            auto* root = screen.GetGameObject()->GetTransform();
            auto child = [](Engine::Transform* parent, const std::string& name) {
                return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
            };
            // Puts a Text and a Localize on the same object and returns the Localize, which is
            // what the screen's fields hold.
            auto text = [&](Engine::Transform* parent, const std::string& name) {
                auto* object = child(parent, name);
                object->AddComponent<Engine::Text>();
                return object->AddComponent<Engine::Localize>();
            };
            screen.titleLocalize = text(root, "Title");
            screen.descriptionLocalize = text(root, "Description");
            screen.errorMessageLocalize = text(root, "Error");
            // The timer is a child of the error text, so switching the error object off takes the
            // timer with it.
            auto* timerObject = child(screen.errorMessageLocalize->GetGameObject()->GetTransform(), "Timer");
            auto* timer = timerObject->AddComponent<UI::UIElements::UITimer>();
            timer->localizeFormat = false;
            // Placeholder 2 is printed as it is and placeholder 3 is padded to two digits, so
            // values of 1 and 5 read "1:05".
            timer->timerFormat = "{2}:{3:00}";
            timer->timers = {timerObject->AddComponent<Engine::Text>()};
            screen.errorMessageTimer = timer;
            // Both switchers get sprites with the same names, so SwitcherSprites gives pairs such
            // as "normal/normal".
            for (const char* name : {"Background", "Gradient"}) {
                auto* object = child(root, name);
                auto* switcher = object->AddComponent<ImageStateSwitcher>();
                switcher->icon = object->AddComponent<Engine::Image>();
                switcher->normal = NamedSprite("normal");
                switcher->correct = NamedSprite("correct");
                switcher->incorrect = NamedSprite("incorrect");
                (std::string(name) == "Background" ? screen.pinBackgroundStateSwitcher
                                                   : screen.pinGradientStateSwitcher) = switcher;
            }
            auto* dot = Engine::Prefab::Build(
                [child](Engine::Transform* parent) {
                    auto* object = child(parent, "Dot");
                    auto* point = object->AddComponent<PinPoint>();
                    point->icon = object->AddComponent<Engine::Image>();
                    // A name of its own lets a test see that a dot has not been redrawn since it
                    // was copied from the template.
                    point->icon->SetSprite(NamedSprite("template"));
                    point->empty = NamedSprite("empty");
                    point->full = NamedSprite("full");
                    point->incorrect = NamedSprite("incorrect");
                    return object;
                },
                root);
            // The template stays switched off and sits under the root, not under "Dots", so
            // counting the children of that row finds only the dots made for a showing.
            dot->SetActive(false);
            screen.pinPointTemplate = dot->GetComponent<PinPoint>();
            screen.PinPointsParent = child(root, "Dots")->GetTransform();
            auto* panel = child(root, "ForgotPinPanel");
            screen.forgotPinStateObject = panel;
            screen.forgotPinButton =
                child(panel->GetTransform(), "ForgotPinButton")->AddComponent<Engine::Button>();
        });
        // The account shares the fixture's environment, so tests can read there what the account
        // asked of it.
        pinAccount = std::make_shared<PinAccount>(environment);
        Core::App::SetAccountManager(pinAccount);
    }

    // The save is closed down while the preferences are still open. The file is then closed before
    // the temporary directory goes away with the fixture's members.
    void TearDown() override {
        AccountPrefsManager::Deinitialize();
        Meta::AccountManager::Saves::SetCurrentCredentialStore(nullptr);
        Engine::PlayerPrefs::Close();
        Engine::PlayerPrefs::SetFilePath("");
        Engine::Clock::UseSystemClock();
        AccountFlowFixture::TearDown();
    }

    // A fixed start makes times that depend on the clock the same in every run.
    static Engine::Clock::TimePoint Start() {
        return Engine::Clock::TimePoint(std::chrono::seconds(1'800'000'000));
    }

    // Game time and the UTC clock move on together, in frames of 0.1 s.
    void Pass(std::chrono::milliseconds span) {
        // A span that is not a multiple of 100 ms is rounded up: 250 ms takes three steps and
        // moves both clocks by 300 ms. Zero or less does nothing. The UTC clock moves first, so
        // code run in the frame already sees the new time.
        for (auto left = span; left > std::chrono::milliseconds(0); left -= std::chrono::milliseconds(100)) {
            Engine::Clock::AdvanceBy(std::chrono::milliseconds(100));
            runtime->Step(0.1f);
        }
    }

    void Type(const std::string& digits) {
        // Expects decimal digits only, as '7' minus '0' gives 7. It goes through AddDigit, so the
        // lock and the four-digit limit apply.
        for (const char digit : digits) PinScreen()->AddDigit(digit - '0');
    }

    // One name per dot, in the order of PinPoints, so a PIN of one digit reads full, empty, empty,
    // empty.
    std::vector<std::string> DotSprites() {
        std::vector<std::string> out;
        for (const auto& point : PinScreen()->PinPoints()) out.push_back(SpriteName(point.Get()->icon.Get()));
        return out;
    }
    // The background's sprite comes first, then the gradient's.
    std::string SwitcherSprites() {
        auto* screen = PinScreen();
        return SpriteName(screen->pinBackgroundStateSwitcher.Get()->icon.Get()) + "/" +
               SpriteName(screen->pinGradientStateSwitcher.Get()->icon.Get());
    }
    std::string ErrorTerm() { return PinScreen()->ErrorMessageLocalize()->Term(); }
    // Reads the first timer text, the only one the layout above creates.
    std::string TimerText() { return PinScreen()->ErrorMessageTimer()->timers[0].Get()->GetText(); }

    TestSupport::TempDir dir;
    // Googletest makes a new fixture object for each test, so every test starts with its own
    // store.
    std::shared_ptr<TestSupport::InMemoryCredentialStore> store =
        std::make_shared<TestSupport::InMemoryCredentialStore>();
    std::shared_ptr<AccountTests::RecordingEnvironment> environment =
        std::make_shared<AccountTests::RecordingEnvironment>();
    std::shared_ptr<PinAccount> pinAccount;
};

}  // namespace PinScreenTests
