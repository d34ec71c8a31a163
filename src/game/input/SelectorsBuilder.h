#pragma once

namespace gridhold::engine {
class SceneObject;
class Template;
}

namespace gridhold {

class SelectorManager;

// Builds the battlefield's markers with their sprites on the "Markers" layer.
class SelectorsBuilder {
public:
    // The five everyday markers below `parent`, and their manager on it.
    static SelectorManager& Build(engine::SceneObject& parent);
    // The four-cornered objective marker, for objectives to instantiate per map object.
    static const engine::Template& SpecialTargetTemplate();
};

} // namespace gridhold
