#pragma once
// Templates under content/ by resource path ("Levels/Level 3" is content/Levels/Level 3.json).
// A template is checked completely when first loaded (component types, field names, value
// kinds, object paths, nested templates) and cached; instantiating a checked template
// cannot fail. Errors name the file and the JSON location.
//
// Template format:
//   { "name": "Level 3", "tag": "Untagged", "active": true,
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z] or s,
//     "rect": { "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//               "position": [x, y], "size": [w, h] },
//     "components": [ { "type": "LevelConfig", "enabled": true, "<field>": <value>, ... } ],
//       (a field named "type", "enabled" or "comment" goes in "fields": { "type": <value> })
//     "children": [ <object>, { "template": "Props/Flag", "name": ..., "position": ... } ] }
// An object naming a "template" is that template's objects: its own members apply on top of
// the template's root, its components and children come after the root's. With "overrides" it
// may also change what the template holds (template_instance.h).
// A scene ("Scenes/<name>") has the same shape; its children become the scene's roots.
// References: {"ref": "Child/Sub"} relative to the object carrying the component; ".." is the
// parent, "/" starts at the template's root. Events: [{"target": {"ref": ".."},
// "component": "Type", "method": "Name", "arg": <optional int/float/string/bool>}].
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/content/registry.h"
#include "engine/files/json_document.h"
#include "engine/core/template_provider.h"

namespace engine::content {

struct Prototype;

constexpr int kMaxNesting = files::kMaxJsonNesting;
// Prefabs named by template fields are checked when the template naming them loads.
constexpr int kMaxTemplateFieldDepth = 32;
// Objects one load may check over all the files it reads. A nested template is checked once,
// but one an instance with overrides writes out is checked again in every file placing it, so
// a chain of such files, each placing the next, would otherwise cost its length times the size.
constexpr std::size_t kMaxObjectsCheckedPerLoad = 250000;

// The JSON of a content file (comments allowed); nullopt with "file: reason" in *error when it
// does not parse or nests deeper than kMaxNesting.
std::optional<nlohmann::json> parseDocument(const std::string& file, const std::string& text, std::string* error);

class ContentLibrary final : public TemplateProvider {
public:
    ContentLibrary(std::filesystem::path root, const ComponentRegistry& registry);
    ~ContentLibrary() override;

    // The checked template, or null with the reason in *error.
    const Prototype* load(std::string_view path, std::string* error = nullptr);
    bool exists(std::string_view path) const;
    // Raw JSON of a settings document under content/ (not a template); nullopt when absent.
    std::optional<nlohmann::json> readDocument(std::string_view path, std::string* error = nullptr) const;
    // Resolved file of a resource path; nullopt when the path is malformed or leaves content/.
    std::optional<std::filesystem::path> fileOf(std::string_view path) const;

    GameObject* instantiate(World& world, std::string_view path, GameObject* parent, std::string* error) override;
    bool templateExists(std::string_view path) override { return exists(path); }
    std::vector<std::string> templatesIn(std::string_view folder) override;
    bool prepareScene(std::string_view name, std::string* error) override;
    bool loadScene(World& world, std::string_view name, std::string* error) override;
    bool invokeMethod(Component& component, std::string_view method) override;

    const ComponentRegistry& registry() const { return registry_; }
    const std::filesystem::path& root() const { return root_; }

private:
    GameObject* build(World& world, const Prototype& proto, GameObject* parent, bool rootOnly);
    void loadWithNested(const std::string& path);
    // The JSON of a template an instance with overrides writes out (read once, then kept).
    const nlohmann::json* document(std::string_view path, std::string* error);

    std::filesystem::path root_;
    const ComponentRegistry& registry_;
    std::map<std::string, std::unique_ptr<Prototype>, std::less<>> cache_;
    // The JSON of the templates that instances with overrides write out, read once each.
    std::map<std::string, nlohmann::json, std::less<>> documents_;
    std::vector<std::string> loading_;  // cycle detection for nested templates
    std::map<std::string, std::string, std::less<>> failed_;  // errors met during the current load
    int depth_ = 0;                                           // loads in progress, one inside another
    std::size_t checkedInLoad_ = 0;                           // objects checked since the outermost load began
};

}  // namespace engine::content
