// One banner's pools of item objects. The engine only counts a pool's
// entries and draws an index into it; the index is what it records.
#pragma once
#include <vector>

namespace gw {

class SceneObject;

struct RarityGradation {
    std::vector<SceneObject*> threestar;
    std::vector<SceneObject*> fourstar;   // featured (standard banner: first four-star pool)
    std::vector<SceneObject*> fourstar2;  // off-banner (standard banner: second four-star pool)
    std::vector<SceneObject*> fivestar;   // featured: one, or two on double and weapon banners
    std::vector<SceneObject*> fivestar2;  // off-banner (standard banner: second five-star pool)
};

}  // namespace gw
