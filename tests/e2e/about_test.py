"""tidepred about STATION: the station's details as the catalogue and its
files hold them, in text and JSON: Boston's NOAA datums, Brest's TICON
source and licence and its general model, a subordinate's reference and
differences, a current's flood and ebb directions, a station file's own."""

import csv
import json
import os
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None


def run(*args, cwd=None):
    env = dict(os.environ, TIDE_STATIONS=ts.STATIONS_DIR)
    done = subprocess.run([PROGRAM, "about", *args, "--quiet"],
                          cwd=cwd or tempfile.gettempdir(), env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, stdin=subprocess.DEVNULL, timeout=120)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def about(*args, cwd=None):
    status, out, err = run(*args, "--format", "json", cwd=cwd)
    assert status == 0, err
    return json.loads(out)


def catalogue_row(path, station_id):
    with open(os.path.join(ts.STATIONS_DIR, path), newline="", encoding="utf-8") as f:
        return next(r for r in csv.DictReader(f) if r["id"] == station_id)


class About(unittest.TestCase):
    def test_boston_has_the_catalogues_description_and_noaas_datums(self):
        got = about("noaa/8443970")
        row = catalogue_row("catalogue.csv", "noaa/8443970")
        for field in ("name", "locality", "region", "country", "source", "licence"):
            self.assertEqual(got[field], row[field])
        self.assertEqual((got["latitude"], got["longitude"]),
                         (float(row["latitude"]), float(row["longitude"])))
        self.assertEqual((got["kind"], got["subordinate"], got["timeZone"], got["standardOffset"],
                          got["units"], got["datum"]),
                         ("tide", False, "America/New_York", -5, "feet", "MLLW"))
        datums = {d["name"]: d for d in got["datums"]}
        self.assertEqual(datums["MSL"]["metres"], float(row["z0"]))
        self.assertAlmostEqual(datums["MSL"]["height"], 1.586 / 0.3048, places=3)
        self.assertEqual(datums["MLLW"]["metres"], 0)
        # Every constituent of the catalogue's 37 columns that the station has.
        self.assertEqual(got["constituents"],
                         sum(1 for k in row if k.endswith("_amplitude") and row[k]))
        self.assertIn("37-constituent case", got["model"])

    def test_brest_by_its_general_model_in_metres(self):
        got = about("ticon/822")
        self.assertEqual((got["id"], got["shortId"], got["licence"], got["units"], got["datum"]),
                         ("ticon/brest-822-fra-uhslc_fd", "ticon/822", "cc-by-4.0", "metres",
                          "LAT"))
        self.assertIn("general harmonic model, with 46", got["model"])
        self.assertEqual([d["name"] for d in got["datums"]][:2], ["LAT", "MLWS"])

    def test_a_subordinate_names_its_reference_and_differences(self):
        got = about("noaa/8443838")
        row = catalogue_row("subordinates.csv", "noaa/8443838")
        self.assertTrue(got["subordinate"])
        self.assertEqual(got["predictedFrom"]["id"], row["reference"])
        self.assertEqual(got["predictedFrom"]["differences"]["low water"],
                         f"{int(float(row['low_time']))} min, height times "
                         f"{float(row['low_height']):.2f}")
        self.assertEqual([d["name"] for d in got["datums"]], ["MLLW"])
        status, text, _ = run("noaa/8443838")
        self.assertIn("\nreference           Boston (noaa/8443970)\n", text)
        self.assertIn("(no other datum is published for a subordinate station)\n", text)

    def test_a_current_has_its_flood_and_ebb_directions_and_no_datum(self):
        got = about("noaa/ACT6651")
        row = catalogue_row("catalogue.csv", "noaa/ACT6651")
        self.assertEqual((got["kind"], got["units"], got["flood"], got["ebb"]),
                         ("current", "knots", float(row["flood"]), float(row["ebb"])))
        self.assertNotIn("datum", got)
        status, text, _ = run("noaa/ACT6651")
        self.assertIn(f"\nflood               {row['flood']}\u00b0 true\n", text)

    def test_a_station_file_says_what_it_knows(self):
        got = about("BOSTON.TXT", cwd=ts.STATIONS_DIR)
        self.assertNotIn("id", got)
        self.assertEqual(got["datum"], "station file")
        self.assertEqual([d["name"] for d in got["datums"]], ["station file", "MSL"])
        self.assertAlmostEqual(got["datums"][1]["height"], 5.203, places=3)
        _, text, _ = run("BOSTON.TXT", cwd=ts.STATIONS_DIR)
        self.assertIn("\nfile                a station data file\n", text)

    def test_units_and_refusals(self):
        got = about("noaa/8443970", "--units", "m")
        self.assertEqual({d["name"]: d["height"] for d in got["datums"]}["MSL"], 1.586)
        self.assertEqual(run("noaa/8443970", "--format", "csv"),
                         (2, "", "tidepred about: --format 'csv' is not text or json\n"))
        status, _, err = run("nowhere at all")
        self.assertEqual(status, 2)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
