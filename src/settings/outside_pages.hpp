// The addresses of the five outside pages the side menu opens, read from
// content/links.json: configuration a distributor sets. Only http and https
// addresses are kept; anything else is refused with a log line, and its
// button opens nothing.
#pragma once
#include <array>
#include <filesystem>
#include <string>

namespace gw {

class Log;
class UrlOpener;

class OutsidePages {
public:
    enum Page { FanDatabase, FanWiki, MakerGroup, StorePage, ArtistPage, PageCount };
    static constexpr const char* file_name = "links.json";
    // The keys of the file, by page.
    static constexpr std::array<const char*, PageCount> keys{"fan_database", "fan_wiki", "maker_group", "store_page",
                                                             "artist_page"};

    // A missing or broken file, a missing key or an address that is not
    // http or https: one log line each, that page stays empty.
    static OutsidePages load(const std::filesystem::path& file, Log& log);

    const std::string& address(Page page) const { return m_addresses[size_t(page)]; }
    void set_address(Page page, std::string address) { m_addresses[size_t(page)] = std::move(address); }
    // Opens the page in the browser; a page without an address or one the
    // opener could not hand over is logged.
    void open(Page page, UrlOpener& urls, Log& log) const;

    static bool is_web_address(const std::string& address);

private:
    std::array<std::string, PageCount> m_addresses;
};

}  // namespace gw
