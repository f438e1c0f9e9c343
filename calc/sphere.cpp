#include "calc/sphere.h"

#include "core/arithmetic.h"
#include "core/number.h"

namespace calc {

using core::S;

namespace {

// a³ × 4π in mm³, one run; a third of it is the volume.
double FourPiCubed(float a) {
  return core::ProductRun(a, a, a, core::FourPi);
}

// Volume in cm³: mm³ / 1000, with the factor 1/3.
double VolumeTerm(float a) {
  return FourPiCubed(a) / 3000;
}

// Mass in kg: mm³ × g/cm³ / 1 000 000, with the factor 1/3; two operations, each rounded.
double MassTerm(float a, double density) {
  return (FourPiCubed(a) / 3000000) * density;
}

}  // namespace

float SolidSphereRadius(double diameter) {
  return S(diameter / 2);
}

double SolidSphereVolume(float radius) {
  return core::RoundToPlaces(VolumeTerm(radius), 3);
}

double SolidSphereMass(float radius, double density) {
  return core::RoundToPlaces(MassTerm(radius, density), 3);
}

HollowSphereRadii ComputeHollowSphereRadii(double diameter, double wall) {
  return {.HollowSphereRadius = S(diameter / 2), .HollowSphereInnerRadius = S(diameter / 2 - wall)};
}

double HollowSphereVolume(const HollowSphereRadii& r) {
  return core::RoundToPlaces(
      VolumeTerm(r.HollowSphereRadius) - VolumeTerm(r.HollowSphereInnerRadius), 3);
}

double HollowSphereMass(const HollowSphereRadii& r, double density) {
  return core::RoundToPlaces(
      MassTerm(r.HollowSphereRadius, density) - MassTerm(r.HollowSphereInnerRadius, density), 3);
}

bool HollowSphereWallExceedsRadius(double wall, float radius) {
  // The radius is half the diameter in single precision, so the wall is put into single
  // precision too before the two are compared: a wall of exactly half the diameter must pass.
  // Read as a double, 50.3 (half of 100.6) exceeds its single-precision radius
  // 50.299999237060547 by 7.6e-7, more than the tolerance, and would be refused.
  return core::IsGreater(S(wall), radius);
}

}  // namespace calc
