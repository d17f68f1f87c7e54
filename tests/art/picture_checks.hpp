// What the art tests share: comparing pictures pixel for pixel, and a cache
// folder of the test's own that is empty at its start and gone at its end.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/bitmap.hpp"

namespace gw::art_test {

inline bool same_pixels(const Bitmap& a, const Bitmap& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + size_t(a.width()) * a.height(), b.data());
}

struct CacheFolder {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("gleamwish-art-cache-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    CacheFolder() { std::filesystem::remove_all(dir); }
    ~CacheFolder() { std::filesystem::remove_all(dir); }
    // The one picture file in the folder.
    std::filesystem::path only_file() const {
        std::vector<std::filesystem::path> files;
        for (const auto& e : std::filesystem::directory_iterator(dir)) files.push_back(e.path());
        if (files.size() != 1) throw std::runtime_error(std::to_string(files.size()) + " files in the cache");
        return files.front();
    }
};

}  // namespace gw::art_test
