#include "art/sound_synth.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace gw {

namespace {
constexpr double kTau = 6.283185307179586;

// One sine voice whose frequency glides linearly over the note. At a steady
// frequency it turns by the same small rotation every sample rather than
// calling sin: the music's long notes are millions of samples, and start-up
// waited on them.
class Partial {
public:
    Partial(double f0, double f1, double ratio, double length, int rate)
        : m_f0(f0 * ratio), m_slope((f1 - f0) * ratio / length), m_rate(rate) {
        const double step = kTau * m_f0 / rate;
        m_cos_step = std::cos(step);
        m_sin_step = std::sin(step);
    }
    // Moves to the sample at t seconds into the note.
    void step(double t) {
        const double f = m_f0 + m_slope * t;
        m_phase += kTau * f / m_rate;
        if (m_slope != 0) {
            m_sin = std::sin(m_phase);
            return;
        }
        const double s = m_sin * m_cos_step + m_cos * m_sin_step;
        m_cos = m_cos * m_cos_step - m_sin * m_sin_step;
        m_sin = s;
    }
    double sine() const { return m_sin; }
    // How far through its cycle the voice is, 0 to 1.
    double turn() const { return m_phase / kTau - std::floor(m_phase / kTau); }
    // The triangle through the sine's peaks and zeros.
    double triangle() const {
        const double u = m_phase / kTau + 0.25;
        return 1 - 4 * std::abs(u - std::floor(u) - 0.5);
    }

private:
    double m_f0, m_slope;
    int m_rate;
    double m_cos_step, m_sin_step;
    double m_phase = 0, m_sin = 0, m_cos = 1;
};

// exp(-rate_per_second * t), one sample at a time by a constant factor.
class Decay {
public:
    Decay(double per_second, int rate) : m_factor(std::exp(-per_second / rate)) {}
    double next() {
        const double v = m_value;
        m_value *= m_factor;
        return v;
    }

private:
    double m_factor, m_value = 1;
};
}  // namespace

SoundSynth::SoundSynth(double seconds, int sample_rate)
    : m_rate(sample_rate), m_mix(size_t(seconds * sample_rate), 0.f) {}

size_t SoundSynth::place(size_t first, size_t i) const {
    if (m_mix.empty()) return 0;
    if (m_wrap) return (first + i) % m_mix.size();
    return first + i;
}

void SoundSynth::tone(double start, double length, double f0, double f1, float volume, Wave wave, double attack,
                      float bell) {
    const size_t first = size_t(start * m_rate);
    const size_t count = size_t(length * m_rate);
    Partial base(f0, f1, 1, length, m_rate);
    Partial second(f0, f1, 2.76, length, m_rate), third(f0, f1, 5.4, length, m_rate);  // inharmonic: a bell's ring
    Decay fade(4.0 / length, m_rate), ring2(9, m_rate), ring3(16, m_rate);
    const size_t total = m_wrap ? std::min(count, m_mix.size()) : count;
    for (size_t i = 0; i < total && place(first, i) < m_mix.size(); ++i) {
        const double t = double(i) / m_rate;
        base.step(t);
        double v = 0;
        switch (wave) {
            case Wave::Sine: v = base.sine(); break;
            case Wave::Triangle: v = base.triangle(); break;
            case Wave::Square: v = base.turn() < 0.5 ? 0.6 : -0.6; break;
        }
        if (bell != 0.f) {
            second.step(t);
            third.step(t);
            v += bell * (0.5 * second.sine() * ring2.next() + 0.25 * third.sine() * ring3.next());
        }
        const double env = std::min(1.0, t / attack) * fade.next();
        m_mix[place(first, i)] += float(v * env * volume);
    }
}

void SoundSynth::noise(double start, double length, double c0, double c1, float volume, uint32_t seed) {
    const size_t first = size_t(start * m_rate);
    const size_t count = size_t(length * m_rate);
    uint32_t state = seed * 2654435761u + 1;
    float low = 0, k = 0;
    const size_t total = m_wrap ? std::min(count, m_mix.size()) : count;
    for (size_t i = 0; i < total && place(first, i) < m_mix.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const float white = float(state) / 2147483648.f - 1.f;
        const double t = double(i) / count;
        // The filter's step, worked out again only as the cutoff glides.
        if (i == 0 || c0 != c1) k = float(1 - std::exp(-kTau * (c0 + (c1 - c0) * t) / m_rate));
        low += k * (white - low);
        const double env = std::sin(3.14159265 * t);  // swells and fades
        m_mix[place(first, i)] += float(low * env * volume);
    }
}

