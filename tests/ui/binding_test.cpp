// The Qt binding maps widgets to the model and back: one keystroke is one content change, the
// program's own writes reach the widget without coming back as events, and closing the main
// window, by its exit button or its title bar, ends the event loop.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <string_view>

#include "forms/clock_line.h"
#include "forms/main_window.h"
#include "model/user_actions.h"
#include "tests/support/main_window_test.h"
#include "ui/application.h"
#include "ui/binding.h"
#include "ui/widgets.h"

// Test failures show a rectangle as x, y, width × height.
void PrintTo(const QRect& rect, std::ostream* out) {
  *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " × " << rect.height();
}

namespace {

using model::Control;
using model::Event;
using model::Kind;

class BindingTest : public testing::Test {
 protected:
  BindingTest() {
    desktop.RegisterWindowKind(
        {.name = "TestWindow", .caption = "测试", .geometry = {10, 10, 300, 200}},
        [this](model::Window& built) {
          Control& edit = built.Add({.name = "输入",
                                     .kind = Kind::EditBox,
                                     .geometry = {10, 10, 120, 21},
                                     .maxLength = 4,
                                     .tabStop = true});
          edit.On(Event::ContentChanged, [this, &edit] { changes.push_back(edit.Text()); });
          edit.On(Event::FocusGained, [this, &edit] {
            ++focusGained;
            edit.SelectAll();
          });
          built.Add({.name = "列表",
                     .kind = Kind::ListBox,
                     .geometry = {140, 10, 80, 60},
                     .tabStop = true});
          built.Add({.name = "下拉",
                     .kind = Kind::DropDownList,
                     .geometry = {140, 80, 80, 21},
                     .tabStop = true});
          built.Add({.name = "按钮",
                     .kind = Kind::PushButton,
                     .geometry = {10, 40, 80, 24},
                     .caption = "确定",
                     .tabStop = true});
          built.Add({.name = "分组",
                     .kind = Kind::GroupBox,
                     .geometry = {230, 110, 60, 40},
                     .caption = "分组"});
          built.Add({.name = "标签",
                     .kind = Kind::Label,
                     .geometry = {230, 160, 60, 16},
                     .caption = "标"});
          for (const char* radio : {"甲", "乙"}) {
            built.Add({.name = radio,
                       .kind = Kind::RadioButton,
                       .geometry = {10, radio == std::string_view("甲") ? 70 : 90, 80, 20},
                       .caption = radio,
                       .tabStop = true,
                       .group = "甲乙"});
          }
        });
    window = desktop.OpenWindow("TestWindow");
    QApplication::processEvents();
  }

  QLineEdit* Edit() { return qobject_cast<QLineEdit*>(binding.WidgetOf(window->Get("输入"))); }

  model::RecordingPlatform platform;
  model::Desktop desktop{platform};
  ui::Binding binding{desktop};
  model::Window* window = nullptr;
  std::vector<std::string> changes;
  int focusGained = 0;
};

TEST_F(BindingTest, EachKeystrokeIsOneContentChange) {
  QTest::keyClicks(Edit(), "12");
  EXPECT_EQ(changes, (std::vector<std::string>{"1", "12"}));
  EXPECT_EQ(window->Get("输入").Text(), "12");
}

TEST_F(BindingTest, MaximumLengthHoldsInTheWidget) {
  QTest::keyClicks(Edit(), "123456");
  EXPECT_EQ(window->Get("输入").Text(), "1234");
  EXPECT_EQ(changes.size(), 4u);
}

TEST_F(BindingTest, ProgramWritesReachTheWidgetWithoutASecondEvent) {
  window->Get("输入").SetText("7.85");
  QApplication::processEvents();
  EXPECT_EQ(Edit()->text(), "7.85");
  EXPECT_EQ(changes, (std::vector<std::string>{"7.85"}));
  window->Get("输入").SetText("7.85");  // an unchanged text is a change in the model
  EXPECT_EQ(changes.size(), 2u);
}

// The program's new caption of a group box, a label, a button or a radio shows at once.
TEST_F(BindingTest, ProgramWritesOfCaptionsShow) {
  for (const char* name : {"分组", "标签", "按钮", "甲"}) {
    window->Get(name).SetText("新标题");
    QWidget* widget = binding.WidgetOf(window->Get(name));
    QString shown;
    if (auto* group = qobject_cast<QGroupBox*>(widget)) shown = group->title();
    if (auto* label = qobject_cast<QLabel*>(widget)) shown = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) shown = button->text();
    EXPECT_EQ(shown, QStringLiteral("新标题")) << name;
  }
}

