// The whole game scene: the always-present systems first (tweens, sounds,
// wallet, language, drop engine, camera), the item art, then every screen,
// wired together. Scene order is start-up order.
#pragma once

namespace gw {

class Scene;
class TextRasterizer;
struct GameAssets;
struct LoadedContent;

void build_game_scene(Scene& scene, GameAssets& assets, LoadedContent& content, TextRasterizer* text);

}  // namespace gw
