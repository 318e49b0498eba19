// The subordinate stations' own columns: NOAA publishes them not as harmonic
// constants but as differences from a reference station, which the
// database gives in `offsets` (tides) and `current.offsets` (currents).
import { shortest } from "./number_text.mjs";

export const subordinateColumns = [
  "reference",
  "high_time", "low_time", "height_type", "high_height", "low_height",
  "slack_before_flood_time", "flood_time", "slack_before_ebb_time", "ebb_time",
  "flood_ratio", "ebb_ratio",
];

// The reference station's id: for a current, with its depth bin when the
// database names one (noaa/EPT0003@11), which is then a catalogue id itself.
export function referenceOf(station) {
  return station.kind === "current" ? station.current?.offsets?.reference : station.offsets?.reference;
}

function number(value, what, station) {
  if (typeof value !== "number" || !Number.isFinite(value)) {
    throw new Error(`${station.id}: no ${what}`);
  }
  return shortest(value);
}

const heightTypes = { ratio: "ratio", fixed: "difference" };

// The twelve fields after the description; those of the other kind empty.
export function subordinateFields(station) {
  if (station.kind === "tide") {
    const { time, height } = station.offsets;
    const type = heightTypes[height.type];
    if (!type) throw new Error(`${station.id}: height type ${height.type}`);
    return [
      station.offsets.reference,
      number(time.high, "high water time difference", station),
      number(time.low, "low water time difference", station),
      type,
      number(height.high, "high water height correction", station),
      number(height.low, "low water height correction", station),
      "", "", "", "", "", "",
    ];
  }
  const o = station.current.offsets;
  return [
    o.reference, "", "", "", "", "",
    number(o.slack_before_flood, "slack before flood time difference", station),
    number(o.flood_time, "maximum flood time difference", station),
    number(o.slack_before_ebb, "slack before ebb time difference", station),
    number(o.ebb_time, "maximum ebb time difference", station),
    number(o.flood_speed_ratio, "flood speed ratio", station),
    number(o.ebb_speed_ratio, "ebb speed ratio", station),
  ];
}
