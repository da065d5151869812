/*
 * Walks a template's JSON once to lay its objects out as a flat pre-order node list, then goes
 * over the collected component lists twice, for types and then for field values. Two numberings
 * run side by side: a node index is a position in out_.nodes, while an object number also counts
 * what lies inside nested templates. A nested template without overrides stays one node pointing
 * at its own Prototype, and locate() translates object numbers through such nodes. Field compilers
 * call back through CompileContext, so currentSource_, currentNode_ and location_ must match the
 * spot being compiled.
 */
#include "engine/content/template_compiler.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/content/template_instance.h"
#include "engine/core/check.h"
#include "engine/core/transform.h"

namespace engine::content {

using nlohmann::json;

namespace {

// "overrides" is not listed: on an object with a "template" it has been consumed by the time the
// members are checked, and without one it is reported as unknown.
const std::set<std::string, std::less<>> kNodeKeys = {"name",  "tag",      "active",     "position", "rotation",
                                                      "scale", "rect",     "components", "children", "template",
                                                      "comment"};
const std::set<std::string, std::less<>> kRectKeys = {"anchorMin", "anchorMax", "pivot", "position", "size"};

// Templates far beyond anything the game ships are refused before they exhaust memory: a few
// files nesting each other twice over would otherwise make millions of objects.
constexpr std::size_t kMaxNodes = 100000;

// One compile of one file, used once: buildNodes, then compileComponents if the tree came out
// whole. It holds references to its constructor's arguments and pointers into the JSON, so it must
// not outlive either.
class Compilation final : public CompileContext {
public:
    Compilation(const std::string& file, const ComponentRegistry& registry, const TemplateCompiler::NestedLoader& loader,
                const TemplateCompiler::DocumentLoader& documents, Prototype& out)
        : file_(file), registry_(registry), loader_(loader), documents_(documents), out_(out) {}

    // Adds one line and returns false, so a caller can write ok = fail(...) and go on collecting
    // errors. The place is the current object's pointer followed by the segments pushed since:
    // with "components", "0" and "x" pushed on the root's second child it reads
    // /children/1/components/0/x.
    bool fail(const std::string& message) override {
        std::string location = pointerOf(currentSource_);
        for (auto& segment : location_) location += "/" + segment;
        errors_ += file_ + ": " + (location.empty() ? "/" : location) + ": " + message + "\n";
        return false;
    }
    // Walks a slash-separated path from the object being compiled and gives an object number. A
    // leading "/" first climbs to the nearest template root, the starting object included; an
    // empty path is the object itself. A failed walk returns nullopt and reports nothing, so
    // wording the error is left to the caller.
    std::optional<int> resolveObject(std::string_view path) override {
        int current = currentNode_;
        if (!path.empty() && path.front() == '/') {
            while (current > 0 && !nodeAt(current).templateRoot) current = parentOf(current);
            path.remove_prefix(1);
        }
        while (!path.empty()) {
            auto slash = path.find('/');
            std::string_view part = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            // Empty parts are skipped, so "A//B" and "A/B/" both reach B.
            if (part.empty() || part == ".") continue;
            if (part == "..") {
                // ".." can step out of a nested template into the object holding it, but fails at
                // object 0, whose parent is -1.
                current = parentOf(current);
                if (current < 0) return std::nullopt;
                continue;
            }
            int next = -1;
            // With two children of the same name the first wins, in the order of childrenOf(): one
            // from the nested template comes before one added by the node nesting it.
            for (int child : childrenOf(current))
                if (nodeAt(child).name == part) {
                    next = child;
                    break;
                }
            if (next < 0) return std::nullopt;
            current = next;
        }
        return current;
    }
    // Asks the question of each component type's sample, so it gives full answers once the types
    // pass has filled the components. The type is null for an entry whose type could not be found.
    bool nodeHas(int node, const std::function<bool(const Component&)>& isInstance) override {
        for (auto& c : nodeAt(node).components)
            if (c.type && isInstance(c.type->sample())) return true;
        return false;
    }
    // Runs the loader just to learn whether the template can be used; the Prototype it returns is
    // ignored.
    bool templateExists(std::string_view path) override {
        std::string error;
        if (loader_(path, &error)) return true;
        return fail("template \"" + std::string(path) + "\" cannot be used: " + error);
    }
    const ComponentRegistry& registry() const override { return registry_; }
    // Each push needs its pop on every way out, since location_ is not reset between objects and a
    // leftover segment would spoil the place of later errors.
    void push(std::string segment) override { location_.push_back(std::move(segment)); }
    void pop() override { location_.pop_back(); }

