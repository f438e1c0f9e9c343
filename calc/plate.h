#pragma once
// Plain and checker plate masses in kg, as the mass fields show them. Each computation forms the
// mass in grams and rounds it to the nearest gram (CutTo3), so the result has at most three
// decimals. Sizes are in mm, areas in cm², the density in g/cm³ and the checker plate's unit
// mass in kg/m².

namespace calc {

// Thickness t, width b and length h: t × b × h × density as one run is in mm³ · g/cm³, / 1000 → g.
double PlainPlateMassBySize(double t, double b, double h, double density);

// Thickness t and area: t × area × density as one run is in mm · cm² · g/cm³, / 10 → g.
double PlainPlateMassByArea(double t, double area, double density);

// length × width × unitMass as one run is in mm² · kg/m², / 1000 → g.
double CheckerPlateMassBySize(double length, double width, double unitMass);

// area × unitMass, one plain product, is in cm² · kg/m², / 10 → g.
double CheckerPlateMassByArea(double area, double unitMass);

}  // namespace calc