SoundClipPtr SoundSynth::finish(std::string name, float peak) const {
    float top = 0;
    for (float v : m_mix) top = std::max(top, std::abs(v));
    auto clip = std::make_shared<SoundClip>();
    clip->name = std::move(name);
    clip->sample_rate = m_rate;
    clip->samples.reserve(m_mix.size());
    const float gain = top > 0 ? peak / top : 0.f;
    for (float v : m_mix) clip->samples.push_back(int16_t(std::lround(std::clamp(v * gain, -1.f, 1.f) * 32767)));
    return clip;
}

std::vector<SoundClipPtr> make_interface_sounds() {
    using W = SoundSynth::Wave;
    std::vector<SoundClipPtr> out;
    {  // 0: slide back, a falling swish
        SoundSynth s(0.32);
        s.noise(0, 0.3, 3000, 500, 0.9f, 11);
        s.tone(0, 0.25, 520, 330, 0.25f, W::Triangle);
        out.push_back(s.finish("ui_slide_back"));
    }
    {  // 1: close / success, two soft notes down to the tonic
        SoundSynth s(0.45);
        s.tone(0, 0.2, 988, 988, 0.5f, W::Sine, 0.004, 0.3f);
        s.tone(0.09, 0.35, 659, 659, 0.6f, W::Sine, 0.004, 0.3f);
        out.push_back(s.finish("ui_close_confirm"));
    }
    {  // 2: dialog opens, a bubbly pop upward
        SoundSynth s(0.25);
        s.tone(0, 0.18, 420, 900, 0.7f, W::Sine, 0.002);
        s.noise(0, 0.05, 6000, 2000, 0.2f, 3);
        out.push_back(s.finish("ui_dialog_open"));
    }
    {  // 3: side menu / section opens, a rising swish
        SoundSynth s(0.32);
        s.noise(0, 0.3, 600, 3500, 0.9f, 5);
        s.tone(0.02, 0.25, 330, 520, 0.2f, W::Triangle);
        out.push_back(s.finish("ui_slide_open"));
    }
    {  // 4: a page turns, with a small chime
        SoundSynth s(0.4);
        s.noise(0, 0.08, 5000, 1500, 0.5f, 7);
        s.tone(0.05, 0.3, 1319, 1319, 0.35f, W::Sine, 0.003, 0.5f);
        out.push_back(s.finish("ui_page"));
    }
    {  // 5: banner chosen, a bright glassy tick
        SoundSynth s(0.3);
        s.tone(0, 0.25, 1760, 1700, 0.5f, W::Sine, 0.001, 0.7f);
        s.tone(0, 0.05, 3520, 3520, 0.15f, W::Triangle, 0.001);
        out.push_back(s.finish("ui_banner_pick"));
    }
    {  // 6: wish pressed, a sparkling rising arpeggio
        SoundSynth s(0.7);
        const double notes[] = {784, 988, 1175, 1568};
        for (int i = 0; i < 4; ++i) s.tone(i * 0.07, 0.45, notes[i], notes[i], 0.4f, W::Sine, 0.002, 0.6f);
        s.noise(0, 0.5, 4000, 9000, 0.12f, 13);
        out.push_back(s.finish("ui_wish"));
    }
    {  // 7: side menu closes, a short falling swish
        SoundSynth s(0.22);
        s.noise(0, 0.2, 2500, 400, 0.9f, 17);
        out.push_back(s.finish("ui_menu_close"));
    }
    {  // 8: tab or item chosen, a crisp click
        SoundSynth s(0.08);
        s.tone(0, 0.05, 2200, 1800, 0.6f, W::Triangle, 0.0005);
        s.noise(0, 0.02, 8000, 3000, 0.3f, 19);
        out.push_back(s.finish("ui_click"));
    }
    {  // 9: start, an upward blip pair
        SoundSynth s(0.3);
        s.tone(0, 0.1, 660, 660, 0.5f, W::Square, 0.002);
        s.tone(0.1, 0.18, 990, 990, 0.5f, W::Square, 0.002);
        out.push_back(s.finish("ui_start"));
    }
    {  // 10: a score or a confirmed choice, a major-triad fanfare
        SoundSynth s(0.9);
        const double notes[] = {523, 659, 784, 1047};
        for (int i = 0; i < 4; ++i) s.tone(i * 0.09, 0.6, notes[i], notes[i], 0.4f, W::Triangle, 0.004, 0.2f);
        out.push_back(s.finish("ui_fanfare"));
    }
    {  // 11: results fill in, a shimmer of high bells
        SoundSynth s(0.9);
        const double notes[] = {2093, 2637, 3136, 2349, 2794};
        for (int i = 0; i < 5; ++i) s.tone(i * 0.06, 0.5, notes[i], notes[i], 0.25f, W::Sine, 0.002, 0.8f);
        s.noise(0, 0.8, 7000, 11000, 0.08f, 23);
        out.push_back(s.finish("ui_shimmer"));
    }
    return out;
}

}  // namespace gw
