// The page's enhancements: suggestions while typing, the tide now, the month,
// the nearby stations and their map. Everything the page says without them
// (the day's table, the graph) is in the HTML the server sends.
"use strict";

const api = (path, params) => "/api/v1/" + path + "?" + new URLSearchParams(params).toString();

async function getJSON(url) {
  const response = await fetch(url);
  const body = await response.json();
  if (!response.ok) throw new Error(body.error || response.statusText);
  return body;
}

function element(tag, attributes = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (name === "text") node.textContent = value;
    else node.setAttribute(name, value);
  }
  for (const child of children) node.append(child);
  return node;
}

function stationLink(id, date) {
  return "/station/" + id.split("/").map(encodeURIComponent).join("/") +
         (date ? "?date=" + encodeURIComponent(date) : "");
}

// --- Suggestions as you type: arrows move, Enter chooses, Escape closes.
function setUpSearch() {
  const input = document.getElementById("q");
  const list = document.getElementById("suggestions");
  if (!input || !list) return;
  let items = [];
  let selected = -1;
  let timer = 0;
  let asked = "";

  const close = () => {
    list.hidden = true;
    input.setAttribute("aria-expanded", "false");
    input.removeAttribute("aria-activedescendant");
    selected = -1;
  };
  const mark = (index) => {
    selected = index;
    [...list.children].forEach((li, k) => li.setAttribute("aria-selected", String(k === index)));
    if (index >= 0) {
      input.setAttribute("aria-activedescendant", list.children[index].id);
      list.children[index].scrollIntoView({block: "nearest"});
    }
  };
  const choose = (station) => { window.location.href = stationLink(station.id); };
  const show = (stations) => {
    items = stations;
    list.replaceChildren(...stations.map((station, k) => {
      const li = element("li", {role: "option", id: "suggestion-" + k, "aria-selected": "false"},
                         element("span", {text: station.name + " "}),
                         element("span", {class: "id", text: [station.place, station.id, station.kind]
                                                      .filter(Boolean).join(" · ")}));
      li.addEventListener("mousedown", (event) => { event.preventDefault(); choose(station); });
      return li;
    }));
    list.hidden = stations.length === 0;
    input.setAttribute("aria-expanded", String(stations.length > 0));
    selected = -1;
  };
  input.addEventListener("input", () => {
    clearTimeout(timer);
    const words = input.value.trim();
    if (words.length < 2) { close(); return; }
    timer = setTimeout(async () => {
      asked = words;
      try {
        const found = await getJSON(api("stations", {q: words, limit: 8}));
        if (asked === words) show(found.stations || []);
      } catch (error) {
        close();
      }
    }, 150);
  });
  input.addEventListener("keydown", (event) => {
    if (list.hidden) return;
    if (event.key === "ArrowDown") { event.preventDefault(); mark(Math.min(selected + 1, items.length - 1)); }
    else if (event.key === "ArrowUp") { event.preventDefault(); mark(Math.max(selected - 1, 0)); }
    else if (event.key === "Enter" && selected >= 0) { event.preventDefault(); choose(items[selected]); }
    else if (event.key === "Escape") { close(); }
  });
  input.addEventListener("blur", () => setTimeout(close, 100));
}

// --- The tide now.
function duration(minutes) {
  const h = Math.floor(Math.abs(minutes) / 60);
  const m = Math.round(Math.abs(minutes) % 60);
  return (h > 0 ? h + " h " : "") + m + " min";
}

const unitSymbols = {feet: "ft", metres: "m", knots: "kn"};

async function showNow(box, id) {
  try {
    const now = await getJSON(api("now", {station: id}));
    const unit = unitSymbols[now.units] || now.units;
    const parts = [element("span", {class: "big", text: now.value.toFixed(2) + " " + unit})];
    if (now.state) {
      parts.push(element("span", {text: now.state + ", " + Math.abs(now.rate).toFixed(2) + " " + unit + " an hour"}));
    }
    const events = now.events || [];
    const past = events.filter((e) => e.minutes < 0).slice(-1);
    const next = events.filter((e) => e.minutes >= 0).slice(0, 2);
    for (const e of [...past, ...next]) {
      const when = e.minutes < 0 ? duration(e.minutes) + " ago" : "in " + duration(e.minutes);
      parts.push(element("span", {text: (e.minutes < 0 ? "last " : "next ") + e.event + " " +
        e.time.slice(11, 16) + (e.value !== null && e.value !== undefined ? " " + e.value.toFixed(2) + " " + unit : "") +
        " (" + when + ")"}));
    }
    box.replaceChildren(...parts);
  } catch (error) {
    box.replaceChildren(element("span", {text: "The tide now is not available: " + error.message}));
  }
}

// --- The month.
async function showMonth(box, id, date) {
  try {
    const response = await fetch(api("calendar", {station: id, month: date.slice(0, 7), format: "html"}));
    if (!response.ok) throw new Error((await response.json()).error);
    const page = new DOMParser().parseFromString(await response.text(), "text/html");
    const table = page.querySelector("table");
    if (table) box.replaceChildren(table);
  } catch (error) {
    box.replaceChildren(element("p", {text: "The month is not available: " + error.message}));
  }
}

// --- Nearby stations and the map.
function decodeArcs(topology) {
  const [sx, sy] = topology.transform.scale;
  const [tx, ty] = topology.transform.translate;
  return topology.arcs.map((arc) => {
    let x = 0;
    let y = 0;
    return arc.map(([dx, dy]) => { x += dx; y += dy; return [x * sx + tx, y * sy + ty]; });
  });
}

