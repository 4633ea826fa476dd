#pragma once

// A UI element that draws: a colour and a mesh built from its rectangle. Headless: the mesh is built and
// kept (vertices and triangle indices) for anyone to read, not drawn.
//
// Mesh building: OnPopulateMesh fills a VertexHelper (by default one quad over the rectangle with the
// colour and texture coordinates 0..1), then every active and enabled IMeshModifier component on the same
// object changes it, in component order, and the result becomes the mesh. It runs in Rebuild, which the
// late-update pass calls when the vertices were marked dirty (colour or size changed, enabled, a modifier
// switched on or off).

#include <memory>
#include <utility>
#include <vector>

#include "Engine/Math.h"
#include "Engine/Texture.h"
#include "Engine/UI/UIBehaviour.h"
#include "Engine/UI/VertexHelper.h"

namespace Engine {

class RectTransform;

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

class Graphic : public UIBehaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);

    // The object's RectTransform, nullptr when it has a plain Transform.
    RectTransform* GetRectTransform() const;

    // Whether the event system's hit test can stop at this element.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    void SetVerticesDirty() { _verticesDirty = true; }
    bool VerticesDirty() const { return _verticesDirty; }
    // Builds the mesh now.
    void Rebuild();

    const std::vector<UIVertex>& MeshVertices() const { return _meshVertices; }
    const std::vector<int>& MeshIndices() const { return _meshIndices; }

protected:
    virtual void OnPopulateMesh(VertexHelper& vh);

    void OnEnable() override { SetVerticesDirty(); }
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }

private:
    Color _color = Color::White();
    bool _verticesDirty = true;
    bool _raycastTarget = true;
    std::vector<UIVertex> _meshVertices;
    std::vector<int> _meshIndices;
};

// Shows a texture over its rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) {
        _texture = std::move(texture);
        SetVerticesDirty();
    }

private:
    std::shared_ptr<Texture> _texture;
};

// Base of components that change the mesh of the graphic on their object.
class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    // The graphic on this object, or nullptr.
    Graphic* GetGraphic() const;

protected:
    void OnEnable() override { MarkGraphicDirty(); }
    void OnDisable() override { MarkGraphicDirty(); }

private:
    void MarkGraphicDirty() const;
};

}  // namespace Engine
