#pragma once
// Answers every context menu the program opens, as a user would: with one of its items, chosen
// by keyboard, or with Escape; now and then the program first loses the activation and gets it
// back while the menu is open.

#include <QObject>
#include <functional>
#include <string_view>

#include "tests/fuzz/random_source.h"

class QWidget;

namespace support {

class MenuAnswerer : public QObject {
 public:
  using Note = std::function<void(std::string_view line)>;
  using AwayAndBack = std::function<void()>;

  // Watches the application for menus until destroyed; draws from `random`, logs with `note`.
  MenuAnswerer(fuzz::Random& random, Note note, AwayAndBack awayAndBack);
  ~MenuAnswerer() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Answer(QWidget* menu);

  fuzz::Random& m_random;
  Note m_note;
  AwayAndBack m_awayAndBack;
};

}  // namespace support
