#pragma once
// The right-triangle solver of the expression calculator page: the third side from two, shown
// with at most three decimals. Each function takes the texts of its two input fields (read
// with core::TextToNumber, so an empty field counts as 0) and returns the text of the result
// field.

#include <string>
#include <string_view>

namespace expr {

// Hypotenuse c = sqrt(b² + a²) of the legs a and b.
std::string HypotenuseText(std::string_view legA, std::string_view legB);

// The other leg sqrt(c² − x²) from the hypotenuse c and the known leg x. A known leg longer
// than the hypotenuse has no real answer and gives the empty text.
std::string MissingLegText(std::string_view hypotenuse, std::string_view knownLeg);

}  // namespace expr
