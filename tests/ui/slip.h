#pragma once
// An event filter that plays a slip of the program in the tests of the fuzzer's checks: it acts
// on the events that reach one object, and returns true for those it swallows, as a fault of the
// program would show itself.

#include <QEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace support {

class Slip : public QObject {
 public:
  Slip(QObject* target, std::function<bool(QEvent&)> act) : m_act(std::move(act)) {
    target->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return m_act(*event); }

 private:
  std::function<bool(QEvent&)> m_act;
};

}  // namespace support
