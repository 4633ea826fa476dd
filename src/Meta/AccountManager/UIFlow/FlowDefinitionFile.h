#pragma once

// A flow definition as a data file (the editor asset's fields by name):
//   { "EntryStateTypeName": "IntroState",
//     "AllStateDefinitions": [ { "TypeName": "IntroState", "Namespace": "Meta.AccountManager.UIFlow.States",
//                                "SkipStateInHistory": false,
//                                "TransitionDefinitions": [ { "TransitionKey": "OnHasAccount",
//                                                             "TargetStateTypeName": "AccountInfoState" } ] }
//                                                             ] }
// The names are read as they stand: whether the states exist is for the flow built from it to find.

#include <filesystem>

#include "Core/Flow/BaseFlowDefinition.h"

namespace Engine {
class JsonNode;
}

namespace Meta::AccountManager::UIFlow {

// Engine::DataFileError naming the field for a missing or empty name, a value of the wrong type or a
// state listed twice.
Core::Flow::BaseFlowDefinition ReadFlowDefinition(const Engine::JsonNode& node);
// ReadFlowDefinition of the file; Engine::DataFileError also when it is missing or malformed.
Core::Flow::BaseFlowDefinition LoadFlowDefinition(const std::filesystem::path& file);

}  // namespace Meta::AccountManager::UIFlow
