#pragma once
// How a field's JSON value is checked when a template loads (compile) and written into a
// component when it is instantiated (apply). Compile may rewrite the value in place (object
// paths become node numbers), so apply never fails.
//
// Supported field types: bool, int, float, double, std::string, glm::vec2/3/4 (a vec4 also
// accepts "#RRGGBB" or "#RRGGBBAA"), enums with EnumNames, Ref<GameObject>, Ref<T> of a
// component type, TemplateRef, ContentEvent, std::vector of any of these, and plain records
// with a FieldCodec of their own.
#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/content_event.h"
#include "engine/content/enum_names.h"
#include "engine/content/template_ref.h"
#include "engine/core/game_object.h"

namespace engine::content {

struct TypeInfo;
class ComponentRegistry;

class CompileContext {
public:
    virtual ~CompileContext() = default;
    // Records the error with the current JSON location; always returns false.
    virtual bool fail(const std::string& message) = 0;
    // Node number of the object at the path, relative to the object being compiled.
    virtual std::optional<int> resolveObject(std::string_view path) = 0;
    // Whether the node carries a component that passes the check.
    virtual bool nodeHas(int node, const std::function<bool(const Component&)>& isInstance) = 0;
    virtual bool templateExists(std::string_view path) = 0;
    virtual const ComponentRegistry& registry() const = 0;
    // Location for nested values ("[2]", "/target").
    virtual void push(std::string segment) = 0;
    virtual void pop() = 0;
};

class ApplyContext {
public:
    virtual ~ApplyContext() = default;
    virtual GameObject* node(int id) = 0;
    virtual const ComponentRegistry& registry() const = 0;
};

std::string jsonKind(const nlohmann::json& value);

// The value as a 32-bit int; nullopt for anything else, including integers out of range in
// either JSON form (a huge unsigned one must not wrap into range).
std::optional<std::int32_t> int32Of(const nlohmann::json& value);
// Whether a JSON number is finite and within F's range (a number too large for a float
// would turn infinite when read, and an infinite position or size breaks everything after it).
bool finiteNumber(const nlohmann::json& value, bool asFloat);
template <class F>
bool finiteIn(const nlohmann::json& value) {
    return finiteNumber(value, std::is_same_v<F, float>);
}

template <class T, class = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static bool compile(nlohmann::json& v, CompileContext& ctx) {
        return v.is_boolean() || ctx.fail("expected true or false, got " + jsonKind(v));
    }
    static void apply(bool& out, const nlohmann::json& v, ApplyContext&) { out = v.get<bool>(); }
};

template <>
struct FieldCodec<int> {
    static bool compile(nlohmann::json& v, CompileContext& ctx) {
        if (!v.is_number_integer()) return ctx.fail("expected an integer, got " + jsonKind(v));
        return int32Of(v).has_value() || ctx.fail("integer out of 32-bit range");
    }
    static void apply(int& out, const nlohmann::json& v, ApplyContext&) { out = v.get<int>(); }
};

template <class F>
struct FieldCodec<F, std::enable_if_t<std::is_floating_point_v<F>>> {
    static bool compile(nlohmann::json& v, CompileContext& ctx) {
        if (!v.is_number()) return ctx.fail("expected a number, got " + jsonKind(v));
        return finiteIn<F>(v) || ctx.fail("a number that is not finite or out of range");
    }
    static void apply(F& out, const nlohmann::json& v, ApplyContext&) { out = v.get<F>(); }
};

template <>
struct FieldCodec<std::string> {
    static bool compile(nlohmann::json& v, CompileContext& ctx) {
        return v.is_string() || ctx.fail("expected a string, got " + jsonKind(v));
    }
    static void apply(std::string& out, const nlohmann::json& v, ApplyContext&) { out = v.get<std::string>(); }
};

namespace detail {
bool compileVector(nlohmann::json& v, CompileContext& ctx, int size, bool allowColorText);
void applyVector(float* out, const nlohmann::json& v, int size);
}  // namespace detail

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return detail::compileVector(v, ctx, N, N == 4); }
    static void apply(glm::vec<N, float, glm::defaultp>& out, const nlohmann::json& v, ApplyContext&) {
        detail::applyVector(&out[0], v, N);
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool compile(nlohmann::json& v, CompileContext& ctx) {
        if (v.is_number_integer()) {
            if (auto number = int32Of(v))
                for (auto& [name, value] : EnumNames<E>::values)
                    if (static_cast<long long>(value) == *number) return true;
            return ctx.fail("no such value: " + v.dump());
        }
        if (v.is_string()) {
            for (auto& [name, value] : EnumNames<E>::values)
                if (v.get<std::string>() == name) {
                    v = static_cast<long long>(value);
                    return true;
                }
            return ctx.fail("no such value: " + v.dump());
        }
        return ctx.fail("expected a name or an integer, got " + jsonKind(v));
    }
    static void apply(E& out, const nlohmann::json& v, ApplyContext&) { out = static_cast<E>(v.get<long long>()); }
};