// The field's handler selects its whole text, and the window shows the selection, though Qt
// selects nothing when the program moves the focus.
TEST_F(BindingTest, ModelFocusRaisesFocusGainedOnce) {
  desktop.SetFocus(window->Get("列表"));
  focusGained = 0;
  window->Get("输入").SetText("123");
  desktop.SetFocus(window->Get("输入"));
  QApplication::processEvents();
  EXPECT_EQ(focusGained, 1);
  EXPECT_EQ(desktop.Focus(), &window->Get("输入"));
  EXPECT_TRUE(Edit()->hasFocus());
  EXPECT_EQ(Edit()->selectedText(), "123");
}

TEST_F(BindingTest, ClickingIntoAFieldSelectsItsWholeText) {
  window->Get("输入").SetText("123");
  QTest::mouseClick(Edit(), Qt::LeftButton, {}, QPoint(5, 5));
  QApplication::processEvents();
  EXPECT_EQ(focusGained, 1);
  EXPECT_EQ(Edit()->selectedText(), "123");
  QTest::keyClicks(Edit(), "9");
  EXPECT_EQ(window->Get("输入").Text(), "9");
}

// One level of undo, as a Windows edit box has: Ctrl+Z brings back the text before the last
// edit, in the widget and in the model, and a second Ctrl+Z toggles back.
TEST_F(BindingTest, CtrlZTogglesTheLastEdit) {
  window->Get("输入").SetText("12");
  changes.clear();
  QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);  // a program write is no edit
  EXPECT_EQ(Edit()->text().toStdString(), "12");
  QTest::keyClick(Edit(), Qt::Key_End);  // a program write leaves the caret at the start
  QTest::keyClicks(Edit(), "3");
  QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit()->text().toStdString(), "12");
  EXPECT_EQ(window->Get("输入").Text(), "12");
  QTest::keyClick(Edit(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Edit()->text().toStdString(), "123");
  EXPECT_EQ(window->Get("输入").Text(), "123");
  EXPECT_EQ(changes, (std::vector<std::string>{"123", "12", "123"}));
}

