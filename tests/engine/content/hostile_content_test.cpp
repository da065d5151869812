// Content files made to break the loader: each ends in an error naming the file, quickly,
// with nothing crashed; and the shapes that are only large (a long chain of files) still load.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "engine/content/content_library.h"
#include "engine/content/prototype.h"
#include "engine/core/world.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_world.h"

namespace hostile {

enum class Shade { Light = 0, Dark = 1 };

// Lives in a named namespace, which also keeps it a different type from other tests' Probe
// components.
struct Probe : engine::Component {
    MINIGOLF_COMPONENT(Probe)
public:
    int count = 0;
    Shade shade = Shade::Light;
    engine::Ref<engine::GameObject> target;
    engine::content::ContentEvent onHit;
    void Add(int n) { count += n; }
};

}  // namespace hostile

// The specialization has to be declared before the fixture registers the shade field, the point
// where the enum's names are needed. It stands outside namespace hostile because it belongs to a
// template of engine::content.
template <>
struct engine::content::EnumNames<hostile::Shade> {
    // These two values are the whole valid range; any other number in a file has to be refused,
    // even one that would turn into 0 or 1 when cut to 32 bits.
    static constexpr std::pair<const char*, hostile::Shade> values[] = {{"Light", hostile::Shade::Light},
                                                                        {"Dark", hostile::Shade::Dark}};
};

namespace {

using hostile::Probe;

// Reserves the full length first, so building hundreds of thousands of brackets does not keep
// reallocating. A count of 0 gives an empty string; a negative one is not allowed, as the cast
// would make it huge.
std::string repeated(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Gives each test an empty content directory of its own, into which it writes the files it needs.
// No world is attached here: tests that create objects make a TestWorld and set the library as its
// provider themselves. The directory is declared before the library and so outlives it.
struct HostileContent : ::testing::Test {
    engine::content::ComponentRegistry registry;
    testing_support::TempDir dir;
    std::unique_ptr<engine::content::ContentLibrary> library;

    void SetUp() override {
        registry.add<Probe>()
            .field("count", &Probe::count)
            .field("shade", &Probe::shade)
            .field("target", &Probe::target)
            .field("onHit", &Probe::onHit)
            .method("Add", &Probe::Add);
        std::filesystem::create_directories(dir / "content");
        library = std::make_unique<engine::content::ContentLibrary>(dir / "content", registry);
    }
    void write(const std::string& path, const std::string& text) {
        const auto file = dir.path() / "content" / (path + ".json");
        // Paths such as "Chain/0" name a subdirectory that may not exist yet, and the stream would
        // not create it.
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a load reads it.
        std::ofstream(file) << text;
    }
    // Fails the test if the load succeeds, yet still returns, so that the caller's check of the
    // message runs as well.
    std::string loadError(const std::string& path) {
        std::string error;
        EXPECT_EQ(library->load(path, &error), nullptr) << path;
        return error;
    }
    // Chain/0 holds Chain/1 as its child, and so on down to a plain last link.
    void writeChain(int links) {
        // Link i carries count i and a reference to itself. With 3 links, Chain/0 places Chain/1,
        // Chain/1 places Chain/2, and Chain/2 has no children.
        for (int i = 0; i < links; ++i) {
            std::string child = i + 1 < links ? R"(, "children": [ { "template": "Chain/)" + std::to_string(i + 1) + R"(" } ])"
                                              : "";
            write("Chain/" + std::to_string(i), R"({ "name": "Link )" + std::to_string(i) + R"(", "components": [
                { "type": "Probe", "count": )" + std::to_string(i) + R"(, "target": { "ref": "." } } ])" + child + " }");
        }
    }
};

