// Where tidepred's curve and the independent predictor's part, constituent by
// constituent: a year of hourly heights from both (the same published
// constituents, --leave-out as in compare_events.mjs), their difference with its
// mean taken off, and that difference projected on each of the station's
// constituents. A constituent defined alike on both sides leaves almost nothing
// at its speed; one whose argument differs by an angle d leaves about
// 2 sin(d/2) times its amplitude (twice it for half a turn), and one that only
// one side predicts leaves its amplitude.
//
//   node residuals_by_constituent.mjs ID [--year YYYY] [--leave-out NAME,...] [--tidepred PATH]
//
// Speeds are the predictor's. Over a year, constituents closer than a cycle a
// year (N2 and 3N2, L2 and 3L2) are not told apart. A maintainer's tool.

import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { stations } from "@neaps/tide-database";
import { createTidePredictor, constituents as models } from "@neaps/tide-predictor";

const here = fileURLToPath(new URL(".", import.meta.url));

function options(argv) {
  const o = { tidepred: `${here}../../build/tidepred`, year: 2027, leaveOut: new Set(), id: null };
  for (let k = 0; k < argv.length; ++k) {
    const a = argv[k];
    if (a === "--year") o.year = Number(argv[++k]);
    else if (a === "--tidepred") o.tidepred = argv[++k];
    else if (a === "--leave-out") o.leaveOut = new Set(argv[++k].split(","));
    else if (!a.startsWith("--") && o.id === null) o.id = a;
    else throw new Error(`unknown argument ${a}`);
  }
  if (o.id === null) throw new Error("usage: residuals_by_constituent.mjs ID [--year YYYY]");
  return o;
}

function ourHours(o) {
  const out = execFileSync(
    o.tidepred,
    ["hourly", o.id, `${o.year}-01-01`, `${o.year}-12-31`, "--utc", "--units", "metres",
      "--format", "json", "--quiet"],
    { encoding: "utf8", maxBuffer: 1 << 28, stdio: ["ignore", "pipe", "pipe"] },
  );
  return JSON.parse(out).values.map((v) => ({ time: Date.parse(v.time), value: v.value }));
}

function modelOf(name) {
  return models[name] ?? Object.values(models).find((m) => m.names?.includes?.(name));
}

const o = options(process.argv.slice(2));
const station = stations.find((s) => s.id === o.id);
if (!station) throw new Error(`${o.id}: not in the database`);
const published = station.harmonic_constituents.filter((c) => !o.leaveOut.has(c.name));
const ours = ourHours(o);
const theirs = new Map(
  createTidePredictor(published, { nodeCorrections: process.env.NODE_CORRECTIONS ?? "iho" })
    .getTimelinePrediction({
      start: new Date(ours[0].time),
      end: new Date(ours[ours.length - 1].time + 1),
      timeFidelity: 3600,
    })
    .map((p) => [p.time.getTime(), p.level]),
);

const residual = [];
for (const p of ours)
  if (theirs.has(p.time))
    residual.push({ hours: (p.time - ours[0].time) / 3600e3, value: p.value - theirs.get(p.time) });
const mean = residual.reduce((s, r) => s + r.value, 0) / residual.length;
for (const r of residual) r.value -= mean;
const rms = Math.sqrt(residual.reduce((s, r) => s + r.value * r.value, 0) / residual.length);
console.log(`${o.id} ${o.year}: ${residual.length} hours, difference of means ${mean.toFixed(4)} m, ` +
  `rms of the rest ${rms.toFixed(4)} m`);

const rows = [];
for (const c of published) {
  const model = modelOf(c.name);
  if (!model) {
    rows.push({ name: c.name, amplitude: c.amplitude, left: NaN });
    continue;
  }
  const w = (model.speed * Math.PI) / 180;
  let a = 0;
  let b = 0;
  for (const r of residual) {
    a += r.value * Math.cos(w * r.hours);
    b += r.value * Math.sin(w * r.hours);
  }
  rows.push({ name: c.name, amplitude: c.amplitude, left: (2 / residual.length) * Math.hypot(a, b) });
}
rows.sort((x, y) => (Number.isNaN(y.left) ? -1 : y.left) - (Number.isNaN(x.left) ? -1 : x.left));
console.log("constituent  amplitude m  left at its speed m  left / amplitude");
for (const r of rows)
  console.log(`${r.name.padEnd(12)} ${r.amplitude.toFixed(4).padStart(11)}  ` +
    `${Number.isNaN(r.left) ? "(speed unknown)".padStart(19) : r.left.toFixed(4).padStart(19)}  ` +
    `${Number.isNaN(r.left) ? "" : (r.left / r.amplitude).toFixed(2).padStart(16)}`);
