#pragma once

// The panels of a creation window that open the sect choice and the category editors (body, clothes,
// sect attachments).

#include <memory>
#include <string>

#include "Gameplay/Customization/UI/ICustomizationScreensEnvironment.h"
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"

namespace Gameplay::Customization::Window {

// What the editors and the sect screen need of the running client, offered by a window host beside
// ICreationWindowHost; a host without it opens them without prices, analytics or the price button.
class ICustomizationScreensHost {
public:
    virtual ~ICustomizationScreensHost() = default;
    virtual std::shared_ptr<UI::ICustomizationScreensEnvironment> ScreensCalls() = 0;
};

// "SectSelectPopupView" over a known sect; its after-hide raises next. Then the attachments are random.
class SectSelectPanel final : public CharacterCreationPanel {
public:
    static constexpr const char* AttachmentsCategory = "customization_category_attachments";
    void Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) override;
};

// A category editor over a valid clan: next, finish and close as the popup's; category is editor data.
class CategoryEditorPanel : public CharacterCreationPanel {
public:
    std::string category;

protected:
    // Shows viewId, a CustomizationPopupViewModel of the look and the category.
    void ShowEditor(const char* viewId, std::shared_ptr<Player::ICustomizationInfo> look, bool isRecustomize);
};

// "BodyCustomizationPopupView"; outside re-customization the body and the clothes are then random.
class BodySelectPanel final : public CategoryEditorPanel {
public:
    static constexpr const char* BodyCategory = "customization_category_body";
    static constexpr const char* ClothesCategory = "customization_category_clothes";
    void Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) override;
};

// "ClothesCustomizationPopupView", never as a re-customization.
class ClothesSelectPanel final : public CategoryEditorPanel {
public:
    void Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) override;
};

// "SectAttachmentsCustomizationPopupView", as the clothes panel.
class SectClothesSelectionPanel final : public CategoryEditorPanel {
public:
    void Setup(std::shared_ptr<Player::ICustomizationInfo> look, CustomizationStage stage) override;
};

}  // namespace Gameplay::Customization::Window
