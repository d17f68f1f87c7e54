// The two-page slider: showing it slides the strip to the second page and
// hides the first; its close button slides back and hides the second.
#pragma once
#include "platform/behaviour.hpp"
#include "platform/transform.hpp"

namespace gw {

class SceneObject;
class audioManager;

class OpenCloseAnim : public Behaviour {
public:
    SceneObject* firstObj = nullptr;
    SceneObject* secondObj = nullptr;
    RectTransform* SMain = nullptr;  // the strip that carries both pages
    ::gw::audioManager* audioManager = nullptr;

    void on_enable() override;
    const char* class_name() const override { return "OpenCloseAnim"; }

    // Wired to the second page's close button.
    void CloseDialog();
};

}  // namespace gw
