/*
 * Compares every window and control of the model with the widget the binding ties to it, and
 * collects one text line for each property where they disagree. WindowDifferences walks the
 * desktop's windows and checks each top-level widget's own properties. It then visits the window's
 * controls: timers go to CompareTimer, and other controls go to CompareControl, which runs the
 * text, items, colour and look helpers before its own checks. Every check goes through a
 * Comparison whose prefix is the window or "Window.control" name. Its lines are appended in
 * visiting order, so a window's lines come before its controls' lines.
 */
#include "tests/ui/window_comparison.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>
#include <limits>

#include "model/user_actions.h"
#include "ui/widgets.h"

namespace support {

namespace {

using model::Control;
using model::Kind;

// The Str overloads turn compared values into the text of a difference line; the Same template
// only compiles for types that have one here.
std::string Str(const QString& text) {
  return text.toStdString();
}

// Prints red, green and blue only, so pure red reads "255,0,0".
std::string Str(const QColor& colour) {
  return std::to_string(colour.red()) + "," + std::to_string(colour.green()) + "," +
         std::to_string(colour.blue());
}

// Prints position then size, so QRect(10, 20, 30, 40) reads "10,20 30x40".
std::string Str(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
         "x" + std::to_string(r.height());
}

QColor ToQt(const model::Rgb& rgb) {
  return QColor(rgb.r, rgb.g, rgb.b);
}

// Collects what differs, one line a property: "Window.control property: widget ≠ model".
class Comparison {
 public:
  // The prefix starts each recorded line, such as "Main" or "Main.okButton".
  explicit Comparison(std::string where) : m_where(std::move(where)) {}

  // Used for QString, QColor and QRect values, which are compared with != and printed through Str.
  template <class T>
  void Same(const char* property, const T& shown, const T& held) {
    if (shown != held) {
      m_differences.push_back(m_where + " " + property + ": widget " + Str(shown) + ", model " +
                              Str(held));
    }
  }
  // Exact non-template overloads win over the template, so bool pairs such as autoFillBackground()
  // against true print as yes or no.
  void Same(const char* property, bool shown, bool held) {
    if (shown != held) {
      m_differences.push_back(m_where + " " + property + ": widget " + (shown ? "yes" : "no") +
                              ", model " + (held ? "yes" : "no"));
    }
  }
  // Int pairs, such as maximum length or current item, print as plain numbers.
  void Same(const char* property, int shown, int held) {
    if (shown != held) {
      m_differences.push_back(m_where + " " + property + ": widget " + std::to_string(shown) +
                              ", model " + std::to_string(held));
    }
  }
  const std::vector<std::string>& Differences() const { return m_differences; }

 private:
  std::string m_where;
  std::vector<std::string> m_differences;
};

// Joins with '|' to match how CompareItems joins the widget's entries, so ["a","b"] becomes "a|b"
// on both sides, and no items gives an empty string.
QString Joined(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items)
    list.append(QString::fromStdString(item));
  return list.join('|');
}

// Only the first matching widget type is compared. The QLabel branch is limited to Label controls
// because hyperlinks are also QLabels, and CompareLook checks those.
void CompareText(Comparison& c, const Control& control, QWidget* widget) {
  const QString held = QString::fromStdString(control.Text());
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    c.Same("text", edit->text(), held);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    // The widget hands back line feeds only, so model text "a\r\nb" is expected as "a\nb".
    c.Same("text", plain->toPlainText(), QString(held).replace("\r\n", "\n"));
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    c.Same("caption", button->text(), held);
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    c.Same("caption", group->title(), held);
  } else if (auto* label = qobject_cast<QLabel*>(widget);
             label != nullptr && control.GetKind() == Kind::Label) {
    c.Same("caption", label->text(), QString(held).replace("\r\n", "\n"));
  }
}

void CompareItems(Comparison& c, const Control& control, QWidget* widget) {
  QStringList shown;
  int current = -1;
  // A combo box and a list both give their entries and current index; any other widget returns
  // before items are compared.
  if (auto* list = qobject_cast<QComboBox*>(widget)) {
    for (int i = 0; i < list->count(); ++i)
      shown.append(list->itemText(i));
    current = list->currentIndex();
  } else if (auto* box = qobject_cast<QListWidget*>(widget)) {
    for (int i = 0; i < box->count(); ++i)
      shown.append(box->item(i)->text());
    current = box->currentRow();
    // The chosen row is the one row shown selected; none is when none is chosen.
    QStringList selected;
    // Selected rows are joined by commas. With row 2 chosen the model side is "2"; with
    // CurrentItem -1 it is empty, so any selection then shows as a difference.
    for (const QListWidgetItem* item : box->selectedItems())
      selected.append(QString::number(box->row(item)));
    c.Same("selected rows", selected.join(','),
           control.CurrentItem() < 0 ? QString() : QString::number(control.CurrentItem()));
  } else {
    return;
  }
  c.Same("items", shown.join('|'), Joined(control.Items()));
  c.Same("current item", current, control.CurrentItem());
}

