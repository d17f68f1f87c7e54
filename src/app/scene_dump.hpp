// The object tree as JSON, for the script runner's dump command: names,
// active flags, positions and sizes on the reference canvas, label texts;
// and, for the layout command, how each shown label's text lies in its box.
#pragma once
#include <nlohmann/json.hpp>

namespace gw {

class Scene;
class SceneObject;
class TextRasterizer;

nlohmann::json dump_scene(Scene& scene);
nlohmann::json dump_object(const SceneObject& object);
// Every shown label with text, in drawing order: its path, what it reads,
// its box on the canvas and the lines the text gets in that box, at the
// canvas's scale and at a 1280x720 window's.
nlohmann::json dump_text_layout(Scene& scene, TextRasterizer& text);

}  // namespace gw
