/*
 * Loads the shipped palette and small inline JSON documents into a MaterialLibrary and checks the
 * resulting colours, transparency, fallback, reloads and refusals. The pattern tests at the end
 * build texture images with makePattern and measure their texels directly, without drawing
 * anything. Where messages matter, an engine::log::Capture is put in scope before the call that
 * logs and read afterwards. No library is shared between tests, so they can run in any order.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/graphics/material_library.h"
#include "engine/graphics/texture_synth.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::graphics::Material;
using engine::graphics::MaterialLibrary;
using engine::graphics::TextureKind;

// MINIGOLF_CONTENT_DIR must expand to a string literal, because it is joined to the file name by
// literal concatenation. The count from loadFile is dropped; problems show up as log lines.
MaterialLibrary shippedLibrary() {
    MaterialLibrary library;
    library.loadFile(MINIGOLF_CONTENT_DIR "/Materials.json");
    return library;
}

// rfind with start position 0 can only match at the very beginning, which makes it a prefix test.
// A name with the right prefix but another texture kind is not counted. The result of find is
// dereferenced unchecked because the name comes from the library itself.
int countStartingWith(const MaterialLibrary& library, const std::string& prefix, TextureKind kind) {
    int n = 0;
    for (const auto& name : library.names())
        if (name.rfind(prefix, 0) == 0 && library.find(name)->texture == kind) ++n;
    return n;
}

TEST(Materials, ShippedPaletteHasTheThemesTheLevelsSwapBetween) {
    // Must exist before the load, or the loader's messages would be missed.
    engine::log::Capture capture;
    MaterialLibrary library = shippedLibrary();
    // Non-fatal, so one run lists all the complaints about the palette.
    for (const auto& line : capture.lines()) ADD_FAILURE() << "Materials.json: " << line.text;

    // Ground swaps use eight looks, water and sky five each.
    EXPECT_GE(countStartingWith(library, "carpet_", TextureKind::Checker), 8);
    EXPECT_GE(countStartingWith(library, "water_", TextureKind::Water), 5);
    EXPECT_GE(countStartingWith(library, "sky_", TextureKind::Sky), 5);
    for (const char* name : {"wall_white", "wall_stone", "wood", "ball_white", "ball_red", "ball_blue", "hole_dark",
                             "flag_red", "pole_white"})
        EXPECT_TRUE(library.contains(name)) << name;

    // The palette's anchor colours.
    const Material& green = *library.find("carpet_green");
    EXPECT_EQ(engine::graphics::toBytes(green.color), glm::u8vec4(0x3F, 0xA3, 0x4D, 255));
    EXPECT_EQ(engine::graphics::toBytes(green.secondaryColor), glm::u8vec4(0x35, 0x8A, 0x41, 255));
    const Material& water = *library.find("water_blue");
    // The fourth byte is the opacity: 179 of 255 is about 0.7, which goes with the transparent
    // flag checked next.
    EXPECT_EQ(engine::graphics::toBytes(water.color), glm::u8vec4(0x3D, 0xA5, 0xD9, 179));
    EXPECT_TRUE(water.transparent);
    const Material& sky = *library.find("sky_blue");
    EXPECT_EQ(engine::graphics::toBytes(sky.color), glm::u8vec4(0x2B, 0x4C, 0x9A, 255));
    EXPECT_EQ(engine::graphics::toBytes(sky.secondaryColor), glm::u8vec4(0x7F, 0xD6, 0xF5, 255));
    EXPECT_FALSE(library.find("wall_white")->transparent);
}

TEST(Materials, BadEntriesAreLoggedAndSkippedKeepingEarlierDefinitions) {
    MaterialLibrary library;
    // The good definition that the bad ones below try to replace. load returns how many materials
    // it accepted, so 1 here and 0 for the rejected documents.
    ASSERT_EQ(library.load(nlohmann::json::parse(R"({"materials": {"keep": {"color": "#102030"}}})"), "first"), 1);

    struct Case {
        const char* entry;
        const char* reason;
    };
    // An entry has a single defect, so the logged reason can be tied to it: "#12345" has five hex
    // digits, for example, and 1.5 lies above full opacity.
    const Case cases[] = {
        {R"({"color": "#12345"})", "\"color\""},
        {R"({"color": [1, "x", 0]})", "\"color\""},
        {R"({"colour": "#FFFFFF"})", "unknown member \"colour\""},
        {R"({"texture": "marble"})", "\"texture\""},
        {R"({"opacity": 1.5})", "\"opacity\""},
        {R"({"textureScale": 0})", "\"textureScale\""},
        {R"({"uv": "planar"})", "\"uv\""},
        {R"({"unlit": "yes"})", "\"unlit\""},
        {R"("white")", "expected an object"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case, so a message from an earlier one cannot satisfy the
        // checks.
        engine::log::Capture capture;
        // nlohmann turns a list of string and value pairs into an object, giving a document whose
        // "materials" holds the bad entry under the existing name "keep".
        nlohmann::json doc = {{"materials", {{"keep", nlohmann::json::parse(c.entry)}}}};
        EXPECT_EQ(library.load(doc, "second.json"), 0) << c.entry;
        EXPECT_TRUE(capture.contains("second.json: material \"keep\" skipped")) << c.entry;
        EXPECT_TRUE(capture.contains(c.reason)) << c.entry;
        // Still the colour from the first load; six hex digits leave alpha at 255.
        EXPECT_EQ(engine::graphics::toBytes(library.find("keep")->color), glm::u8vec4(0x10, 0x20, 0x30, 255));
    }

    engine::log::Capture capture;
    EXPECT_EQ(library.load(nlohmann::json::parse("[1, 2]"), "third.json"), 0);
    EXPECT_TRUE(capture.contains("third.json: expected an object with a \"materials\" object"));
}

// A FIFO or a folder where the library belongs is refused at once, never waited on.
TEST(Materials, AFileThatIsNotRegularIsRefusedWithoutWaiting) {
    testing_support::TempDir dir;
    // No process opens the writing end, so an ordinary blocking open for reading would hang the
    // test.
    ASSERT_EQ(mkfifo((dir / "Materials.json").c_str(), 0600), 0);
    engine::log::Capture capture;
    MaterialLibrary library;
    EXPECT_EQ(library.loadFile(dir / "Materials.json"), 0);
    EXPECT_TRUE(capture.contains("materials not loaded, " + (dir / "Materials.json").string() + " is not a regular file"));
}

TEST(Materials, ReloadUpdatesInPlaceAndOpacityDecidesTransparency) {
    MaterialLibrary library;
    library.load(nlohmann::json::parse(R"({"materials": {"glass": {"color": "#FFFFFF"}}})"), "a");
    // Pointer and revision are taken before the second load, to be compared with what it leaves
    // behind.
    const Material* before = library.find("glass");
    const auto revision = library.revision();
    library.load(nlohmann::json::parse(R"({"materials": {
        "glass": {"color": "#FFFFFF80"},
        "ghost": {"color": [1, 1, 1], "opacity": 0.5, "transparent": false},
        "lamp":  {"color": "#FFEE00", "unlit": true, "emissive": "#202000"}}})"),
                 "b");
    EXPECT_EQ(library.find("glass"), before) << "renderers may hold the pointer";
    EXPECT_GT(library.revision(), revision);
    EXPECT_TRUE(before->transparent);
    // The last two digits of "#FFFFFF80" are alpha: 0x80 is 128, so about 0.502. That alone made
    // glass transparent, as its entry sets no flag.
    EXPECT_NEAR(before->color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(library.find("ghost")->transparent) << "an explicit flag wins";
    EXPECT_NEAR(library.find("ghost")->color.a, 0.5f, 1e-6f);
    EXPECT_TRUE(library.find("lamp")->unlit);
    EXPECT_NEAR(library.find("lamp")->emissive.r, 32.0f / 255.0f, 1e-6f);
}

TEST(Materials, UnknownNamesDrawWithTheFallbackAndWarnOnce) {
    MaterialLibrary library;
    engine::log::Capture capture;
    // Addresses are compared: resolve must hand out the fallback object itself, not an equal copy.
    EXPECT_EQ(&library.resolve("no_such_look"), &library.fallback());
    EXPECT_EQ(&library.resolve("no_such_look"), &library.fallback());
    EXPECT_EQ(&library.resolve("default"), &library.fallback());
    EXPECT_EQ(capture.count("unknown material \"no_such_look\", drawn with the default look"), 1);
    // One line in total also proves that asking for "default" by name logs nothing.
    EXPECT_EQ(capture.lines().size(), 1u);
}

// Patterns: seamless tiling and what each texel means to the shader.

// Mean texel step between column x and the next one (wrapping), over both channels.
double columnStep(const engine::graphics::Image& img, int x) {
    double sum = 0.0;
    for (int y = 0; y < img.height; ++y)
        for (int c = 0; c < 2; ++c)
            sum += std::abs(int(img.at(x, y)[c]) - int(img.at((x + 1) % img.width, y)[c]));
    // Divided by the rows only, so the two channels add up: steps of 3 and 1 in every row give 4.
    return sum / img.height;
}

// Swaps rows and columns, so columnStep can measure the top-to-bottom wrap as well.
engine::graphics::Image transposed(const engine::graphics::Image& img) {
    engine::graphics::Image out(img.height, img.width);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) out.set(y, x, img.at(x, y));
    return out;
}

TEST(Patterns, EveryKindTilesWithoutAVisibleSeam) {
    for (TextureKind kind : {TextureKind::Grass, TextureKind::Checker, TextureKind::Wood, TextureKind::Stone,
                             TextureKind::Water}) {
        const engine::graphics::Image img = engine::graphics::makePattern(kind, 128);
        ASSERT_EQ(img.width, 128);
        // The step across the wrap is no rougher than the roughest step inside the tile.
        for (const auto& view : {img, transposed(img)}) {
            // Stops before the last column, whose step wraps to column 0 and is the one under
            // test. With 6.0 as the roughest inner step, the seam may reach 7.0.
            double roughest = 0.0;
            for (int x = 0; x + 1 < view.width; ++x) roughest = std::max(roughest, columnStep(view, x));
            EXPECT_LE(columnStep(view, view.width - 1), roughest + 1.0) << textureKindName(kind);
        }
    }
}

TEST(Patterns, CheckerGivesTheMaterialsTwoColoursAndPlainIsNeutral) {
    MaterialLibrary library = shippedLibrary();
    const Material& carpet = *library.find("carpet_green");
    // The samples below lie 32 texels apart, half of this tile: moving along one axis changes the
    // colour, moving along both brings the first one back.
    engine::graphics::Image checker = engine::graphics::makePattern(TextureKind::Checker, 64);
    auto albedoAt = [&](int x, int y) { return engine::graphics::patternAlbedo(carpet, checker.at(x, y)); };
    glm::vec3 a = albedoAt(10, 10);
    glm::vec3 b = albedoAt(42, 10);
    glm::vec3 c = albedoAt(42, 42);
    EXPECT_NEAR(glm::distance(a, glm::vec3(carpet.color)), 0.0f, 0.03f);
    EXPECT_NEAR(glm::distance(b, glm::vec3(carpet.secondaryColor)), 0.0f, 0.03f);
    EXPECT_NEAR(glm::distance(c, a), 0.0f, 0.03f);

    engine::graphics::Image plain = engine::graphics::makePattern(TextureKind::None);
    // A plain pattern is a single column, and its texel must leave the material's colour alone to
    // within 0.005, little more than one byte step (1/255).
    ASSERT_EQ(plain.width, 1);
    const Material& wall = *library.find("wall_white");
    EXPECT_NEAR(glm::distance(engine::graphics::patternAlbedo(wall, plain.at(0, 0)), glm::vec3(wall.color)), 0.0f,
                0.005f);
}

}  // namespace
