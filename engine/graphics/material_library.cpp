/*
 * Reads named materials from JSON and looks them up for drawing. loadFile and loadFromContent
 * differ in where the document comes from and both end in load, which parses entry by entry and
 * stores the good ones through add. A bad entry costs only itself, while a bad document adds
 * nothing; materials stored earlier stay in both cases. Lookups go through find, which may return
 * null, or resolve, which always has a look to give.
 */
#include "engine/graphics/material_library.h"

#include <optional>

#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/files/kept_file.h"

namespace engine::graphics {

using nlohmann::json;

namespace {

// Value of one hex digit in either case, or -1, which the caller must test before combining two of
// them.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes a hex string or an array of three or four numbers; without an alpha the colour is opaque.
// Anything else gives nullopt, leaving the message to the caller, who knows the member's name.
std::optional<glm::vec4> parseColour(const json& value) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (text.size() != 7 && text.size() != 9) return std::nullopt;
        if (text[0] != '#') return std::nullopt;
        glm::vec4 out{1.0f};
        // Steps over pairs after the '#': in "#FF8000" i = 0, 2, 4 reads FF, 80, 00 as 1.0, 0.502
        // and 0.0. The length check above guarantees whole pairs.
        for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
            int hi = hexDigit(text[i + 1]);
            int lo = hexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out[static_cast<int>(i / 2)] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return out;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        glm::vec4 out{1.0f};
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return std::nullopt;
            // Array values are fractions, not bytes, and are clamped rather than refused: [255, 0,
            // 0] reads as [1, 0, 0].
            out[static_cast<int>(i)] = glm::clamp(value[i].get<float>(), 0.0f, 1.0f);
        }
        return out;
    }
    return std::nullopt;
}

std::optional<TextureKind> parseTextureKind(std::string_view text) {
    // A second name for the checker pattern. The other names come from textureKindName, so
    // changing one there changes what content may say; the list in parse's message is written out
    // separately.
    if (text == "carpet") return TextureKind::Checker;
    for (TextureKind kind : {TextureKind::None, TextureKind::Grass, TextureKind::Checker, TextureKind::Wood,
                             TextureKind::Stone, TextureKind::Water, TextureKind::Sky})
        if (text == textureKindName(kind)) return kind;
    return std::nullopt;
}

}  // namespace

// The fallback is kept apart from the stored materials, so find() does not see it.
MaterialLibrary::MaterialLibrary() {
    // A neutral light grey: an unknown name still draws, without shouting in magenta.
    fallback_.name = "default";
    fallback_.color = {0.82f, 0.82f, 0.84f, 1.0f};
    fallback_.secondaryColor = fallback_.color;
}

// Fills a local material and moves it to `out` at the very end, so a refused entry leaves `out` as
// it was. Unknown members are refused, which makes a misspelt name show up. `error` may be null.
bool MaterialLibrary::parse(const std::string& name, const json& entry, Material& out, std::string* error) {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (!entry.is_object()) return fail("expected an object");
    Material m;
    m.name = name;
    // Held back until every member is read, so the result does not depend on their order.
    std::optional<float> opacity;
    std::optional<bool> transparent;
    bool secondarySet = false;
    for (auto it = entry.begin(); it != entry.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        if (key == "color" || key == "secondaryColor" || key == "emissive") {
            auto colour = parseColour(v);
            if (!colour) return fail("\"" + key + "\": expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b(, a)]");
            if (key == "color") m.color = *colour;
            else if (key == "secondaryColor") {
                m.secondaryColor = *colour;
                secondarySet = true;
            } else m.emissive = glm::vec3(*colour);
        } else if (key == "opacity") {
            if (!v.is_number()) return fail("\"opacity\": expected a number");
            opacity = v.get<float>();
            if (*opacity < 0.0f || *opacity > 1.0f) return fail("\"opacity\": must be between 0 and 1");
        } else if (key == "texture") {
            auto kind = v.is_string() ? parseTextureKind(v.get<std::string>()) : std::nullopt;
            if (!kind) return fail("\"texture\": expected none, grass, checker, carpet, wood, stone, water or sky");
            m.texture = *kind;
        } else if (key == "textureScale") {
            if (!v.is_number() || v.get<float>() <= 0.0f) return fail("\"textureScale\": expected a positive number");
            m.textureScale = v.get<float>();
        } else if (key == "uv") {
            std::string text = v.is_string() ? v.get<std::string>() : std::string();
            if (text == "world") m.uv = UvMode::World;
            else if (text == "mesh") m.uv = UvMode::Mesh;
            else return fail("\"uv\": expected \"world\" or \"mesh\"");
        } else if (key == "transparent" || key == "unlit") {
            if (!v.is_boolean()) return fail("\"" + key + "\": expected true or false");
            if (key == "unlit") m.unlit = v.get<bool>();
            else transparent = v.get<bool>();
        } else {
            return fail("unknown member \"" + key + "\"");
        }
    }
    // Opacity multiplies the colour's own alpha: "#FFFFFF80" with opacity 0.5 ends at about 0.25.
    if (opacity) m.color.a *= *opacity;
    // After the opacity, so that the copied second colour carries the same alpha.
    if (!secondarySet) m.secondaryColor = m.color;
    // An explicit value wins, even false on a colour with alpha below 1; otherwise the final alpha
    // decides, so this comes after the opacity.
    m.transparent = transparent.value_or(m.color.a < 1.0f);
    out = std::move(m);
    return true;
}

