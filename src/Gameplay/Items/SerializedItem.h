#pragma once

#include <memory>
#include <string>

#include "Engine/Addressables/Addressables.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace Gameplay::Items {

// The editor-made description of an item: its id, name and description terms and its icon (a sprite set
// on the asset, or one named for the assets manager). Main thread.
class SerializedItem : public Engine::Addressables::Asset {
public:
    std::string _id;
    // Localization terms.
    std::string _name;
    std::string _description;
    std::shared_ptr<Engine::Addressables::Sprite> _icon;
    std::string _iconName;

    const std::string& Id() const { return _id; }
    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    // _icon when set, else the sprite named _iconName from the app's assets manager (nullptr without a
    // name or an assets manager); an unknown name throws as the assets manager does.
    const Engine::Addressables::Sprite* Icon() const;
    const Engine::Addressables::Sprite* GetIcon() const { return Icon(); }

    // Adds an error for each field that fails its check: "SerializedItem [<id>] id: ", "] name: ",
    // "] description: " and "] iconName: " followed by the validator's message.
    virtual void Validate(Utils::Extensions::ValidationReport& result) const;

protected:
    void AddError(Utils::Extensions::ValidationReport& result, const std::string& field,
                  const std::string& message) const;
};

}  // namespace Gameplay::Items
