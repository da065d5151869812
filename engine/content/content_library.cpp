/*
 * Turns JSON templates, named by slash-separated paths under a root folder, into live objects. A
 * path is checked and resolved to a file, parsed, and compiled into a prototype that is cached by
 * path; the compiler calls back into the loader for nested templates, with a stack of paths in
 * progress to catch cycles. Building then replays a prototype into a world in three passes:
 * objects, components, field values. Loading finishes before the world is touched, so a bad
 * template leaves no half-built objects.
 */
#include "engine/content/content_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/prototype.h"
#include "engine/content/template_compiler.h"
#include "engine/core/world.h"

namespace engine::content {

using nlohmann::json;

namespace {

// Lets field values look up objects by their node index in the prototype. It refers to the
// builder's own vector, so it must not outlive that build. An index out of range gives null, and
// so does the skipped root of a scene.
class Applier final : public ApplyContext {
public:
    Applier(const ComponentRegistry& registry, std::vector<GameObject*>& made) : registry_(registry), made_(made) {}
    GameObject* node(int id) override {
        return id >= 0 && id < static_cast<int>(made_.size()) ? made_[static_cast<std::size_t>(id)] : nullptr;
    }
    const ComponentRegistry& registry() const override { return registry_; }

private:
    const ComponentRegistry& registry_;
    std::vector<GameObject*>& made_;
};

// Refuses "..", as in "Scenes/../x", and the empty middle part of "a//b". The backslash is refused
// because Windows treats it as a separator too. The cast to unsigned lets UTF-8 bytes above 0x7F
// through where char is signed.
bool validSegment(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
        if (c == '\\' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}  // namespace

// The root is made canonical once, here, because fileOf compares it part by part with canonical
// file paths.
ContentLibrary::ContentLibrary(std::filesystem::path root, const ComponentRegistry& registry)
    : root_(std::filesystem::weakly_canonical(root)), registry_(registry) {}

// Defined here, where Prototype is a complete type, as destroying the cached unique_ptrs needs.
ContentLibrary::~ContentLibrary() = default;

std::optional<std::filesystem::path> ContentLibrary::fileOf(std::string_view path) const {
    if (path.empty() || path.front() == '/') return std::nullopt;
    std::string_view rest = path;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        if (!validSegment(rest.substr(0, slash))) return std::nullopt;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    // The extension is appended, not substituted, so "a.b" maps to "a.b.json".
    std::filesystem::path file = root_ / (std::string(path) + ".json");
    // A symlink inside content/ must not lead outside it either.
    std::error_code ec;
    // The weak form accepts a file that does not exist, so a missing template passes here and is
    // reported as not found by the reader.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(file, ec);
    if (ec) return std::nullopt;
    // Compares whole path components, so a sibling such as "content2" does not pass for "content"
    // as it would in a plain string prefix test. The file is inside only if the root was matched
    // to its end.
    auto [rootEnd, unused] = std::mismatch(root_.begin(), root_.end(), resolved.begin(), resolved.end());
    if (rootEnd != root_.end()) return std::nullopt;
    return resolved;
}

bool ContentLibrary::exists(std::string_view path) const {
    auto file = fileOf(path);
    return file && std::filesystem::is_regular_file(*file);
}

std::optional<json> ContentLibrary::readDocument(std::string_view path, std::string* error) const {
    auto file = fileOf(path);
    if (!file) {
        if (error) *error = "\"" + std::string(path) + "\" is not a valid resource path";
        return std::nullopt;
    }
    std::ifstream in(*file);
    if (!in) {
        if (error) *error = "\"" + std::string(path) + "\" not found (" + file->string() + ")";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Parsing is told not to throw; bad input comes back as a discarded value, checked next.
    json doc = json::parse(text.str(), nullptr, false, true);  // comments allowed
    if (doc.is_discarded()) {
        if (error) *error = file->string() + ": not valid JSON";
        return std::nullopt;
    }
    return doc;
}

// Returns the cached prototype or reads and compiles it. The pointer stays good as the cache
// grows, since each prototype has its own heap allocation. Failures are not cached, so a later
// call reads the file again.
const Prototype* ContentLibrary::load(std::string_view path, std::string* error) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
    // If A nests B and B nests A, the stack holds A and B when A is asked for again, and the load
    // fails here instead of recursing without end.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
        if (error) *error = "template \"" + std::string(path) + "\" contains itself";
        return nullptr;
    }
    std::string readError;
    auto doc = readDocument(path, &readError);
    if (!doc) {
        if (error) *error = "template " + readError;
        return nullptr;
    }
    // Pushed before compiling, because nested loads happen inside compile, and popped on success
    // and failure alike; a path left behind would make later loads of it look like a cycle.
    loading_.emplace_back(path);
    auto proto = std::make_unique<Prototype>();
    proto->path = std::string(path);
    TemplateCompiler compiler(registry_, [this](std::string_view nested, std::string* e) { return load(nested, e); });
    bool ok = compiler.compile(fileOf(path)->string(), std::move(*doc), *proto, error);
    loading_.pop_back();
    if (!ok) return nullptr;
    return cache_.emplace(std::string(path), std::move(proto)).first->second.get();
}

GameObject* ContentLibrary::instantiate(World& world, std::string_view path, GameObject* parent, std::string* error) {
    std::string loadError;
    const Prototype* proto = load(path, &loadError);
    if (!proto) {
        if (error) *error = "Cannot instantiate \"" + std::string(path) + "\": " + loadError;
        return nullptr;
    }
    return build(world, *proto, parent, false);
}

// Loads the scene into the cache without needing a world, so a caller can find errors early and a
// later loadScene skips the file work.
bool ContentLibrary::prepareScene(std::string_view name, std::string* error) {
    std::string loadError;
    if (load("Scenes/" + std::string(name), &loadError)) return true;
    if (error) *error = "Cannot load scene \"" + std::string(name) + "\": " + loadError;
    return false;
}

bool ContentLibrary::loadScene(World& world, std::string_view name, std::string* error) {
    std::string path = "Scenes/" + std::string(name);
    std::string loadError;
    const Prototype* proto = load(path, &loadError);
    if (!proto) {
        if (error) *error = "Cannot load scene \"" + std::string(name) + "\": " + loadError;
        return false;
    }
    build(world, *proto, nullptr, true);
    return true;
}

// Returns the object made for node 0, or null for a scene, whose root is never created. The
// prototype must have at least one node.
GameObject* ContentLibrary::build(World& world, const Prototype& proto, GameObject* parent, bool sceneRoots) {
    World::ConstructionScope scope(world);
    std::vector<GameObject*> made(proto.nodes.size(), nullptr);
    for (std::size_t i = 0; i < proto.nodes.size(); ++i) {
        const ProtoNode& node = proto.nodes[i];
        if (sceneRoots && i == 0) continue;  // a scene's root only groups its objects
        // Parents must come before their children in the node list, or the entry read here is
        // still null. Children of a scene's skipped root get null as well, and so have no parent.
        GameObject* under = node.parent < 0 ? parent : made[static_cast<std::size_t>(node.parent)];
        GameObject& object = world.createObject(node.name, under);
        object.setTag(node.tag);
        Transform& t = object.transform();
        t.setLocalPosition(node.position);
        t.setLocalRotation(node.rotation);
        t.setLocalScale(node.scale);
        if (node.rect) t.ensureRect() = *node.rect;
        if (!node.active) object.setActive(false);
        made[i] = &object;
    }
    // Every component is attached before any field is applied, since a field may refer to an
    // object or component that comes later in the list.
    for (std::size_t i = 0; i < proto.nodes.size(); ++i) {
        if (!made[i]) continue;
        for (auto& pc : proto.nodes[i].components) {
            auto component = pc.type->create();
            component->setEnabled(pc.enabled);
            made[i]->attach(std::move(component));
        }
    }
    Applier applier(registry_, made);
    for (std::size_t i = 0; i < proto.nodes.size(); ++i) {
        if (!made[i]) continue;
        const auto& components = made[i]->components();
        // Values are matched to components by position, so the pass above must attach them in
        // prototype order with nothing else in front.
        for (std::size_t c = 0; c < proto.nodes[i].components.size(); ++c)
            for (auto& [field, value] : proto.nodes[i].components[c].fields) field->apply(*components[c], value, applier);
    }
    return made[0];
}

bool ContentLibrary::invokeMethod(Component& component, std::string_view method) {
    const MethodInfo* info = registry_.method(component, method);
    // A method that expects an argument is refused rather than called with an empty one; false
    // means nothing was called.
    if (!info || info->arg != ArgKind::None) return false;
    info->call(component, MethodArg{});
    return true;
}

}  // namespace engine::content
