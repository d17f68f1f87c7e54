// Opening an outside page in the browser.
#pragma once
#include <string>
#include <vector>

namespace gw {

class Log;

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address was not handed over (not http or https, or the
    // browser could not be started).
    virtual bool open(const std::string& url) = 0;
    static bool is_web_address(const std::string& url);
};

// Starts xdg-open with the address as its only argument, without a shell,
// so nothing in the address is ever interpreted. Only http and https.
class SpawnUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

// Headless runs (script mode, the monkey) open no browser: the address
// goes to the log instead, as "Browser: " and the address.
class LoggingUrlOpener : public UrlOpener {
public:
    explicit LoggingUrlOpener(Log& log) : m_log(log) {}
    bool open(const std::string& url) override;

private:
    Log& m_log;
};

class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace gw
