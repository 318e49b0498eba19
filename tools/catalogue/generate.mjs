// Writes the station catalogue from the pinned @neaps/tide-database:
// stations/catalogue.csv (the reference stations, their description and the
// 37 constituents), stations/constituents.csv (their other published
// constituents), stations/subordinates.csv (the subordinate stations, their
// reference station and its published differences), stations/datums.csv (the
// datums each tide station's source publishes) and stations/short_ids.csv.
//
// A maintainer runs it (`npm ci && node generate.mjs`) when the catalogue is to
// be refreshed; the build and the tests read only the committed files.
//
// Kept: stations the database accepts, under a licence that allows
// redistribution without a non-commercial clause; reference stations with
// harmonic constants of their own, and subordinate stations whose reference
// station is kept. A subordinate's harmonic constants in the database are its
// reference's: they are not written, only the reference's id and the
// differences, so nothing can predict the reference's tide under its name.
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { stations, allStations } from "@neaps/tide-database";
import { constituentColumn, constituentNames } from "./constituents.mjs";
import { extraConstituents } from "./extra_constituents.mjs";
import { referenceOf, subordinateColumns, subordinateFields } from "./subordinates.mjs";
import { shortIds } from "./short_ids.mjs";
import { datumColumns, datumRows } from "./datums.mjs";
import { standardOffsetHours } from "./standard_offset.mjs";
import { shortest, rounded, csvLine } from "./number_text.mjs";

const excludedLicences = new Set(["cc-by-nc-4.0"]);
const folder = (name) => fileURLToPath(new URL(`../../stations/${name}`, import.meta.url));

function licensed(station) {
  return !excludedLicences.has(station.license.type) && station.license.commercial_use !== false;
}

function kept(station) {
  return station.type === "reference" && station.harmonic_constituents.length > 0 && licensed(station);
}

// Mean sea level above the chart datum, in metres; empty when not known.
function z0Of(station) {
  if (station.kind === "current") return rounded(station.current?.mean_flow ?? 0, 4);
  const msl = station.datums?.MSL;
  const chart = station.chart_datum === "MSL" ? msl : station.datums?.[station.chart_datum];
  if (msl === undefined || chart === undefined) return "";
  return rounded(shortestValue(msl) - shortestValue(chart), 4);
}

function shortestValue(value) {
  return Number(shortest(value));
}

// The 37 amplitude and phase pairs in the program's order; counts what is left out.
function constituentFields(station, losses) {
  const fields = new Array(2 * constituentNames.length).fill("");
  let lost = false;
  for (const c of station.harmonic_constituents) {
    const k = constituentColumn(c.name);
    if (k === undefined) {
      if (c.amplitude !== 0) lost = true;
      continue;
    }
    if (fields[2 * k] !== "") throw new Error(`${station.id}: ${c.name} given twice`);
    // Listed with nothing in it: written as a constituent the station lacks.
    if (c.amplitude === 0 && c.phase === 0) continue;
    fields[2 * k] = shortest(c.amplitude);
    fields[2 * k + 1] = shortest(c.phase);
  }
  if (lost) losses.push(station.id);
  return fields;
}

function regionCode(station) {
  const code = station.region_code ?? "";
  return code.includes("-") ? code.slice(code.indexOf("-") + 1) : "";
}

// The 17 columns that describe a station, in catalogue.csv and in
// subordinates.csv alike (a subordinate has no Z0 of its own).
function description(station) {
  // The name line quotes the source's own station id: the part of the id after "/".
  if (!station.id.endsWith(`/${station.source.id}`) && station.id !== station.source.id) {
    throw new Error(`${station.id}: the source calls it ${station.source.id}`);
  }
  const current = station.current ?? {};
  const isCurrent = station.kind === "current";
  const subordinate = station.type === "subordinate";
  return [
    station.id, station.name, station.locality ?? "", station.region ?? "", regionCode(station),
    station.country_code, rounded(station.latitude, 5), rounded(station.longitude, 5),
    station.kind, station.timezone, String(standardOffsetHours(station.timezone)),
    isCurrent ? "" : station.chart_datum ?? "", subordinate ? "" : z0Of(station),
    isCurrent ? shortest(current.flood_direction ?? 0) : "",
    isCurrent ? shortest(current.ebb_direction ?? 0) : "",
    station.source.name, station.license.type,
  ];
}

function row(station, losses) {
  return [...description(station), ...constituentFields(station, losses)];
}

