// The window program as a user in Germany starts it: the environment names de_DE.UTF-8 before
// the application object exists, and the application object sets the process locale from it,
// so that the C library's decimal point is a comma. Numbers typed into and shown by the window
// must not change. Without the locale (scripts/setup.sh generates it) the C library keeps "C"
// silently: that fails here instead of passing untested.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <string_view>

#include "forms/main_window.h"
#include "model/user_actions.h"
#include "ui/application.h"
#include "ui/binding.h"

namespace {

constexpr const char* kCommaLocale = "de_DE.UTF-8";

class DecimalCommaWindowTest : public testing::Test {
 protected:
  DecimalCommaWindowTest() {
    forms::RegisterMainWindow(desktop);
    main = &forms::LoadMainWindow(desktop);
    QApplication::processEvents();
  }

  void SetUp() override {
    ASSERT_STREQ(std::localeconv()->decimal_point, ",")
        << "the process locale is " << std::setlocale(LC_NUMERIC, nullptr) << ", not "
        << kCommaLocale << ": run scripts/setup.sh";
  }

  QLineEdit* Edit(std::string_view name) {
    return qobject_cast<QLineEdit*>(binding.WidgetOf(main->Get(name)));
  }

  // A click into the field, then the keys, as the user types them.
  void TypeInto(std::string_view name, const char* keys) {
    QTest::mouseClick(Edit(name), Qt::LeftButton);
    QTest::keyClicks(Edit(name), keys);
  }

  model::RecordingPlatform platform;
  model::Desktop desktop{platform};
  ui::Binding binding{desktop};
  model::Window* main = nullptr;
};

// 21.4 kg/m over 6 m; with the mass per metre read as 21 the window would show 126.
TEST_F(DecimalCommaWindowTest, HSectionTotalMassShows128Point4) {
  model::Control& designation = main->Get("规格");
  const auto& items = designation.Items();
  const auto hm150 = std::find(items.begin(), items.end(), "HM150*100");
  ASSERT_NE(hm150, items.end());
  model::ChooseItem(designation, static_cast<int>(hm150 - items.begin()));
  EXPECT_EQ(Edit("理论重量")->text().toStdString(), "21.4");
  TypeInto("计算长度", "6");
  EXPECT_EQ(Edit("重量总计")->text().toStdString(), "128.4");
}

// With "1.5" read as 1 the result would be 2.
TEST_F(DecimalCommaWindowTest, TypedExpressionKeepsItsPoint) {
  model::ShowPage(main->Get("选择夹1"), 9);
  TypeInto("计算式", "1.5+1");
  QTest::keyClick(Edit("计算式"), Qt::Key_Return);
  EXPECT_EQ(Edit("计算结果")->text().toStdString(), "2.5");
}

}  // namespace

int main(int argc, char** argv) {
  setenv("LC_ALL", kCommaLocale, 1);
  setenv("LANG", kCommaLocale, 1);
  const ui::Application application(argc, argv, ui::Application::Screen::OffscreenByDefault);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
