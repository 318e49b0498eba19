#pragma once

namespace tide {

// How a published table of harmonic constants gives its values, and the
// conversion into a station file's units and epoch sign. Both the import of a
// table and the catalogue go through these, so a station made either way is
// the same file.

enum class AmplitudeUnits { Unset, Feet, Metres, Knots };
enum class PhaseReference { Unset, Local, Greenwich };

// An amplitude (or Z0) in the file's units: metres become feet, feet and knots
// stay as given.
double FileAmplitude(double amplitude, AmplitudeUnits units);

// The file's epoch of constituent k (1 to 37) for a published phase lag:
// -kappa' reduced to 0..360, where kappa' is the phase itself when it refers
// to local standard time, and G + speed x utcOffsetHours for a Greenwich G
// (utcOffsetHours: local standard time, negative west of Greenwich).
double FileEpoch(double phase, PhaseReference reference, double utcOffsetHours, int k);

}  // namespace tide
