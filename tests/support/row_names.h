// Names for the rows of a parameterised test, so a failure and ctest name the case.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace tessaluna::testing {

/// Names each row by its `name` field: INSTANTIATE_TEST_SUITE_P(Rows, SomeTest, Values(...), RowName()).
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

/// A row name from free text: its letters and digits, the rest as '_' (none leading).
inline std::string rowNameOf(const std::string& text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        else if (!name.empty()) name += '_';
    }
    return name;
}

}  // namespace tessaluna::testing
