/*
 * Sets up the application once per test class and re-arms the warning check before each test
 * function.
 */
#include "tests/support/window_test_case.h"

#include "tests/support/running_program.h"
#include "window/main/application_setup.h"

namespace velmora::testing {

void WindowTestCase::initTestCase() {
    setUpApplication();
}

void WindowTestCase::init() {
    failOnAnyWarning();
}

} // namespace velmora::testing
