/*
 * Builds a RawImage on a RectTransform and checks its mesh twice, first rebuilt by a direct call
 * and then by a frame of the Runtime. Between the two checks a pair of mesh effects is added and
 * the size changes, so the second mesh has to pass through both effects in the order they were
 * added.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;

// Shifts every vertex by its own amount, so the order of modifiers shows in the result.
class Shift : public Engine::BaseMeshEffect {
public:
    explicit Shift(float dx) : _dx(dx) {}
    void ModifyMesh(Engine::VertexHelper& vh) override {
        for (int i = 0; i < vh.CurrentVertCount(); ++i) {
            Engine::UIVertex v;
            vh.PopulateUIVertex(v, i);
            // Doubling before adding makes the order matter: 50 becomes 101 and then 212 in the
            // order added, but 110 and then 221 in reverse.
            v.position.x = v.position.x * 2 + _dx;
            vh.SetUIVertex(v, i);
        }
    }

private:
    float _dx;
};

TEST(GraphicTest, MeshIsAQuadOverTheRectChangedByModifiersInOrder) {
    Engine::Runtime runtime;
    auto* go = GameObject::Create<RectTransform>("Image");
    auto* rect = static_cast<RectTransform*>(go->GetTransform());
    rect->SetSizeDelta({40, 20});
    // With the pivot in the corner the rectangle starts at the origin, so vertex 2 lies at the
    // size itself.
    rect->SetPivot({0, 0});
    auto* graphic = go->AddComponent<Engine::RawImage>();
    graphic->SetColor({0.5f, 1.0f, 0.0f, 0.25f});  // 127.5 goes to 128, 63.75 to 64
    graphic->Rebuild();
    const auto& v = graphic->MeshVertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(graphic->MeshIndices(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(v[0].position, (Engine::Vector3{0, 0, 0}));
    EXPECT_EQ(v[2].position, (Engine::Vector3{40, 20, 0}));
    EXPECT_EQ(v[2].uv0, (Engine::Vector4{1, 1}));
    EXPECT_EQ(v[0].color, (Engine::Color32{128, 255, 0, 64}));

    go->AddComponent<Shift>(1.0f);
    go->AddComponent<Shift>(10.0f);
    rect->SetSizeDelta({50, 20});  // marks the mesh dirty; rebuilt after the frame's updates
    EXPECT_TRUE(graphic->VerticesDirty());
    runtime.Step(0.02f);
    EXPECT_FLOAT_EQ(graphic->MeshVertices()[2].position.x, (50 * 2 + 1) * 2 + 10);
}

}  // namespace
