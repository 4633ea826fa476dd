#pragma once

#include <memory>
#include <string>

#include "Core/App.h"
#include "Core/Flow/FlowStateRegistry.h"
#include "Core/Flow/UIState.h"
#include "Core/UI/AppScreenOperations.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AppAccountManagerEnvironment.h"
#include "Meta/AccountManager/UIComponents/PhraseScreens.h"
#include "Meta/AccountManager/UIComponents/PinInputScreen.h"
#include "Meta/AccountManager/UIFlow/AccountFlowStates.h"
#include "Support/ImportScreens.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Widgets.h"

namespace AccountFlowTests {

inline std::string StateName(const std::string& typeName) {
    return std::string(Meta::AccountManager::UIFlow::AccountStatesNamespace) + "." + typeName;
}

// Stands in for the account info state, whose sign-in needs the server: entering it does nothing more.
class StandInAccountInfoState : public Core::Flow::UIState {};

// The screen manager with the keypad ("PinInputScreen", its forgotten-PIN panel active), the shared
// "BackButton", the recovery-phrase screens (PhraseScreens.h), an account manager, and the account states
// registered (the account info state by a stand-in) for as long as the test runs.
class AccountFlowFixture : public UITests::UIManagerFixture {
protected:
    void SetUp() override {
        UIManagerFixture::SetUp();
        assets->RegisterElement<Meta::AccountManager::UIComponents::PinInputScreen>(
            "PinInputScreen", [](Meta::AccountManager::UIComponents::PinInputScreen& screen) {
                auto* panel =
                    Engine::GameObject::Create("ForgotPinPanel", screen.GetGameObject()->GetTransform());
                screen.forgotPinStateObject = panel;
            });
        assets->RegisterElement<UI::UIElements::BaseUIButton>(
            "BackButton", [](UI::UIElements::BaseUIButton& back) {
                back.button = back.GetGameObject()->AddComponent<Engine::Button>();
            });
        TestSupport::RegisterImportScreens(*assets);
        RegisterPhraseScreens(*assets);
        account = std::make_shared<Meta::AccountManager::AccountManager>(
            std::make_shared<Meta::AccountManager::AppAccountManagerEnvironment>(),
            std::make_shared<Core::UI::AppScreenOperations>());
        Core::App::SetAccountManager(account);
        Meta::AccountManager::UIFlow::RegisterAccountFlowStates();
        Core::Flow::FlowStateRegistry::Register(StateName("AccountInfoState"), [] {
            return std::shared_ptr<Core::Flow::FlowState>(std::make_shared<StandInAccountInfoState>());
        });
    }

    void TearDown() override {
        // The real account info state, when there is one, is registered again.
        Core::Flow::FlowStateRegistry::Unregister(StateName("AccountInfoState"));
        Meta::AccountManager::UIFlow::RegisterAccountFlowStates();
        UIManagerFixture::TearDown();
    }

    Meta::AccountManager::UIComponents::PinInputScreen* PinScreen() {
        return ui->GetUiElement<Meta::AccountManager::UIComponents::PinInputScreen>("PinInputScreen", false);
    }
    UI::UIElements::BaseUIButton* BackButton() {
        return ui->GetUiElement<UI::UIElements::BaseUIButton>("BackButton", false);
    }

    std::shared_ptr<Meta::AccountManager::AccountManager> account;
};

}  // namespace AccountFlowTests
