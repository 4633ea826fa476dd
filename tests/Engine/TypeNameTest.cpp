/*
 * Checks how C++ types are turned into readable names, in full and short form, for nested,
 * templated, global and unnamed-namespace types. The types declared first exist only to be named,
 * so their nesting is the test data.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/TypeName.h"

namespace Core {
class App {};
namespace AppFlow {
class AppInitState {};
struct Outer {
    struct Inner {};
};
template <class T>
class Pool {};
}  // namespace AppFlow
}  // namespace Core

namespace {
struct Hidden {};
}  // namespace

namespace Gameplay::Lobby::Skills {
namespace {
// The unnamed namespace sits inside a named one, so its part has to vanish from the end of the
// path without leaving a double dot.
struct SkillDrawer {};
}  // namespace
}  // namespace Gameplay::Lobby::Skills

struct GlobalType {};

namespace {

TEST(TypeNameTest, FullNamesUseDotsAndDropAnonymousNamespaces) {
    EXPECT_EQ(Engine::FullTypeName<Core::App>(), "Core.App");
    EXPECT_EQ(Engine::FullTypeName<Core::AppFlow::AppInitState>(), "Core.AppFlow.AppInitState");
    EXPECT_EQ(Engine::FullTypeName<Core::AppFlow::Outer::Inner>(), "Core.AppFlow.Outer.Inner");
    EXPECT_EQ(Engine::FullTypeName<Hidden>(), "Hidden");
    EXPECT_EQ(Engine::FullTypeName<Gameplay::Lobby::Skills::SkillDrawer>(),
              "Gameplay.Lobby.Skills.SkillDrawer");
    EXPECT_EQ(Engine::FullTypeName<GlobalType>(), "GlobalType");
    EXPECT_EQ(Engine::FullTypeName<Core::AppFlow::Pool<Core::App>>(), "Core.AppFlow.Pool<Core.App>");
    EXPECT_EQ(Engine::FullTypeName(typeid(Core::App)), "Core.App");
}

TEST(TypeNameTest, ShortNamesAreTheLastPart) {
    EXPECT_EQ(Engine::TypeName<Core::AppFlow::AppInitState>(), "AppInitState");
    EXPECT_EQ(Engine::TypeName<Core::AppFlow::Outer::Inner>(), "Inner");
    EXPECT_EQ(Engine::TypeName<GlobalType>(), "GlobalType");
    // The last dot of the full name lies inside the angle brackets, so the cut has to ignore dots
    // there; otherwise the result would be "App>".
    EXPECT_EQ(Engine::TypeName<Core::AppFlow::Pool<Core::App>>(), "Pool<Core.App>");
    EXPECT_EQ(Engine::TypeName<int>(), "int");
}

TEST(TypeNameTest, CachedNamesAreTheSameObject) {
    // Compares addresses, not text: the template and the typeid overload must return a reference
    // to one stored string.
    EXPECT_EQ(&Engine::FullTypeName<Core::App>(), &Engine::FullTypeName(typeid(Core::App)));
}

}  // namespace
