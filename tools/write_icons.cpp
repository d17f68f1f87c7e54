// Build-time tool: writes the game's icon, drawn by the art module, as the
// PNGs and the SVG that the install puts into the hicolor icon theme, so
// the sources hold no pictures.
//   write_icons OUT_DIR NAME SIZE...
// writes OUT_DIR/<size>/NAME.png for each size and OUT_DIR/NAME.svg.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "art/app_icon.hpp"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 4) {
        std::fprintf(stderr, "usage: write_icons OUT_DIR NAME SIZE...\n");
        return 2;
    }
    const fs::path out = argv[1];
    const std::string name = argv[2];
    auto write = [](const fs::path& file, const void* data, size_t size) {
        fs::create_directories(file.parent_path());
        std::ofstream f(file, std::ios::binary);
        f.write(static_cast<const char*>(data), std::streamsize(size));
        return bool(f.flush());
    };
    for (int i = 3; i < argc; ++i) {
        int size = 0;
        const std::string arg = argv[i];
        if (std::from_chars(arg.data(), arg.data() + arg.size(), size).ec != std::errc() || size < 16 || size > 1024) {
            std::fprintf(stderr, "write_icons: %s is no icon size (16 to 1024)\n", argv[i]);
            return 2;
        }
        const std::vector<uint8_t> png = gw::encode_png(gw::AppIcon::paint(size));
        if (png.empty() || !write(out / std::to_string(size) / (name + ".png"), png.data(), png.size())) {
            std::fprintf(stderr, "write_icons: cannot write the %d-pixel icon into %s\n", size, out.c_str());
            return 1;
        }
    }
    const std::string svg = gw::AppIcon::svg();
    if (!write(out / (name + ".svg"), svg.data(), svg.size())) {
        std::fprintf(stderr, "write_icons: cannot write the SVG icon into %s\n", out.c_str());
        return 1;
    }
    return 0;
}
