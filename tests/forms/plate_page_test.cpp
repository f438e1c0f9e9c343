// The four mode switches of page 6 write their fields' properties in a fixed order, each
// switch its own: the plain plate empties its fields last, width first; the checker plate
// halfway, length first. Nested recomputations are left out of the log.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/user_actions.h"
#include "tests/support/main_window_test.h"

namespace {

using model::Control;
using model::Property;

// Logs property writes of the named controls as "control property".
class SwitchLog : public model::Observer {
 public:
  explicit SwitchLog(std::set<std::string> names) : m_names(std::move(names)) {}
  void ControlChanged(Control& control, Property property) override {
    if (!m_names.contains(control.Name())) return;
    writes.push_back(control.Name() + " " + Name(property));
  }
  std::vector<std::string> writes;

 private:
  static std::string Name(Property property) {
    switch (property) {
      case Property::Text:
        return "text";
      case Property::Enabled:
        return "enabled";
      case Property::ReadOnly:
        return "read-only";
      case Property::Background:
        return "background";
      default:
        return "other";
    }
  }
  std::set<std::string> m_names;
};

struct SwitchCase {
  const char* name;
  const char* button;
  std::vector<std::string> writes;
};

const SwitchCase kSwitches[] = {
    {"PlainToArea",
     "普板面积模式",
     {"普板长 read-only", "普板宽 read-only", "普板长 background", "普板宽 background",
      "普板面积 read-only", "普板面积 background", "普板长 enabled", "普板宽 enabled",
      "普板面积 enabled", "普板宽 text", "普板长 text"}},
    {"PlainToSize",
     "普板长宽模式",
     {"普板长 read-only", "普板宽 read-only", "普板长 background", "普板宽 background",
      "普板长 enabled", "普板宽 enabled", "普板面积 enabled", "普板面积 read-only",
      "普板面积 background", "普板面积 text"}},
    {"CheckerToArea",
     "花纹面积模式",
     {"花纹长 read-only", "花纹宽 read-only", "花纹长 background", "花纹宽 background",
      "花纹长 text", "花纹宽 text", "花纹面积 read-only", "花纹面积 background", "花纹长 enabled",
      "花纹宽 enabled", "花纹面积 enabled"}},
    {"CheckerToSize",
     "花纹长宽模式",
     {"花纹长 read-only", "花纹宽 read-only", "花纹长 background", "花纹宽 background",
      "花纹面积 read-only", "花纹面积 background", "花纹面积 text", "花纹长 enabled",
      "花纹宽 enabled", "花纹面积 enabled"}},
};

class PlateSwitchTest : public support::MainWindowTest,
                        public testing::WithParamInterface<SwitchCase> {};

TEST_P(PlateSwitchTest, WritesInItsOwnOrder) {
  model::ShowPage(Get("选择夹1"), 5);
  SwitchLog log({"普板宽", "普板长", "普板面积", "花纹宽", "花纹长", "花纹面积"});
  desktop.AddObserver(&log);
  model::Click(Get(GetParam().button));
  desktop.RemoveObserver(&log);
  EXPECT_EQ(log.writes, GetParam().writes);
}

INSTANTIATE_TEST_SUITE_P(ModeSwitches, PlateSwitchTest, testing::ValuesIn(kSwitches),
                         [](const testing::TestParamInfo<SwitchCase>& test) {
                           return std::string(test.param.name);
                         });

}  // namespace
