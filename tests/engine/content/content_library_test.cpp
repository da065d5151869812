/*
 * Loads template and scene files from a fixture directory and checks the live objects that a world
 * builds from them. The fixture registers a Probe component by field and method name, makes a
 * ContentLibrary over the directory and hands it to the world as its template provider, so that
 * instantiate() and the scene loads read those files. Most expected counts, paths and names below
 * are written in the JSON fixtures, so a fixture and its test have to change together. Failed
 * loads are judged by what they log and by the world staying empty.
 */
#include <gtest/gtest.h>

#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/support/same_prototype.h"
#include "tests/support/test_world.h"

namespace {

// Has a field for each kind of value the tests load: a number, a string, an object reference, a
// template reference and an event. Add and Ping leave counts behind, so a test can tell which
// object an event reached and how often.
struct Probe : engine::Component {
    MINIGOLF_COMPONENT(Probe)
public:
    int count = 0;
    engine::Ref<engine::GameObject> target;
    engine::content::TemplateRef prefab;
    engine::content::ContentEvent onHit;
    int pings = 0;
    std::string kind;  // registered as "type", the name a component entry itself uses
    // Stays -1 if Awake never ran, becomes 0 if it ran before the reference was set and 1 if the
    // target was already there.
    int awakeTargetSeen = -1;  // fields and references are set before Awake
    void Awake() override { awakeTargetSeen = target ? 1 : 0; }
    void Add(int n) { count += n; }
    void Ping() { ++pings; }
};

struct ContentFixture : ::testing::Test {
    engine::content::ComponentRegistry registry;
    testing_support::TestWorld t;
    std::unique_ptr<engine::content::ContentLibrary> library;

    void SetUp() override {
        // The strings are the keys used in the JSON files, not the C++ names: "type" fills kind.
        registry.add<Probe>()
            .field("count", &Probe::count)
            .field("target", &Probe::target)
            .field("prefab", &Probe::prefab)
            .field("onHit", &Probe::onHit)
            .field("type", &Probe::kind)
            .method("Add", &Probe::Add)
            .method("Ping", &Probe::Ping);
        // Template paths in the tests are relative to this directory and leave out the .json
        // ending.
        library = std::make_unique<engine::content::ContentLibrary>(MINIGOLF_FIXTURE_DIR "/content", registry);
        t.world.setTemplateProvider(library.get());
    }
    // The world holds a plain pointer to the library, and the library, declared last, is destroyed
    // first, so the pointer is cleared before either goes.
    void TearDown() override { t.world.setTemplateProvider(nullptr); }
};

TEST_F(ContentFixture, NestedTemplatesReferencesAndEventsAreWired) {
    engine::GameObject* gate = t.world.instantiate("Props/Gate");
    ASSERT_NE(gate, nullptr);
    auto* probe = gate->getComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->awakeTargetSeen, 1);
    ASSERT_TRUE(probe->target);
    EXPECT_EQ(probe->target->path(), "Gate/Left/Cap");
    EXPECT_EQ(probe->prefab.path, "Props/Post");

    engine::GameObject* right = gate->findChild("Right");
    ASSERT_NE(right, nullptr);
    EXPECT_FALSE(right->activeInHierarchy());
    EXPECT_EQ(right->tag(), "Prop");
    EXPECT_FLOAT_EQ(right->transform().position().x, 1.0f);
    // One Invoke runs two calls on different objects: Add(3) on the inactive Right, and Ping on
    // the gate's own Probe.
    probe->onHit.Invoke();
    EXPECT_EQ(right->getComponent<Probe>()->count, 10) << "7 from the nested template, +3 from the event";
    EXPECT_EQ(probe->pings, 1);

