// Opening an outside page in the browser.
#pragma once
#include <string>
#include <vector>

namespace gw {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

// Starts xdg-open with the address as its only argument, without a shell,
// so nothing in the address is ever interpreted. Only http and https.
class SpawnUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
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