TEST_F(HostileContent, EachBadFileIsRefusedWithAnErrorNamingIt) {
    // Leaves the component entry, the array and the root object open; each case adds its member
    // and closes them with "} ] }".
    const std::string probeWith = R"({ "name": "P", "components": [ { "type": "Probe", )";
    struct Case {
        const char* path;
        std::string text;
        const char* expected;
    };
    // The numbers sit where a careless conversion would hide them. 2147483648 is one above the
    // largest 32-bit int. Cut to 32 bits, 18446744073709551615 becomes -1, while 4294967296 and
    // -9223372036854775808 become 0, which for shade would pass as Light. 1e308 fits a double but
    // not a float, whose largest value is about 3.4e38, and 1e39 is just past that.
    const Case cases[] = {
        {"DeepArrays", R"({ "name": "D", "comment": )" + repeated("[", 200000) + repeated("]", 200000) + " }",
         "DeepArrays.json: nested more than 64 levels deep"},
        {"DeepChildren", repeated(R"({ "children": [ )", 5000) + "{}" + repeated(" ] }", 5000),
         "DeepChildren.json: nested more than 64 levels deep"},
        {"HugeUnsigned", probeWith + R"("count": 18446744073709551615 } ] })",
         "HugeUnsigned.json: /components/0/count: integer out of 32-bit range"},
        {"JustOver", probeWith + R"("count": 2147483648 } ] })",
         "JustOver.json: /components/0/count: integer out of 32-bit range"},
        {"HugeNegative", probeWith + R"("count": -9223372036854775808 } ] })",
         "HugeNegative.json: /components/0/count: integer out of 32-bit range"},
        {"HugeEnum", probeWith + R"("shade": 4294967296 } ] })",
         "HugeEnum.json: /components/0/shade: no such value"},
        {"WrappingEnum", probeWith + R"("shade": 18446744073709551615 } ] })",
         "WrappingEnum.json: /components/0/shade: no such value"},
        {"HugeArgument",
         probeWith + R"("onHit": [ { "component": "Probe", "method": "Add", "arg": 18446744073709551615 } ] } ] })",
         "HugeArgument.json: /components/0/onHit/0: Add takes a 32-bit integer argument"},
        // Read as floats these would be infinite: a tee at infinity puts the ball nowhere.
        {"HugePosition", R"({ "name": "Tee", "position": [1e308, 0, 0] })",
         "HugePosition.json: /position: a number that is not finite or does not fit a float"},
        {"BeyondFloat", R"({ "name": "Tee", "position": [0, -1e39, 0] })",
         "BeyondFloat.json: /position: a number that is not finite or does not fit a float"},
        {"HugeScale", R"({ "name": "Tee", "scale": 1e39 })", "HugeScale.json: /scale: a number that is not finite or does not fit a float"},
        {"DeepLocation", R"({ "children": [ {}, { "children": [ { "components": [ { "type": "Probe", "count": "x" } ] } ] } ] })",
         "DeepLocation.json: /children/1/children/0/components/0/count: expected an integer, got a string"},
    };
    for (const Case& c : cases) write(c.path, c.text);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Only a part of the message is compared, since it may carry more text around the file
        // name and location.
        EXPECT_NE(loadError(c.path).find(c.expected), std::string::npos) << loadError(c.path);
    }
    // Brackets in strings and comments are not nesting.
    write("Brackets", "{ \"name\": \"\\\"" + repeated("[", 100) + "\", // " + repeated("{", 100) + "\n /* " +
                          repeated("[", 100) + " */ \"tag\": \"x\" }");
    std::string bracketsError;
    // The string, the line comment and the block comment each hold 100 brackets, more than the 64
    // levels allowed, so counting any of them would refuse the file. The name also begins with an
    // escaped quote, which must not be taken for the end of the string.
    ASSERT_NE(library->load("Brackets", &bracketsError), nullptr) << bracketsError;
    EXPECT_EQ(library->load("Brackets")->nodes[0].name, "\"" + repeated("[", 100));

    // What a document reader meets is limited the same way.
    std::string error;
    EXPECT_FALSE(library->readDocument("DeepArrays", &error));
    EXPECT_NE(error.find("nested more than 64 levels deep"), std::string::npos);
}

