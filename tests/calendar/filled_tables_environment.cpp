// The tables are created and filled before any test runs, as start-up does before the main
// window exists.

#include <gtest/gtest.h>

#include "data/calendar_tables.h"

namespace {

class FilledTablesEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    data::CreateCalendarArrays();
    data::FillCalendarArrays();
  }
  void TearDown() override { data::FreeCalendarArrays(); }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new FilledTablesEnvironment);

}  // namespace
