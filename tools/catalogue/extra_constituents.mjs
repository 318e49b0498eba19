// The constituents a station publishes beyond tidepred's 37, each under one
// upper-case spelling, so that a harmonic model can look up its Doodson
// numbers by name.
import { constituentColumn } from "./constituents.mjs";

// The sources spell some constituents in more than one way (Kartverket in
// lower case with Greek names written out, NOAA with Greek names in capitals,
// TICON-4 with IHO-like abbreviations): each is written under one spelling.
const spellings = {
  EPS2: "EP2", EPSILON2: "EP2",
  ALPHA1: "ALP1", ALPHA2: "ALP2", BETA1: "BET1", GAMMA2: "GAM2",
  SIGMA1: "SIG1", THETA1: "THE1", UPSILON1: "UPS1",
};

// Kartverket marks three terms of its own with "_KV" (SA_KV, S1_KV, OQ2_KV).
// The database documents neither their speed nor their argument: its
// constituent names are those of its companion predictor's catalogue, which
// defines SA, S1 and OQ2 but no "_KV" term. What a "_KV" variant differs by
// is not written down anywhere the package ships, so they are left out (and
// counted) rather than predicted as something they may not be.
export function undocumented(name) {
  return /_KV$/i.test(name);
}

// The one spelling of a published name: upper case, blanks removed,
// parentheses kept (M(KS)2 is not MKS2).
export function extraName(published) {
  const upper = published.toUpperCase().replace(/\s/g, "");
  return spellings[upper] ?? upper;
}

// [name, amplitude, phase] of each constituent outside the 37 with something
// in it, sorted by name; the undocumented ones are reported to `leftOut`
// (name -> {stations, largest amplitude}).
export function extraConstituents(station, leftOut) {
  const extras = new Map();
  for (const c of station.harmonic_constituents) {
    if (constituentColumn(c.name) !== undefined) continue;
    if (c.amplitude === 0 && c.phase === 0) continue;
    if (undocumented(c.name)) {
      const entry = leftOut.get(c.name) ?? { stations: 0, largest: 0 };
      entry.stations += 1;
      entry.largest = Math.max(entry.largest, c.amplitude);
      leftOut.set(c.name, entry);
      continue;
    }
    const name = extraName(c.name);
    if (constituentColumn(name) !== undefined || extras.has(name)) {
      throw new Error(`${station.id}: ${c.name} given twice`);
    }
    extras.set(name, c);
  }
  return [...extras].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
}
