/*
 * Turns a graphic's colour and rectangle into vertex and index lists. A change only marks the
 * vertices dirty; LateUpdate then runs Rebuild once, however many changes came before it. Mesh
 * effects reach back through MarkGraphicDirty, so switching one on or off leads to the same
 * rebuild.
 */
#include "Engine/UI/Graphic.h"

#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

namespace {

// Nearest byte, halfway cases to the even one.
std::uint8_t ToByte(float channel) {
    const double c = channel > 0.0f ? static_cast<double>(Mathf::Clamp01(channel)) * 255.0 : 0.0;  // NaN: 0
    double whole = std::floor(c);
    const double fraction = c - whole;
    // A channel of 0.5 gives 127.5: 127 is odd, so the result is 128, while 126.5 would stay at
    // 126.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    return static_cast<std::uint8_t>(whole);
}

}  // namespace

void Graphic::SetColor(Color color) {
    // An equal colour costs no rebuild.
    if (_color.r == color.r && _color.g == color.g && _color.b == color.b && _color.a == color.a) return;
    _color = color;
    SetVerticesDirty();
}

RectTransform* Graphic::GetRectTransform() const {
    return dynamic_cast<RectTransform*>(GetTransform());
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const RectTransform* rt = GetRectTransform();
    const Engine::Rect r = rt ? rt->GetRect() : Engine::Rect{};
    const Color32 c{ToByte(_color.r), ToByte(_color.g), ToByte(_color.b), ToByte(_color.a)};
    auto vertex = [&](float x, float y, float u, float v) {
        UIVertex vert;
        vert.position = {x, y, 0.0f};
        vert.color = c;
        vert.uv0 = {u, v, 0.0f, 0.0f};
        vh.AddVert(vert);
    };
    vertex(r.XMin(), r.YMin(), 0.0f, 0.0f);
    vertex(r.XMin(), r.YMax(), 0.0f, 1.0f);
    vertex(r.XMax(), r.YMax(), 1.0f, 1.0f);
    vertex(r.XMax(), r.YMin(), 1.0f, 0.0f);
    // Both triangles share the diagonal from corner 0 to corner 2 and run the same way round.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::Rebuild() {
    // Cleared first, so a mark set while the mesh is being built survives to the next LateUpdate.
    _verticesDirty = false;
    VertexHelper vh;
    OnPopulateMesh(vh);
    // Refs, since one modifier may destroy another before its turn.
    std::vector<Ref<Component>> modifiers;
    for (Component* c : GetGameObject()->GetComponents<Component>())
        if (dynamic_cast<IMeshModifier*>(c)) modifiers.emplace_back(c);
    for (auto& ref : modifiers) {
        Component* c = ref.Get();
        if (c && c->IsActiveAndEnabled()) dynamic_cast<IMeshModifier*>(c)->ModifyMesh(vh);
    }
    _meshVertices = vh.Vertices();
    _meshIndices = vh.Indices();
}

void Graphic::LateUpdate() {
    if (_verticesDirty) Rebuild();
}

Graphic* BaseMeshEffect::GetGraphic() const {
    return GetComponent<Graphic>();
}

void BaseMeshEffect::MarkGraphicDirty() const {
    if (auto* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace Engine