    // A second copy is independent of the first.
    engine::GameObject* copy = t.world.instantiate("Props/Gate", gate);
    ASSERT_NE(copy, nullptr);
    // The copy sits under the first gate, hence the doubled name. A reference still tied to the
    // first copy would give "Gate/Left/Cap".
    EXPECT_EQ(copy->getComponent<Probe>()->target->path(), "Gate/Gate/Left/Cap");
}

TEST_F(ContentFixture, AnInstanceWithOverridesMakesItsTemplateWrittenOutInItsPlace) {
    std::string error;
    const auto* instanced = library->load("Menus/Badges", &error);
    ASSERT_NE(instanced, nullptr) << error;
    // The first prototype is still used after this second load, so loading another template must
    // not move or free it.
    const auto* written = library->load("Menus/Badges Written Out", &error);
    ASSERT_NE(written, nullptr) << error;
    EXPECT_EQ(testing_support::prototypeDifference(*instanced, *written), "");

    engine::GameObject* badges = t.world.instantiate("Menus/Badges");
    ASSERT_NE(badges, nullptr);
    engine::GameObject* first = badges->findChild("First");
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform().position().x, 1.0f) << "the instance's own members replace the root's";
    auto* label = t.world.find("Badges/First/Label");
    ASSERT_NE(label, nullptr);
    auto* labelProbe = label->getComponent<Probe>();
    EXPECT_EQ(labelProbe->count, 7);
    EXPECT_EQ(labelProbe->kind, "Shiny");
    ASSERT_TRUE(labelProbe->target);
    EXPECT_EQ(labelProbe->target->path(), "Badges/First") << "\"/\" in the template is the instance's root";
    engine::GameObject* ring = first->findChild("Ring");  // inactive: find() passes it by
    ASSERT_NE(ring, nullptr);
    ASSERT_EQ(ring->transform().children().size(), 2u);
    engine::GameObject* spark = ring->findChild("Spark");
    ASSERT_NE(spark, nullptr) << "an override's children follow the object's own";
    EXPECT_EQ(ring->transform().children()[1], spark);
    EXPECT_EQ(spark->getComponent<Probe>()->target->path(), "Badges/First/Label");
    EXPECT_EQ(first->transform().children().size(), 3u) << "Label, Ring, then the instance's Tail";

    first->getComponent<Probe>()->onHit.Invoke();
    EXPECT_EQ(badges->getComponent<Probe>()->count, 105) << "the overridden event reaches out of the instance";
    EXPECT_EQ(labelProbe->count, 7) << "and no longer to the template's label";
    engine::GameObject* second = badges->findChild("Second");
    // First's event was overridden to add to the Badges root, while Second keeps the template's
    // wiring and adds to its own label.
    second->getComponent<Probe>()->onHit.Invoke();
    EXPECT_EQ(t.world.find("Badges/Second/Label")->getComponent<Probe>()->count, 3) << "each instance has its own";
    // An instance of a template whose root is itself an instance with overrides: both apply.
    EXPECT_EQ(t.world.find("Badges/Third/Label")->getComponent<Probe>()->count, 9);
    EXPECT_EQ(t.world.find("Badges/Third/Bow")->getComponent<Probe>()->count, 4);
    EXPECT_EQ(t.world.find("Props/Badge"), nullptr);
}

TEST_F(ContentFixture, AFieldNamedLikeTheEntrysOwnKeysIsSetThroughFields) {
    engine::GameObject* typed = t.world.instantiate("Props/Typed");
    ASSERT_NE(typed, nullptr);
    // An entry's own "type" key picks the component class, so a field registered under that name
    // needs the nested "fields" object to be told apart from it.
    EXPECT_EQ(typed->getComponent<Probe>()->kind, "Native");
    EXPECT_EQ(typed->getComponent<Probe>()->count, 2);
}

