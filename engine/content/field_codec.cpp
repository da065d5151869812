/*
 * Checks JSON field values while a template is compiled, and binds event calls when it is
 * instantiated. The compile steps rewrite values in place into the form the apply steps read:
 * colour text becomes four numbers, and a reference path becomes a node number. The apply steps do
 * not check again, so they must be given JSON that compile accepted. Errors go through the compile
 * context, whose push and pop track the location of nested values and must stay balanced.
 */
#include "engine/content/field_codec.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "engine/content/registry.h"

namespace engine::content {

using nlohmann::json;

// The article is part of the text because callers append it straight after "got ".
std::string jsonKind(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "an integer";
        case json::value_t::number_float: return "a number";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        default: return "an unsupported value";
    }
}

std::optional<std::int32_t> int32Of(const json& value) {
    // Unsigned values must be tested first, because is_number_integer is also true for them. Read
    // as int64, 18446744073709551615 would wrap to -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    return std::nullopt;
}

bool finiteNumber(const json& value, bool asFloat) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // 1e39 is finite as a double but above FLT_MAX (about 3.4e38), so it passes for a double field
    // and fails for a float one.
    return std::isfinite(number) && (!asFloat || std::fabs(number) <= FLT_MAX);
}

namespace detail {

namespace {
bool parseHexColor(const std::string& text, json& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha starts at 1, so the seven-character form gives an opaque colour.
    float channels[4] = {1, 1, 1, 1};
    // Each step takes two hex digits for one channel: "#FF8000" gives 1, 128/255 (about 0.502) and
    // 0, with alpha left at 1.
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        char buf[3] = {text[i], text[i + 1], 0};
        char* end = nullptr;
        long v = std::strtol(buf, &end, 16);
        if (end != buf + 2) return false;
        channels[c] = static_cast<float>(v) / 255.0f;
    }
    // Written only after every pair has parsed, so on failure the caller's value still holds the
    // original text for its error message.
    out = json::array({channels[0], channels[1], channels[2], channels[3]});
    return true;
}
}  // namespace

bool compileVector(json& v, CompileContext& ctx, int size, bool allowColorText) {
    if (allowColorText && v.is_string()) {
        if (parseHexColor(v.get<std::string>(), v)) return true;
        return ctx.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + v.dump());
    }
    if (!v.is_array()) return ctx.fail("expected an array of " + std::to_string(size) + " numbers, got " + jsonKind(v));
    // An RGB colour may leave out alpha.
    if (allowColorText && v.size() == 3) v.push_back(1.0);
    if (static_cast<int>(v.size()) != size)
        return ctx.fail("expected " + std::to_string(size) + " numbers, got " + std::to_string(v.size()));
    for (auto& item : v) {
        if (!item.is_number()) return ctx.fail("expected numbers, got " + jsonKind(item));
        // Checked against the float range whatever the number's JSON form, since applyVector reads
        // each item as a float.
        if (!finiteNumber(item, true)) return ctx.fail("a number that is not finite or does not fit a float");
    }
    return true;
}

// Reads exactly size items with no bounds check; compileVector has already fixed the array's
// length.
void applyVector(float* out, const json& v, int size) {
    for (int i = 0; i < size; ++i) out[i] = v[static_cast<std::size_t>(i)].get<float>();
}

// A null need accepts any object, and needName is then never read. Null JSON passes as an empty
// reference, so a caller that requires a target must reject null itself.
bool compileObjectRef(json& v, CompileContext& ctx, const std::function<bool(const Component&)>* need,
                      const char* needName) {
    if (v.is_null()) return true;
    // The contains test must come before v["ref"], because indexing a non-const JSON object
    // inserts a missing key.
    if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string())
        return ctx.fail("expected a reference {\"ref\": \"path\"} or null, got " + jsonKind(v));
    std::string path = v["ref"].get<std::string>();
    auto node = ctx.resolveObject(path);
    if (!node) return ctx.fail("no object at path \"" + path + "\"");
    if (need && !ctx.nodeHas(*node, *need))
        return ctx.fail("object at \"" + path + "\" has no " + needName + " component");
    // Replaces the path with its number, so apply can fetch the object without resolving a path.
    v = json{{"$node", *node}};
    return true;
}

}  // namespace detail

bool FieldCodec<TemplateRef>::compile(json& v, CompileContext& ctx) {
    if (v.is_null()) return true;
    if (!v.is_string()) return ctx.fail("expected a template path, got " + jsonKind(v));
    // Empty text is stored as null, so both spellings of "no template" reach apply in one form.
    if (v.get<std::string>().empty()) {
        v = nullptr;
        return true;
    }
    return ctx.templateExists(v.get<std::string>());
}

