// A video clip drawn by a function of time: what every generated clip is.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/video_clip.hpp"

namespace gw {

class ProceduralClip : public VideoClip {
public:
    using DrawFn = std::function<void(double seconds, DrawList& list)>;
    ProceduralClip(std::string name, double duration, DrawFn draw, std::vector<std::shared_ptr<const Bitmap>> keep = {})
        : m_name(std::move(name)), m_duration(duration), m_draw(std::move(draw)), m_keep(std::move(keep)) {}
    const std::string& name() const override { return m_name; }
    double duration() const override { return m_duration; }
    void draw(double seconds, DrawList& list) const override { m_draw(seconds, list); }

private:
    std::string m_name;
    double m_duration;
    DrawFn m_draw;
    std::vector<std::shared_ptr<const Bitmap>> m_keep;  // the pictures the draw function points at
};

}  // namespace gw