    // Pass 1: the object tree in pre-order. A nested template arrives already checked: its
    // nodes are copied in, and the referring object's members apply on top of its root. An
    // instance with overrides is its template written out in its place (template_instance.h).
    // Iterative, so a tall tree costs no stack.
    bool buildNodes(json& root) {
        // parent is an index into out_.nodes and parentSource one into sources_. The two part ways
        // once an object fails, because it gets a source entry but no node.
        struct Pending {
            json* node;
            int parent;
            int parentSource;
            std::size_t childIndex;
        };
        std::vector<Pending> pending{{&root, -1, -1, 0}};
        bool ok = true;
        while (!pending.empty()) {
            Pending item = pending.back();
            pending.pop_back();
            // Recorded before any check, so that an error about this object can already be
            // located.
            sources_.push_back({item.parentSource, item.childIndex});
            currentSource_ = static_cast<int>(sources_.size()) - 1;
            json* written = item.node;
            // Remembered here because the loop below replaces the instance with the tree it stands
            // for.
            const bool instance = hasOverrides(*written);
            // The template written out may itself be an instance with overrides: each step is
            // a template that checked on its own, so the chain ends.
            while (written && hasOverrides(*written)) written = writeOut(*written);
            if (!written) {
                // The error is already reported. The walk goes on with the remaining objects and
                // leaves this one's children unvisited.
                ok = false;
                continue;
            }
            json& node = *written;
            if (!node.is_object()) {
                ok = fail("expected an object, got " + jsonKind(node));
                continue;
            }
            // A tree written out can still name a "template" without overrides, and is then
            // spliced like any other. Both calls return a node index, not an object number.
            std::optional<int> made = node.contains("template") ? spliceNested(node, item.parent) : addNode(item.parent);
            if (!made) {
                // Going over budget ends the walk at once; any other failure costs just this
                // object and what is below it.
                if (overBudget_) return false;
                ok = false;
                continue;
            }
            // An index stays good while out_.nodes keeps growing during the walk.
            const int index = *made;
            if (instance) out_.nodes[index].templateRoot = true;  // "/" inside it starts here
            if (item.parent >= 0) out_.nodes[item.parent].children.push_back(index);
            ok = readNodeBasics(node, index) && ok;
            // Components that came with a spliced root stay in front: if it brought two, entry 0
            // of this list will be component 2. The pointer into the JSON holds until the fields
            // pass, since both the source and writtenOut_ last as long as the compile.
            if (node.contains("components"))
                ownComponents_.push_back({index, currentSource_, &node["components"], out_.nodes[index].components.size()});
            if (!node.contains("children")) continue;
            json& children = node["children"];
            if (!children.is_array()) {
                push("children");
                ok = fail("expected an array of objects, got " + jsonKind(children));
                pop();
                continue;
            }
            // Pushed last to first because the stack is popped from its end: of three children, 2,
            // 1 and 0 go in, and 0 comes out first and is finished with its whole subtree before 1
            // starts. That is what makes the order pre-order.
            for (std::size_t i = children.size(); i-- > 0;) pending.push_back({&children[i], index, currentSource_, i});
        }
        return ok;
    }

