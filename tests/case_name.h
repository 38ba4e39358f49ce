// Names a parameterised test after its case's `name` field, so that failures and ctest list
// the behaviour rather than an index.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace caloriva::testing {

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

}  // namespace caloriva::testing
