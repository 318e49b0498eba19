// The UTC offset of a zone's standard time, in hours: the smaller of its
// January and July offsets in the current rules (a zone with summer time
// keeps its standard offset in the other half of the year).
function offsetMinutesAt(zone, date) {
  const text = new Intl.DateTimeFormat("en-US", { timeZone: zone, timeZoneName: "longOffset" })
    .formatToParts(date)
    .find((part) => part.type === "timeZoneName").value;
  const match = /^GMT(?:([+-])(\d\d):(\d\d))?$/.exec(text);
  if (!match) throw new Error(`${zone}: unexpected offset "${text}"`);
  if (!match[1]) return 0;
  const minutes = Number(match[2]) * 60 + Number(match[3]);
  return match[1] === "-" ? -minutes : minutes;
}

export function standardOffsetHours(zone) {
  const january = offsetMinutesAt(zone, new Date(Date.UTC(2026, 0, 15)));
  const july = offsetMinutesAt(zone, new Date(Date.UTC(2026, 6, 15)));
  return Math.min(january, july) / 60;
}
