// The result step of a creation stage on the shipped screens: the panel's next comes once the step
// closes its popup, whichever popup hides first in that frame (a toast that closes by itself beside it),
// and never after a failed step.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Gameplay/Customization/CreationCallsDouble.h"
#include "Gameplay/Customization/Window/CharacterCreatedPopup.h"
#include "Gameplay/Customization/Window/CreationPanels.h"
#include "UI/Doubles/ShippedUIFixture.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace FinishCreationPanelTests {
namespace {

using Gameplay::Customization::CustomizationStage;
using Gameplay::Customization::Window::CharacterCreatedPopupView;
using Gameplay::Customization::Window::CharacterCreatedPopupViewModel;
using Gameplay::Customization::Window::FinishCreationPanel;
using Gameplay::Customization::Window::PopupRequest;
using UI::UIElements::Popups::ToastPopupView;
using UI::UIElements::Popups::ToastPopupViewModel;

// The creation calls of the double, with the panel's popups shown on the real screen manager.
class ShowingHost final : public Gameplay::Customization::Window::ICreationWindowHost {
public:
    explicit ShowingHost(std::shared_ptr<CustomizationTests::CreationCallsDouble> calls)
        : calls(std::move(calls)) {}
    std::shared_ptr<Gameplay::Player::PlayerInfo> PlayerInfo() override { return calls->player; }
    void FinishCreation(CustomizationStage stage) override { calls->FinishCreation(stage); }
    void BreakCustomization() override { calls->BreakCustomization(); }
    const Gameplay::Customization::ClanEquipment& ClanEquipmentOf(int id) override {
        return calls->ClanEquipmentOf(id);
    }
    const Gameplay::Customization::CustomizationStepConfig* StepConfig(CustomizationStage) override {
        return nullptr;
    }
    // Shows the popup at once on the real screen manager, so its hiding and the toast's run
    // through the same code as in the client.
    void ShowPopup(PopupRequest request) override { request.show(*Core::App::UIManager()); }
    int ProvenCreationStep() override { return 5; }
    std::shared_ptr<Gameplay::Customization::Window::INameEnterEnvironment> NameCalls() override {
        return calls;
    }
    // A test can put its own result calls in here; while result is null, the shared double
    // answers.
    std::shared_ptr<Gameplay::Customization::Window::ICharacterCreatedEnvironment> ResultCalls() override {
        return result ? result : calls;
    }
    std::shared_ptr<Gameplay::Customization::Window::IClanSelectEnvironment> ClanCalls() override {
        return calls;
    }
    std::shared_ptr<const Gameplay::Shop::Configs::IProductConfig> PaidClanProduct() override {
        return nullptr;
    }

    std::shared_ptr<CustomizationTests::CreationCallsDouble> calls;
    std::shared_ptr<Gameplay::Customization::Window::ICharacterCreatedEnvironment> result;
};

class FinishCreationPanelTest : public UITests::ShippedUIFixture {
protected:
    void SetUp() override {
        ShippedUIFixture::SetUp();
        root = Engine::GameObject::Create("FinishCreationPanel");
        root->SetActive(false);
        panel = root->AddComponent<FinishCreationPanel>();
        panel->SetEditorData(0, Core::UI::UIElement::UiGroup::Main, Core::UI::UIElement::OnAwakeAction::Hide);
        root->SetActive(true);
        panel->SetHost(host);
        next = panel->OnNext.Subscribe([this] { ++nexts; });
    }
    void TearDown() override {
        // The subscription goes first and the panel next, while the UI of the base fixture still
        // exists.
        next.Unsubscribe();
        Engine::Object::Destroy(root);
        ShippedUIFixture::TearDown();
    }
    // Looks the view up on each call instead of keeping a pointer, so a test checks what the
    // screen manager holds at that moment.
    CharacterCreatedPopupView* Popup() {
        return shipped->ui->GetUiElement<CharacterCreatedPopupView>(CharacterCreatedPopupViewModel::ViewId,
                                                                    false, nullptr, -1);
    }
    ToastPopupView* Toast() {
        return shipped->ui->GetUiElement<ToastPopupView>("ToastPopup", false, nullptr, -1);
    }