int MaterialLibrary::load(const json& document, std::string_view source) {
    const std::string where(source);
    // The checks run in this order because indexing a const document needs the key to be there.
    if (!document.is_object() || !document.contains("materials") || !document["materials"].is_object()) {
        log::error(where + ": expected an object with a \"materials\" object");
        return 0;
    }
    int taken = 0;
    for (auto it = document["materials"].begin(); it != document["materials"].end(); ++it) {
        Material parsed;
        std::string reason;
        if (!parse(it.key(), it.value(), parsed, &reason)) {
            log::error(where + ": material \"" + it.key() + "\" skipped: " + reason);
            continue;
        }
        add(std::move(parsed));
        ++taken;
    }
    return taken;
}

int MaterialLibrary::loadFile(const std::filesystem::path& file) {
    // A regular file only, never waited on (a FIFO in its place), of a size a library can be.
    constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
    files::FileRead read = files::readRegularFile(file, kMaxBytes);
    if (read.status != files::FileRead::Status::Read) {
        // An absent file comes back without a message, so one is made here.
        log::error("materials not loaded, " + (read.error.empty() ? "cannot read " + file.string() : read.error));
        return 0;
    }
    std::string error;
    std::optional<json> doc = content::parseDocument(file.string(), read.text, &error);
    if (!doc) {
        log::error("materials not loaded, " + error);
        return 0;
    }
    return load(*doc, file.string());
}

// The path also serves as the prefix of the messages load writes.
int MaterialLibrary::loadFromContent(const content::ContentLibrary& content, std::string_view path) {
    std::string error;
    auto doc = content.readDocument(path, &error);
    if (!doc) {
        log::error("materials not loaded: " + error);
        return 0;
    }
    return load(*doc, std::string(path));
}

void MaterialLibrary::add(Material material) {
    // Copied first, since the material is moved away below while the name is still needed as the
    // key.
    std::string name = material.name;
    // An existing entry is assigned in place, so a pointer find() gave out earlier shows the new
    // look. The last material added under a name wins.
    if (auto it = materials_.find(name); it != materials_.end()) it->second = std::move(material);
    else materials_.emplace(std::move(name), std::move(material));
    // Goes up for a replacement as well as for a new name, so loading ten materials raises it by
    // ten.
    ++revision_;
}

const Material* MaterialLibrary::find(std::string_view name) const {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : &it->second;
}

// Looks in the stored materials first, so content can define its own "default". Without one, that
// name and the empty name get the fallback silently.
const Material& MaterialLibrary::resolve(std::string_view name) const {
    if (const Material* m = find(name)) return *m;
    if (name == fallback_.name) return fallback_;
    // emplace reports whether the name is new to the set, so an unknown name warns once and not on
    // each lookup.
    if (!name.empty() && warnedMissing_.emplace(name).second)
        log::warning("unknown material \"" + std::string(name) + "\", drawn with the default look");
    return fallback_;
}

// Stored materials only: "default" is listed just when one was added under that name.
std::vector<std::string> MaterialLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(materials_.size());
    for (auto& [name, m] : materials_) out.push_back(name);
    return out;
}

}  // namespace engine::graphics
