// One entry of a language file: the key a label asks for and the text
// shown for it.
#pragma once
#include <string>

namespace gw {

struct LocalizationItem {
    std::string key;
    std::string value;
};

}  // namespace gw
