// libFuzzer target for the language file reader: any bytes must give
// entries or nothing, never a crash or an escaped exception, and every
// log line it writes must stay one line. Built only with GLEAMWISH_FUZZ.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "i18n/localization_data.hpp"
#include "platform/log.hpp"

namespace {

class OneLineLog : public gw::Log {
public:
    void write(std::string_view line) override {
        if (line.find('\n') != std::string_view::npos) std::abort();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OneLineLog log;
    gw::LocalizationData::parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", log);
    return 0;
}