TEST_F(ContentFixture, TemplateErrorsNameTheFileAndTheJsonLocation) {
    struct Case {
        const char* path;
        const char* expected;
    };
    // Each expected text is a part of the logged message: the file, then the location with indices
    // counted from 0, then the reason. "/children/1" is thus the second child.
    const Case cases[] = {
        {"Bad/WrongKind", "WrongKind.json: /children/1/components/0/count: expected an integer, got a string"},
        {"Bad/UnknownType", "UnknownType.json: /components/0/type: unknown component type \"Nope\""},
        {"Bad/UnknownField", "UnknownField.json: /components/0/cuont: Probe has no field \"cuont\""},
        {"Bad/FieldsNotObject", "FieldsNotObject.json: /components/0/fields: expected an object of fields, got an array"},
        {"Bad/BadPath", "BadPath.json: /components/0/target: no object at path \"Missing/Child\""},
        {"Bad/BadMethod", "BadMethod.json: /components/0/onHit/0: Add takes an integer argument"},
        {"Bad/MissingNested", "MissingNested.json: /children/0/template: template \"Props/Nowhere\" cannot be used"},
        {"Bad/Self", "template \"Bad/Self\" contains itself"},
        {"Bad/NotJson", "NotJson.json: not valid JSON"},
        {"Bad/OverrideNoObject",
         "OverrideNoObject.json: /children/0/overrides/0/object: the template has no object at path \"Ring/Nope\""},
        {"Bad/OverrideNoComponent",
         "OverrideNoComponent.json: /children/0/overrides/0/component: \"Ring\" carries no Probe written in the template"},
        {"Bad/OverrideUnknownMember", "OverrideUnknownMember.json: /children/0/overrides/0/colour: unknown override member"},
        // A value is checked where the override puts it, in the template written out in place.
        {"Bad/OverrideWrongKind",
         "OverrideWrongKind.json: /children/0/children/0/components/0/count: expected an integer, got a string"},
        {"Nowhere/AtAll", "Nowhere/AtAll\" not found"},
        {"../outside", "is not a valid resource path"},
        {"/etc/passwd", "is not a valid resource path"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying this one.
        engine::log::Capture log;
        EXPECT_EQ(t.world.instantiate(c.path), nullptr) << c.path;
        EXPECT_TRUE(log.contains(c.expected)) << c.path << " logged: "
                                              << (log.lines().empty() ? "" : log.lines().back().text);
    }
    // Counted once after all the cases, so objects left behind by any of them show up. WrongKind
    // fails only in its second child, when the first has already been read.
    EXPECT_EQ(t.world.objectCount(), 0u) << "a template that fails to load creates nothing";
}

TEST_F(ContentFixture, ScenesReplaceAllButPersistentObjects) {
    auto& keeper = t.world.createObject("Keeper");
    t.world.keepAcrossScenes(keeper);
    std::string loaded;
    // The fixture's address is the key that remove() takes below. The lambda refers to the local
    // string, so it must be removed before the test returns.
    t.world.sceneLoaded.add(this, [&](const std::string& name) { loaded = name; });

    ASSERT_TRUE(t.world.loadSceneNow("Course"));
    EXPECT_EQ(loaded, "Course");
    EXPECT_EQ(t.world.activeSceneName(), "Course");
    ASSERT_NE(t.world.findWithTag("Ground"), nullptr);
    EXPECT_NE(t.world.find("Gate/Left/Cap"), nullptr);

    // A Ref turns false once its object is destroyed, which shows the old Ground going away; a
    // plain pointer could not be tested after that.
    engine::Ref<engine::GameObject> ground(t.world.findWithTag("Ground"));
    t.world.loadScene("Course");  // deferred to the end of the frame
    EXPECT_TRUE(ground);
    t.frames(1);
    EXPECT_FALSE(ground);
    EXPECT_NE(t.world.findWithTag("Ground"), nullptr);
    // Comparing addresses proves that Keeper is the same object after two scene loads, not one
    // made again under the same name.
    EXPECT_EQ(t.world.find("Keeper"), &keeper);
    t.world.sceneLoaded.remove(this);
}

}  // namespace
