#include "Services/ServicesFactory/ServicesFactory.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "Engine/Format.h"
#include "Engine/TypeName.h"
#include "Meta/ImageManager/ImageManager.h"
#include "Services/Localization/L2Service/L2LocalizationService.h"

namespace Meta {

namespace {

using Rows = std::unordered_map<std::type_index,
                                std::function<Tasks::Task<std::shared_ptr<void>>(Tasks::CancellationToken)>>;

Rows& RowStorage() {
    static Rows rows;
    return rows;
}

// The served interfaces, filled on first use. The subsystems that implement them add their rows to
// SetDefaultRows as they are built.
Rows& TheRows() {
    static bool filled = false;
    if (!filled) {
        filled = true;  // before filling: the fill itself sets rows through here
        ServicesFactory::RestoreDefaultRows();
    }
    return RowStorage();
}

Tasks::Task<std::shared_ptr<void>> Unknown(const std::type_info& type) {
    throw std::runtime_error(Engine::Format("Unknown type of service {0}", Engine::FullTypeName(type)));
    co_return nullptr;
}

}  // namespace

void ServicesFactory::RestoreDefaultRows() {
    RowStorage().clear();
    SetInitializeStarted<Services::Localization::ILocalizationService,
                         Services::Localization::L2LocalizationService>();
    SetConstructed<ImageManager::IImageManager, ImageManager::ImageManager>();
}

void ServicesFactory::SetRow(const std::type_info& type, Row row) {
    TheRows()[std::type_index(type)] = std::move(row);
}

void ServicesFactory::RemoveRow(const std::type_info& type) {
    TheRows().erase(std::type_index(type));
}

bool ServicesFactory::Serves(const std::type_info& type) {
    return TheRows().contains(std::type_index(type));
}

Tasks::Task<std::shared_ptr<void>> ServicesFactory::CreateProduct(const std::type_info& type,
                                                                  Tasks::CancellationToken token) {
    auto it = TheRows().find(std::type_index(type));
    if (it == TheRows().end()) return Unknown(type);
    // Copy the row: the creation may outlive a later change of the table.
    auto row = it->second;
    return row(std::move(token));
}

}  // namespace Meta
