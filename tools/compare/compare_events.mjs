// Compares tidepred's high and low waters with an independent predictor,
// @neaps/tide-predictor, given the same station's published constituents from
// the same database that the catalogue is generated from (all of them, or only
// the 37 of a station file with --only-37), and for subordinate stations the
// same published time and height differences.
//
//   node compare_events.mjs [--tidepred PATH] [--from YYYY-MM-DD] [--to YYYY-MM-DD]
//                           [--only-37] [--leave-out NAME,NAME,...]
//                           [--turn NAME:DEGREES,...]
//                           [--set ticon|kartverket|subordinate|ID,ID,...]
//
// --leave-out gives the predictor a station's constituents without those named,
// so that both sides can be given the same set (tidepred leaves out the names
// whose arguments it cannot state; see stations/CATALOGUE.md). --turn adds the
// angle to the phase lag the predictor is given for a constituent: where the
// predictor's argument differs from the one the published phases are measured
// from by a fixed angle (its M3 carries a half turn that TICON's and NOAA's
// phases do not, README.md), both sides then predict the same term.
//
// Each tidepred event is paired with the predictor's nearest extreme of the
// same kind within two hours; an event without one counts as missed. Heights
// are compared after the median difference of the station is taken off, since
// the predictor knows no chart datum. Prints one line a station and the
// median, p95 and maximum of the time and height differences over all.
// A maintainer's tool: not part of the build or the tests.

import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { stationsById, stations } from "@neaps/tide-database";
import { createTidePredictor } from "@neaps/tide-predictor";
import { constituentNames } from "../catalogue/constituents.mjs";

const here = fileURLToPath(new URL(".", import.meta.url));

function options(argv) {
  const o = {
    tidepred: `${here}../../build/tidepred`,
    from: "2027-01-01",
    to: "2027-01-31",
    only37: false,
    leaveOut: new Set(),
    turn: new Map(),
    set: "ticon",
  };
  for (let k = 0; k < argv.length; ++k) {
    const a = argv[k];
    if (a === "--only-37") o.only37 = true;
    else if (a === "--tidepred") o.tidepred = argv[++k];
    else if (a === "--from") o.from = argv[++k];
    else if (a === "--to") o.to = argv[++k];
    else if (a === "--set") o.set = argv[++k];
    else if (a === "--leave-out") o.leaveOut = new Set(argv[++k].split(","));
    else if (a === "--turn") {
      for (const item of argv[++k].split(",")) {
        const [name, degrees] = item.split(":");
        if (!name || !Number.isFinite(Number(degrees))) throw new Error(`--turn ${item}: NAME:DEGREES`);
        o.turn.set(name, Number(degrees));
      }
    }
    else throw new Error(`unknown argument ${a}`);
  }
  return o;
}

// Twelve TICON stations across Europe's shallow coasts and estuaries, five of
// Kartverket's, and twenty NOAA tide subordinates of several coasts.
const SETS = {
  ticon: [
    "ticon/nantes_usine_brulee-399-fra-refmar",
    "ticon/nantes_salorges-6143-fra-refmar",
    "ticon/friedrichstadtstrassenbrcke-9520060-deu-wsv",
  ],
  kartverket: ["kartverket/LEH", "kartverket/BGO", "kartverket/AES", "kartverket/BOO", "kartverket/HAR"],
};

function byId(id) {
  const station = stationsById ? stationsById[id] ?? stations.find((s) => s.id === id) : stations.find((s) => s.id === id);
  if (!station) throw new Error(`${id}: not in the database`);
  return station;
}

function stationSet(name) {
  if (name === "ticon") {
    const chosen = [...SETS.ticon];
    for (const s of stations) {
      if (chosen.length >= 12) break;
      if (s.id.startsWith("ticon/") && s.kind === "tide" && s.type === "reference" &&
          s.license?.commercial_use && !chosen.includes(s.id) && s.harmonic_constituents.length > 37) {
        chosen.push(s.id);
      }
    }
    return chosen;
  }
  if (name === "kartverket") return SETS.kartverket;
  if (name === "subordinate") {
    return stations
      .filter((s) => s.type === "subordinate" && s.kind === "tide" && s.id.startsWith("noaa/"))
      .filter((_, k) => k % 100 === 0)
      .slice(0, 20)
      .map((s) => s.id);
  }
  return name.split(",");
}