// Qt's history, one record per character, is gone after every edit; the caret stays put.
TEST_F(BindingTest, EditsLeaveNoQtUndoHistory) {
  QApplication::clipboard()->setText("987");
  QTest::keyClick(Edit(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(window->Get("输入").Text(), "987");
  EXPECT_FALSE(Edit()->isUndoAvailable());
  QTest::keyClick(Edit(), Qt::Key_Left);
  QTest::keyClicks(Edit(), "6");
  EXPECT_EQ(window->Get("输入").Text(), "9867");
  EXPECT_FALSE(Edit()->isUndoAvailable());
  EXPECT_EQ(Edit()->cursorPosition(), 3);
}

TEST_F(BindingTest, StatesAndColoursShow) {
  Control& edit = window->Get("输入");
  edit.SetReadOnly(true);
  edit.SetEnabled(false);
  edit.SetBackground(model::Rgb{128, 128, 128});
  EXPECT_TRUE(Edit()->isReadOnly());
  EXPECT_FALSE(Edit()->isEnabled());
  EXPECT_EQ(Edit()->palette().color(QPalette::Disabled, QPalette::Base), QColor(128, 128, 128));
  QTest::keyClicks(Edit(), "9");
  EXPECT_TRUE(changes.empty());
}

// A list refilled with as many other items shows the new items: the binding applies the
// property that changed, whatever the count.
TEST_F(BindingTest, RefilledListsShowTheirNewItems) {
  for (const char* name : {"列表", "下拉"}) {
    Control& list = window->Get(name);
    list.SetItems({"t=2.5", "t=3"});
    list.SetCurrentItem(1);
    list.SetItems({"t=4", "t=5"});
    QWidget* widget = binding.WidgetOf(list);
    QStringList shown;
    if (auto* box = qobject_cast<QListWidget*>(widget)) {
      for (int row = 0; row < box->count(); ++row)
        shown.append(box->item(row)->text());
      EXPECT_EQ(box->currentRow(), -1) << name;
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      for (int index = 0; index < combo->count(); ++index)
        shown.append(combo->itemText(index));
      EXPECT_EQ(combo->currentIndex(), -1) << name;
    }
    EXPECT_EQ(shown.join('|').toStdString(), "t=4|t=5") << name;
  }
}

// A list that Tab reaches with none of its items chosen chooses nothing, though Qt's lists make
// their first row current on such a focus; a key in the list then chooses, once.
TEST_F(BindingTest, AListReachedByTabChoosesNothing) {
  Control& list = window->Get("列表");
  list.SetItems({"t=2.5", "t=3"});
  int chosen = 0;
  list.On(Event::ItemSelected, [&chosen] { ++chosen; });
  auto* box = qobject_cast<QListWidget*>(binding.WidgetOf(list));
  QApplication::setActiveWindow(binding.WidgetOf(*window));
  Edit()->setFocus();
  QTest::keyClick(Edit(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(box->currentRow(), -1);
  EXPECT_EQ(list.CurrentItem(), -1);
  EXPECT_EQ(chosen, 0);
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(list.CurrentItem(), 0);
  EXPECT_EQ(box->currentRow(), 0);
  EXPECT_EQ(chosen, 1);
}

// Which radio of a group Tab stops at follows every change of the group's checked, enabled and
// shown radios, as the model says.
TEST_F(BindingTest, ARadioGroupsTabStopFollowsItsRadios) {
  Control& first = window->Get("甲");
  Control& second = window->Get("乙");
  const auto stops = [this] {
    std::string names;
    for (const char* name : {"甲", "乙"}) {
      const Qt::FocusPolicy policy = binding.WidgetOf(window->Get(name))->focusPolicy();
      if ((policy & Qt::TabFocus) == Qt::TabFocus) names += name;
    }
    return names;
  };
  EXPECT_EQ(stops(), "甲");
  model::Click(second);
  EXPECT_EQ(stops(), "乙");
  second.SetEnabled(false);
  EXPECT_EQ(stops(), "甲");
  second.SetEnabled(true);
  EXPECT_EQ(stops(), "乙");
  second.SetVisible(false);
  EXPECT_EQ(stops(), "甲");
  first.SetVisible(false);
  EXPECT_EQ(stops(), "");
}

// A watcher sees each action as the window passes it to the model, with its control and the row
// chosen, before the model acts; nothing the program writes is passed.
TEST_F(BindingTest, AWatcherSeesEachActionPassedToTheModel) {
  Control& list = window->Get("列表");
  list.SetItems({"t=2.5", "t=3"});
  std::vector<std::string> passed;
  binding.WatchActions([&passed](const ui::PassedAction& action) {
    if (action.kind == ui::PassedAction::Kind::Focus) return;
    passed.push_back(action.control->Name() + " " + std::to_string(action.argument) + " " +
                     action.control->Text());
  });
  QApplication::setActiveWindow(binding.WidgetOf(*window));
  Edit()->setFocus();
  QTest::keyClicks(Edit(), "7");
  window->Get("输入").SetText("8");
  auto* box = qobject_cast<QListWidget*>(binding.WidgetOf(list));
  const QRect row = box->visualItemRect(box->item(1));
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, row.center());
  QTest::mouseClick(binding.WidgetOf(window->Get("按钮")), Qt::LeftButton);
  binding.WatchActions({});
  QTest::keyClicks(Edit(), "9");
  EXPECT_EQ(passed, (std::vector<std::string>{"输入 -1 ", "列表 1 ", "按钮 -1 确定"}));
}

// A closed window waits for the event loop to delete it; a binding that goes first takes it
// along, so that none of its widgets' callbacks can reach the binding afterwards.
TEST(BindingLifetimeTest, AClosedWindowGoesWithTheBinding) {
  model::RecordingPlatform platform;
  model::Desktop desktop{platform};
  desktop.RegisterWindowKind({.name = "W", .geometry = {0, 0, 100, 60}}, [](model::Window& w) {
    w.Add({.name = "输入", .kind = Kind::EditBox, .geometry = {5, 5, 80, 21}});
  });
  auto binding = std::make_unique<ui::Binding>(desktop);
  model::Window* window = desktop.OpenWindow("W");
  const QPointer<QWidget> closed = binding->WidgetOf(*window);
  model::CloseWindow(*window);
  ASSERT_FALSE(closed.isNull());
  binding.reset();
  EXPECT_TRUE(closed.isNull());
}

// Shows every page of every tab control of every open window once, nested ones included, so
// that the binding has made every widget; then the first page of each again.
void ShowEveryPage(model::Desktop& desktop) {
  for (const auto& window : desktop.Windows()) {
    for (const auto& control : window->Controls()) {
      if (control->GetKind() != Kind::TabControl) continue;
      for (int page = static_cast<int>(control->Pages().size()) - 1; page >= 0; --page)
        model::ShowPage(*control, page);
    }
  }
}

class MainWindowBindingTest : public support::MainWindowTest {
 protected:
  MainWindowBindingTest() {
    desktop.RegisterWindowKind(
        {.name = "SampleTableWindow", .caption = "表", .geometry = {600, 50, 200, 100}},
        [](model::Window&) {});
    QApplication::processEvents();
  }

  QWidget* Widget(const char* name) { return binding.WidgetOf(main->Get(name)); }

  ui::Binding binding{desktop};
};

TEST_F(MainWindowBindingTest, DensityStripMirrorsTheModel) {
  auto* chooser = qobject_cast<QComboBox*>(Widget("密度框"));
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->count(), 17);
  EXPECT_EQ(chooser->currentText(), "常用材料密度");
  EXPECT_FALSE(chooser->isEnabled());
  model::ShowPage(main->Get("选择夹1"), 5);
  EXPECT_TRUE(chooser->isEnabled());
  model::ChooseItem(main->Get("密度框"), 15);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Widget("密度"))->text(), "2.71");
}

