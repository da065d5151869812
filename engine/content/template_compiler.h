#pragma once
// Turns a template's JSON into a Prototype, checking everything instantiation relies on.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/content/prototype.h"

namespace engine::content {

class TemplateCompiler {
public:
    // Loads (and checks) another template by path: its JSON, or null with the error set.
    using NestedLoader = std::function<const Prototype*(std::string_view path, std::string* error)>;
    // The JSON of a template that an instance with overrides writes out in its place (one the
    // NestedLoader has checked): it lives as long as the compiler, or null with the error set.
    using DocumentLoader = std::function<const nlohmann::json*(std::string_view path, std::string* error)>;

    TemplateCompiler(const ComponentRegistry& registry, NestedLoader loader, DocumentLoader documents)
        : registry_(registry), loader_(std::move(loader)), documents_(std::move(documents)) {}

    // False with "file: /json/location: message" lines in *error.
    bool compile(const std::string& file, nlohmann::json source, Prototype& out, std::string* error);

private:
    const ComponentRegistry& registry_;
    NestedLoader loader_;
    DocumentLoader documents_;
};

}  // namespace engine::content
