#pragma once
// The component registry: every component type the content may name, with its settable
// fields (by exact name) and its bindable methods (by name, optionally with one argument).
//
//   registry.add<GolfBall>()
//       .MINIGOLF_FIELD(GolfBall, minForceDistance)
//       .MINIGOLF_FIELD(GolfBall, slider)            // Ref<Slider>, written {"ref": "Canvas/Slider"}
//       .MINIGOLF_METHOD(GolfBall, ResetBall);
//   registry.add<MeshRenderer>().field("material", &MeshRenderer::materialName);  // a content
//                                                            // name unlike the member's
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/content/field_codec.h"
#include "engine/content/method_arg.h"
#include "engine/core/component.h"

// A field or bindable method registered under its member's own name, so that name is written
// once. Also for RecordCodec fields.
#define MINIGOLF_FIELD(Type, member) field(#member, &Type::member)
#define MINIGOLF_METHOD(Type, member) method(#member, &Type::member)

namespace engine::content {

// apply expects the value as compile left it, since compile may rewrite the JSON.
struct FieldInfo {
    std::string name;
    std::function<bool(nlohmann::json&, CompileContext&)> compile;
    std::function<void(Component&, const nlohmann::json&, ApplyContext&)> apply;
};

// call reads the alternative named by arg with std::get, which throws std::bad_variant_access if
// the MethodArg holds another type.
struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    // Based on dynamic_cast, so instances of derived classes pass too.
    std::function<bool(const Component&)> isInstance;
    // std::less<> allows lookup by string_view without building a std::string.
    std::map<std::string, FieldInfo, std::less<>> fields;
    std::map<std::string, MethodInfo, std::less<>> methods;

    const FieldInfo* field(std::string_view n) const {
        auto it = fields.find(n);
        return it == fields.end() ? nullptr : &it->second;
    }
    const MethodInfo* method(std::string_view n) const {
        auto it = methods.find(n);
        return it == methods.end() ? nullptr : &it->second;
    }
    // A throwaway instance, used to check what a reference may point at.
    const Component& sample() const;

private:
    // Mutable because the const sample() fills it lazily; being shared, it also keeps TypeInfo
    // copyable, and copies share an existing sample.
    mutable std::shared_ptr<Component> sample_;
};

class ComponentRegistry;

