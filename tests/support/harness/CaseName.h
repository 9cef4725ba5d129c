// Names each case of a parameterised test after the `name` field of its table row, in the
// characters that test names allow.
#pragma once

#include <cctype>
#include <string>

namespace harness {

struct CaseName {
    template <class Info> std::string operator()(const Info& info) const {
        std::string name;
        for (const char ch : std::string(info.param.name))
            name.push_back(std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_');
        return name;
    }
};

} // namespace harness