    // Has to stay declared before host, whose initializer takes it; members are initialized in
    // declaration order.
    std::shared_ptr<CustomizationTests::CreationCallsDouble> calls =
        std::make_shared<CustomizationTests::CreationCallsDouble>();
    std::shared_ptr<ShowingHost> host = std::make_shared<ShowingHost>(calls);
    Engine::GameObject* root = nullptr;
    FinishCreationPanel* panel = nullptr;
    Engine::Subscription next;
    int nexts = 0;
};

// The popup and the toast can hide in either order, and the toast can be queued or not, which
// gives the four cases. In each, the panel must raise exactly one next.
TEST_F(FinishCreationPanelTest, TheStepMovesOnOnceWhicheverPopupHidesFirstInItsFrame) {
    struct Case {
        const char* name;
        bool queued;
        bool toastFirst;
    };
    const std::vector<Case> cases{
        {"a queued toast closes first", true, true},
        {"a queued toast closes after", true, false},
        {"a toast closes first", false, true},
        {"a toast closes after", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        nexts = 0;
        // The previous case moved its callback out, which leaves a std::function in an unspecified
        // state. Clearing it makes sure the wait loop below ends on a callback from the new step.
        calls->skillsClose = nullptr;
        // One second of toast: it closes by itself in the frame that crosses it.
        shipped->ui->ViewToast(std::make_shared<ToastPopupViewModel>("reward", 1.0f), c.queued);
        ASSERT_NE(Toast(), nullptr);
        ASSERT_TRUE(Toast()->IsVisible());
        panel->Setup(calls->look, CustomizationStage::Clan);
        ASSERT_NE(Popup(), nullptr);
        ASSERT_TRUE(Popup()->IsVisible());
        // Gives the step up to five frames to reach the skills service, where it stops until the
        // test calls the close callback it handed over.
        for (int i = 0; i < 5 && !calls->skillsClose; ++i) Frames(1);
        ASSERT_TRUE(calls->skillsClose) << "the step waits on the skills service";
        // Up to the frame in which the toast's second runs out, and that frame itself.
        Frames(40, 0.02f);
        // 40 frames of 0.02 add 0.8 seconds, short of the toast's 1.0, so the toast must still be
        // up. Otherwise the order of the two closes would not be under the test's control.
        ASSERT_TRUE(Toast()->IsVisible());
        // Taken out of the double before it is called, so the callback runs from a local copy.
        auto close = std::move(calls->skillsClose);
        // Closes the step while the toast is still visible; in the other order the call waits
        // until the loop has seen the toast hide.
        if (!c.toastFirst) close();
        while (Toast()->IsVisible()) Frames(1, 0.02f);
        if (c.toastFirst) close();
        // In the toast-first cases no frame runs between close and this check, so the close itself
        // has to take the popup down.
        EXPECT_FALSE(Popup()->IsVisible());
        EXPECT_EQ(nexts, 1);
        // Another 0.2 seconds, in which a late hide event could raise a second next.
        Frames(10, 0.02f);
        EXPECT_EQ(nexts, 1);
    }
}

// A step can fail at the look, at the sect, or because a sect stage has no sect. Each failure must
// end in one error, one broken stage and no next.
TEST_F(FinishCreationPanelTest, AFailedStepBreaksTheStageAndNeverMovesOn) {
    // Result calls that can fail at a chosen point: SetCustomization throws while refuseLook is
    // set, and SetSect throws on every call after noting the sect id.
    struct Refusing final : Gameplay::Customization::Window::ICharacterCreatedEnvironment {
        explicit Refusing(std::shared_ptr<CustomizationTests::CreationCallsDouble> calls) : calls(calls) {}
        std::shared_ptr<Gameplay::Player::PlayerInfo> PlayerInfo() override { return calls->player; }
        Gameplay::Customization::CustomizationInfo* PlayerLook() override { return calls->look.get(); }
        std::vector<GameShared::User::Data::CustomizationData> StoredCustomizations() override { return {}; }
        std::shared_ptr<void> ShowLoading(const std::string&, bool) override { return nullptr; }
        void HideLoading(const std::shared_ptr<void>&) override {}
        void ShowError(const std::string& message) override { errors.push_back(message); }
        Tasks::Task<void> BuyCustomization(std::string, bool) override { co_return; }
        Tasks::Task<void> SetCustomization() override {
            // The co_return below makes this a coroutine, so the exception arises in the task's
            // body and not in a plain function call.
            if (refuseLook) throw std::runtime_error("look refused");
            co_return;
        }
        Tasks::Task<void> SetSect() override {
            // Recorded before the throw, so the test can tell a refused sect from one that was
            // never sent.
            sects.push_back(calls->look->SectId());
            throw std::runtime_error("sect refused");
            // Never reached, but without a co_return the function would not be a coroutine and the
            // throw would leave the call directly.
            co_return;
        }
        void PlaySectSelectedSound() override {}
        Tasks::Task<bool> TryShowNewRandomSkills(std::function<void()> onClose) override {
            // Reports the close at once, so the skills service cannot hold up a step that gets
            // this far.
            onClose();
            co_return false;
        }
        bool WasBought(const std::string&, const std::string&) override { return false; }
        void MarkBought(const std::string&, const std::string&) override {}
        void ForgetBought() override {}
        void BreakFailedStage() override { ++breaks; }

        std::shared_ptr<CustomizationTests::CreationCallsDouble> calls;
        bool refuseLook = true;
        std::vector<std::string> errors;
        std::vector<int> sects;
        int breaks = 0;
    };
    auto refusing = std::make_shared<Refusing>(calls);
    // Set before Setup, so the panel's step gets the refusing calls instead of the shared double.
    host->result = refusing;
    struct Case {
        const char* name;
        CustomizationStage stage;
        bool refuseLook;
        int sectId;
        std::vector<int> sectsSent;
    };
    // In the first case the look is refused, so no sect is sent. In the second the look passes and
    // sect 2 is sent and refused. In the third the id is 0 and SetSect is not called, yet the
    // stage still has to break.
    const std::vector<Case> cases{
        {"a refused look", CustomizationStage::Clan, true, 0, {}},
        {"a refused sect", CustomizationStage::Sect, false, 2, {2}},
        {"a sect stage without a sect stores nothing", CustomizationStage::Sect, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        refusing->refuseLook = c.refuseLook;
        refusing->errors.clear();
        refusing->sects.clear();
        // The same refusing object serves all cases, so its records are cleared to make the count
        // of 1 below belong to this case.
        refusing->breaks = 0;
        // The sect is put on the look before the step starts, since SetSect reads it from there.
        calls->look->SectIdObservable.SetValue(c.sectId);
        panel->Setup(calls->look, c.stage);
        Frames(5);
        EXPECT_EQ(refusing->breaks, 1);
        EXPECT_EQ(refusing->errors.size(), 1u);
        EXPECT_EQ(refusing->sects, c.sectsSent);
        EXPECT_FALSE(Popup()->IsVisible()) << "the broken stage takes its popup down";
        // The counter is not reset between cases, so zero here covers the earlier failures as
        // well.
        EXPECT_EQ(nexts, 0);
    }
}

}  // namespace
}  // namespace FinishCreationPanelTests
