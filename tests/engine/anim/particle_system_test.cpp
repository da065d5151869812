/*
 * Checks a burst emitter: how a particle's colour and size follow its age, how palette colours and
 * spin are dealt out, and which emitters the world's list holds. The fixture gives each test a
 * fresh world with one emitter; the test sets the fields it needs, and the burst tests then call
 * Play and read the particles. Palette and spin have to be set before Play, since the particles
 * exist as soon as it returns.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/particle_list.h"
#include "engine/anim/particle_system.h"
#include "tests/support/test_world.h"

namespace {

using engine::ParticleSystem;

struct Emitter : ::testing::Test {
    testing_support::TestWorld t;
    ParticleSystem* system = nullptr;
    void SetUp() override {
        auto& object = t.world.createObject("Burst");
        object.transform().setPosition({1.0f, 2.0f, 3.0f});
        system = &object.addComponent<ParticleSystem>();
        system->burstCount = 40;
        system->lifetime = 1.0f;
        system->gravity = 0.0f;
    }
};

TEST_F(Emitter, ColourSizeAndOpacityEaseOverEachParticlesLife) {
    system->color = {1.0f, 0.5f, 0.2f, 0.8f};
    system->endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    system->size = 0.4f;
    system->endSize = 0.1f;
    system->Play();
    ASSERT_EQ(system->particles().size(), 40u);
    // A copy, so its age can be set by hand while the system's own particles wait for the world to
    // move.
    ParticleSystem::Particle p = system->particles().front();
    EXPECT_EQ(p.position, glm::vec3(1.0f, 2.0f, 3.0f)) << "born where the emitter stands";

    struct Case {
        float age;
        float alpha;
        float size;
    };
    // Opacity holds most of the life and eases out; size runs straight from birth to end.
    for (const Case& c : {Case{0.0f, 0.8f, 0.4f}, Case{0.5f, 0.6f, 0.25f}, Case{1.0f, 0.0f, 0.1f}}) {
        // With a lifetime of 1, age is also the share of life gone. At 0.5 the expected alpha is
        // 0.8 * (1 - 0.25) = 0.6, where a straight blend would give 0.4; the size is halfway,
        // 0.25.
        p.age = c.age;
        EXPECT_NEAR(system->colorOf(p).a, c.alpha, 1e-4f) << "at age " << c.age;
        EXPECT_NEAR(system->sizeOf(p), c.size, 1e-4f) << "at age " << c.age;
        EXPECT_FLOAT_EQ(system->colorOf(p).r, 1.0f) << "the hue stays";
    }
    system->endSize = -1.0f;
    EXPECT_FLOAT_EQ(system->sizeOf(p), 0.4f) << "no end size keeps the birth size";

    t.seconds(1.05);
    EXPECT_TRUE(system->particles().empty()) << "all gone after their lifetime";
}

TEST_F(Emitter, APaletteGivesEachParticleOneOfItsColoursAndSquaresSpin) {
    system->palette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    system->spinDegrees = 360.0f;
    system->Play();
    int seen[3] = {0, 0, 0};
    for (const auto& p : system->particles()) {
        auto it = std::find(system->palette.begin(), system->palette.end(), p.color);
        ASSERT_NE(it, system->palette.end()) << "only palette colours";
        // The assertion above keeps this index in range: end() would give 3, one past the array.
        ++seen[it - system->palette.begin()];
        EXPECT_LE(std::abs(p.spin), glm::radians(360.0f) + 1e-4f);
    }
    // An even share would be about 13 each; the low bound leaves room for an uneven draw.
    for (int count : seen) EXPECT_GT(count, 3) << "every colour shows up in a burst of 40";
    const float before = system->particles().front().angle;
    t.frames(6);
    EXPECT_NE(system->particles().front().angle, before);
}

TEST_F(Emitter, TheWorldListsEnabledEmittersForTheRenderer) {
    auto& list = t.world.system<engine::ParticleList>();
    ASSERT_EQ(list.systems().size(), 1u);
    EXPECT_EQ(list.systems().front(), system);
    system->gameObject().setActive(false);
    EXPECT_TRUE(list.systems().empty());
    system->gameObject().setActive(true);
    EXPECT_EQ(list.systems().size(), 1u);
}

}  // namespace
