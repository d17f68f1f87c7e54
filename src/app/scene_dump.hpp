// The object tree as JSON, for the script runner's dump command: names,
// active flags, positions and sizes on the reference canvas, label texts.
#pragma once
#include <nlohmann/json.hpp>

namespace gw {

class Scene;
class SceneObject;

nlohmann::json dump_scene(Scene& scene);
nlohmann::json dump_object(const SceneObject& object);

}  // namespace gw