// Every page of every tab control, nested ones included, offers the client area its control
// declares, at the window's font: the page layouts are measured against it.
TEST_F(MainWindowBindingTest, EveryTabPageOffersItsDeclaredArea) {
  desktop.RegisterWindowKind({.name = "NestedTabsWindow", .geometry = {600, 200, 300, 200}},
                             [](model::Window& window) {
                               Control& outer = window.Add({.name = "外夹",
                                                            .kind = Kind::TabControl,
                                                            .geometry = {0, 0, 300, 200},
                                                            .pageArea = {2, 23, 296, 175}});
                               outer.AddPage({"外", ""});
                               Control& inner = window.Add({.name = "内夹",
                                                            .kind = Kind::TabControl,
                                                            .geometry = {10, 10, 200, 120},
                                                            .pageArea = {2, 44, 196, 74}},
                                                           {&outer, 0});
                               // Two captions too wide for one row: two rows of tabs.
                               inner.AddPage({"圆豆形花纹钢板", ""});
                               inner.AddPage({"扁豆形花纹钢板", ""});
                             });
  for (const std::string& kind : desktop.WindowKinds())
    desktop.OpenWindow(kind);
  ShowEveryPage(desktop);
  QApplication::processEvents();
  int tabControls = 0;
  for (const auto& window : desktop.Windows()) {
    for (const auto& control : window->Controls()) {
      if (control->GetKind() != Kind::TabControl) continue;
      ++tabControls;
      auto* tabs = dynamic_cast<ui::MultiRowTabs*>(binding.WidgetOf(*control));
      ASSERT_NE(tabs, nullptr) << control->Name();
      const model::Rect& area = control->PageArea();
      for (int page = 0; page < tabs->Count(); ++page) {
        const QRect shown(tabs->Page(page)->mapTo(tabs, QPoint(0, 0)), tabs->Page(page)->size());
        EXPECT_EQ(shown, QRect(area.x, area.y, area.width, area.height))
            << control->Name() << " page " << page;
        EXPECT_TRUE(tabs->Tab(page)->isVisibleTo(tabs)) << control->Name() << " tab " << page;
      }
    }
  }
  EXPECT_GE(tabControls, 3);
}

// Tabs whose captions fill a row to the last pixel share that row, on every row, from the left
// edge: a wider first tab stands alone over the whole width, and the next two, each half the
// width, fill the second row exactly.
TEST(MultiRowTabsTest, TabsThatFillARowExactlyShareIt) {
  ui::MultiRowTabs tabs(nullptr);
  for (const char* caption : {"圆豆形花纹钢板规格", "乙乙", "乙乙"})
    tabs.AddPage(QString::fromUtf8(caption), QString());
  const int half = tabs.Tab(1)->sizeHint().width();
  ASSERT_GT(tabs.Tab(0)->sizeHint().width(), 2 * half);
  tabs.resize(2 * half, 200);
  tabs.show();
  QApplication::processEvents();
  EXPECT_EQ(tabs.Tab(0)->geometry(), QRect(0, 0, 2 * half, tabs.Tab(0)->height()));
  EXPECT_GT(tabs.Tab(1)->y(), tabs.Tab(0)->y());
  EXPECT_EQ(tabs.Tab(1)->geometry(), QRect(0, tabs.Tab(1)->y(), half, tabs.Tab(1)->height()));
  EXPECT_EQ(tabs.Tab(2)->geometry(), QRect(half, tabs.Tab(1)->y(), half, tabs.Tab(1)->height()));
}

