// Loading a 6000 x 4000 JPEG the player picked: the picker's load (the size
// checks, SDL2_image's decode, the fit into 1920 pixels with a Mitchell
// filter) against SDL2_image's bare load plus one scale of the same file,
// in the same iteration; "ratio" is ours over bare and should stay at most
// 1.3. A second benchmark runs the main thread's frames (the dispatcher,
// as the frame loop does) while the picker loads on its worker, and
// reports the longest frame's main-thread CPU time in "longest_frame_ms".
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dispatcher.hpp"
#include "platform/fault_log.hpp"
#include "platform/recording_log.hpp"
#include "platform/sdl/picture_file.hpp"
#include "platform/sdl/sdl_image_picker.hpp"

namespace {

const std::filesystem::path& big_jpeg() {
    static const std::filesystem::path file = [] {
        const auto path = std::filesystem::temp_directory_path() / "gleamwish-picture-bench.jpg";
        const int w = 6000, h = 4000;
        std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char* p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
                p[0] = (unsigned char)(x * 255 / w);
                p[1] = (unsigned char)(y * 255 / h);
                p[2] = (unsigned char)((x ^ y) & 0xFF);
            }
        stbi_write_jpg(path.c_str(), w, h, 3, rgb.data(), 90);
        return path;
    }();
    return file;
}

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void picker_load_against_bare(benchmark::State& state) {
    const auto& file = big_jpeg();
    double ours = 0, bare = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::string why;
        auto picture = gw::PictureFile::load(file, 1920, why);
        benchmark::DoNotOptimize(picture);
        const auto t1 = std::chrono::steady_clock::now();
        SDL_Surface* decoded = IMG_Load(file.c_str());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        std::vector<unsigned char> out(size_t(1920) * 1280 * 4);
        stbir_resize_uint8_srgb(static_cast<unsigned char*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, out.data(), 1920,
                                1280, 0, 4, 3, 0);
        benchmark::DoNotOptimize(out.data());
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(decoded);
        const auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        bare += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = double(state.iterations());
    state.counters["ours_ms"] = ours / n * 1e3;
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(picker_load_against_bare)->Unit(benchmark::kMillisecond)->Iterations(5);

void frames_during_a_load(benchmark::State& state) {
    const auto& file = big_jpeg();
    gw::RecordingLog log;
    gw::FaultLog faults(log);
    gw::Dispatcher dispatcher(faults);
    double longest = 0;
    long frames = 0;
    for (auto _ : state) {
        gw::SdlImagePicker picker(log, gw::SdlImagePicker::Chooser::Script);
        picker.attach(dispatcher);
        bool done = false;
        picker.LoadImageAtPath(file.string(), 1920, true, true, false, [&done](gw::SpritePtr) { done = true; });
        while (!done) {
            const double t0 = thread_cpu_ms();
            dispatcher.run_pending();
            longest = std::max(longest, thread_cpu_ms() - t0);
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = double(frames) / double(state.iterations());
}
BENCHMARK(frames_during_a_load)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