function ringsOf(topology, arcs) {
  const ring = (indexes) => indexes.flatMap((i) => (i >= 0 ? arcs[i] : arcs[~i].slice().reverse()));
  const rings = [];
  for (const geometry of topology.objects.land.geometries) {
    const polygons = geometry.type === "Polygon" ? [geometry.arcs] : geometry.arcs;
    for (const polygon of polygons) for (const indexes of polygon) rings.push(ring(indexes));
  }
  return rings;
}

let coastline = null;
async function landRings() {
  if (!coastline) {
    const topology = await getJSON("/static/land-50m.json");
    coastline = ringsOf(topology, decodeArcs(topology));
  }
  return coastline;
}

async function drawMap(box, here, stations) {
  const all = [here, ...stations.filter((s) => s.id !== here.id)];
  const lats = all.map((s) => s.latitude);
  const lons = all.map((s) => s.longitude);
  // At least half a degree around the station: the coastline is drawn at
  // 1:50 million, which says little of a smaller piece of coast.
  const pad = 0.1;
  const least = 0.5;
  let south = Math.min(here.latitude - least, ...lats.map((v) => v - pad));
  let north = Math.max(here.latitude + least, ...lats.map((v) => v + pad));
  let west = Math.min(here.longitude - least, ...lons.map((v) => v - pad));
  let east = Math.max(here.longitude + least, ...lons.map((v) => v + pad));
  const k = Math.cos((south + north) / 2 * Math.PI / 180);
  const width = 600;
  // Keep the picture between 2:1 and 1:1 by widening the narrower side.
  let spanX = (east - west) * k, spanY = north - south;
  if (spanX < spanY) { const grow = (spanY - spanX) / k / 2; west -= grow; east += grow; spanX = spanY; }
  if (spanY < spanX / 2) { const grow = (spanX / 2 - spanY) / 2; south -= grow; north += grow; spanY = spanX / 2; }
  const height = Math.round(width * spanY / spanX);
  const x = (lon) => ((lon - west) * k / spanX * width).toFixed(1);
  const y = (lat) => ((north - lat) / spanY * height).toFixed(1);
  const ns = "http://www.w3.org/2000/svg";
  const svg = document.createElementNS(ns, "svg");
  svg.setAttribute("viewBox", `0 0 ${width} ${height}`);
  svg.setAttribute("role", "img");
  svg.setAttribute("aria-label", "Map of " + here.name + " and the stations near it");
  const rings = await landRings();
  let d = "";
  for (const ring of rings) {
    if (!ring.some(([lon, lat]) => lon > west - 5 && lon < east + 5 && lat > south - 5 && lat < north + 5)) continue;
    d += "M" + ring.map(([lon, lat]) => x(lon) + "," + y(lat)).join("L") + "Z";
  }
  const land = document.createElementNS(ns, "path");
  land.setAttribute("d", d);
  land.setAttribute("class", "land");
  svg.append(land);
  for (const station of all) {
    const dot = document.createElementNS(ns, "circle");
    dot.setAttribute("cx", x(station.longitude));
    dot.setAttribute("cy", y(station.latitude));
    dot.setAttribute("r", station === here ? 6 : 4.5);
    dot.setAttribute("class", station === here ? "station here" : "station");
    const title = document.createElementNS(ns, "title");
    title.textContent = station.name;
    dot.append(title);
    const link = document.createElementNS(ns, "a");
    link.setAttribute("href", stationLink(station.id));
    link.append(dot);
    svg.append(link);
    const label = document.createElementNS(ns, "text");
    label.setAttribute("x", Number(x(station.longitude)) + 8);
    label.setAttribute("y", Number(y(station.latitude)) + 4);
    label.textContent = station.name;
    svg.append(label);
  }
  box.replaceChildren(svg);
}

async function showNearby(listBox, mapBox, here, date) {
  try {
    const found = await getJSON(api("stations", {near: here.latitude + "," + here.longitude, limit: 9}));
    const others = (found.stations || []).filter((s) => s.id !== here.id).slice(0, 8);
    listBox.replaceChildren(element("ul", {class: "nearby"}, ...others.map((s) => element("li", {},
      element("a", {href: stationLink(s.id, date), text: s.name}),
      " " + [s.kind, s.distanceKm !== undefined ? s.distanceKm.toFixed(1) + " km" : ""].filter(Boolean).join(", ")))));
    await drawMap(mapBox, here, others);
  } catch (error) {
    listBox.replaceChildren(element("p", {text: "Nearby stations are not available: " + error.message}));
  }
}

function setUpStation() {
  const page = document.getElementById("station");
  if (!page) return;
  const here = {
    id: page.dataset.id,
    name: page.dataset.name,
    latitude: Number(page.dataset.latitude),
    longitude: Number(page.dataset.longitude),
  };
  const date = page.dataset.date;
  const now = document.getElementById("now");
  if (now && page.dataset.today === "yes") showNow(now, here.id);
  const month = document.getElementById("month");
  if (month) showMonth(month, here.id, date);
  const nearby = document.getElementById("nearby");
  const map = document.getElementById("map");
  if (nearby && map && Number.isFinite(here.latitude)) showNearby(nearby, map, here, date);
}

setUpSearch();
setUpStation();
