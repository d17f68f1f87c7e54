// The system language as a code like "ru_RU" or "en_US".
#pragma once
#include <string>

namespace gw {

class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;
    virtual std::string code() const = 0;
};

// From the locale environment: LC_ALL, then LC_MESSAGES, then LANG;
// "ru_RU.UTF-8" gives "ru_RU"; nothing usable gives "en_US".
class EnvironmentLanguage : public SystemLanguage {
public:
    std::string code() const override;
};

class FixedLanguage : public SystemLanguage {
public:
    explicit FixedLanguage(std::string code) : m_code(std::move(code)) {}
    std::string code() const override { return m_code; }

private:
    std::string m_code;
};

}  // namespace gw
