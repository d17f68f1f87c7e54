/*
 * Reads the addresses behind the link buttons from a JSON file and opens them in the browser on
 * request. Loading never fails as a whole: an entry that cannot be used is logged and left empty,
 * and open() treats an empty address as nothing to open.
 */
#include "settings/outside_pages.hpp"

#include <nlohmann/json.hpp>

#include "platform/atomic_file.hpp"
#include "platform/log.hpp"
#include "platform/url_opener.hpp"

namespace gw {

bool OutsidePages::is_web_address(const std::string& address) {
    const bool scheme = UrlOpener::is_web_address(address);
    // A space or a control character is no part of an address.
    for (const unsigned char c : address)
        if (c <= ' ' || c == 0x7f) return false;
    return scheme && address.find("://") + 3 < address.size();
}

OutsidePages OutsidePages::load(const std::filesystem::path& file, Log& log) {
    OutsidePages pages;
    const auto text = read_whole_file(file);
    if (!text) {
        log.write("Outside pages: " + file.string() + " cannot be read; the link buttons open nothing");
        return pages;
    }
    // With exceptions off, broken JSON gives a discarded value, which is no object and so ends in
    // the branch below.
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (!data.is_object()) {
        log.write("Outside pages: " + file.string() + " is not a JSON object; the link buttons open nothing");
        return pages;
    }
    // Each key stands alone, so one bad entry does not cost the others.
    for (size_t i = 0; i < PageCount; ++i) {
        const auto it = data.find(keys[i]);
        if (it == data.end() || !it->is_string()) {
            log.write(std::string("Outside pages: \"") + keys[i] + "\" is missing or not a text in " + file.string());
            continue;
        }
        const std::string address = it->get<std::string>();
        if (!is_web_address(address)) {
            log.write(std::string("Outside pages: \"") + keys[i] + "\" is not an http or https address; it is not opened");
            continue;
        }
        pages.m_addresses[i] = address;
    }
    return pages;
}

void OutsidePages::open(Page page, UrlOpener& urls, Log& log) const {
    const std::string& address = m_addresses[size_t(page)];
    if (address.empty()) {
        log.write(std::string("Outside page \"") + keys[size_t(page)] + "\" has no address to open");
        return;
    }
    if (!urls.open(address)) log.write("Could not open " + address + " in the browser");
}

}  // namespace gw
