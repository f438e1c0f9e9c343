#pragma once
// Solid and hollow spheres: volume in cm³ and mass in kg from single-precision radii in mm,
// rounded to three decimals. The masses are computed from the stored radii, never from the
// volume shown.

namespace calc {

// The solid sphere's radius in mm as the page stores it: D/2 in single precision.
float SolidSphereRadius(double diameter);

// Volume in cm³ of the solid sphere of this radius (mm), rounded to three decimals.
double SolidSphereVolume(float radius);

// Mass in kg of the solid sphere of this radius (mm) at density (g/cm³), rounded to three
// decimals.
double SolidSphereMass(float radius, double density);

// The hollow sphere's radii in mm as the page stores them, in single precision.
struct HollowSphereRadii {
  float HollowSphereRadius = 0;       // D/2
  float HollowSphereInnerRadius = 0;  // D/2 − T
};

// The two radii for outside diameter and wall (mm); the wall is not checked here.
HollowSphereRadii ComputeHollowSphereRadii(double diameter, double wall);

// Volume of material in cm³: outer less inner sphere, rounded to three decimals.
double HollowSphereVolume(const HollowSphereRadii& radii);

// Mass in kg of that material at density (g/cm³), rounded to three decimals.
double HollowSphereMass(const HollowSphereRadii& radii, double density);

// Whether the wall (mm, as read from its field) is thicker than the stored outer radius by more
// than the comparison tolerance, so the page refuses it.
bool HollowSphereWallExceedsRadius(double wall, float radius);

}  // namespace calc
