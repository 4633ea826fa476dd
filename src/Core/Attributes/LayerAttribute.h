#pragma once

namespace Core::Attributes {

// Marks an integer field that holds an object layer, for the editor's inspector. No effect at run time.
struct LayerAttribute {};

}  // namespace Core::Attributes
