#pragma once
// The named materials of the game, read from JSON documents (content/Materials.json and any
// document content adds). Pointers to materials stay valid for the library's lifetime;
// reloading a name updates it in place.
//
// Document format:
//   { "materials": {
//       "carpet_green": { "color": "#3FA34D", "secondaryColor": "#358A41", "texture": "checker",
//                         "textureScale": 1.0, "uv": "world" },
//       "water_blue":   { "color": "#3DA5D9", "opacity": 0.7, "texture": "water" },
//       ... } }
// Members: color, secondaryColor ("#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1),
// opacity (0..1, multiplies the alpha; below 1 makes the material transparent unless
// "transparent" says otherwise), texture (none, grass, checker or carpet, wood, stone, water,
// sky), textureScale (> 0), uv (world, mesh), transparent, unlit, emissive (colour).
#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/material.h"

namespace engine::content {
class ContentLibrary;
}

namespace engine::graphics {

class MaterialLibrary {
public:
    MaterialLibrary();

    // Adds or replaces every valid entry; a bad entry is logged (naming the source and the
    // material) and skipped, leaving any earlier definition in place. Returns the entries taken.
    int load(const nlohmann::json& document, std::string_view source);
    int loadFile(const std::filesystem::path& file);
    // The settings document at a resource path ("Materials" is content/Materials.json).
    int loadFromContent(const content::ContentLibrary& content, std::string_view path = "Materials");

    void add(Material material);
    const Material* find(std::string_view name) const;
    // The named material, or the fallback (with one warning per unknown name).
    const Material& resolve(std::string_view name) const;
    const Material& fallback() const { return fallback_; }
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;
    std::size_t size() const { return materials_.size(); }
    // Bumped by every change, so a renderer knows to refresh what it derived.
    std::uint64_t revision() const { return revision_; }

    // Parses one entry; false with the reason in *error.
    static bool parse(const std::string& name, const nlohmann::json& entry, Material& out, std::string* error);

private:
    std::map<std::string, Material, std::less<>> materials_;
    Material fallback_;
    mutable std::set<std::string, std::less<>> warnedMissing_;
    std::uint64_t revision_ = 1;
};

}  // namespace engine::graphics