TEST_F(HostileContent, ATemplateThatExpandsPastTheBudgetIsRefusedQuickly) {
    // Each file holds the next twice over: 2^25 objects if expanded.
    for (int i = 0; i < 25; ++i) {
        // The last file, number 24, is a single object, and each file above makes twice as many as
        // the next plus its own root: 1, 3, 7 and so on, up to 33554431 for Double/0. The files
        // themselves stay tiny, so only counting the expanded objects reveals the size.
        const std::string next = "Double/" + std::to_string(i + 1);
        write("Double/" + std::to_string(i), i == 24 ? R"({ "name": "Leaf" })"
                                                      : R"({ "children": [ { "template": ")" + next +
                                                            R"(" }, { "template": ")" + next + R"(" } ] })");
    }
    const std::string error = loadError("Double/0");
    EXPECT_NE(error.find("makes more than 100000 objects"), std::string::npos) << error;
    // Double/9 makes 65535 objects and Double/8, with 131071, is the first over the limit, but the
    // message must also name the file that was asked for.
    EXPECT_NE(error.find("Double/0.json"), std::string::npos) << error;

    // The same with instances that override: each is its template written out in its place.
    for (int i = 0; i < 25; ++i) {
        // An empty overrides list changes nothing in the result, but it is enough to make the
        // loader write the template out in place instead of sharing it.
        const std::string next = R"({ "template": "Twice/)" + std::to_string(i + 1) + R"(", "overrides": [] })";
        write("Twice/" + std::to_string(i), i == 24 ? R"({ "name": "Leaf" })"
                                                     : R"({ "children": [ )" + next + ", " + next + " ] }");
    }
    const std::string writtenOutError = loadError("Twice/0");
    EXPECT_NE(writtenOutError.find("makes more than 100000 objects"), std::string::npos) << writtenOutError;

    // A chain of files, each placing the next with overrides, over a large last one: each file
    // checks the written-out rest again, so the load stops once it has checked too many. The
    // same chain without overrides shares the checked files and loads.
    write("Heavy/Leaf", R"({ "children": [ )" + repeated("{}, ", 29999) + "{} ] }");
    // Heavy/Leaf has 30000 children and a root, so the whole chain makes only 30011 objects, well
    // under the 100000 limit. Checking about 30000 again for each of the ten files above the leaf
    // comes to some 330000 in all, past the separate limit of 250000 checks.
    for (int i = 0; i < 10; ++i) {
        const std::string next = i == 9 ? "Heavy/Leaf" : "Heavy/" + std::to_string(i + 1);
        write("Heavy/" + std::to_string(i), R"({ "children": [ { "template": ")" + next + R"(", "overrides": [] } ] })");
        write("Shared/" + std::to_string(i), R"({ "children": [ { "template": ")" +
                                                 (i == 9 ? "Heavy/Leaf" : "Shared/" + std::to_string(i + 1)) + R"(" } ] })");
    }
    const std::string heavyError = loadError("Heavy/0");
    EXPECT_NE(heavyError.find("Heavy/0.json: loading it checks more than 250000 objects"), std::string::npos)
        << heavyError;
    std::string sharedError;
    // It expands to the same 30011 objects as Heavy/0, which shows that the refusal above comes
    // from repeated checking and not from size.
    EXPECT_NE(library->load("Shared/0", &sharedError), nullptr) << sharedError;
}

TEST_F(HostileContent, ALongChainOfFilesLoadsAndWiresEveryLink) {
    // Far more than the 64 levels allowed inside one file: that limit is on the nesting of a
    // single document, not on how many files follow one another.
    constexpr int kLinks = 1000;
    writeChain(kLinks);
    std::string error;
    const engine::content::Prototype* proto = library->load("Chain/0", &error);
    ASSERT_NE(proto, nullptr) << error;
    // The count covers the objects of all nested files, not just the one in Chain/0.
    ASSERT_EQ(proto->objectCount, static_cast<std::size_t>(kLinks));

    testing_support::TestWorld t;
    t.world.setTemplateProvider(library.get());
    engine::GameObject* top = t.world.instantiate("Chain/0");
    ASSERT_NE(top, nullptr);
    engine::GameObject* link = top;
    for (int i = 0; i < kLinks; ++i) {
        ASSERT_NE(link, nullptr) << i;
        auto* probe = link->getComponent<Probe>();
        EXPECT_EQ(probe->count, i);
        EXPECT_EQ(probe->target.get(), link) << "a nested file's reference points into its own copy";
        // Each link has a single child, so the first child is the next link. The last one has none
        // and leaves a null pointer, which the check after the loop uses to prove that the chain
        // is no longer than kLinks.
        link = link->transform().children().empty() ? nullptr : link->transform().children().front();
    }
    EXPECT_EQ(link, nullptr);
    t.world.setTemplateProvider(nullptr);
}