    // Pass 2: component types of every node, so references can check what a node carries.
    // Pass 3: the components' fields, once every path can be resolved.
    bool compileComponents() {
        bool ok = true;
        // The second pass runs even when the first found errors, so bad types and bad fields
        // appear in one report. They cannot be merged, because a field may refer to an object
        // whose components come later in the list.
        for (int pass = 0; pass < 2; ++pass)
            for (const OwnComponents& own : ownComponents_) {
                currentSource_ = own.source;
                // resolveObject() starts from here and works in object numbers, so the node index
                // will not do.
                currentNode_ = out_.nodes[own.node].object;
                push("components");
                json& components = *own.list;
                if (!components.is_array()) {
                    // Reported in the types pass alone, or the same message would appear twice.
                    if (pass == 0) ok = fail("expected an array of components, got " + jsonKind(components));
                    pop();
                    continue;
                }
                for (std::size_t c = 0; c < components.size(); ++c) {
                    push(std::to_string(c));
                    ProtoNode& node = out_.nodes[own.node];
                    // The types pass appends one component for every entry, bad ones included, so
                    // entry c sits at own.first + c.
                    MINIGOLF_CHECK(pass == 0 || own.first + c < node.components.size(),
                                   "the fields pass finds every component the types pass declared");
                    // The call stands to the left of && so that it still runs after an earlier
                    // entry has failed.
                    ok = (pass == 0 ? declareComponent(components[c], node)
                                    : compileFields(components[c], node.components[own.first + c])) &&
                         ok;
                    pop();
                }
                pop();
            }
        return ok;
    }

    const std::string& errors() const { return errors_; }
    // Includes the objects inside nested templates, unlike out_.nodes.size().
    std::size_t objectCount() const { return static_cast<std::size_t>(nextObject_); }

private:
    // Where an object sits in this file's JSON: its parent's entry and its index there.
    struct Source {
        // -1 marks the file's root, where pointerOf() stops climbing.
        int parent = -1;
        std::size_t childIndex = 0;
    };
    // Components written in this file for a node, after any its nested template brought.
    struct OwnComponents {
        int node = 0;
        int source = -1;
        json* list = nullptr;
        std::size_t first = 0;
    };

    // Built only when an error is reported.
    std::string pointerOf(int source) const {
        std::vector<std::size_t> indices;
        // Climbs from the object to the root, which gathers the indices innermost first, hence the
        // reversed walk below. Gathering 0 and then 2 gives /children/2/children/0; the root
        // itself gives an empty string.
        for (int s = source; s >= 0 && sources_[s].parent >= 0; s = sources_[s].parent)
            indices.push_back(sources_[s].childIndex);
        std::string pointer;
        for (auto it = indices.rbegin(); it != indices.rend(); ++it) pointer += "/children/" + std::to_string(*it);
        return pointer;
    }

    // Budgets objects rather than nodes, so a nested template is charged for everything it makes.
    // With 99990 objects numbered, a template of 10 still fits and one of 11 does not. overBudget_
    // is what tells buildNodes() to stop instead of trying the next object.
    bool withinBudget(std::size_t adding) {
        if (static_cast<std::size_t>(nextObject_) + adding <= kMaxNodes) return true;
        overBudget_ = true;
        fail("the template makes more than " + std::to_string(kMaxNodes) + " objects");
        return false;
    }

    // Returns the new node's index, while proto.object takes the next object number; the two
    // differ from the first nested template of more than one object onward. The file's own root
    // counts as a template root, so "/" in a reference can end there.
    std::optional<int> addNode(int parent) {
        if (!withinBudget(1)) return std::nullopt;
        out_.nodes.emplace_back();
        ProtoNode& proto = out_.nodes.back();
        proto.parent = parent;
        proto.templateRoot = parent < 0;
        proto.object = nextObject_++;
        return static_cast<int>(out_.nodes.size()) - 1;
    }