// --quiet keeps the station-choice line off standard error where it exists.
const extraFlags = process.env.TIDEPRED_QUIET === "0" ? [] : ["--quiet"];

function tidepredEvents(o, id) {
  const out = execFileSync(
    o.tidepred,
    ["events", id, o.from, o.to, "--utc", "--units", "metres", "--format", "json", ...extraFlags],
    { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] },
  );
  return JSON.parse(out).events
    .filter((e) => e.event === "high" || e.event === "low")
    .map((e) => ({ time: Date.parse(e.time), value: e.value, high: e.event === "high" }));
}

function predictorEvents(o, station) {
  const reference = station.type === "subordinate" ? byId(station.offsets.reference) : station;
  const keep = new Set(constituentNames);
  const constituents = reference.harmonic_constituents
    .filter((c) => (!o.only37 || keep.has(c.name)) && !o.leaveOut.has(c.name))
    .map((c) => (o.turn.has(c.name) ? { ...c, phase: c.phase + o.turn.get(c.name) } : c));
  const start = new Date(Date.parse(`${o.from}T00:00:00Z`) - 86400e3);
  const end = new Date(Date.parse(`${o.to}T00:00:00Z`) + 2 * 86400e3);
  const request = { start, end };
  if (station.type === "subordinate") request.offsets = station.offsets;
  return createTidePredictor(constituents, { nodeCorrections: process.env.NODE_CORRECTIONS ?? "iho" })
    .getExtremesPrediction(request)
    .map((e) => ({ time: e.time.getTime(), value: e.level, high: e.high }));
}

function quantile(sorted, q) {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor(q * (sorted.length - 1) + 0.5))];
}

function summary(values) {
  const s = [...values].sort((a, b) => a - b);
  return { median: quantile(s, 0.5), p95: quantile(s, 0.95), max: s[s.length - 1] };
}

function compare(o, id) {
  const ours = tidepredEvents(o, id);
  const theirs = predictorEvents(o, byId(id));
  const pairs = [];
  let missed = 0;
  for (const e of ours) {
    let best = null;
    for (const t of theirs) {
      if (t.high !== e.high) continue;
      if (!best || Math.abs(t.time - e.time) < Math.abs(best.time - e.time)) best = t;
    }
    if (!best || Math.abs(best.time - e.time) > 2 * 3600e3) ++missed;
    else pairs.push({ dt: Math.abs(best.time - e.time) / 60e3, dh: e.value - best.value });
  }
  const offset = summary(pairs.map((p) => p.dh)).median;
  return {
    minutes: pairs.map((p) => p.dt),
    metres: pairs.map((p) => Math.abs(p.dh - offset)),
    events: ours.length,
    missed,
  };
}

function line(label, r) {
  const t = summary(r.minutes);
  const h = summary(r.metres);
  return `${label}: ${r.events} events, ${r.missed} missed; minutes median ${t.median.toFixed(2)} ` +
    `p95 ${t.p95.toFixed(2)} max ${t.max.toFixed(2)}; metres median ${h.median.toFixed(3)} ` +
    `p95 ${h.p95.toFixed(3)} max ${h.max.toFixed(3)}`;
}

const o = options(process.argv.slice(2));
const all = { minutes: [], metres: [], events: 0, missed: 0 };
for (const id of stationSet(o.set)) {
  try {
    const r = compare(o, id);
    console.log(line(id, r));
    all.minutes.push(...r.minutes);
    all.metres.push(...r.metres);
    all.events += r.events;
    all.missed += r.missed;
  } catch (error) {
    console.log(`${id}: ${String(error.message).split("\n")[0]}`);
  }
}
const turned = [...o.turn].map(([name, degrees]) => `${name} ${degrees}`).join(" ");
const given = `${o.only37 ? ", only the 37" : ""}${o.leaveOut.size ? `, without ${[...o.leaveOut].join(" ")}` : ""}` +
  `${turned ? `, turned ${turned}` : ""}`;
console.log(line(`all (${o.from} to ${o.to}${given})`, all));
