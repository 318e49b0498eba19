// Writes stations/catalogue.csv from the pinned @neaps/tide-database.
//
// A maintainer runs it (`npm ci && node generate.mjs`) when the catalogue is to
// be refreshed; the build and the tests read only the committed CSV.
//
// Kept: stations the database accepts, with harmonic constants of their own
// (reference stations), under a licence that allows redistribution without a
// non-commercial clause. Subordinate stations are left out: the database
// hands them their reference station's constants, and predicting with those
// would ignore the subordinate's time and height offsets.
import { writeFileSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { stations } from "@neaps/tide-database";
import { constituentColumn, constituentNames } from "./constituents.mjs";
import { standardOffsetHours } from "./standard_offset.mjs";
import { shortest, rounded, csvLine } from "./number_text.mjs";

const excludedLicences = new Set(["cc-by-nc-4.0"]);
// With --with-subordinates, subordinate tide stations are kept too, with
// their reference station's constants as the database hands them (their
// time and height offsets are not applied).
const withSubordinates = process.argv.includes("--with-subordinates");
const output = fileURLToPath(new URL("../../stations/catalogue.csv", import.meta.url));

function kept(station) {
  return (
    (station.type === "reference" || withSubordinates) &&
    station.harmonic_constituents.length > 0 &&
    !excludedLicences.has(station.license.type) &&
    station.license.commercial_use !== false
  );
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

function row(station, losses) {
  // The name line quotes the source's own station id: the part of the id after "/".
  if (!station.id.endsWith(`/${station.source.id}`) && station.id !== station.source.id) {
    throw new Error(`${station.id}: the source calls it ${station.source.id}`);
  }
  const current = station.current ?? {};
  const isCurrent = station.kind === "current";
  return [
    station.id, station.name, station.locality ?? "", station.region ?? "", regionCode(station),
    station.country_code, rounded(station.latitude, 5), rounded(station.longitude, 5),
    station.kind, station.timezone, String(standardOffsetHours(station.timezone)),
    isCurrent ? "" : station.chart_datum ?? "", z0Of(station),
    isCurrent ? shortest(current.flood_direction ?? 0) : "",
    isCurrent ? shortest(current.ebb_direction ?? 0) : "",
    station.source.name, station.license.type,
    ...constituentFields(station, losses),
  ];
}

function header() {
  const names = constituentNames.flatMap((name) => [`${name}_amplitude`, `${name}_phase`]);
  return [
    "id", "name", "locality", "region", "region_code", "country", "latitude", "longitude",
    "kind", "time_zone", "utc_offset", "datum", "z0", "flood", "ebb",
    "source", "licence", ...names,
  ];
}

const chosen = stations.filter(kept).sort((a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0));
const losses = [];
const lines = [csvLine(header()), ...chosen.map((s) => csvLine(row(s, losses)))];
writeFileSync(output, lines.join(""));
const kinds = { tide: 0, current: 0 };
for (const s of chosen) kinds[s.kind] += 1;
console.log(`wrote ${output}: ${kinds.tide} tide and ${kinds.current} current stations`);
console.log(`${losses.length} stations have constituents outside the 37 with non-zero amplitude`);