    // The template an object names, checked; null when it cannot be used (the error reported
    // at the object's "template").
    const Prototype* namedTemplate(const json& node, std::string* path) {
        push("template");
        const json& name = node["template"];
        const Prototype* named = nullptr;
        if (!name.is_string()) {
            fail("\"template\" must be a path");
        } else {
            *path = name.get<std::string>();
            std::string error;
            // A null result is reported right here, so callers only have to give up. By then *path
            // is filled.
            named = loader_(*path, &error);
            if (!named) fail("template \"" + *path + "\" cannot be used: " + error);
        }
        pop();
        return named;
    }

    // The tree an instance with overrides stands for, kept for the rest of the compile; null
    // when the template cannot be used or an override does not fit it.
    json* writeOut(const json& instance) {
        std::string path, error;
        // The Prototype itself is not needed. The call makes sure the template compiles on its own
        // before its JSON is copied, and reports the error if it does not.
        if (!namedTemplate(instance, &path)) return nullptr;
        const json* doc = documents_(path, &error);
        // These starting values are what gets reported when documents_ returns null. Otherwise a
        // failing writeOutInstance() puts its own location and message in their place.
        InstanceError bad{"template", error};
        std::optional<json> tree = doc ? writeOutInstance(*doc, instance, &bad) : std::nullopt;
        if (!tree) {
            // A location such as overrides/1/object goes in as a single segment; fail() joins
            // segments with "/", so it reads the same as three.
            push(bad.location);
            fail(bad.message);
            pop();
            return nullptr;
        }
        // Pending children and ownComponents_ will hold pointers into this tree, so it must stay
        // put until the fields pass is over.
        writtenOut_.push_back(std::move(*tree));
        return &writtenOut_.back();
    }

    // The nested template's root stands for all of it; its other objects are numbered next.
    std::optional<int> spliceNested(const json& node, int parent) {
        std::string path;
        const Prototype* nested = namedTemplate(node, &path);
        if (nested) {
            push("template");
            // Checked for the template's full size before anything is added, so a refusal leaves
            // no half-made node behind.
            if (!withinBudget(nested->objectCount)) nested = nullptr;
            pop();
        }
        if (!nested) return std::nullopt;
        // Just the nested root is copied. Its other nodes stay in the nested Prototype and are
        // reached through proto.nested, so that Prototype has to outlive this one.
        out_.nodes.push_back(nested->nodes.front());
        ProtoNode& proto = out_.nodes.back();
        proto.parent = parent;
        // The copied indices point into nested->nodes and would name the wrong nodes here.
        // childrenOf() finds those children through proto.nested instead.
        proto.children.clear();
        proto.templateRoot = true;
        proto.nested = nested;
        proto.object = nextObject_;
        // Shifts the components that came with the template by the number its root gets here.
        // Components this file adds to the node come later and are not shifted, since
        // resolveObject() already answers them in this file's numbers.
        for (ProtoComponent& component : proto.components) component.nodeBase += nextObject_;
        // Sets aside a number for every object inside: a template of 4 objects spliced at 3 takes
        // 3 to 6, and the next object is 7.
        nextObject_ += static_cast<int>(nested->objectCount);
        return static_cast<int>(out_.nodes.size()) - 1;
    }