// A control the model shows while its page is off the screen appears with the page, also one
// that was hidden before (found by the event fuzzer).
TEST_F(MainWindowBindingTest, ControlShownOnAHiddenPageAppearsWithThePage) {
  Control& tabs = main->Get("选择夹1");
  model::ShowPage(tabs, 1);  // the welded H, whose asymmetric sketch starts hidden
  model::ShowPage(tabs, 0);
  main->Get("不对称H").SetVisible(true);
  model::ShowPage(tabs, 1);
  EXPECT_FALSE(Widget("不对称H")->isHidden());
  EXPECT_TRUE(Widget("不对称H")->isVisibleTo(binding.WidgetOf(*main)));
}

// The model lays each tab control's pages out below a fixed number of tab rows (its page area);
// the widget wraps the tabs into as many rows as the window's font needs. Every tab must stand in
// the band above the page area: a font that needs another row fails here, not on the screen.
TEST_F(MainWindowBindingTest, TabsNeedNoMoreRowsThanThePagesLeaveThem) {
  ShowEveryPage(desktop);
  QApplication::processEvents();
  for (const auto& control : main->Controls()) {
    if (control->GetKind() != Kind::TabControl) continue;
    auto* tabs = dynamic_cast<ui::MultiRowTabs*>(binding.WidgetOf(*control));
    ASSERT_NE(tabs, nullptr) << control->Name();
    for (int page = 0; page < tabs->Count(); ++page) {
      EXPECT_LE(tabs->Tab(page)->geometry().bottom(), control->PageArea().y)
          << control->Name() << ": tab " << page << " wraps into a row the page area leaves no "
          << "room for, at " << tabs->font().family().toStdString() << " "
          << tabs->font().pointSizeF() << " pt";
    }
  }
}

