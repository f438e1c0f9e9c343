// A refused hollow-sphere wall runs in a fixed order: the message box first, with its title,
// then the clearing writes with their nested handlers (the wall disabled on the way), then the
// focus into the diameter. The log interleaves all three, which the scenarios cannot: they see
// the texts written and the message, not where the message came among the writes.

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "model/desktop.h"
#include "model/user_actions.h"
#include "tests/support/main_window_test.h"

namespace {

using model::Control;
using model::Property;

constexpr int kSpherePage = 10;  // 选择夹1 counts from 0

// Logs text and enabled writes of the hollow-sphere fields, focus moves, and each message box
// at the point where it was shown (before the next change the model reports).
class RefusalLog : public model::Observer {
 public:
  explicit RefusalLog(const model::RecordingPlatform& platform) : m_platform(platform) {}

  void ControlChanged(Control& control, Property property) override {
    NoteMessages();
    if (!kFields.contains(control.Name())) return;
    if (property == Property::Text) entries.push_back(control.Name() + "=" + control.Text());
    if (property == Property::Enabled) {
      entries.push_back(control.Name() + (control.Enabled() ? " enabled" : " disabled"));
    }
  }
  void FocusChanged(Control& control) override {
    NoteMessages();
    entries.push_back("focus " + control.Name());
  }
  void NoteMessages() {
    for (; m_seen < m_platform.messages.size(); ++m_seen) {
      const auto& message = m_platform.messages[m_seen];
      entries.push_back("message " + message.title + ": " + message.text);
    }
  }

  std::vector<std::string> entries;

 private:
  inline static const std::set<std::string> kFields{"空心球直径", "空心球厚", "空心球体积",
                                                    "空心球重量"};
  const model::RecordingPlatform& m_platform;
  std::size_t m_seen = 0;
};

struct RefusalCase {
  const char* name;
  const char* diameter;  // typed first
  const char* field;     // then one more key typed here
  const char* key;
  std::vector<std::string> entries;
};

const RefusalCase kRefusals[] = {
    // Wall 6, then 60 with diameter 100.
    {"WallTypedPastTheRadius",
     "100",
     "空心球厚",
     "0",
     {"空心球厚=60", "message 错误信息: 壁厚不能大于半径！",
      // The emptied diameter disables the wall; its wall check and its own computation run
      // with diameter 0.
      "空心球直径=", "空心球厚 disabled", "空心球厚=", "空心球体积=0", "空心球重量=0",
      "空心球体积=0", "空心球重量=0",
      // The wall, the volume (whose handler writes the mass) and the mass.
      "空心球厚=", "空心球体积=0", "空心球重量=0", "空心球体积=", "空心球重量=0",
      "空心球重量=", "focus 空心球直径"}},
    // Diameter -1, then -12: the check inside the diameter's handler sees wall 0 and the radius
    // -0.5. The focus is in the diameter already; the diameter's own computation ends the run.
    {"DiameterChangeFromANegativeRadius",
     "-1",
     "空心球直径",
     "2",
     {"空心球直径=-12", "空心球厚 enabled", "空心球厚=", "message 错误信息: 壁厚不能大于半径！",
      "空心球直径=", "空心球厚 disabled", "空心球厚=", "空心球体积=0", "空心球重量=0",
      "空心球体积=0", "空心球重量=0", "空心球厚=", "空心球体积=0", "空心球重量=0",
      "空心球体积=", "空心球重量=0", "空心球重量=", "空心球体积=0", "空心球重量=0"}},
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class SphereRefusalTest : public support::MainWindowTest,
                          public testing::WithParamInterface<RefusalCase> {};

TEST_P(SphereRefusalTest, MessageThenClearingThenFocus) {
  const RefusalCase& c = GetParam();
  model::ShowPage(Get("选择夹1"), kSpherePage);
  model::TypeText(Get("空心球直径"), c.diameter);
  if (std::string(c.field) == "空心球厚") model::TypeText(Get("空心球厚"), "6");
  ASSERT_TRUE(platform.messages.empty());
  RefusalLog log(platform);
  desktop.AddObserver(&log);
  model::TypeText(Get(c.field), c.key);
  desktop.RemoveObserver(&log);
  log.NoteMessages();
  EXPECT_EQ(log.entries, c.entries);
}

INSTANTIATE_TEST_SUITE_P(Refusals, SphereRefusalTest, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& test) {
                           return std::string(test.param.name);
                         });

}  // namespace
