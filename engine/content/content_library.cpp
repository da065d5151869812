/*
 * Turns resource paths into checked, cached prototypes and builds live objects from them in a
 * World. A path is resolved to a file inside the root, parsed as JSON and compiled, and the
 * outcome lands in cache_ or failed_; instantiate and loadScene then hand the prototype to build.
 * Loading is re-entrant, because the compiler calls back into load and document, so loads running
 * one inside another share loading_, failed_, depth_ and checkedInLoad_. Prototypes stay cached
 * afterwards, while failures and the object count last only until the outermost load ends.
 */
#include "engine/content/content_library.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/content/prototype.h"
#include "engine/content/template_compiler.h"
#include "engine/core/check.h"
#include "engine/core/world.h"
#include "engine/files/json_document.h"

namespace engine::content {

using nlohmann::json;

namespace {

// Resolves the object ids stored in field values to the live objects of one instance. Ids are
// relative to a base, so setBase must run before the fields of each component are applied, or ids
// would be counted from the previous component's base.
class Applier final : public ApplyContext {
public:
    Applier(const ComponentRegistry& registry, std::vector<GameObject*>& made) : registry_(registry), made_(made) {}
    GameObject* node(int id) override {
        // Added as long long, so a large id cannot overflow int before the range test.
        const long long at = static_cast<long long>(base_) + id;
        MINIGOLF_CHECK(at >= 0 && at < static_cast<long long>(made_.size()),
                       "a checked reference stays inside its instance");
        // The range is tested again here, so an id outside the instance gives null rather than a
        // read past the vector if the check above does not stop the program.
        return at >= 0 && at < static_cast<long long>(made_.size()) ? made_[static_cast<std::size_t>(at)] : nullptr;
    }
    void setBase(int base) { base_ = base; }
    const ComponentRegistry& registry() const override { return registry_; }

private:
    const ComponentRegistry& registry_;
    // Refers to a local vector of build, so an Applier must not outlive that call.
    std::vector<GameObject*>& made_;
    int base_ = 0;
};

// Accepts one name between slashes. "." and ".." are refused because they would move through the
// folders, and a backslash because Windows takes it as a separator. The cast keeps UTF-8 bytes
// from 0x80 up from counting as negative, and so as control characters, where char is signed.
bool validSegment(std::string_view part) {
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
        if (c == '\\' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}  // namespace

// The root is resolved once here, symlinks included, because fileOf compares it part by part with
// resolved file paths.
ContentLibrary::ContentLibrary(std::filesystem::path root, const ComponentRegistry& registry)
    : root_(std::filesystem::weakly_canonical(root)), registry_(registry) {}

// Defined here because the header only declares Prototype, and destroying the unique_ptrs in
// cache_ needs the complete type.
ContentLibrary::~ContentLibrary() = default;

std::optional<std::filesystem::path> ContentLibrary::fileOf(std::string_view path) const {
    // Joining an absolute path to root_ would replace the root instead of extending it.
    if (path.empty() || path.front() == '/') return std::nullopt;
    std::string_view rest = path;
    while (!rest.empty()) {
        auto slash = rest.find('/');
        // Without a slash left, find gives npos and substr takes the whole remainder as the last
        // segment.
        if (!validSegment(rest.substr(0, slash))) return std::nullopt;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    // The extension is appended as text, so a dot in the name survives: "Levels/Stage 1.5" becomes
    // "Levels/Stage 1.5.json".
    std::filesystem::path file = root_ / (std::string(path) + ".json");
    // A symlink inside content/ must not lead outside it either.
    std::error_code ec;
    // The weak form accepts a file that does not exist, so a missing template still gets a path
    // and readDocument can report it as not found.
    std::filesystem::path resolved = std::filesystem::weakly_canonical(file, ec);
    if (ec) return std::nullopt;
    // Compares whole path components, not characters: with the root /a/content, /a/content/x
    // passes, while /a/content2/x differs at the last root component and is refused.
    auto [rootEnd, unused] = std::mismatch(root_.begin(), root_.end(), resolved.begin(), resolved.end());
    if (rootEnd != root_.end()) return std::nullopt;
    return resolved;
}

std::vector<std::string> ContentLibrary::templatesIn(std::string_view folder) {
    std::vector<std::string> paths;
    // The folder is checked like a template path, so a listing cannot leave content/ either.
    auto marker = fileOf(std::string(folder) + "/x");
    if (!marker) return paths;
    // With an error code, a folder that is missing or cannot be opened yields an empty listing
    // instead of an exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(marker->parent_path(), ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string path = std::string(folder) + "/" + entry.path().stem().string();
        // Asks exists again because the file name has not yet gone through fileOf, which drops odd
        // names and links that lead outside the root.
        if (exists(path)) paths.push_back(path);
    }
    // Directory iteration has no defined order, so sorting keeps the result the same across
    // platforms.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool ContentLibrary::exists(std::string_view path) const {
    auto file = fileOf(path);
    return file && std::filesystem::is_regular_file(*file);
}

std::optional<json> ContentLibrary::readDocument(std::string_view path, std::string* error) const {
    auto file = fileOf(path);
    if (!file) {
        if (error) {
            *error = '"';  // appended: GCC 12 warns falsely (-Wrestrict) on "\"" + temporary
            *error += path;
            *error += "\" is not a valid resource path";
        }
        return std::nullopt;
    }
    std::error_code ec;
    // Follows symlinks, so the tests below judge the target and not the link.
    const auto status = std::filesystem::status(*file, ec);
    if (!std::filesystem::exists(status)) {
        if (error) *error = "\"" + std::string(path) + "\" not found (" + file->string() + ")";
        return std::nullopt;
    }
    // Opening a FIFO or a device would wait for a writer that never comes.
    if (!std::filesystem::is_regular_file(status)) {
        if (error) *error = file->string() + ": not a regular file";
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        if (error) *error = file->string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseDocument(file->string(), text.str(), error);
}

namespace {

// The templates that the objects of a template's tree name, the children that overrides add
// included.
std::vector<std::string> nestedTemplatesOf(const json& doc) {
    std::vector<std::string> found;
    // An explicit stack of pointers into doc, so deep trees use no call stack; doc must stay
    // unchanged while they are in use.
    std::vector<const json*> pending{&doc};
    while (!pending.empty()) {
        const json* node = pending.back();
        pending.pop_back();
        if (!node->is_object()) continue;
        if (auto it = node->find("template"); it != node->end() && it->is_string()) found.push_back(it->get<std::string>());
        if (auto it = node->find("children"); it != node->end() && it->is_array())
            for (const json& child : *it) pending.push_back(&child);
        if (auto it = node->find("overrides"); it != node->end() && it->is_array())
            for (const json& entry : *it)
                if (auto added = entry.find("children"); entry.is_object() && added != entry.end() && added->is_array())
                    for (const json& child : *added) pending.push_back(&child);
    }
    // May hold the same name several times; loadWithNested skips those it already knows.
    return found;
}

}  // namespace

std::optional<json> parseDocument(const std::string& file, const std::string& text, std::string* error) {
    // Deeper nesting than any content needs would cost stack or memory downstream.
    if (files::nestsDeeperThan(text, kMaxNesting, true)) {
        if (error) *error = file + ": nested more than " + std::to_string(kMaxNesting) + " levels deep";
        return std::nullopt;
    }
    // The arguments after the text mean no callback, no exceptions and comments ignored, so bad
    // input comes back as a discarded value, tested next.
    json doc = json::parse(text, nullptr, false, true);  // comments allowed
    if (doc.is_discarded()) {
        if (error) *error = file + ": not valid JSON";
        return std::nullopt;
    }
    return doc;
}

const Prototype* ContentLibrary::load(std::string_view path, std::string* error) {
    // A hit returns before any state is touched. The prototypes sit behind unique_ptr, so pointers
    // handed out earlier stay valid as the map grows.
    if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
    auto report = [&](const std::string& message) -> const Prototype* {
        if (error) *error = message;
        return nullptr;
    };
    // Must come after the cache test and before the load starts: a path still in loading_ has been
    // opened but not finished, so meeting it again means a cycle.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end())
        return report("template \"" + std::string(path) + "\" contains itself");
    if (auto it = failed_.find(path); it != failed_.end()) return report(it->second);
    // Only template fields (a prefab to spawn later) reach here from inside a compile.
    if (depth_ >= kMaxTemplateFieldDepth)
        return report("template \"" + std::string(path) + "\" is reached through more than " +
                      std::to_string(kMaxTemplateFieldDepth) + " template fields");
    ++depth_;
    loadWithNested(std::string(path));
    --depth_;
    std::string failure;
    // Copied before failed_ is cleared below, or the outermost caller would lose the reason.
    if (auto it = failed_.find(path); it != failed_.end()) failure = it->second;
    if (depth_ == 0) {
        failed_.clear();  // a later load reads the files afresh
        checkedInLoad_ = 0;
    }
    if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
    return report(failure);
}

// Depth first over the nested templates, each file read and compiled once, the deepest
// first so that every compile finds what it nests already checked. A chain of thousands of
// files costs no stack.
void ContentLibrary::loadWithNested(const std::string& path) {
    struct Pending {
        std::string path;
        json doc;
        std::vector<std::string> nested;
        std::size_t next = 0;
    };
    std::vector<Pending> pending;
    auto open = [&](const std::string& file) {
        std::string readError;
        auto doc = readDocument(file, &readError);
        if (!doc) {
            // Recorded rather than returned, so that a compile asking load for this file gets the
            // message from failed_ without a second read.
            failed_[file] = "template " + readError;
            return;
        }
        std::vector<std::string> nested = nestedTemplatesOf(*doc);
        pending.push_back({file, std::move(*doc), std::move(nested)});
        loading_.push_back(file);
    };
    open(path);
    while (!pending.empty()) {
        Pending& top = pending.back();
        if (top.next < top.nested.size()) {
            const std::string& nested = top.nested[top.next++];
            // Skipping names already cached, failed or open is what ends the walk when templates
            // name each other in a ring.
            bool known = cache_.count(nested) || failed_.count(nested) ||
                         std::find(loading_.begin(), loading_.end(), nested) != loading_.end();
            if (!known) open(nested);  // a cycle is reported by the compile that meets it
            // open may have grown pending and moved its elements, so top is no longer usable and
            // the loop fetches it again.
            continue;
        }
        // Tested before a compile and counted after it, so the template that crosses the limit
        // still completes and the next one fails. With 249,900 counted, one of 200 nodes compiles
        // and brings the count to 250,100; whatever comes after is refused.
        if (checkedInLoad_ > kMaxObjectsCheckedPerLoad) {
            failed_[top.path] = fileOf(top.path)->string() + ": loading it checks more than " +
                                std::to_string(kMaxObjectsCheckedPerLoad) + " objects";
            loading_.pop_back();
            pending.pop_back();
            continue;
        }
        auto proto = std::make_unique<Prototype>();
        proto->path = top.path;
        TemplateCompiler compiler(
            registry_, [this](std::string_view nested, std::string* e) { return load(nested, e); },
            [this](std::string_view written, std::string* e) { return document(written, e); });
        std::string compileError;
        // The path is still in loading_ during the compile, so a callback to load for the same
        // template reports the cycle. Such callbacks use their own pending list, which leaves top
        // valid here.
        const bool ok = compiler.compile(fileOf(top.path)->string(), std::move(top.doc), *proto, &compileError);
        checkedInLoad_ += proto->nodes.size();
        loading_.pop_back();
        if (ok) cache_.emplace(top.path, std::move(proto));
        else failed_[top.path] = compileError;
        pending.pop_back();
    }
}

const json* ContentLibrary::document(std::string_view path, std::string* error) {
    if (auto it = documents_.find(path); it != documents_.end()) return &it->second;
    auto doc = readDocument(path, error);
    if (!doc) return nullptr;
    // Map entries do not move when others are added, so the returned pointer survives later calls.
    return &documents_.emplace(std::string(path), std::move(*doc)).first->second;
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

bool ContentLibrary::prepareScene(std::string_view name, std::string* error) {
    std::string loadError;
    // Only fills the cache; a later loadScene for the same name then builds without reading files.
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

// Depth first through the prototype and the ones it nests, without recursion: parents are made
// before their children, and each object's number is its place in the expanded pre-order.
GameObject* ContentLibrary::build(World& world, const Prototype& proto, GameObject* parent, bool sceneRoots) {
    World::ConstructionScope scope(world);
    // Indexed by object number. Entry 0 stays null for a scene, whose root is not created.
    std::vector<GameObject*> made(proto.objectCount, nullptr);
    struct Made {
        const ProtoNode* node;
        int base;  // object number of the root of the node's prototype
        GameObject* object;
    };
    std::vector<Made> order;
    order.reserve(proto.objectCount);
    struct Frame {
        const Prototype* proto;
        // Index of the next node to make. Frames start at 1, because node 0 is the template's root
        // and has already been made by create.
        std::size_t next;
        int base;
    };
    std::vector<Frame> frames;
    auto create = [&](const ProtoNode& node, int base, GameObject* under) {
        // Numbers in a prototype count from its own root, and base shifts them into the instance:
        // object 2 of a template placed at object 3 becomes 5.
        const auto number = static_cast<std::size_t>(base + node.object);
        MINIGOLF_CHECK(number < made.size() && order.size() == number,
                       "objects are made in the order they are numbered");
        GameObject* object = nullptr;
        if (!(sceneRoots && number == 0)) {  // a scene's root only groups its objects
            object = &world.createObject(node.name, under);
            object->setTag(node.tag);
            Transform& t = object->transform();
            t.setLocalPosition(node.position);
            t.setLocalRotation(node.rotation);
            t.setLocalScale(node.scale);
            if (node.rect) t.ensureRect() = *node.rect;
            if (!node.active) object->setActive(false);
        }
        made[number] = object;
        order.push_back({&node, base, object});
        // The rest of a nested template comes next, the deepest nested root's part first.
        for (const Prototype* nested = node.nested; nested; nested = nested->nodes.front().nested)
            frames.push_back({nested, 1, base + node.object});
    };
    frames.push_back({&proto, 1, 0});
    create(proto.nodes.front(), 0, parent);
    while (!frames.empty()) {
        Frame& top = frames.back();
        if (top.next >= top.proto->nodes.size()) {
            frames.pop_back();
            continue;
        }
        const Prototype& from = *top.proto;
        // next advances before create can push frames, so this frame later resumes at the
        // following node. node refers into the prototype, not the frame, and stays valid when
        // frames grows.
        const ProtoNode& node = from.nodes[top.next++];
        const int base = top.base;
        MINIGOLF_CHECK(node.parent >= 0, "only a template's root has no parent");
        const ProtoNode& parentNode = from.nodes[static_cast<std::size_t>(node.parent)];
        // A node's index is not its object number, since a nested template is one node but several
        // objects. If node 1 nests a template of six objects, these take numbers 1 to 6 and node 2
        // is object 7.
        const auto parentNumber = static_cast<std::size_t>(base + parentNode.object);
        MINIGOLF_CHECK(parentNumber < order.size(), "a parent is made before its children");
        // Children of a scene's root get a null parent here, as made[0] is null.
        create(node, base, made[parentNumber]);
    }
    MINIGOLF_CHECK(order.size() == proto.objectCount, "an instance makes every object of its template");
    // Every component is attached before the first field is applied, so a reference can point to
    // an object that comes later in the order and find its components in place.
    for (const Made& m : order) {
        if (!m.object) continue;
        for (auto& pc : m.node->components) {
            auto component = pc.type->create();
            component->setEnabled(pc.enabled);
            m.object->attach(std::move(component));
        }
    }
    Applier applier(registry_, made);
    for (const Made& m : order) {
        if (!m.object) continue;
        const auto& components = m.object->components();
        // The loop below pairs live components with their descriptions by position, so both lists
        // must have the same length and order.
        MINIGOLF_CHECK(components.size() == m.node->components.size(),
                       "an object holds the components its template gives");
        for (std::size_t c = 0; c < m.node->components.size(); ++c) {
            const ProtoComponent& pc = m.node->components[c];
            // nodeBase differs per component, as an object's list can mix components with
            // different origins. With base 3 and nodeBase 2, id 1 means object 6.
            applier.setBase(m.base + pc.nodeBase);
            for (auto& [field, value] : pc.fields) field->apply(*components[c], value, applier);
        }
    }
    // The new instance's root, or null for a scene; loadScene ignores it.
    return made[0];
}

bool ContentLibrary::invokeMethod(Component& component, std::string_view method) {
    const MethodInfo* info = registry_.method(component, method);
    // A method that expects an argument is refused like an unknown one, since there is no value to
    // pass.
    if (!info || info->arg != ArgKind::None) return false;
    info->call(component, MethodArg{});
    return true;
}

}  // namespace engine::content