template <class T>
class TypeBuilder {
public:
    TypeBuilder(ComponentRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    // Owner is separate from T because a pointer to an inherited member has the base class in its
    // type.
    template <class F, class Owner>
        requires std::is_base_of_v<Owner, T>
    TypeBuilder& field(const std::string& name, F Owner::*member) {
        FieldInfo f;
        f.name = name;
        f.compile = [](nlohmann::json& value, CompileContext& ctx) { return FieldCodec<F>::compile(value, ctx); };
        // The cast is unchecked, so the component passed in must really be a T.
        f.apply = [member](Component& c, const nlohmann::json& value, ApplyContext& ctx) {
            FieldCodec<F>::apply(static_cast<T&>(c).*member, value, ctx);
        };
        // Registering the same name again replaces the earlier entry.
        info_.fields[name] = std::move(f);
        return *this;
    }
    // A value that is set through a function (a property).
    template <class F>
    TypeBuilder& property(const std::string& name, std::function<void(T&, const F&)> setter) {
        FieldInfo f;
        f.name = name;
        f.compile = [](nlohmann::json& value, CompileContext& ctx) { return FieldCodec<F>::compile(value, ctx); };
        f.apply = [setter](Component& c, const nlohmann::json& value, ApplyContext& ctx) {
            // The setter gets a complete value: decoding starts from a value-initialised F, so
            // anything the codec leaves out keeps its default.
            F v{};
            FieldCodec<F>::apply(v, value, ctx);
            setter(static_cast<T&>(c), v);
        };
        info_.fields[name] = std::move(f);
        return *this;
    }

    // A further check of a registered field's value, made before its type's own (so a value
    // far too large is refused before each of its items is looked at).
    TypeBuilder& check(const std::string& name, std::function<bool(const nlohmann::json&, CompileContext&)> extra) {
        FieldInfo& f = info_.fields.at(name);
        f.compile = [typed = std::move(f.compile), extra = std::move(extra)](nlohmann::json& value, CompileContext& ctx) {
            return extra(value, ctx) && typed(value, ctx);
        };
        return *this;
    }

    template <class Owner>
        requires std::is_base_of_v<Owner, T>
    TypeBuilder& method(const std::string& name, void (Owner::*m)()) {
        return bind(name, ArgKind::None, [m](Component& c, const MethodArg&) { (static_cast<T&>(c).*m)(); });
    }
    template <class Owner>
        requires std::is_base_of_v<Owner, T>
    TypeBuilder& method(const std::string& name, void (Owner::*m)(int)) {
        return bind(name, ArgKind::Int,
                    [m](Component& c, const MethodArg& a) { (static_cast<T&>(c).*m)(std::get<int>(a)); });
    }
    template <class Owner>
        requires std::is_base_of_v<Owner, T>
    TypeBuilder& method(const std::string& name, void (Owner::*m)(float)) {
        // std::get does not convert, so a MethodArg holding an int fails here even though an int
        // would convert to float.
        return bind(name, ArgKind::Float,
                    [m](Component& c, const MethodArg& a) { (static_cast<T&>(c).*m)(std::get<float>(a)); });
    }
    template <class Owner>
        requires std::is_base_of_v<Owner, T>
    TypeBuilder& method(const std::string& name, void (Owner::*m)(bool)) {
        return bind(name, ArgKind::Bool,
                    [m](Component& c, const MethodArg& a) { (static_cast<T&>(c).*m)(std::get<bool>(a)); });
    }
    template <class Owner>
        requires std::is_base_of_v<Owner, T>
    TypeBuilder& method(const std::string& name, void (Owner::*m)(const std::string&)) {
        return bind(name, ArgKind::String, [m](Component& c, const MethodArg& a) {
            (static_cast<T&>(c).*m)(std::get<std::string>(a));
        });
    }

    // Copies the fields and methods registered for a base class.
    template <class Base>
        requires std::is_base_of_v<Base, T>
    TypeBuilder& inherits();

private:
    // All method overloads end here, pairing the wrapper with the ArgKind that content is checked
    // against.
    TypeBuilder& bind(const std::string& name, ArgKind kind, std::function<void(Component&, const MethodArg&)> fn) {
        info_.methods[name] = MethodInfo{name, kind, std::move(fn)};
        return *this;
    }
    ComponentRegistry& registry_;
    TypeInfo& info_;
};

class ComponentRegistry {
public:
    template <class T>
    TypeBuilder<T> add() {
        // Adding a type twice reuses its record: the functions below are set again, but fields and
        // methods already registered remain. The builder keeps this reference, which later
        // insertions do not move.
        auto& info = types_[T::kTypeName];
        info.name = T::kTypeName;
        info.create = [] { return std::make_unique<T>(); };
        info.isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        return TypeBuilder<T>(*this, info);
    }

    const TypeInfo* find(std::string_view name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : &it->second;
    }
    // Looks up the name the component reports, so the result is null if that name was not
    // registered.
    const TypeInfo* typeOf(const Component& component) const { return find(component.typeName()); }
    const MethodInfo* method(const Component& component, std::string_view name) const {
        auto* type = typeOf(component);
        return type ? type->method(name) : nullptr;
    }
    std::size_t size() const { return types_.size(); }

private:
    std::map<std::string, TypeInfo, std::less<>> types_;
};

// Defined after ComponentRegistry because it calls find(), which needs the complete class.
template <class T>
template <class Base>
    requires std::is_base_of_v<Base, T>
TypeBuilder<T>& TypeBuilder<T>::inherits() {
    // Copies what the base has at this moment; later additions to it are not picked up, and an
    // unregistered base is skipped silently. emplace keeps existing entries, so a name the derived
    // type has already bound wins over the base's.
    if (auto* base = registry_.find(Base::kTypeName)) {
        for (auto& [name, f] : base->fields) info_.fields.emplace(name, f);
        for (auto& [name, m] : base->methods) info_.methods.emplace(name, m);
    }
    return *this;
}

}  // namespace engine::content
