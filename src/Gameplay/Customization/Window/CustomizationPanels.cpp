/*
 * Runs the steps that edit the player's look: choosing a sect and editing one category at a time.
 * A Setup validates the player's own look through the host and then opens a popup over the look it
 * was passed. The editor panels share ShowEditor, where the panel's category selects the content
 * and the view id only the layout. Random starting choices are made by the sect and body panels
 * alone, after their popup call.
 */
#include "Gameplay/Customization/Window/CustomizationPanels.h"

#include <exception>
#include <utility>

#include "Core/App.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"
#include "Gameplay/Customization/UI/SectSelection.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Customization::Window {

namespace {

// The player's own look, which the validation and the random choices change.
CustomizationInfo* PlayerLook(const std::shared_ptr<ICreationWindowHost>& host) {
    // Gives null for a missing host, player or look and for a look of another type. The pointer
    // owns nothing, so the player info has to keep the look alive while Setup uses it.
    const auto player = host ? host->PlayerInfo() : nullptr;
    return player ? dynamic_cast<CustomizationInfo*>(player->TryCustomizationInfo().get()) : nullptr;
}

std::shared_ptr<UI::ICustomizationScreensEnvironment> ScreensOf(
    const std::shared_ptr<ICreationWindowHost>& host) {
    // Casts across to a second interface that the host may or may not implement; without it the
    // models receive a null environment.
    auto* screens = dynamic_cast<ICustomizationScreensHost*>(host.get());
    return screens ? screens->ScreensCalls() : nullptr;
}

}  // namespace

void SectSelectPanel::Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage) {
    auto* player = PlayerLook(Host());
    if (!player) {
        Engine::Debug::LogError("SectSelectPanel without the player's look");
        return;
    }
    player->ValidateSect();
    ShowPopup<UI::SectSelectPopupView>(UI::SectSelectPopupViewModel::ViewId,
                                       std::make_shared<UI::SectSelectPopupViewModel>(
                                           std::move(look), nullptr, NextCallback(), ScreensOf(Host())));
    // The model is built before this random choice, so its constructor works on the validated look
    // as it was before.
    player->SetRandomCustomization(AttachmentsCategory);
}

void CategoryEditorPanel::ShowEditor(const char* viewId, std::shared_ptr<Player::ICustomizationInfo> look,
                                     bool isRecustomize) {
    const auto storages = ::Core::App::ItemStorages();
    std::shared_ptr<CustomizationCategory> found;
    try {
        // A lookup that throws, one that returns null and missing storages all end the same way:
        // an error is logged and no popup opens.
        found = storages ? storages->GetCustomizationCategory(category) : nullptr;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("CategoryEditorPanel unknown category ") + category + ": " +
                                error.what());
        return;
    }
    if (!found) {
        Engine::Debug::LogError("CategoryEditorPanel unknown category " + category);
        return;
    }
    ShowPopup<UI::CustomizationPopupView>(
        viewId, std::make_shared<UI::CustomizationPopupViewModel>(
                    std::move(look), std::move(found), true, NextCallback(), FinishCallback(),
                    CloseCallback(), isRecustomize, ScreensOf(Host())));
}

void BodySelectPanel::Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) {
    auto* player = PlayerLook(Host());
    if (!player) {
        Engine::Debug::LogError("BodySelectPanel without the player's look");
        return;
    }
    player->ValidateClan(true);
    const bool recustomize = stage == CustomizationStage::Recustomize;
    ShowEditor("BodyCustomizationPopupView", std::move(look), recustomize);
    // A re-customization keeps the current body and clothes. Otherwise both are randomized here,
    // so the later clothes panel opens on a chosen outfit and does not roll again.
    if (recustomize) return;
    player->SetRandomCustomization(BodyCategory);
    player->SetRandomCustomization(ClothesCategory);
}

void ClothesSelectPanel::Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage) {
    // Unlike the body panel, a missing player look only skips the validation here; the editor
    // still opens.
    if (auto* player = PlayerLook(Host())) player->ValidateClan(true);
    ShowEditor("ClothesCustomizationPopupView", std::move(look), false);
}

void SectClothesSelectionPanel::Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage) {
    if (auto* player = PlayerLook(Host())) player->ValidateClan(true);
    ShowEditor("SectAttachmentsCustomizationPopupView", std::move(look), false);
}

}  // namespace Gameplay::Customization::Window
