/*
 * Loads JSON templates from a temporary content tree and checks what arrives in the light and mesh
 * renderer components. The fixture registers the component types, writes the files and installs a
 * content library as the world's template provider, so instantiating a path builds a whole object
 * tree. The tests then read fields from that tree, call methods by name and watch the world's
 * render list follow activation, enabling and destruction. A last test needs no content and checks
 * the default light.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <stdlib.h>

#include "engine/content/content_library.h"
#include "engine/content/core_components.h"
#include "engine/graphics/graphics_registry.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material_library.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_list.h"
#include "tests/support/test_world.h"

namespace {

using engine::Light;
using engine::MeshRenderer;
using engine::graphics::RenderList;

// Owns a uniquely named directory for one test and deletes it with everything in it on
// destruction, so tests running side by side do not share files.
class ContentDir {
public:
    ContentDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "minigolf-graphics-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place, so it needs a writable buffer, and
        // the real path is known only after the call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
    }
    ~ContentDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::filesystem::remove_all(root_, ec);
    }
    void write(const std::string& path, const std::string& text) {
        // An ofstream does not create missing directories, so the parents come first.
        std::filesystem::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// Members are destroyed in reverse order: the library goes first, then the world, then the
// registry and the directory the library was built from. TearDown must therefore detach the
// library while it is still alive.
struct GraphicsContent : ::testing::Test {
    ContentDir dir;
    engine::content::ComponentRegistry registry;
    testing_support::TestWorld t;
    std::unique_ptr<engine::content::ContentLibrary> library;

    void SetUp() override {
        // The types are registered before any template is loaded, since the JSON names components
        // by their type string.
        engine::content::registerCoreComponents(registry);
        engine::graphics::registerGraphicsComponents(registry);
        // One parent with a light and four children, each child setting different renderer fields,
        // so a single instantiation covers them all. The Banner starts hidden and still counts as
        // a renderer.
        dir.write("Props/Flag.json", R"({
          "name": "Flag",
          "components": [{ "type": "Light", "direction": [0, -1, 0], "color": "#FFEECC", "intensity": 0.8,
                           "ambientColor": "#404850", "ambientIntensity": 0.5 }],
          "children": [
            { "name": "Cup", "components": [{ "type": "MeshRenderer", "mesh": "cylinder", "segments": 32,
                                             "material": "hole_dark" }] },
            { "name": "Ring", "components": [{ "type": "MeshRenderer", "mesh": "ring", "innerRadius": 0.05,
                                              "material": "hole_rim", "tint": "#FFFFFF80" }] },
            { "name": "Ball", "components": [{ "type": "MeshRenderer", "mesh": "sphere", "material": "ball_white",
                                              "blobShadow": true }] },
            { "name": "Banner", "components": [{ "type": "MeshRenderer", "mesh": "arc", "arcDegrees": 45,
                                                "material": "flag_red", "visible": false }] }
          ]})");
        // The misspelled member is deliberate: UnknownFieldFailsTheTemplate looks for that
        // spelling in the error text.
        dir.write("Bad/Renderer.json", R"({"name": "Bad", "components": [{ "type": "MeshRenderer", "segmnets": 8 }]})");
        library = std::make_unique<engine::content::ContentLibrary>(dir.root(), registry);
        t.world.setTemplateProvider(library.get());
    }
    void TearDown() override { t.world.setTemplateProvider(nullptr); }

    const std::vector<MeshRenderer*>& listed() { return t.world.system<RenderList>().renderers(); }
};

TEST_F(GraphicsContent, TemplateFieldsReachTheComponents) {
    engine::GameObject* flag = t.world.instantiate("Props/Flag");
    ASSERT_NE(flag, nullptr);
    auto* cup = flag->findChild("Cup")->getComponent<MeshRenderer>();
    auto* ring = flag->findChild("Ring")->getComponent<MeshRenderer>();
    auto* ball = flag->findChild("Ball")->getComponent<MeshRenderer>();
    auto* banner = flag->findChild("Banner")->getComponent<MeshRenderer>();
    ASSERT_TRUE(cup && ring && ball && banner);
    EXPECT_EQ(cup->mesh, "cylinder");
    EXPECT_EQ(cup->primitiveParams().segments, 32);
    EXPECT_EQ(cup->material(), "hole_dark");
    EXPECT_FLOAT_EQ(ring->primitiveParams().innerRadius, 0.05f);
    // The last two hex digits of the tint are its alpha: 0x80 is 128, so 128 / 255, about 0.502.
    EXPECT_NEAR(ring->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(ball->blobShadow);
    EXPECT_FLOAT_EQ(banner->primitiveParams().arcDegrees, 45.0f);
    EXPECT_FALSE(banner->visible);

    engine::LightSettings light = Light::current(t.world);
    EXPECT_FLOAT_EQ(light.direction.y, -1.0f);
    EXPECT_FLOAT_EQ(light.intensity, 0.8f);
    EXPECT_NEAR(light.color.g, 0xEE / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(light.ambientIntensity, 0.5f);
}

TEST_F(GraphicsContent, UnknownFieldFailsTheTemplate) {
    std::string error;
    EXPECT_EQ(library->load("Bad/Renderer", &error), nullptr);
    // The message has to name the offending member, so that a typo in a content file can be found
    // from the error alone.
    EXPECT_NE(error.find("segmnets"), std::string::npos) << error;
}

TEST_F(GraphicsContent, MaterialSwapsByBoundMethodAndRendererListFollowsActivity) {
    engine::GameObject* flag = t.world.instantiate("Props/Flag");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(listed().size(), 4u) << "hidden renderers stay listed; visibility is a draw-time choice";

    auto* cup = flag->findChild("Cup")->getComponent<MeshRenderer>();
    // Called by name through the library, the path the world's provider uses, while SetMaterial
    // below is looked up in the registry because it takes an argument.
    ASSERT_TRUE(library->invokeMethod(*cup, "Hide"));
    EXPECT_FALSE(cup->visible);
    const auto* setMaterial = registry.method(*cup, "SetMaterial");
    ASSERT_NE(setMaterial, nullptr);
    setMaterial->call(*cup, engine::content::MethodArg{std::string("carpet_blue")});
    EXPECT_EQ(cup->material(), "carpet_blue");

    flag->findChild("Cup")->setActive(false);
    EXPECT_EQ(listed().size(), 3u);
    // Enabling the component while its object is inactive and then activating the object gives two
    // chances to list it. It must appear once, which the count below checks: four renderers less
    // the disabled Ring leaves three, and a duplicate would make four.
    cup->setEnabled(true);
    flag->findChild("Cup")->setActive(true);
    flag->findChild("Ring")->getComponent<MeshRenderer>()->setEnabled(false);
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_EQ(std::count(listed().begin(), listed().end(), cup), 1);

    t.world.destroy(*flag);
    // A frame is run after destroy before the list is checked, so the test does not depend on
    // removal being immediate.
    t.frames(1);
    EXPECT_TRUE(listed().empty());
    EXPECT_FLOAT_EQ(Light::current(t.world).intensity, engine::LightSettings{}.intensity)
        << "no light left: the defaults";
}

TEST(GraphicsDefaults, DefaultLightComesFromAboveAndFront) {
    engine::LightSettings light;
    EXPECT_LT(light.direction.y, -0.7f) << "mostly from above";
    EXPECT_GT(light.direction.z, 0.0f) << "towards the far end, lighting the faces the camera sees";
    // Unit length lets the direction be used in a dot product without normalising it first.
    EXPECT_NEAR(glm::length(light.direction), 1.0f, 1e-5f);
    EXPECT_GT(light.ambientColor.r * light.ambientIntensity, 0.4f) << "shadowed faces never go black";
}

}  // namespace