TEST_F(HostileContent, ReferencesIntoNestedTemplatesAndCyclesStillWork) {
    write("Post", R"({ "name": "Post", "components": [ { "type": "Probe", "count": 7, "target": { "ref": "Cap" } } ],
                       "children": [ { "name": "Cap" } ] })");
    // Right adds a second Probe and a child of its own to the Post template. The new Probe refers
    // to "Cap", which is written in Post and not here, so the path has to be resolved in the
    // finished object.
    write("Gate", R"({ "name": "Gate", "components": [ { "type": "Probe", "target": { "ref": "Right/Cap" },
                        "onHit": [ { "target": { "ref": "Right" }, "component": "Probe", "method": "Add", "arg": 3 } ] } ],
                       "children": [ { "template": "Post", "name": "Left" },
                                     { "template": "Post", "name": "Right",
                                       "components": [ { "type": "Probe", "target": { "ref": "Cap" } } ],
                                       "children": [ { "name": "Extra" } ] } ] })");
    // Two kinds of cycle: A and B place each other as plain children, while C places D with
    // overrides and D's own root is an instance of C.
    write("Loop/A", R"({ "children": [ { "template": "Loop/B" } ] })");
    write("Loop/B", R"({ "children": [ { "template": "Loop/A" } ] })");
    write("Loop/C", R"({ "children": [ { "template": "Loop/D", "overrides": [] } ] })");
    write("Loop/D", R"({ "template": "Loop/C", "overrides": [ { "object": ".", "children": [ {} ] } ] })");

    testing_support::TestWorld t;
    t.world.setTemplateProvider(library.get());
    engine::GameObject* gate = t.world.instantiate("Gate");
    ASSERT_NE(gate, nullptr);
    engine::GameObject* right = gate->findChild("Right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(gate->getComponent<Probe>()->target->path(), "Gate/Right/Cap");
    auto probes = right->getComponents<Probe>();
    // The template's Probe comes first and the one added by the instance second.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->target->path(), "Gate/Right/Cap");
    EXPECT_EQ(probes[1]->target->path(), "Gate/Right/Cap");
    EXPECT_NE(right->findChild("Extra"), nullptr);
    gate->getComponent<Probe>()->onHit.Invoke();
    // The event names only the component type, and Right has two; the call goes to the first,
    // raising the template's 7 by 3.
    EXPECT_EQ(probes[0]->count, 10);
    EXPECT_EQ(gate->findChild("Left")->getComponent<Probe>()->target->path(), "Gate/Left/Cap");
    t.world.setTemplateProvider(nullptr);

    EXPECT_NE(loadError("Loop/A").find("template \"Loop/A\" contains itself"), std::string::npos);
    EXPECT_NE(loadError("Loop/C").find("template \"Loop/C\" contains itself"), std::string::npos)
        << "an instance with overrides is refused in a cycle too";
}

TEST_F(HostileContent, AFifoInPlaceOfAFileIsRefusedWithoutWaiting) {
    const auto fifo = dir.path() / "content" / "Fifo.json";
    // Opening a FIFO for reading normally blocks until something opens it for writing, and nothing
    // does here. The loader must therefore look at the kind of file before it opens it; otherwise
    // this test would hang instead of failing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_NE(loadError("Fifo").find("Fifo.json: not a regular file"), std::string::npos);
    std::string error;
    // Reading a plain document has to make the same check as loading a template.
    EXPECT_FALSE(library->readDocument("Fifo", &error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos);
}

}  // namespace