    // Navigation by object number, into nested templates too.
    struct Located {
        const Prototype* proto = nullptr;
        int index = 0;
        int base = 0;  // object number of the prototype's root
    };
    // Goes down one nesting level per turn until some node carries the number exactly. Take nodes
    // numbered 0, 1 and 5, where node 1 nests a template of 4 objects: object 3 falls to node 1,
    // base becomes 1, and the search continues for number 2 inside that template.
    Located locate(int object) const {
        MINIGOLF_CHECK(object >= 0 && object < nextObject_, "an object number names an object made so far");
        Located at{&out_, 0, 0};
        for (;;) {
            const auto& nodes = at.proto->nodes;
            const int wanted = object - at.base;
            // Finds the first node numbered above wanted, so the one before it is the last that is
            // not above. This needs the nodes sorted by object number, which holds because they
            // are appended as the numbers rise.
            auto after = std::upper_bound(nodes.begin(), nodes.end(), wanted,
                                          [](int number, const ProtoNode& n) { return number < n.object; });
            at.index = static_cast<int>(after - nodes.begin()) - 1;
            MINIGOLF_CHECK(at.index >= 0, "object numbers start at the prototype's root");
            const ProtoNode& node = nodes[static_cast<std::size_t>(at.index)];
            if (node.object == wanted) return at;
            MINIGOLF_CHECK(node.nested != nullptr, "a number between two nodes is inside the template the first nests");
            at.base += node.object;  // inside the template this node nests
            at.proto = node.nested;
        }
    }
    const ProtoNode& nodeAt(int object) const {
        Located at = locate(object);
        return at.proto->nodes[static_cast<std::size_t>(at.index)];
    }
    int parentOf(int object) const {
        Located at = locate(object);
        const ProtoNode& node = at.proto->nodes[static_cast<std::size_t>(at.index)];
        // Only object 0 has no parent here. A nested template's root is always found as the node
        // nesting it, and that node's parent is in the outer list.
        return node.parent < 0 ? -1 : at.base + at.proto->nodes[static_cast<std::size_t>(node.parent)].object;
    }
    // A nested template's children come first, then the ones added by the node nesting it.
    std::vector<int> childrenOf(int object) const {
        // When a template's root itself nests another template, one object is described by several
        // nodes, one per level. They are gathered from the outside in.
        std::vector<Located> roots{locate(object)};
        for (;;) {
            const Located& last = roots.back();
            const ProtoNode& node = last.proto->nodes[static_cast<std::size_t>(last.index)];
            if (!node.nested) break;
            roots.push_back({node.nested, 0, last.base + node.object});
        }
        std::vector<int> children;
        // Read innermost level first. A child's object number is its number within its own
        // prototype plus the base of that level.
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            for (int child : it->proto->nodes[static_cast<std::size_t>(it->index)].children)
                children.push_back(it->base + it->proto->nodes[static_cast<std::size_t>(child)].object);
        return children;
    }

    // An absent key counts as success and leaves out as it was; so does a bad value, apart from
    // the false result. The check works on a copy, which keeps the source JSON as written.
    bool readVec(const json& node, const char* key, int size, float* out) {
        if (!node.contains(key)) return true;
        json value = node[key];
        push(key);
        bool ok = detail::compileVector(value, *this, size, false);
        if (ok) detail::applyVector(out, value, size);
        pop();
        return ok;
    }

