#pragma once
// The platform services of the real window: modal message boxes and the local clock.

#include "model/platform.h"

namespace ui {

class QtPlatform : public model::Platform {
 public:
  void ShowMessage(std::string_view text, std::string_view title) override;
  core::LocalDateTime Now() override;
};

}  // namespace ui