// Text and ground colours: the declared colour, or the platform's where the model names none;
// an edit box without a ground of its own takes the face colour while it is read-only.
void CompareColours(Comparison& c, const Control& control, QWidget* widget) {
  // The application palette supplies the colour expected where the model declares none.
  const QPalette& platform = QApplication::palette();
  const QPalette& shown = widget->palette();
  const bool edit = control.GetKind() == Kind::EditBox;
  // Edit boxes draw text in the Text role and other widgets in WindowText, so each reads the role
  // it paints with.
  const QPalette::ColorRole textRole = edit ? QPalette::Text : QPalette::WindowText;
  if (control.TextColor()) {
    c.Same("text colour", shown.color(QPalette::Active, textRole), ToQt(*control.TextColor()));
  }
  if (edit) {
    // A read-only edit box with no Background of its own expects the platform's Button colour; a
    // writable one expects Base.
    const QColor ground = control.Background() ? ToQt(*control.Background())
                          : control.ReadOnly() ? platform.color(QPalette::Button)
                                               : platform.color(QPalette::Base);
    c.Same("background", shown.color(QPalette::Active, QPalette::Base), ground);
  } else if (control.Background()) {
    c.Same("background", shown.color(QPalette::Active, QPalette::Window),
           ToQt(*control.Background()));
    // The Window colour is only painted when the widget fills its own background, so that flag is
    // checked too.
    c.Same("ground filled", widget->autoFillBackground(), true);
  }
}

// How the kinds that show no state of their own draw: a separator's line lies along its longer
// side, a hyperlink shows its address as a mailto: link, a label shows its caption as plain text
// and lets the mouse through to the sketch it lies on, and a declared font size holds.
void CompareLook(Comparison& c, const Control& control, QWidget* widget) {
  if (auto* line = qobject_cast<QFrame*>(widget);
      line != nullptr && control.GetKind() == Kind::Separator) {
    const model::Rect& g = control.Geometry();
    // A 100x2 separator expects a horizontal line and 2x100 a vertical one; a square counts as
    // horizontal.
    c.Same("line", line->frameShape() == (g.width >= g.height ? QFrame::HLine : QFrame::VLine),
           true);
  }
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (control.GetKind() == Kind::Hyperlink) {
      // Escaping keeps the expected text and the widget's markup aligned: an address with '&'
      // appears as "&amp;" in both the href and the shown text.
      const QString address = QString::fromStdString(control.Caption()).toHtmlEscaped();
      c.Same("link", label->text(), QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address));
      c.Same("link opens", label->openExternalLinks(), true);
    } else {
      c.Same("plain text", label->textFormat() == Qt::PlainText, true);
      // The label is expected to pass the mouse through exactly when the window has a picture
      // under it.
      c.Same("lets the mouse through", label->testAttribute(Qt::WA_TransparentForMouseEvents),
             control.GetWindow().PictureUnder(control) != nullptr);
    }
  }
  // A size of zero or less means none is declared, and the widget's font is then left unchecked.
  if (control.FontPointSize() > 0) {
    c.Same("font size", widget->font().pointSize(), control.FontPointSize());
  }
}

void CompareControl(Comparison& c, const Control& control, QWidget* widget) {
  CompareText(c, control, widget);
  CompareItems(c, control, widget);
  CompareColours(c, control, widget);
  CompareLook(c, control, widget);
  c.Same("enabled", widget->isEnabled(), control.Enabled());
  c.Same("visible", !widget->isHidden(), control.Visible());
  c.Same("tooltip", widget->toolTip(), QString::fromStdString(control.ToolTip()));
  const model::Rect& g = control.Geometry();
  c.Same("geometry", widget->geometry(), QRect(g.x, g.y, g.width, g.height));
  // Whether a control is a tab stop is decided by the window, not by the control alone.
  c.Same("tab stop", (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus,
         control.GetWindow().StopsTab(control));
  c.Same("focus on a click", (widget->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus,
         model::TakesFocusOnClick(control.GetKind()));
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
    c.Same("checked", button->isChecked(), control.Checked());
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    c.Same("read-only", edit->isReadOnly(), control.ReadOnly());
    // A MaxLength of zero or less is expected as the largest int.
    const int limit =
        control.MaxLength() > 0 ? control.MaxLength() : std::numeric_limits<int>::max();
    c.Same("maximum length", edit->maxLength(), limit);
  }
  if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    c.Same("read-only", plain->isReadOnly(), control.ReadOnly());
  }
  if (auto* tabs = dynamic_cast<ui::MultiRowTabs*>(widget)) {
    c.Same("pages", tabs->Count(), static_cast<int>(control.Pages().size()));
    c.Same("current page", tabs->CurrentPage(), control.CurrentPage());
    // Every tab shows, and the current page's alone is drawn selected.
    QString shownTabs;
    QString selectedTabs;
    // Builds space-ended page lists. For three pages with page 1 current, the expected strings are
    // "0 1 2 " for tabs shown and "1 " for the tab drawn selected.
    for (int page = 0; page < tabs->Count(); ++page) {
      const auto* tab = qobject_cast<const QAbstractButton*>(tabs->Tab(page));
      if (!tab->isHidden()) shownTabs += QString::number(page) + ' ';
      if (tab->isChecked()) selectedTabs += QString::number(page) + ' ';
    }
    QString allTabs;
    for (int page = 0; page < static_cast<int>(control.Pages().size()); ++page)
      allTabs += QString::number(page) + ' ';
    c.Same("tabs shown", shownTabs, allTabs);
    c.Same("tab drawn selected", selectedTabs, QString::number(control.CurrentPage()) + ' ');
  }
}