    // Goes on after a bad member, so one object can yield several errors. For a spliced object
    // proto already holds the template root's values, and a name or tag not given here keeps the
    // template's.
    bool readNodeBasics(const json& node, int index) {
        ProtoNode& proto = out_.nodes[index];
        bool ok = true;
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!kNodeKeys.count(it.key())) {
                push(it.key());
                ok = fail("unknown object member (expected one of name, tag, active, position, rotation, scale, "
                          "rect, components, children, template)");
                pop();
            }
        auto readString = [&](const char* key, std::string& out) {
            if (!node.contains(key)) return;
            push(key);
            if (node[key].is_string()) out = node[key].get<std::string>();
            else ok = fail("expected a string, got " + jsonKind(node[key]));
            pop();
        };
        readString("name", proto.name);
        readString("tag", proto.tag);
        // Covers a missing name as well as an empty one. A spliced object arrives with its
        // template's root name, which went through this same line.
        if (proto.name.empty()) proto.name = "GameObject";
        // resolveObject() splits paths at '/', so an object with such a name could not be reached
        // by any reference.
        if (proto.name.find('/') != std::string::npos) ok = fail("an object name cannot contain '/'");
        if (node.contains("active")) {
            push("active");
            if (node["active"].is_boolean()) proto.active = node["active"].get<bool>();
            else ok = fail("expected true or false, got " + jsonKind(node["active"]));
            pop();
        }
        ok = readVec(node, "position", 3, &proto.position[0]) && ok;
        glm::vec3 euler{0.0f};
        ok = readVec(node, "rotation", 3, &euler[0]) && ok;
        proto.rotation = Transform::fromEuler(euler);
        // A single number scales all three axes alike: 2 gives (2, 2, 2). Any other kind of value
        // goes to readVec(), which wants three components.
        if (node.contains("scale") && node["scale"].is_number()) {
            push("scale");
            if (finiteNumber(node["scale"], true)) proto.scale = glm::vec3(node["scale"].get<float>());
            else ok = fail("a number that is not finite or does not fit a float");
            pop();
        } else {
            ok = readVec(node, "scale", 3, &proto.scale[0]) && ok;
        }
        if (node.contains("rect")) {
            push("rect");
            const json& rect = node["rect"];
            if (!rect.is_object()) {
                ok = fail("expected an object, got " + jsonKind(rect));
            } else {
                // Starts from the defaults of RectLayout, so a rect written here replaces a nested
                // template's rect as a whole instead of merging with it.
                RectLayout layout;
                for (auto it = rect.begin(); it != rect.end(); ++it)
                    if (!kRectKeys.count(it.key())) {
                        push(it.key());
                        ok = fail("unknown rect member (expected anchorMin, anchorMax, pivot, position, size)");
                        pop();
                    }
                ok = readVec(rect, "anchorMin", 2, &layout.anchorMin[0]) && ok;
                ok = readVec(rect, "anchorMax", 2, &layout.anchorMax[0]) && ok;
                ok = readVec(rect, "pivot", 2, &layout.pivot[0]) && ok;
                ok = readVec(rect, "position", 2, &layout.anchoredPosition[0]) && ok;
                ok = readVec(rect, "size", 2, &layout.sizeDelta[0]) && ok;
                proto.rect = layout;
            }
            pop();
        }
        return ok;
    }

    // The types pass for one entry. An entry that is malformed or names an unknown type leaves
    // proto.type null, which nodeHas() and compileFields() both test for.
    bool declareComponent(json& component, ProtoNode& node) {
        ProtoComponent proto;
        bool ok = true;
        if (!component.is_object()) {
            ok = fail("expected a component object, got " + jsonKind(component));
        } else if (!component.contains("type") || !component["type"].is_string()) {
            ok = fail("a component needs a \"type\"");
        } else {
            std::string typeName = component["type"].get<std::string>();
            proto.type = registry_.find(typeName);
            if (!proto.type) {
                push("type");
                ok = fail("unknown component type \"" + typeName + "\"");
                pop();
            }
        }
        node.components.push_back(std::move(proto));  // kept even when bad, so indices line up
        return ok;
    }

    bool compileFields(json& component, ProtoComponent& proto) {
        // The types pass has already reported this entry. A type that is set also proves the entry
        // is an object, which the loop below relies on.
        if (!proto.type) return false;
        bool ok = true;
        for (auto it = component.begin(); it != component.end(); ++it) {
            const std::string& key = it.key();
            // Besides these two, "enabled" and "fields" are handled specially; any other key is
            // taken as the name of a field.
            if (key == "type" || key == "comment") continue;
            push(key);
            if (key == "enabled") {
                if (it.value().is_boolean()) proto.enabled = it.value().get<bool>();
                else ok = fail("expected true or false, got " + jsonKind(it.value()));
            } else if (key == "fields") {
                // Fields whose names the entry itself uses ("type", "enabled", "comment").
                if (!it.value().is_object()) ok = fail("expected an object of fields, got " + jsonKind(it.value()));
                else
                    for (auto f = it.value().begin(); f != it.value().end(); ++f) {
                        push(f.key());
                        ok = compileField(f.key(), f.value(), proto) && ok;
                        pop();
                    }
            } else {
                ok = compileField(key, it.value(), proto) && ok;
            }
            pop();
        }
        return ok;
    }

