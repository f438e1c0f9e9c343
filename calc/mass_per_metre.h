#pragma once
// The mass per metre of a section from its area as the area field shows it: the step every
// computed section (tube, bar, T, C, Z) takes after its area.

namespace calc {

// Mass per metre in kg/m of a section of areaCm2 (cm², as shown) at density (g/cm³), rounded to
// three decimals. The round bar, the round tube and the rectangular tube use it with the chosen
// density.
double MassPerMetreAtDensity(double areaCm2, double density);

// Mass per metre in kg/m of a steel section of areaCm2 (cm², as shown), rounded to three decimals;
// the T, C and Z sections always use the density of steel.
double SteelMassPerMetre(double areaCm2);

}  // namespace calc