namespace detail {
// {"ref": "path"} becomes {"$node": n}; null stays null (an empty reference).
bool compileObjectRef(nlohmann::json& v, CompileContext& ctx, const std::function<bool(const Component&)>* need,
                      const char* needName);
}  // namespace detail

template <>
struct FieldCodec<Ref<GameObject>> {
    static bool compile(nlohmann::json& v, CompileContext& ctx) {
        return detail::compileObjectRef(v, ctx, nullptr, nullptr);
    }
    static void apply(Ref<GameObject>& out, const nlohmann::json& v, ApplyContext& ctx) {
        out = v.is_null() ? nullptr : ctx.node(v.at("$node").get<int>());
    }
};

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool compile(nlohmann::json& v, CompileContext& ctx) {
        std::function<bool(const Component&)> need = [](const Component& c) {
            return dynamic_cast<const T*>(&c) != nullptr;
        };
        return detail::compileObjectRef(v, ctx, &need, T::kTypeName);
    }
    static void apply(Ref<T>& out, const nlohmann::json& v, ApplyContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        GameObject* target = ctx.node(v.at("$node").get<int>());
        out = target ? target->getComponent<T>() : nullptr;
    }
};

template <>
struct FieldCodec<TemplateRef> {
    static bool compile(nlohmann::json& v, CompileContext& ctx);
    static void apply(TemplateRef& out, const nlohmann::json& v, ApplyContext&) {
        out.path = v.is_null() ? std::string() : v.get<std::string>();
    }
};

template <>
struct FieldCodec<ContentEvent> {
    static bool compile(nlohmann::json& v, CompileContext& ctx);
    static void apply(ContentEvent& out, const nlohmann::json& v, ApplyContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool compile(nlohmann::json& v, CompileContext& ctx) {
        if (!v.is_array()) return ctx.fail("expected an array, got " + jsonKind(v));
        bool ok = true;
        for (std::size_t i = 0; i < v.size(); ++i) {
            ctx.push(std::to_string(i));
            ok = FieldCodec<T>::compile(v[i], ctx) && ok;
            ctx.pop();
        }
        return ok;
    }
    static void apply(std::vector<T>& out, const nlohmann::json& v, ApplyContext& ctx) {
        out.clear();
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            T item{};
            FieldCodec<T>::apply(item, v[i], ctx);
            out[i] = std::move(item);
        }
    }
};

// Helper for plain records: checks that the value is an object whose members are known.
// Each member is optional; absent members keep the record's defaults.
template <class R>
class RecordCodec {
public:
    template <class F>
    RecordCodec& member(const char* name, F R::*ptr) {
        members_.push_back({name,
                            [](nlohmann::json& v, CompileContext& ctx) { return FieldCodec<F>::compile(v, ctx); },
                            [ptr](R& r, const nlohmann::json& v, ApplyContext& ctx) {
                                FieldCodec<F>::apply(r.*ptr, v, ctx);
                            }});
        return *this;
    }
    bool compile(nlohmann::json& v, CompileContext& ctx) const {
        if (!v.is_object()) return ctx.fail("expected an object, got " + jsonKind(v));
        bool ok = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            const Member* m = find(it.key());
            ctx.push(it.key());
            ok = (m ? m->compile(it.value(), ctx) : ctx.fail("unknown member \"" + it.key() + "\"")) && ok;
            ctx.pop();
        }
        return ok;
    }
    void apply(R& out, const nlohmann::json& v, ApplyContext& ctx) const {
        for (auto it = v.begin(); it != v.end(); ++it)
            if (const Member* m = find(it.key())) m->apply(out, it.value(), ctx);
    }

private:
    struct Member {
        std::string name;
        std::function<bool(nlohmann::json&, CompileContext&)> compile;
        std::function<void(R&, const nlohmann::json&, ApplyContext&)> apply;
    };
    const Member* find(const std::string& name) const {
        for (auto& m : members_)
            if (m.name == name) return &m;
        return nullptr;
    }
    std::vector<Member> members_;
};

// The field entry points of a plain record whose FieldCodec gives its members:
//   template <> struct FieldCodec<Shot> : RecordFieldCodec<Shot> {
//       static const RecordCodec<Shot>& codec() { static const auto c = RecordCodec<Shot>().member(...); return c; }
//   };
template <class R>
struct RecordFieldCodec {
    static bool compile(nlohmann::json& v, CompileContext& ctx) { return FieldCodec<R>::codec().compile(v, ctx); }
    static void apply(R& out, const nlohmann::json& v, ApplyContext& ctx) { FieldCodec<R>::codec().apply(out, v, ctx); }
};

}  // namespace engine::content