    // Runs with the key already pushed, so an error points at the field itself. Nothing is stored
    // for a field that fails.
    bool compileField(const std::string& key, const json& source, ProtoComponent& proto) {
        const FieldInfo* field = proto.type->field(key);
        if (!field) return fail(proto.type->name + " has no field \"" + key + "\"");
        // The field's compiler gets a copy, and that copy is what proto.fields keeps, so the
        // source JSON is left as written.
        json value = source;
        if (!field->compile(value, *this)) return false;
        proto.fields.emplace_back(field, std::move(value));
        return true;
    }

    const std::string& file_;
    const ComponentRegistry& registry_;
    const TemplateCompiler::NestedLoader& loader_;
    const TemplateCompiler::DocumentLoader& documents_;
    Prototype& out_;
    std::deque<json> writtenOut_;  // instances written out; a deque keeps them in place
    std::vector<Source> sources_;
    std::vector<OwnComponents> ownComponents_;
    int currentSource_ = -1;
    // The next free object number, and so also the number of objects made so far.
    int nextObject_ = 0;
    bool overBudget_ = false;
    std::vector<std::string> location_;  // inside the current object
    int currentNode_ = 0;                // object number
    std::string errors_;
};

// What instantiation relies on, for a template that compiled: the nodes in pre-order (each
// parent before its children), numbered in the pre-order of the expanded tree, a nested
// template taking as many numbers as it makes objects.
void checkCompiled(const Prototype& proto) {
    if constexpr (kChecks) {
        MINIGOLF_CHECK(!proto.nodes.empty() && proto.nodes.front().parent < 0 && proto.nodes.front().object == 0,
                       "a compiled template starts at its root, object 0");
        // The number the next node has to carry, rebuilt independently of the numbering done while
        // compiling.
        std::size_t next = 0;
        for (std::size_t i = 0; i < proto.nodes.size(); ++i) {
            const ProtoNode& node = proto.nodes[i];
            MINIGOLF_CHECK(i == 0 || (node.parent >= 0 && static_cast<std::size_t>(node.parent) < i),
                           "a node's parent comes before it");
            MINIGOLF_CHECK(static_cast<std::size_t>(node.object) == next, "objects are numbered in pre-order");
            for (int child : node.children)
                MINIGOLF_CHECK(child > static_cast<int>(i) && static_cast<std::size_t>(child) < proto.nodes.size() &&
                                   proto.nodes[static_cast<std::size_t>(child)].parent == static_cast<int>(i),
                               "a node's children name it as their parent");
            for (const ProtoComponent& component : node.components)
                MINIGOLF_CHECK(component.type != nullptr, "every component of a compiled template has a type");
            // A node nesting a template of 4 objects moves the expected number on by 4, a plain
            // node by 1: the same steps spliceNested() and addNode() take.
            next += node.nested ? node.nested->objectCount : 1;
        }
        MINIGOLF_CHECK(next == proto.objectCount, "a template makes as many objects as it numbers");
    }
}

}  // namespace

// source is taken by value because the compile keeps pointers into it. out has to arrive without
// nodes, since new ones are appended and the root must be node 0. After a failure out is left
// partly filled and is not to be used.
bool TemplateCompiler::compile(const std::string& file, json source, Prototype& out, std::string* error) {
    Compilation compilation(file, registry_, loader_, documents_, out);
    bool ok = compilation.buildNodes(source);
    // Paths can only be resolved against a complete tree, so component errors are not looked for
    // until the tree itself is right.
    ok = ok && compilation.compileComponents();
    out.objectCount = compilation.objectCount();
    if (ok) checkCompiled(out);
    // error may be null, and is not touched on success. Every message ends in a newline, so the
    // last one is trimmed off.
    if (!ok && error) {
        *error = compilation.errors();
        while (!error->empty() && error->back() == '\n') error->pop_back();
    }
    return ok;
}

}  // namespace engine::content