bool FieldCodec<ContentEvent>::compile(json& v, CompileContext& ctx) {
    if (v.is_null()) {
        v = json::array();
        return true;
    }
    if (!v.is_array()) return ctx.fail("expected an array of calls, got " + jsonKind(v));
    bool ok = true;
    // A bad call does not end the loop: the remaining calls are still checked, so one load can
    // report several errors.
    for (std::size_t i = 0; i < v.size(); ++i) {
        ctx.push(std::to_string(i));
        json& call = v[i];
        // Records the error and carries on instead of returning, so the pop at the end of the
        // iteration is always reached.
        auto failHere = [&](const std::string& m) {
            ok = false;
            ctx.fail(m);
        };
        if (!call.is_object()) {
            failHere("expected a call {target, component, method}, got " + jsonKind(call));
        } else if (!call.contains("component") || !call["component"].is_string() || !call.contains("method") ||
                   !call["method"].is_string()) {
            failHere("a call needs \"target\", \"component\" and \"method\"");
        } else {
            for (auto it = call.begin(); it != call.end(); ++it)
                if (it.key() != "target" && it.key() != "component" && it.key() != "method" && it.key() != "arg")
                    failHere("unknown member \"" + it.key() + "\" in a call");
            const TypeInfo* type = ctx.registry().find(call["component"].get<std::string>());
            const MethodInfo* method = type ? type->method(call["method"].get<std::string>()) : nullptr;
            if (!type) {
                failHere("unknown component type \"" + call["component"].get<std::string>() + "\"");
            } else if (!method) {
                failHere(type->name + " has no bindable method \"" + call["method"].get<std::string>() + "\"");
            } else {
                // A call without a target gets the path ".", which is resolved and checked like a
                // written one.
                json target = call.contains("target") ? call["target"] : json{{"ref", "."}};
                ctx.push("target");
                // The target must carry a component that passes the named type's dynamic_cast
                // test, so a derived component also qualifies.
                std::function<bool(const Component&)> need = type->isInstance;
                bool targetOk = detail::compileObjectRef(target, ctx, &need, type->name.c_str());
                ctx.pop();
                // compileObjectRef accepts null, but a call has to act on something, so null is
                // refused here.
                if (target.is_null()) {
                    failHere("a call needs a target");
                    targetOk = false;
                }
                ok = ok && targetOk;
                call["target"] = target;
                bool hasArg = call.contains("arg");
                // A missing argument becomes null, which fails each typed check below, so a method
                // that takes an argument cannot be bound without one.
                const json arg = hasArg ? call["arg"] : json();
                switch (method->arg) {
                    case ArgKind::None:
                        if (hasArg) failHere(method->name + " takes no argument");
                        break;
                    case ArgKind::Int:
                        if (!arg.is_number_integer()) failHere(method->name + " takes an integer argument");
                        else if (!int32Of(arg)) failHere(method->name + " takes a 32-bit integer argument");
                        break;
                    case ArgKind::Float:
                        // Integers pass too: 2 is a valid argument for a float method.
                        if (!finiteNumber(arg, true)) failHere(method->name + " takes a finite number argument");
                        break;
                    case ArgKind::String:
                        if (!arg.is_string()) failHere(method->name + " takes a string argument");
                        break;
                    case ArgKind::Bool:
                        if (!arg.is_boolean()) failHere(method->name + " takes a true/false argument");
                        break;
                }
            }
        }
        ctx.pop();
    }
    return ok;
}

// Replaces whatever the event held. The type and method lookups are used without null checks,
// relying on compile having found both names.
void FieldCodec<ContentEvent>::apply(ContentEvent& out, const json& v, ApplyContext& ctx) {
    out = ContentEvent();
    for (auto& call : v) {
        const TypeInfo* type = ctx.registry().find(call["component"].get<std::string>());
        GameObject* target = ctx.node(call["target"]["$node"].get<int>());
        ContentEvent::Call bound;
        bound.method = type->method(call["method"].get<std::string>());
        // The first matching component in the object's order is bound. If there is no object or no
        // match, the call is still added, with its target left at the default.
        if (target)
            for (auto& c : target->components())
                if (type->isInstance(*c)) {
                    bound.target = c.get();
                    break;
                }
        // The conditional yields a temporary copy, which this const reference keeps alive to the
        // end of the iteration.
        const json& arg = call.contains("arg") ? call["arg"] : json();
        // The argument is read as the method's own kind, not the JSON's: the registered wrapper
        // fetches it with std::get, which throws on another alternative. So 2 for a float method
        // is stored as 2.0f.
        switch (bound.method->arg) {
            case ArgKind::None: break;
            case ArgKind::Int: bound.arg = arg.get<int>(); break;
            case ArgKind::Float: bound.arg = arg.get<float>(); break;
            case ArgKind::String: bound.arg = arg.get<std::string>(); break;
            case ArgKind::Bool: bound.arg = arg.get<bool>(); break;
        }
        out.add(std::move(bound));
    }
}

}  // namespace engine::content
