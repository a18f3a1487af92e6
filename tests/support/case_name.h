#pragma once

#include <string>

namespace velmora::testing {

// Names each row of a GoogleTest case table after the row's name field.
struct CaseName {
    template <typename Info> std::string operator()(const Info& row) const {
        return row.param.name;
    }
};

} // namespace velmora::testing
