#include "tests/support/headless_program.h"

#include "forms/main_window.h"

namespace support {

HeadlessProgram::HeadlessProgram() {
  forms::RegisterMainWindow(desktop);
  main = &forms::LoadMainWindow(desktop);
}

}  // namespace support
