// The Qt backend's own facts driver, for the tests of what only the Qt backend does; they use the
// conformance fixture, whose driver in this test program is the Qt one.
#pragma once

#include "platform/qt/test_driver.h"
#include "tests/conformance/fixture.h"

namespace platform::qt {

// The facts driver over the backend of conformance::TheDriver().
Driver& QtFacts();

using conformance::Recorder;

// The conformance fixture with the Qt facts driver beside it.
class QtFixture : public conformance::Fixture {
 protected:
  Driver& qt_ = QtFacts();
};

}  // namespace platform::qt
