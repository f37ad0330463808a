// Tables of cases as parameterised tests: each row names its case with `name`, which becomes the
// test's name ("from the weight box" -> from_the_weight_box).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace testing_support {

std::string CaseName(std::string_view description);

struct RowName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return CaseName(info.param.name);
  }
};

}  // namespace testing_support