function descriptionHeader() {
  return [
    "id", "name", "locality", "region", "region_code", "country", "latitude", "longitude",
    "kind", "time_zone", "utc_offset", "datum", "z0", "flood", "ebb",
    "source", "licence",
  ];
}

function header() {
  const names = constituentNames.flatMap((name) => [`${name}_amplitude`, `${name}_phase`]);
  return [...descriptionHeader(), ...names];
}

const byId = (a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
const chosen = stations.filter(kept).sort(byId);
const chosenIds = new Set(chosen.map((s) => s.id));
const losses = [];
writeFileSync(folder("catalogue.csv"),
  [csvLine(header()), ...chosen.map((s) => csvLine(row(s, losses)))].join(""));

// The other published constituents, one row per station and constituent.
const leftOutTerms = new Map();
const extraCounts = {};
const extraLines = [csvLine(["id", "name", "amplitude", "phase"])];
for (const station of chosen) {
  for (const [name, c] of extraConstituents(station, leftOutTerms)) {
    extraLines.push(csvLine([station.id, name, shortest(c.amplitude), shortest(c.phase)]));
    const source = station.id.slice(0, station.id.indexOf("/"));
    extraCounts[source] ??= { rows: 0, stations: new Set(), names: new Set() };
    extraCounts[source].rows += 1;
    extraCounts[source].stations.add(station.id);
    extraCounts[source].names.add(name);
  }
}
writeFileSync(folder("constituents.csv"), extraLines.join(""));

// The subordinate stations whose reference station is in the catalogue.
const subordinates = stations
  .filter((s) => s.type === "subordinate" && licensed(s))
  .sort(byId);
const subordinateKept = subordinates.filter((s) => chosenIds.has(referenceOf(s)));
const subordinateLeftOut = subordinates.filter((s) => !chosenIds.has(referenceOf(s)));
writeFileSync(folder("subordinates.csv"), [
  csvLine([...descriptionHeader(), ...subordinateColumns]),
  ...subordinateKept.map((s) => csvLine([...description(s), ...subordinateFields(s)])),
].join(""));

const everyKept = [...chosen, ...subordinateKept];
// The datums of the reference tide stations, in id order. The database hands
// a subordinate station its reference's datums, as it does the constants (at
// every one of them they are the reference's, to the bit): they are not the
// subordinate's levels, whose heights its differences put above its own chart
// datum, and are not written.
const datumLines = chosen.flatMap((s) => datumRows(s).map((r) => csvLine(r)));
writeFileSync(folder("datums.csv"), [csvLine(datumColumns), ...datumLines].join(""));
const datumStations = new Set(chosen.filter((s) => datumRows(s).length > 0).map((s) => s.id));
const lentDatums = subordinateKept.filter((s) => {
  const reference = chosen.find((r) => r.id === referenceOf(s));
  return s.kind === "tide" && JSON.stringify(s.datums) === JSON.stringify(reference?.datums);
});
const shortFile = folder("short_ids.csv");
const shorts = shortIds(everyKept, allStations, shortFile);
writeFileSync(shortFile, [
  csvLine(["id", "short_id"]),
  ...[...shorts].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)).map((pair) => csvLine(pair)),
].join(""));

const kinds = (list) => {
  const count = { tide: 0, current: 0 };
  for (const s of list) count[s.kind] += 1;
  return `${count.tide} tide and ${count.current} current`;
};
console.log(`catalogue.csv: ${kinds(chosen)} stations`);
console.log(`${losses.length} stations have constituents outside the 37 with non-zero amplitude`);
for (const [source, c] of Object.entries(extraCounts)) {
  console.log(`constituents.csv: ${source}: ${c.rows} rows, ${c.stations.size} stations, ` +
    `${c.names.size} names: ${[...c.names].sort().join(" ")}`);
}
for (const [name, t] of leftOutTerms) {
  console.log(`left out ${name}: ${t.stations} stations, largest amplitude ${t.largest.toFixed(4)}`);
}
console.log(`subordinates.csv: ${kinds(subordinateKept)} stations; left out for a reference ` +
  `outside the catalogue: ${kinds(subordinateLeftOut)}`);
console.log(`short_ids.csv: ${shorts.size} short ids`);
console.log(`datums.csv: ${datumLines.length} datums of ${datumStations.size} stations; ` +
  `${lentDatums.length} subordinate tide stations have their reference's datums, not written`);
