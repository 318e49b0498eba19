// Short station ids. NOAA's and Kartverket's ids are their station codes
// already (noaa/8443970, kartverket/BGO); a TICON-4 id is the GESLA-4 file
// name, site name, site code, country and contributor
// (ticon/nantes_usine_brulee-399-fra-refmar), too long to type or to list.
// Its short id is the site code (ticon/399) where no other TICON-4 station of
// the database has that code, else the code and the contributor
// (ticon/316-uhslc_fd) where that pair is unique, else the pair and the
// station's place among the TICON-4 stations of that pair in id order
// (ticon/ced-hct-2: a few contributors abbreviate site names into codes).
//
// Stable: the codes are counted over every TICON-4 station of the database,
// also those the catalogue leaves out, so a change of the selection changes
// no short id; and a short id once committed is kept (the committed file is
// read first), so a later database that brings a second station with the
// same code gives the long form to the newcomer only.
import { existsSync, readFileSync } from "node:fs";

function parts(station) {
  const fields = station.source.id.split("-");
  if (fields.length < 4) return undefined;
  return { code: fields[fields.length - 3], contributor: fields[fields.length - 1] };
}

function committed(file) {
  const pairs = new Map();
  if (!existsSync(file)) return pairs;
  const lines = readFileSync(file, "utf8").split(/\r?\n/).slice(1);
  for (const line of lines) {
    if (line === "") continue;
    const [id, short] = line.split(",");
    pairs.set(id, short);
  }
  return pairs;
}

function counts(values) {
  const seen = new Map();
  for (const value of values) seen.set(value, (seen.get(value) ?? 0) + 1);
  return seen;
}

// id -> short id of the kept stations that have one other than their id.
export function shortIds(kept, everyStation, file) {
  const previous = committed(file);
  const ticon = everyStation.filter((s) => s.id.startsWith("ticon/")).map(parts).filter(Boolean);
  const codes = counts(ticon.map((p) => p.code));
  const pairs = counts(ticon.map((p) => `${p.code}-${p.contributor}`));
  const sharing = new Map();  // pair -> the long ids of its stations, sorted
  for (const s of everyStation.filter((s) => s.id.startsWith("ticon/"))) {
    const p = parts(s);
    if (!p) continue;
    const pair = `${p.code}-${p.contributor}`;
    if (!sharing.has(pair)) sharing.set(pair, []);
    sharing.get(pair).push(s.id);
  }
  for (const list of sharing.values()) list.sort();
  const longIds = new Set(everyStation.map((s) => s.id));
  const taken = new Set();
  const result = new Map();
  const give = (id, short) => {
    if (longIds.has(short) || taken.has(short)) throw new Error(`${id}: short id ${short} taken`);
    taken.add(short);
    result.set(id, short);
  };
  const ids = new Set(kept.map((s) => s.id));
  for (const [id, short] of previous) if (ids.has(id)) give(id, short);
  for (const station of kept) {
    if (!station.id.startsWith("ticon/") || result.has(station.id)) continue;
    const p = parts(station);
    if (!p) continue;
    const pair = `${p.code}-${p.contributor}`;
    const candidates = [];
    if (codes.get(p.code) === 1) candidates.push(`ticon/${p.code}`);
    if (pairs.get(pair) === 1) candidates.push(`ticon/${pair}`);
    else candidates.push(`ticon/${pair}-${sharing.get(pair).indexOf(station.id) + 1}`);
    const free = candidates.find((c) => !taken.has(c) && !longIds.has(c));
    if (free) give(station.id, free);
  }
  return result;
}
