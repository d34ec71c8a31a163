#pragma once

#include <functional>
#include <string>
#include <utility>

namespace gridhold::engine {

class SceneObject;

// A named recipe for an object tree (an enemy kind, a tower, a bullet). Pools and scenes build
// instances by running it on a fresh root object; the instance's OnCreate hooks run once the
// whole tree is built.
class Template {
public:
    using Builder = std::function<void(SceneObject& root)>;

    Template(std::string name, Builder builder) : _name(std::move(name)), _builder(std::move(builder)) {}

    const std::string& GetName() const { return _name; }
    void Build(SceneObject& root) const
    {
        if (_builder) {
            _builder(root);
        }
    }

private:
    std::string _name;
    Builder _builder;
};

} // namespace gridhold::engine
