/*
 * Finds or creates UI elements by asset id, shows and hides them, and tracks which are open.
 * Lookup serves the cache or makes the object through the assets manager; the show templates in
 * the header then file the view under its categories, show it and bind it, and ViewHide takes it
 * out of those lists. Queued shows are stored closures: ShowNextInQueue runs one, the hide event
 * of its view starts a short wait, and the end of the wait runs the next. Walks over the cache
 * test each reference for null, because an id stays listed after its element is freed.
 */
#include "UI/uGUIManager/UIManager.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/UI/IUIBlocker.h"
#include "Core/UI/TextSubMeshUI.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Prefab.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/TypeName.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/UI/BloodFlowAnimationsService.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UICanvasReferences.h"
#include "UI/uGUIManager/ViewPrefabs.h"

namespace UI::uGUIManager {

namespace {

// The single flags of UICategory, lowest first, which is also the order HideCategories closes them
// in. A flag missing here gets no list, and no view is filed under it.
constexpr std::int32_t CategoryKeys[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048};

std::string Describe(const Engine::Object* object) {
    if (object == nullptr) return {};
    return object->Name() + " (" + Engine::FullTypeName(typeid(*object)) + ")";
}

// True when key has no bit outside the mask: with mask 5, key 4 leaves 0 and passes, while key 2
// leaves 2 and fails.
bool Inside(std::int32_t key, UICategory categories) {
    return (key & ~static_cast<std::int32_t>(categories)) == 0;
}

// The raw manager pointer is used after the wait, so the token has to be cancelled before the
// manager goes; its destructor does that.
Tasks::Task<void> AfterQueueGap(UIManager* manager, Tasks::CancellationToken alive,
                                void (*next)(UIManager*)) {
    co_await Tasks::Delay(std::chrono::milliseconds(100), Tasks::DelayType::DeltaTime, alive);
    next(manager);
}

}  // namespace

// Gives the file-local coroutine a way to the private ShowNextInQueue: the manager befriends this
// struct, and a static function fits the plain function pointer that AfterQueueGap takes.
struct UIManagerAccess {
    static void ShowNext(UIManager* manager) { manager->ShowNextInQueue(); }
};

// The loading manager receives a reference to a manager still under construction, which works
// because its constructor only stores it.
UIManager::UIManager() : _loadingManager(std::make_unique<::UI::uGUIManager::LoadingManager>(*this)) {
    _bloodFlowAnimationsService = std::make_shared<Gameplay::BloodVisuals::BloodFlowAnimationsService>();
    auto* canvas = Engine::FindByPath(UIReferencesPath);
    auto* references = canvas ? canvas->GetComponent<UICanvasReferences>() : nullptr;
    if (references == nullptr)
        throw std::logic_error(std::string("UIManager: no UICanvasReferences at ") + UIReferencesPath);
    _uiReferences = references;
    // Indexing creates the empty list of each flag up front.
    for (auto key : CategoryKeys) _viewsByCategory[key];
    // The screens it makes through the assets manager are built by these factories.
    ViewPrefabs::Register();
}

UIManager::~UIManager() {
    _alive.Cancel();
}

Engine::GameObject* UIManager::AssetObject(const std::string& id) {
    auto assets = Core::App::RequireAssetsManager();
    return assets->GetAssetObject(id);
}

Engine::RectTransform* UIManager::AreaOf(UICanvasReferences& references, const Core::UI::UIElement* asset) {
    return references.GetUiElementRoot(asset);
}

// Returns the cached element while its reference is live, otherwise makes one if allowed. areaOf
// runs only when no root was passed, since it has to fetch the asset to learn its group. find and
// type carry the caller's template type into this untemplated code.
Core::UI::UIElement* UIManager::Lookup(const std::string& id, bool createWhenNotFound,
                                       Engine::RectTransform* root, int sortOrder,
                                       const std::function<Engine::RectTransform*()>& areaOf, Finder find,
                                       const std::type_info& type) {
    auto it = _elements.find(id);
    if (it != _elements.end()) {
        if (auto* element = it->second.Get()) {
            if (root == nullptr) root = areaOf();
            // The order is read before and after the set, so siblings are sorted again only if the
            // stored value changed or the element moved to another root.
            const int before = element->SortOrder();
            element->SetSortOrder(sortOrder);
            if (element->GetTransform()->Parent() != root) {
                element->GetTransform()->SetParent(root, true);
                Core::UI::UIElement::SortElementsBySortOrder(root);
            } else if (before != element->SortOrder()) {
                Core::UI::UIElement::SortElementsBySortOrder(root);
            }
            return element;
        }
    }
    if (!createWhenNotFound) return nullptr;
    if (root == nullptr) root = areaOf();
    auto assets = Core::App::RequireAssetsManager();
    auto* object = assets->CreateObject(id, root);
    if (object == nullptr)
        throw std::runtime_error("UIManager GetUiElement " + id + ": the asset made no object");
    auto* element = find(*object);
    if (element == nullptr)
        throw std::runtime_error("UIManager GetUiElement " + id + ": the asset has no " +
                                 Engine::FullTypeName(type));
    element->SetSortOrder(sortOrder);
    // An id whose element was freed earlier is still listed and keeps its old place, so the walk
    // order never holds an id twice.
    if (!_elements.contains(id)) _elementOrder.push_back(id);
    _elements[id] = element;
    Core::UI::UIElement::SortElementsBySortOrder(root);
    return element;
}

void UIManager::LogViewShow(const Core::UI::UIElement* view) {
    Engine::Debug::Log(Engine::Format("UIManager ViewShow {0}", Describe(view)));
}

// Adds one entry per flag in the mask; None files the view nowhere, since every key then has a bit
// outside the mask.
void UIManager::File(Core::UI::UIElement* view, UICategory categories) {
    for (auto key : CategoryKeys)
        if (Inside(key, categories)) _viewsByCategory[key].emplace_back(view);
}

// The category is looked up as one key, so a combined mask such as 3 has no list and gives an
// empty result.
std::vector<Core::UI::UIElement*> UIManager::ViewsInCategory(UICategory category) const {
    std::vector<Core::UI::UIElement*> out;
    auto it = _viewsByCategory.find(static_cast<std::int32_t>(category));
    if (it == _viewsByCategory.end()) return out;
    for (const auto& entry : it->second) out.push_back(entry.Get());
    return out;
}

void UIManager::ViewHide(Core::UI::UIElement* view) {
    Engine::Debug::Log(Engine::Format("UIManager ViewHide {0}", Describe(view)));
    if (view == nullptr) return;
    // The lists are updated before Hide, so code that runs during the hide already sees them
    // without this entry.
    for (auto& [key, views] : _viewsByCategory) {
        auto found = std::find_if(views.begin(), views.end(),
                                  [view](const auto& entry) { return entry.Get() == view; });
        if (found != views.end()) views.erase(found);
    }
    view->Hide();
}

void UIManager::HideCategories(UICategory categories) {
    Engine::Debug::Log(Engine::Format("UIManager HideCategories {0}", ToString(categories)));
    for (auto key : CategoryKeys) {
        if (!Inside(key, categories)) continue;
        // ViewHide erases from this same list, which would invalidate iterators over it, hence the
        // copy. It is taken anew for each key, so a view filed once under two matching flags is
        // hidden once: the first ViewHide removes it from both lists.
        const auto copy = _viewsByCategory[key];
        for (auto entry = copy.rbegin(); entry != copy.rend(); ++entry) ViewHide(entry->Get());
    }
}

void UIManager::HideVisible() {
    // Emptied first, so that hiding the current queued view below does not bring up the next one.
    ClearShowQueue();
    // Walks a copy of the ids, because code run by a hide may cache new elements and grow the
    // list.
    for (const auto& id : std::vector<std::string>(_elementOrder)) {
        auto* element = _elements[id].Get();
        if (element != nullptr && element->IsVisible()) element->Hide();
    }
    _loadingManager->ForceHideLoading();
}

void UIManager::ClearHiddenUI() {
    ClearShowQueue();
    auto assets = Core::App::AssetsManager();
    for (const auto& id : std::vector<std::string>(_elementOrder)) {
        auto& entry = _elements[id];
        auto* element = entry.Get();
        if (element == nullptr || element->IsVisible()) continue;
        auto* object = element->GetGameObject();
        // Emptied before the object is destroyed, so the cache does not keep pointing at it. The
        // id stays as a key, and the next Lookup that may create makes a fresh element.
        entry = nullptr;
        // Unlike creation, freeing also works without an assets manager: the object is then
        // destroyed directly.
        if (assets) {
            assets->DestroyObject(object);
        } else {
            Engine::Object::Destroy(object);
        }
    }
}

// Recomputes the flag from the cache and stops at the first blocker. ViewShowInternal only raises
// the flag, so it is lowered here or through the setter.
void UIManager::RefreshBlockedByUI() {
    for (const auto& id : _elementOrder) {
        auto* blocker = dynamic_cast<Core::UI::IUIBlocker*>(_elements[id].Get());
        if (blocker != nullptr && blocker->IsBlock()) {
            _isInputBlockedByUI = true;
            return;
        }
    }
    _isInputBlockedByUI = false;
}

std::vector<std::string> UIManager::BlockingElementIds() const {
    std::vector<std::string> ids;
    for (const auto& id : _elementOrder) {
        // Uses find because indexing could insert and is not available on a const map.
        const auto entry = _elements.find(id);
        auto* blocker =
            entry == _elements.end() ? nullptr : dynamic_cast<Core::UI::IUIBlocker*>(entry->second.Get());
        if (blocker != nullptr && blocker->IsBlock()) ids.push_back(id);
    }
    return ids;
}

void UIManager::SubscribeQueueAfterHide(Engine::Event<>& onAfterHide) {
    // Handlers that have fired are inactive by now; dropping them keeps the list from growing with
    // every queued show.
    std::erase_if(_queueHandlers, [](const auto& handler) { return !handler->IsActive(); });
    auto handler = std::make_shared<Engine::Subscription>();
    // The callback captures a raw pointer because a shared one would make the subscription own
    // itself; _queueHandlers is what keeps it alive.
    auto* raw = handler.get();
    *handler = onAfterHide.Subscribe([this, raw] {
        // One hide advances the queue once: the view is cached and reused, so a subscription left
        // in place would fire again on its later hides.
        raw->Unsubscribe();
        AfterQueueGap(this, _alive.Token(), &UIManagerAccess::ShowNext).Forget();
    });
    _queueHandlers.push_back(std::move(handler));
}

// Starts the queue only when no queued view is on screen: none was shown, its element is gone, or
// it is hidden. Otherwise the hide handler of the current view moves the queue on.
void UIManager::TryShowQueuedViews() {
    if (!_currentShowingInQueue || _currentShowingInQueue->second.Get() == nullptr ||
        !_currentShowingInQueue->second.Get()->IsVisible()) {
        ShowNextInQueue();
    }
}

void UIManager::ShowNextInQueue() {
    _currentShowingInQueue.reset();
    if (_showQueue.empty()) return;
    // The closure leaves the queue before it runs, so a show that queues more views or clears the
    // queue can neither destroy nor repeat it.
    auto entry = std::move(_showQueue.front());
    _showQueue.pop_front();
    _currentShowingInQueue = entry();
}

void UIManager::SetGamePanelsVisibility(GamePanels panels, bool isActive) {
    if (panels == GamePanels::None) return;
    // Fetched only by the branches that need the session, so a mask without CharacterController
    // and NavigationPanel also works while no gameplay is running.
    const auto services = [] {
        auto instance = ::Gameplay::GameplayFlow::CurrentGameplaySession();
        if (!instance)
            throw std::logic_error(
                "UIManager SetGamePanelsVisibility: the gameplay services are not running");
        return instance;
    };
    // With create unset, a panel that is not cached is skipped silently; only the sense panel
    // below is made on demand.
    const auto panel = [this, isActive](const char* id, bool create) {
        if (auto* element = GetUiElement<Core::UI::UIElement>(id, create, nullptr, -1))
            element->SetVisible(isActive);
    };
    if (HasFlag(panels, GamePanels::CharacterController)) {
        using Gameplay::CharacterControl::ControllerPanelState;
        if (auto* controller = services()->CharacterControllerPanel())
            controller->SetupController(isActive ? ControllerPanelState::LookAndMove
                                                 : ControllerPanelState::Disabled);
        // The reset goes out only when the controls are switched off, and is skipped when there is
        // no message bus.
        if (!isActive) {
            if (auto bus = Core::App::MessageBus())
                bus->SendMessage(Gameplay::CharacterControl::ResetMovementInputMessage());
        }
    }
    if (HasFlag(panels, GamePanels::InteractPanel)) panel("InteractPanel", false);
    if (HasFlag(panels, GamePanels::NavigationPanel)) {
        auto* navigation = services()->NavigationPanel();
        if (navigation == nullptr)
            throw std::logic_error("UIManager SetGamePanelsVisibility: there is no NavigationPanel");
        navigation->SetInteractable(isActive);
        navigation->SetVisible(isActive);
    }
    if (HasFlag(panels, GamePanels::PlayerInfoPanel)) panel("PlayerInfoPanel", false);
    if (HasFlag(panels, GamePanels::MissionsPanel)) panel("MissionsPanel", false);
    if (HasFlag(panels, GamePanels::RivuruvSensePanel)) panel("SensePanel", true);
    if (HasFlag(panels, GamePanels::ChatButtonPanel)) panel("ChatPanel", false);
}

// Asks the parent first, so the highest element wins: for a button element inside a popup element
// the result is the popup. The null parent above the top ends the recursion.
Core::UI::UIElement* UIManager::RootUIElement(Engine::Transform* transform) {
    if (transform == nullptr) return nullptr;
    if (auto* outer = RootUIElement(transform->Parent())) return outer;
    return transform->GetGameObject()->GetComponent<Core::UI::UIElement>();
}

std::string UIManager::RootUIElementName(Engine::Transform* transform) {
    auto* element = RootUIElement(transform);
    if (element == nullptr)
        throw std::invalid_argument("UIManager RootUIElementName: no UI element at or above the transform");
    std::string name = element->GetGameObject()->Name();
    // Repeats until no marker is left, so "Popup(Clone)(Clone)" becomes "Popup"; 7 is the length
    // of "(Clone)".
    for (auto at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)"))
        name.erase(at, 7);
    const auto first = name.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = name.find_last_not_of(" \t\r\n");
    // Both positions are inclusive, hence the + 1: " Shop " has first 1 and last 4, which gives
    // length 4.
    return name.substr(first, last - first + 1);
}

void UIManager::ReleaseTextSubMeshes(Engine::Transform* root) {
    if (root == nullptr) return;
    const auto subMeshes = root->GetGameObject()->GetComponentsInChildren<Core::UI::TextSubMeshUI>(true);
    // Kept as references, not raw pointers: destroying one object at once also destroys its
    // children, which may be in this list, and the null test below skips those.
    std::vector<Engine::Ref<Engine::GameObject>> objects;
    for (auto* subMesh : subMeshes) objects.emplace_back(subMesh->GetGameObject());
    for (const auto& object : objects) {
        auto* live = object.Get();
        if (live == nullptr) continue;
        Engine::Debug::Log("UIManager ReleaseSubMeshUI " + live->Name());
        Engine::Object::DestroyImmediate(live);
    }
}

}  // namespace UI::uGUIManager
