#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/main_window.h"
#include "forms/page_context.h"
#include "model/desktop.h"
#include "model/user_actions.h"
#include "tests/support/main_window_test.h"

namespace {

using model::Control;
using model::Kind;

constexpr int kWeldedHPage = 1;  // 选择夹1 counts from 0

class WeldedHPageTest : public support::MainWindowTest {
 protected:
  WeldedHPageTest() { model::ShowPage(main->Get("选择夹1"), kWeldedHPage); }

  // The symmetric 200 × 100 section, web 6, flanges 8, fillets 10, 6 m long.
  void TypeSymmetric200x100() {
    for (const auto& [field, text] : {std::pair{"高度1", "200"},
                                      {"宽度1", "100"},
                                      {"腹板1", "6"},
                                      {"翼板1", "8"},
                                      {"圆角1", "10"},
                                      {"计算长度1", "6"}}) {
      model::TypeText(main->Get(field), text);
    }
  }
};

bool Inside(const model::Rect& inner, const model::Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y &&
         inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The dimensions stand in 分组框4, the results in 分组框5.
TEST_F(WeldedHPageTest, FieldsStandInTheirGroupBoxes) {
  for (const char* name : {"高度1", "宽度1", "腹板1", "翼板1", "圆角1", "宽度11", "翼板11"}) {
    EXPECT_TRUE(Inside(main->Get(name).Geometry(), main->Get("分组框4").Geometry())) << name;
  }
  for (const char* name : {"横截面积1", "理论重量1", "计算长度1", "重量总计1"}) {
    EXPECT_TRUE(Inside(main->Get(name).Geometry(), main->Get("分组框5").Geometry())) << name;
  }
}

// Tab moves through the inputs only; results are read-only and skipped.
TEST_F(WeldedHPageTest, InputsAreTabStopsAndResultsAreNot) {
  for (const char* name :
       {"高度1", "宽度1", "腹板1", "翼板1", "圆角1", "宽度11", "翼板11", "计算长度1"}) {
    EXPECT_TRUE(main->Get(name).TabStop()) << name;
  }
  for (const char* name : {"横截面积1", "理论重量1", "重量总计1"}) {
    EXPECT_FALSE(main->Get(name).TabStop()) << name;
    EXPECT_TRUE(main->Get(name).ReadOnly()) << name;
  }
}

// A dimension change shows the mode again, whatever the bottom-flange fields show.
TEST_F(WeldedHPageTest, DimensionChangeRestoresTheModeDisplay) {
  Control& b1 = main->Get("宽度11");
  b1.SetEnabled(true);
  b1.SetReadOnly(false);
  b1.SetBackground(model::kWhite);
  main->Get("不对称H").SetVisible(true);

  model::TypeText(main->Get("高度1"), "2");

  EXPECT_FALSE(b1.Enabled());
  EXPECT_TRUE(b1.ReadOnly());
  EXPECT_EQ(b1.Background(), (model::Rgb{128, 128, 128}));
  EXPECT_FALSE(main->Get("不对称H").Visible());
  EXPECT_TRUE(main->Get("对称H").Visible());
}

// With neither radio button on there is no mode, and a dimension change writes nothing.
TEST_F(WeldedHPageTest, NoModeNoResults) {
  TypeSymmetric200x100();
  main->Get("对称H框").SetChecked(false);
  model::TypeText(main->Get("高度1"), "4");
  EXPECT_EQ(main->Get("横截面积1").Text(), "27.89");
  EXPECT_EQ(main->Get("理论重量1").Text(), "21.9");
  EXPECT_EQ(main->Get("重量总计1").Text(), "131.4");
}

// The fields keep their texts while another page is shown; coming back moves only the focus.
TEST_F(WeldedHPageTest, FieldsSurviveAPageChange) {
  TypeSymmetric200x100();
  model::ShowPage(main->Get("选择夹1"), 5);
  model::ShowPage(main->Get("选择夹1"), kWeldedHPage);
  EXPECT_EQ(main->Get("高度1").Text(), "200");
  EXPECT_EQ(main->Get("横截面积1").Text(), "27.89");
  EXPECT_EQ(main->Get("重量总计1").Text(), "131.4");
  EXPECT_EQ(desktop.Focus(), &main->Get("高度1"));
  EXPECT_TRUE(main->Get("高度1").AllSelected());
}

}  // namespace