// The window's ground and its fixed size.
void CompareWindow(Comparison& w, const model::Window& window, const QWidget& top) {
  w.Same("background", top.palette().color(QPalette::Active, QPalette::Window),
         ToQt(window.Background()));
  w.Same("ground filled", top.autoFillBackground(), true);
  const model::Rect& g = window.Geometry();
  // Both sides are placed at the origin, so only the size is compared and the window's position is
  // ignored.
  w.Same("size", QRect(QPoint(), top.size()), QRect(0, 0, g.width, g.height));
  w.Same("fixed size", top.minimumSize() == top.maximumSize(), true);
}

// A timer of the model runs in the window at its period, in milliseconds.
void CompareTimer(Comparison& c, const Control& timer, const QWidget& top,
                  const ui::Binding& binding) {
  // Takes the first QTimer among the window's descendants that the binding maps to this timer
  // control.
  for (const QTimer* running : top.findChildren<QTimer*>()) {
    if (binding.ControlOf(running) != &timer) continue;
    c.Same("running", running->isActive(), true);
    c.Same("period", running->interval(), timer.PeriodMs());
    return;
  }
  // When no bound timer is found, the result is recorded as running "no" against "yes".
  c.Same("running", false, true);
}

// Whether the control stands on the window or on the current page of every tab above it.
bool Shown(const Control& control) {
  // Climbs the chain of parent tabs. A control on page 2 of a tab whose current page is 1 is not
  // shown, and one with no parent tab always is.
  for (const Control* c = &control; c->ParentTab() != nullptr; c = c->ParentTab()) {
    if (c->ParentTab()->CurrentPage() != c->ParentPage()) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> WindowDifferences(const model::Desktop& desktop,
                                           const ui::Binding& binding) {
  std::vector<std::string> differences;
  const auto add = [&differences](const Comparison& c) {
    differences.insert(differences.end(), c.Differences().begin(), c.Differences().end());
  };
  for (const auto& window : desktop.Windows()) {
    Comparison w(window->Name());
    QWidget* top = binding.WidgetOf(*window);
    // With no top-level widget, a single line is recorded and none of the window's controls are
    // checked.
    if (top == nullptr) {
      differences.push_back(window->Name() + " has no window on the screen");
      continue;
    }
    w.Same("caption", top->windowTitle(), QString::fromStdString(window->Caption()));
    w.Same("shown", top->isVisible(), true);
    // The keep-on-top flag is checked on the widget's flags, and also on the native window once
    // windowHandle returns one.
    const bool kept = desktop.KeptOnTop(*window);
    w.Same("kept on top", top->windowFlags().testFlag(Qt::WindowStaysOnTopHint), kept);
    if (const QWindow* native = top->windowHandle()) {
      w.Same("native kept on top", native->flags().testFlag(Qt::WindowStaysOnTopHint), kept);
    }
    CompareWindow(w, *window, *top);
    add(w);
    for (const auto& control : window->Controls()) {
      Comparison c(window->Name() + "." + control->Name());
      // Timers have no widget. A timer on a hidden page is not checked, and its empty Comparison
      // adds nothing.
      if (control->GetKind() == Kind::Timer) {
        if (Shown(*control)) CompareTimer(c, *control, *top, binding);
        add(c);
        continue;
      }
      QWidget* widget = binding.WidgetOf(*control);
      // A page's widgets are made when it is first shown: a control on a page not yet shown
      // needs none, one a user can see must have one.
      if (widget == nullptr) {
        // Only a control the user could see is reported for lacking a widget.
        if (Shown(*control)) {
          differences.push_back(window->Name() + "." + control->Name() + " has no widget");
        }
        continue;
      }
      CompareControl(c, *control, widget);
      add(c);
    }
  }
  return differences;
}

}  // namespace support
