/*
 * Writes JSON templates to a folder on disk, loads them through a ContentLibrary and checks what
 * reaches the physics components, the settings and the log. The fixture makes the library the
 * world's template provider, so instantiate("Props/Hole") reads the file written a moment before.
 * Good templates are then run for a frame or two, because some results, such as collider counts
 * and mesh complaints, are checked after the physics has stepped. Bad ones are loaded directly
 * from the library, where a null result and the error text are what matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/physics/collision_shapes.h"
#include "engine/physics/physics_registry.h"
#include "engine/physics/physics_setup.h"
#include "tests/engine/physics/physics_scene.h"

namespace {

namespace fs = std::filesystem;
using physics_test::PhysicsScene;

struct PhysicsContent : ::testing::Test {
    // The world in s holds a raw pointer to the library. TearDown clears that pointer first, and
    // library, declared last, is destroyed before the registry and the scene.
    PhysicsScene s;
    engine::content::ComponentRegistry registry;
    // One folder per test: ctest runs them side by side.
    fs::path root = fs::path(MINIGOLF_BINARY_DIR) / "physics_content_test" /
                    ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::unique_ptr<engine::content::ContentLibrary> library;

    void SetUp() override {
        // Clears what a run that died before TearDown may have left; a missing folder is no error
        // for remove_all.
        fs::remove_all(root);
        fs::create_directories(root / "Props");
        engine::registerPhysicsComponents(registry);
        library = std::make_unique<engine::content::ContentLibrary>(root, registry);
        s.t.world.setTemplateProvider(library.get());
    }
    void TearDown() override {
        s.t.world.setTemplateProvider(nullptr);
        fs::remove_all(root);
    }
    // The path is the template name without its extension: "Props/Hole" becomes
    // root/Props/Hole.json. An ofstream creates no folders, so a template outside Props needs its
    // folder made first. The temporary stream closes at the end of the statement, so the file is
    // complete before a load.
    void write(const std::string& path, const std::string& json) { std::ofstream(root / (path + ".json")) << json; }
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    std::string loadError(const std::string& path) {
        std::string error;
        EXPECT_EQ(library->load(path, &error), nullptr) << path;
        return error;
    }
};

TEST_F(PhysicsContent, TemplatesSetEveryPhysicsField) {
    // Values differ from one another where fields could be mixed up, such as drag 0.1 and
    // angularDrag 0.2, so a swapped pair shows. Post carries two colliders on one object.
    write("Props/Hole", R"({"name": "Hole", "children": [
        {"name": "Setup", "components": [{"type": "PhysicsSetup", "gravity": [0, -98.1, 0], "sleepDelay": 0.3}]},
        {"name": "Ball", "position": [0, 1, 0], "components": [
            {"type": "SphereCollider", "radius": 0.2135, "material": "ball"},
            {"type": "Rigidbody", "mass": 0.0459, "drag": 0.1, "angularDrag": 0.2, "useGravity": false,
             "isKinematic": false, "continuousCollision": true, "sleepLinearThreshold": 0.02,
             "sleepAngularThreshold": 0.05}]},
        {"name": "Cushion", "components": [{"type": "BoxCollider", "size": [4, 0.5, 0.2], "center": [0, 0.25, 0],
            "material": {"preset": "wall", "restitution": 0.9}}]},
        {"name": "Post", "components": [{"type": "CapsuleCollider", "radius": 0.1, "height": 1, "axis": "Z"},
                                        {"type": "CylinderCollider", "radius": 0.3, "height": 2, "isTrigger": true}]},
        {"name": "Bank", "components": [{"type": "MeshCollider", "vertices": [[0,0,0],[1,0,0],[0,0,1]],
                                          "triangles": [0, 2, 1], "material": {"friction": 0.9}}]},
        {"name": "Bowl", "components": [{"type": "MeshCollider", "mesh": "funnel", "segments": 32, "innerRadius": 0.1}]}
    ]})");
    engine::GameObject* hole = s.t.world.instantiate("Props/Hole");
    ASSERT_NE(hole, nullptr);

    // Gravity and sleepDelay are read back from the physics system, which shows that the Setup
    // child acts on the whole scene and does not merely store its numbers.
    EXPECT_EQ(s.physics.gravity(), glm::vec3(0, -98.1f, 0));
    EXPECT_FLOAT_EQ(s.physics.settings().sleepDelay, 0.3f);
    auto* ball = hole->findChild("Ball");
    auto* rb = ball->getComponent<engine::Rigidbody>();
    EXPECT_FLOAT_EQ(rb->mass, 0.0459f);
    EXPECT_FLOAT_EQ(rb->drag, 0.1f);
    EXPECT_FLOAT_EQ(rb->angularDrag, 0.2f);
    EXPECT_FALSE(rb->useGravity);
    EXPECT_TRUE(rb->continuousCollision);
    EXPECT_FLOAT_EQ(rb->sleepLinearThreshold, 0.02f);
    EXPECT_FLOAT_EQ(rb->sleepAngularThreshold, 0.05f);
    auto* sphere = ball->getComponent<engine::SphereCollider>();
    // The expected friction is looked up by name instead of written out, so retuning the preset
    // does not break this test.
    engine::PhysicsMaterial ballMaterial;
    engine::PhysicsMaterial::named("ball", ballMaterial);
    EXPECT_FLOAT_EQ(sphere->radius, 0.2135f);
    EXPECT_FLOAT_EQ(sphere->material.rollingFriction, ballMaterial.rollingFriction);

    auto* cushion = hole->findChild("Cushion")->getComponent<engine::BoxCollider>();
    engine::PhysicsMaterial wall;
    engine::PhysicsMaterial::named("wall", wall);
    EXPECT_EQ(cushion->size, glm::vec3(4, 0.5f, 0.2f));
    EXPECT_EQ(cushion->center, glm::vec3(0, 0.25f, 0));
    EXPECT_FLOAT_EQ(cushion->material.friction, wall.friction) << "from the preset";
    EXPECT_FLOAT_EQ(cushion->material.restitution, 0.9f) << "overridden";

    auto* post = hole->findChild("Post");
    EXPECT_EQ(post->getComponent<engine::CapsuleCollider>()->axis, engine::CapsuleAxis::Z);
    EXPECT_TRUE(post->getComponent<engine::CylinderCollider>()->isTrigger);
    auto* bank = hole->findChild("Bank")->getComponent<engine::MeshCollider>();
    EXPECT_EQ(bank->vertices.size(), 3u);
    // The order of the indices matters as well as their values, since it decides which way the
    // triangle faces: 0, 2, 1 gives a right-handed normal of +y here.
    EXPECT_EQ(bank->triangles, (std::vector<int>{0, 2, 1}));
    EXPECT_FLOAT_EQ(bank->material.friction, 0.9f);
    EXPECT_FLOAT_EQ(bank->material.restitution, 0.0f) << "no preset: the defaults";
    auto* bowl = hole->findChild("Bowl")->getComponent<engine::MeshCollider>();
    EXPECT_EQ(bowl->mesh, "funnel");
    EXPECT_EQ(bowl->segments, 32);

    // The counts are taken after stepping. Six colliders are one sphere, one box, one capsule, one
    // cylinder and two meshes, the trigger included; the single body is the Ball, the one object
    // with a Rigidbody.
    s.frames(2);
    EXPECT_EQ(s.physics.colliderCount(), 6u);
    EXPECT_EQ(s.physics.bodyCount(), 1u);
    EXPECT_EQ(ball->transform().position(), glm::vec3(0, 1, 0)) << "gravity off";
}

TEST_F(PhysicsContent, BadPhysicsValuesFailTheTemplateWithTheirLocation) {
    // The complaint is a fragment to be found in the error, so the wording around it may change
    // freely.
    struct Bad {
        const char* components;
        const char* complaint;
    };
    // The last case is 2^64 - 1, which would turn into -1 if it were cut to 32 bits, so the range
    // has to be checked on the full number.
    const Bad cases[] = {
        {R"({"type": "BoxCollider", "material": "lava"})", "no such physics material: \"lava\""},
        {R"({"type": "BoxCollider", "material": {"bounce": 1}})", "unknown member \"bounce\""},
        {R"({"type": "BoxCollider", "material": {"friction": "high"}})", "expected a number"},
        {R"({"type": "BoxCollider", "material": {"friction": -1}})", "must not be negative"},
        {R"({"type": "BoxCollider", "material": 3})", "expected a material name or object"},
        {R"({"type": "CapsuleCollider", "axis": "W"})", "no such value"},
        {R"({"type": "MeshCollider", "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, 1]})",
         "/components/0/triangles: expected three vertex indices per triangle, got 2 indices"},
        {R"({"type": "MeshCollider", "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [0, -1, 2]})",
         "/components/0/triangles: a vertex index cannot be negative"},
        {R"({"type": "MeshCollider", "triangles": [0, 1, 18446744073709551615]})", "integer out of 32-bit range"},
    };
    // The counter gives each case its own file, Bad0 to Bad8, so the path expected in the error
    // identifies that case.
    int n = 0;
    for (const Bad& c : cases) {
        std::string path = "Props/Bad" + std::to_string(n++);
        write(path, std::string(R"({"name": "Bad", "components": [)") + c.components + "]}");
        std::string error = loadError(path);
        EXPECT_NE(error.find(c.complaint), std::string::npos) << error;
        EXPECT_NE(error.find(path), std::string::npos) << "names the file: " << error;
    }
}

// Bullet's triangle tree corrupts memory past 2^21 triangles: refused in the file and in code.
TEST_F(PhysicsContent, AMeshOverTheTriangleLimitIsRefused) {
    // One past the limit is 2097152, which is 2^21. The messages below spell both numbers out, so
    // a change of the constant means changing them too.
    const std::size_t triangles = engine::physics_detail::kMaxMeshTriangles + 1;
    std::string list;
    // Six characters per triangle, as in ",0,1,2", come to about 12.6 million; reserving them
    // avoids repeated copying while the list grows.
    list.reserve(triangles * 6);
    for (std::size_t i = 0; i < triangles; ++i) list += i == 0 ? "0,1,2" : ",0,1,2";
    write("Props/Huge", R"({"name": "Huge", "components": [{"type": "MeshCollider",
        "vertices": [[0,0,0],[1,0,0],[0,0,1]], "triangles": [)" + list + "]}]}");
    const std::string error = loadError("Props/Huge");
    EXPECT_NE(error.find("Huge.json: /components/0/triangles: a mesh holds at most 2097151 triangles, got 2097152"),
              std::string::npos)
        << error;

    engine::log::Capture log;
    // A mesh filled from code does not pass through the template loader, so the limit has to hold
    // a second time when the scene runs.
    auto& object = s.t.world.createObject("Made");
    auto& mesh = object.addComponent<engine::MeshCollider>();
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    for (std::size_t i = 0; i < triangles; ++i) mesh.triangles.insert(mesh.triangles.end(), {0, 1, 2});
    s.frames(1);
    EXPECT_TRUE(log.contains("MeshCollider on Made: 2097152 triangles, more than the 2097151 a mesh can hold"));
    engine::RaycastHit hit;
    // The ray comes down at x = 0.2, z = 0.2, within the triangle's outline because 0.2 + 0.2 is
    // below 1. A miss therefore means that no collision shape was made.
    EXPECT_FALSE(s.physics.raycast({{0.2f, 5, 0.2f}, {0, -1, 0}}, 100.0f, hit));
}

TEST_F(PhysicsContent, ABrokenMeshLogsAndCollidesWithNothing) {
    write("Props/Broken", R"({"name": "Broken", "components": [
        {"type": "MeshCollider", "vertices": [[0,0,0],[1,0,0]], "triangles": [0, 1, 5]}]})");
    engine::log::Capture log;
    // Index 5 with two vertices is not a load error: the template still instantiates, and the mesh
    // is reported by the object's name and left without collision.
    ASSERT_NE(s.t.world.instantiate("Props/Broken"), nullptr);
    s.frames(1);
    EXPECT_TRUE(log.contains("MeshCollider on Broken: triangle index out of range, no collision"));
    engine::RaycastHit hit;
    EXPECT_FALSE(s.physics.raycast({{0.2f, 5, 0.2f}, {0, -1, 0}}, 100.0f, hit));
}

}  // namespace
