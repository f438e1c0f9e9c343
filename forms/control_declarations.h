#pragma once
// Short forms of the control declarations every page repeats, so that a page's control table
// reads as its layout. Colours and states are the same on every page: input fields are
// blue on white and tab stops, length fields red on white with at most 10 characters, result
// fields read-only on the platform's ground.

#include <string_view>

#include "model/control.h"

namespace forms {

// A caption or unit label.
constexpr model::ControlSpec Label(std::string_view name, model::Rect geometry,
                                   std::string_view caption) {
  return {.name = name, .kind = model::Kind::Label, .geometry = geometry, .caption = caption};
}

// A field the user types a dimension into.
constexpr model::ControlSpec InputField(std::string_view name, model::Rect geometry,
                                        int maxLength = 0) {
  return {.name = name,
          .kind = model::Kind::EditBox,
          .geometry = geometry,
          .textColor = model::kBlue,
          .background = model::kWhite,
          .maxLength = maxLength,
          .tabStop = true};
}

// A member length in metres.
constexpr model::ControlSpec LengthField(std::string_view name, model::Rect geometry) {
  model::ControlSpec declared = InputField(name, geometry, 10);
  declared.textColor = model::kRed;
  return declared;
}

// An input field switched off by its page's mode: read-only, disabled and on a grey ground.
constexpr model::ControlSpec SwitchedOffInput(std::string_view name, model::Rect geometry,
                                              int maxLength, model::Rgb ground) {
  model::ControlSpec declared = InputField(name, geometry, maxLength);
  declared.background = ground;
  declared.readOnly = true;
  declared.enabled = false;
  return declared;
}

// A computed or looked-up value.
constexpr model::ControlSpec ResultField(std::string_view name, model::Rect geometry,
                                         model::Rgb textColor = model::kBlue) {
  return {.name = name,
          .kind = model::Kind::EditBox,
          .geometry = geometry,
          .textColor = textColor,
          .readOnly = true};
}

// The total mass of the rolled-section pages (I-beams, channels, angles): a red result that,
// unlike the other results, the Tab key stops at.
constexpr model::ControlSpec TabStopTotalField(std::string_view name, model::Rect geometry) {
  model::ControlSpec declared = ResultField(name, geometry, model::kRed);
  declared.tabStop = true;
  return declared;
}

}  // namespace forms