// A field without a maximum length takes a paste of any length in the window, as headless: a
// 50,000-term sum is not cut at the toolkit's default of 32,767 characters.
TEST_F(MainWindowBindingTest, FieldWithoutMaximumTakesAnyLength) {
  model::ShowPage(main->Get("选择夹1"), 9);
  auto* expression = qobject_cast<QLineEdit*>(Widget("计算式"));
  ASSERT_NE(expression, nullptr);
  std::string sum = "1";
  for (int term = 1; term < 50000; ++term)
    sum += "+1";
  QApplication::clipboard()->setText(QString::fromStdString(sum));
  expression->setFocus();
  QTest::keyClick(expression, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(main->Get("计算式").Text().size(), sum.size());
  QTest::keyClick(expression, Qt::Key_Return);
  EXPECT_EQ(main->Get("计算结果").Text(), "50000");
}

TEST_F(MainWindowBindingTest, LongestClockLinesFitTheirLabel) {
  // The longest lines: a three-character month (a leap month or 十一月) and the widest digits.
  model::RecordingPlatform& clock = platform;
  for (const core::LocalDateTime moment :
       {core::LocalDateTime{2009, 7, 15, 14, 5, 9}, core::LocalDateTime{2009, 6, 28, 20, 58, 58},
        core::LocalDateTime{2000, 12, 28, 23, 58, 58}}) {
    clock.now = moment;
    forms::UpdateClockLine(Get("时间"));
    auto* label = qobject_cast<QLabel*>(Widget("时间"));
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << label->text().toStdString();
  }
}

// A radio button only as wide as its circle: its caption, if it stores one, is not shown, and
// a label beside it names the row.
bool CircleOnly(const QWidget& button) {
  const int circle = button.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
  return qobject_cast<const QRadioButton*>(&button) != nullptr && button.width() <= circle + 4;
}

// The caption of a control is shown whole at the window's font: a label's within its box,
// buttons, radio buttons and check boxes at least as wide as they ask to be.
void ExpectCaptionFits(const ui::Binding& binding, const Control& control) {
  QWidget* widget = binding.WidgetOf(control);
  if (widget == nullptr) return;
  if (auto* label = qobject_cast<QLabel*>(widget);
      label != nullptr && control.GetKind() == Kind::Label) {
    const QStringList lines = label->text().split('\n');
    int widest = 0;
    for (const QString& line : lines)
      widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
    EXPECT_LE(widest, label->contentsRect().width()) << control.Name();
    EXPECT_LE(lines.size() * label->fontMetrics().height(), label->contentsRect().height())
        << control.Name();
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    const QString shown = button->text().remove('&');
    EXPECT_LE(button->fontMetrics().horizontalAdvance(shown) + 8, button->width())
        << control.Name();
  } else if (qobject_cast<QAbstractButton*>(widget) != nullptr && !CircleOnly(*widget)) {
    EXPECT_LE(widget->sizeHint().width(), widget->width()) << control.Name();
  }
}

// Every caption of every page and window is shown whole.
TEST_F(MainWindowBindingTest, CaptionsFitTheirControls) {
  for (const std::string& kind : desktop.WindowKinds())
    desktop.OpenWindow(kind);
  ShowEveryPage(desktop);
  for (const auto& window : desktop.Windows()) {
    for (const auto& control : window->Controls())
      ExpectCaptionFits(binding, *control);
  }
}

TEST_F(MainWindowBindingTest, KeepOnTopFollowsTheCheckBox) {
  QTest::mouseClick(Widget("总在前"), Qt::LeftButton);
  EXPECT_TRUE(main->Topmost());
  EXPECT_TRUE(binding.WidgetOf(*main)->windowFlags() & Qt::WindowStaysOnTopHint);
  QTest::mouseClick(Widget("总在前"), Qt::LeftButton);
  EXPECT_FALSE(main->Topmost());
  EXPECT_FALSE(binding.WidgetOf(*main)->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(MainWindowBindingTest, ExitButtonEndsTheLoopWithReferenceWindowOpen) {
  forms::OpenReferenceWindow(desktop, "SampleTableWindow");
  const QPointer<QWidget> table = binding.WidgetOf(*desktop.FindWindow("SampleTableWindow"));
  QWidget* exitButton = Widget("退出");
  QTimer::singleShot(0, exitButton,
                     [exitButton] { QTest::mouseClick(exitButton, Qt::LeftButton); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(desktop.Windows().empty());
  EXPECT_TRUE(table.isNull() || !table->isVisible());
}

TEST_F(MainWindowBindingTest, TitleBarCloseEndsTheLoopWithReferenceWindowOpen) {
  forms::OpenReferenceWindow(desktop, "SampleTableWindow");
  const QPointer<QWidget> table = binding.WidgetOf(*desktop.FindWindow("SampleTableWindow"));
  QWidget* window = binding.WidgetOf(*main);
  QTimer::singleShot(0, window, [window] { window->close(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_TRUE(desktop.Windows().empty());
  EXPECT_TRUE(table.isNull() || !table->isVisible());
}

// Follows where the model puts the focus.
class FocusLog : public model::Observer {
 public:
  void FocusChanged(Control& control) override { moves.push_back(control.Name()); }
  std::vector<std::string> moves;
};

// A refused wall on page 11 disables the wall while it has the focus. Qt then passes the focus
// on by itself; that is no user action and must not reach the model, which moves the focus into
// the diameter once.
TEST_F(MainWindowBindingTest, DisablingTheFocusFieldRaisesNoFocusElsewhere) {
  QWidget* top = binding.WidgetOf(*main);
  QApplication::setActiveWindow(top);
  model::ShowPage(main->Get("选择夹1"), 10);
  auto* diameter = qobject_cast<QLineEdit*>(Widget("空心球直径"));
  auto* wall = qobject_cast<QLineEdit*>(Widget("空心球厚"));
  ASSERT_NE(diameter, nullptr);
  ASSERT_NE(wall, nullptr);
  diameter->setFocus();
  QTest::keyClicks(diameter, "100");
  wall->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(desktop.Focus(), &main->Get("空心球厚"));
  FocusLog log;
  desktop.AddObserver(&log);
  QTest::keyClicks(wall, "60");
  QApplication::processEvents();
  desktop.RemoveObserver(&log);
  EXPECT_EQ(platform.messages.size(), 1U);
  EXPECT_EQ(log.moves, std::vector<std::string>{"空心球直径"});
  EXPECT_EQ(QApplication::focusWidget(), diameter);
}

}  // namespace

int main(int argc, char** argv) {
  const ui::Application application(argc, argv, ui::Application::Screen::OffscreenByDefault);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
