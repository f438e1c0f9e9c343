#pragma once
// The fixture of the tests that work on the main window: the headless program, fresh for each
// test.

#include <gtest/gtest.h>

#include "tests/support/headless_program.h"

namespace support {

class MainWindowTest : public testing::Test, public HeadlessProgram {};

}  // namespace support
