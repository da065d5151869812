/*
 * Expands an instance with overrides into plain JSON: a copy of its template's document with the
 * overrides applied in order and the instance's own members laid on top. It works on JSON alone
 * and knows no component types or field rules, so the result still has to go through the template
 * compiler. Every helper stops at its first error, which travels out through one shared Failure.
 */
#include "engine/content/template_instance.h"

#include <array>
#include <string_view>

#include "engine/content/field_codec.h"

namespace engine::content {

using nlohmann::json;

namespace {

// These replace the root's member whole: an instance's rect takes the place of the template's
// without merging the two.
constexpr std::array<const char*, 7> kRootMembers = {"name", "tag", "active", "position", "rotation", "scale", "rect"};
constexpr std::array<const char*, 5> kOverrideKeys = {"object", "component", "fields", "children", "comment"};
constexpr std::array<const char*, 4> kInstanceKeys = {"template", "overrides", "components", "children"};

template <std::size_t N>
bool listed(const std::array<const char*, N>& keys, std::string_view key) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// Where an error is: set once, the first one found.
struct Failure {
    // May be null, in which case the error is dropped and only the false result remains.
    InstanceError* out;
    bool operator()(std::string location, std::string message) const {
        if (out) *out = {std::move(location), std::move(message)};
        return false;
    }
};

// The object at a path of names from `root`, or null.
json* objectAt(json& root, std::string_view path) {
    json* at = &root;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts and "." stay where they are, so "", "." and "/" all name the root. Unlike in
        // the compiler's resolveObject(), ".." has no special meaning and is looked up as a name.
        if (part.empty() || part == ".") continue;
        auto children = at->find("children");
        if (children == at->end() || !children->is_array()) return nullptr;
        json* next = nullptr;
        // The first child of that name wins. A child written without a "name" cannot be reached,
        // even though the compiler gives it one later.
        for (json& child : *children)
            if (child.is_object() && child.contains("name") && child["name"] == part) {
                next = &child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// Changes the tree directly, so a later entry can address children that an earlier one added. An
// error may leave the tree half changed; writeOutInstance() then throws it away.
bool applyOverride(json& tree, const json& entry, const std::string& where, const Failure& fail) {
    if (!entry.is_object()) return fail(where, "expected an override object, got " + jsonKind(entry));
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (!listed(kOverrideKeys, it.key()))
            return fail(where + "/" + it.key(), "unknown override member (expected object, component, fields, children)");
    std::string path = ".";
    if (entry.contains("object")) {
        if (!entry["object"].is_string()) return fail(where + "/object", "expected a path, got " + jsonKind(entry["object"]));
        path = entry["object"].get<std::string>();
    }
    json* target = objectAt(tree, path);
    if (!target || !target->is_object())
        return fail(where + "/object", "the template has no object at path \"" + path + "\"");
    if (entry.contains("component") != entry.contains("fields"))
        return fail(where, "\"component\" and \"fields\" go together");
    if (entry.contains("component")) {
        const json& type = entry["component"];
        if (!type.is_string()) return fail(where + "/component", "expected a component type, got " + jsonKind(type));
        const json& fields = entry["fields"];
        if (!fields.is_object()) return fail(where + "/fields", "expected an object of fields, got " + jsonKind(fields));
        json* found = nullptr;
        int count = 0;
        // The array holds what the template's own file wrote. Components brought by a template
        // this object nests are not in it, so naming one of them gives a count of 0. Matches are
        // counted to the end, because with two of a type it would be unclear which one is meant.
        if (auto components = target->find("components"); components != target->end() && components->is_array())
            for (json& component : *components)
                if (component.is_object() && component.contains("type") && component["type"] == type) {
                    found = &component;
                    ++count;
                }
        if (count != 1)
            return fail(where + "/component", "\"" + path + "\" carries " + (count ? "more than one" : "no") + " " +
                                                  type.get<std::string>() + " written in the template");
        // A field named like the entry's own keys sits in its "fields" object, there as here.
        for (auto f = fields.begin(); f != fields.end(); ++f) {
            // Written straight into the component, a field called "type" would change the
            // component's type. Under "fields" the compiler reads it as a field.
            const bool entryKey = f.key() == "type" || f.key() == "enabled" || f.key() == "comment";
            if (entryKey) (*found)["fields"][f.key()] = f.value();
            else (*found)[f.key()] = f.value();
        }
    }
    if (entry.contains("children")) {
        const json& children = entry["children"];
        if (!children.is_array()) return fail(where + "/children", "expected an array of objects, got " + jsonKind(children));
        // Indexing adds a null when the key is missing, which the next line turns into an empty
        // array to append to.
        json& own = (*target)["children"];
        if (own.is_null()) own = json::array();
        if (!own.is_array()) return fail(where + "/object", "\"" + path + "\"'s children are not an array");
        // Appended as they are; the compiler checks them when it walks the finished tree.
        for (const json& child : children) own.push_back(child);
    }
    return true;
}

// The instance's own members over the root of `tree`, its components and children after the root's.
bool applyInstanceMembers(json& tree, const json& instance, const Failure& fail) {
    for (const char* member : kRootMembers)
        if (instance.contains(member)) tree[member] = instance[member];
    // This runs after the overrides, so a template root with child A, an override adding B to the
    // root and an instance with child C end up as A, B, C. It also means no override can name C.
    for (const char* list : {"components", "children"}) {
        if (!instance.contains(list)) continue;
        const json& added = instance[list];
        if (!added.is_array()) return fail(list, "expected an array, got " + jsonKind(added));
        json& own = tree[list];
        if (own.is_null()) own = json::array();
        if (!own.is_array()) return fail(list, std::string("the template's ") + list + " are not an array");
        for (const json& item : added) own.push_back(item);
    }
    return true;
}

// The instance must contain "overrides", which hasOverrides() establishes, because it is read
// below without a test.
bool writeOut(json& tree, const json& instance, const Failure& fail) {
    if (!tree.is_object()) return fail("template", "the template is not an object");
    // Only known members are carried over, so a misspelled one would vanish without a word if it
    // were not refused here.
    for (auto it = instance.begin(); it != instance.end(); ++it)
        if (!listed(kRootMembers, it.key()) && !listed(kInstanceKeys, it.key()) && it.key() != "comment")
            return fail(it.key(), "unknown instance member");
    const json& overrides = instance["overrides"];
    if (!overrides.is_array()) return fail("overrides", "expected an array of overrides, got " + jsonKind(overrides));
    // The written-out root carries no comment: the template's goes here, and the instance's is not
    // copied.
    tree.erase("comment");
    for (std::size_t i = 0; i < overrides.size(); ++i)
        if (!applyOverride(tree, overrides[i], "overrides/" + std::to_string(i), fail)) return false;
    return applyInstanceMembers(tree, instance, fail);
}

}  // namespace

// False for anything that is not an object, so the compiler can ask before it has checked the
// node's kind. An instance with "template" alone is also false and is spliced instead.
bool hasOverrides(const json& node) { return node.is_object() && node.contains("template") && node.contains("overrides"); }

// Works on a copy, so the template's document can serve any number of instances unchanged.
std::optional<json> writeOutInstance(const json& templateDoc, const json& instance, InstanceError* error) {
    json tree = templateDoc;
    if (!writeOut(tree, instance, Failure{error})) return std::nullopt;
    return tree;
}

}  // namespace engine::content
