// The database holds most values as 32-bit floats: write the shortest decimal
// that reads back as the same float (1.371, not 1.371000051498413).
export function shortest(value) {
  if (Math.fround(value) !== value) return String(value);
  for (let digits = 1; digits <= 9; digits += 1) {
    const text = String(Number(value.toPrecision(digits)));
    if (Math.fround(Number(text)) === value) return text;
  }
  return String(value);
}

export function rounded(value, decimals) {
  const text = String(Number(value.toFixed(decimals)));
  return text === "-0" ? "0" : text;
}

function csvField(text) {
  return /[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
}

// One RFC 4180 record, CR LF ended.
export function csvLine(fields) {
  return fields.map(csvField).join(",") + "\r\n";
}
