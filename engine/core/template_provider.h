#pragma once
// How the world reaches content without knowing its format: the content library
// implements this and the app installs it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;
class World;

class TemplateProvider {
public:
    virtual ~TemplateProvider() = default;
    // Instantiates a template by resource path; null and a message when it cannot.
    virtual GameObject* instantiate(World& world, std::string_view path, GameObject* parent,
                                    std::string* error) = 0;
    virtual bool templateExists(std::string_view path) = 0;
    // The resource paths of the templates directly in a folder ("Cross Promotions/Cards"),
    // sorted; empty when there is no such folder.
    virtual std::vector<std::string> templatesIn(std::string_view /*folder*/) { return {}; }
    // Checks that a scene ("Scenes/" + name) can be loaded, before the current one is torn down.
    virtual bool prepareScene(std::string_view name, std::string* error) = 0;
    // Creates the root objects of a prepared scene; false and a message when it cannot.
    virtual bool loadScene(World& world, std::string_view name, std::string* error) = 0;
    // Calls a method bindable by name; false when the component has no such method.
    virtual bool invokeMethod(Component& component, std::string_view method) = 0;
};

}  // namespace engine
