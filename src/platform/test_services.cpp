/*
 * Makes a temporary folder for each instance, builds the file service on it and hands out pointers
 * to its own members.
 */
#include "platform/test_services.hpp"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace gw {

TestServices::TestServices(std::filesystem::path content) {
    static std::atomic<int> counter{0};
    // The process id separates programs running at once, the counter instances within one.
    temp_dir = std::filesystem::temp_directory_path() /
               ("gleamwish-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(temp_dir / "data");
    if (content.empty()) content = find_content_dir(std::filesystem::current_path());
    files = std::make_unique<Files>(temp_dir / "data", content);
}

TestServices::~TestServices() {
    std::error_code ec;
    std::filesystem::remove_all(temp_dir, ec);
}

Services TestServices::services() {
    // The ads and pictures pointers are not listed, so they stay null.
    return {&log, &random, &prefs, files.get(), &clock, &language, &audio, &urls};
}

}  // namespace gw
