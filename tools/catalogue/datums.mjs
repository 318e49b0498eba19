// The datums a reference tide station's source publishes, as heights above
// the station's chart datum (the `datum` column), for stations/datums.csv.
//
// The database lists, under `datums`, each station's datums as elevations in
// metres above one reference of the source's own (NOAA's station datum STND,
// a gauge zero for TICON-4, chart datum for Kartverket). Beside the datums it
// lists quantities that are no levels: tidal ranges (GT, MN), the diurnal
// inequalities (DHQ, DLQ), the lunitidal intervals in hours (HWI, LWI) and the
// Columbia River datum's offset (CRD_OFFSET); they are not written.
import { rounded, shortest } from "./number_text.mjs";

const notLevels = new Set(["GT", "MN", "DHQ", "DLQ", "HWI", "LWI", "CRD_OFFSET"]);

// [name, metres above the chart datum] in rising order (then by name); empty
// for a current, or for a station whose chart datum has no published level.
export function datumsOf(station) {
  if (station.kind === "current") return [];
  const datums = station.datums ?? {};
  const chart = datums[station.chart_datum];
  if (chart === undefined) return [];
  const base = Number(shortest(chart));
  return Object.entries(datums)
    .filter(([name, value]) => !notLevels.has(name) && typeof value === "number" && Number.isFinite(value))
    .map(([name, value]) => [name, Number(rounded(Number(shortest(value)) - base, 4))])
    .sort(([a, x], [b, y]) => x - y || (a < b ? -1 : a > b ? 1 : 0));
}

export const datumColumns = ["id", "datum", "height"];

// The rows of one station: its id, a datum's name and its height as text.
export function datumRows(station) {
  return datumsOf(station).map(([name, height]) => [station.id, name, rounded(height, 4)]);
}
