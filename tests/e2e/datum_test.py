"""Every output names the datum its heights are above, and --datum gives them
above another datum the station knows: a catalogue station's published ones,
a station file's own and mean sea level; an unknown one is refused in one line
listing the known ones."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

import tidescript as ts

PROGRAM = None
FEET = 0.3048


def run(*args, cwd=None):
    return ts.run_command(PROGRAM, *args, cwd=cwd)


def csv_rows(*args, cwd=None):
    status, out, err = run(*args, "--format", "csv", cwd=cwd)
    assert status == 0, err
    lines = out.splitlines()
    return lines[0], [line.split(",") for line in lines[1:]]


class DatumNamed(unittest.TestCase):
    def test_each_format_names_the_datum(self):
        for station, datum in (("noaa/8443970", "MLLW"), ("ticon/brest-822-fra-uhslc_fd", "LAT"),
                               ("kartverket/AES", "CD"), ("noaa/8443838", "MLLW")):
            with self.subTest(station=station):
                header, rows = csv_rows("events", station, "2026-07-01")
                self.assertEqual(header, "time,value,event,datum")
                self.assertEqual({row[3] for row in rows}, {datum})
                status, out, _ = run("events", station, "2026-07-01", "--format", "json")
                self.assertEqual(json.loads(out)["datum"], datum)
                status, out, _ = run("hourly", station, "2026-07-01")
                self.assertRegex(out, rf"\nHeights in (feet|metres) above {datum}, ")

    def test_a_current_has_no_datum(self):
        header, _ = csv_rows("events", "noaa/ACT6651", "2026-07-01")
        self.assertEqual(header, "time,value,event")
        _, out, _ = run("events", "noaa/ACT6651", "2026-07-01", "--format", "json")
        self.assertNotIn("datum", json.loads(out))
        self.assertEqual(run("events", "noaa/ACT6651", "--datum", "MSL"),
                         (2, "", "tidepred events: --datum is for heights: the station gives "
                                 "currents in knots\n"))

    def test_a_station_file_names_its_own_datum(self):
        header, rows = csv_rows("at", "BOSTON.TXT", "2026-07-01T12:00", cwd=ts.STATIONS_DIR)
        self.assertEqual(header, "time,value,rate,acceleration,datum")
        self.assertEqual(rows[0][4], "station file")
        _, out, _ = run("events", "BOSTON.TXT", "2026-07-01", cwd=ts.STATIONS_DIR)
        self.assertEqual(out.splitlines()[1], "High and low waters in feet above the station "
                                              "file's datum, times in local standard time")


class DatumChosen(unittest.TestCase):
    def shifted(self, station, datum, metres, units=(), cwd=None):
        """The rows above `datum` are those above the station's own less `metres`."""
        _, own = csv_rows("events", station, "2026-07-01", "+3d", *units, cwd=cwd)
        _, other = csv_rows("events", station, "2026-07-01", "+3d", "--datum", datum.lower(),
                            *units, cwd=cwd)
        self.assertEqual(len(own), len(other))
        self.assertGreater(len(own), 10)
        shift = metres if units else metres / FEET
        for a, b in zip(own, other):
            self.assertEqual((a[0], a[2]), (b[0], b[2]))
            self.assertEqual(b[3], datum)
            self.assertAlmostEqual(float(a[1]) - float(b[1]), shift, delta=0.0011)

    def test_boston_above_its_published_datums(self):
        # NOAA: MSL 2.660, NAVD88 2.752, MHHW 4.205, STND 0, MLLW 1.074 m above station datum.
        for datum, metres in (("MSL", 1.586), ("NAVD88", 1.678), ("MHHW", 3.131),
                              ("STND", -1.074)):
            with self.subTest(datum=datum):
                self.shifted("noaa/8443970", datum, metres)
        self.shifted("noaa/8443970", "MSL", 1.586, units=("--units", "m"))

    def test_brest_above_mean_sea_level(self):
        self.shifted("ticon/brest-822-fra-uhslc_fd", "MSL", 3.781, units=("--units", "m"))
        _, out, _ = run("events", "Brest", "2026-07-01", "--datum", "MSL")
        self.assertIn("High and low waters in metres above MSL, from 46 constituents",
                      out.splitlines()[1])

    def test_a_station_file_above_mean_sea_level_is_z0_lower(self):
        # BOSTON.TXT: Z0 5.203 ft.
        self.shifted("BOSTON.TXT", "MSL", 5.203 * FEET, cwd=ts.STATIONS_DIR)
        _, out, _ = run("hourly", "BOSTON.TXT", "2026-07-01", "--datum", "MSL",
                        cwd=ts.STATIONS_DIR)
        self.assertEqual(out.splitlines()[1],
                         "Heights in feet above MSL, times in local standard time")

    def test_an_unknown_datum_is_refused_listing_the_known_ones(self):
        for args, known in (
                (("noaa/8443970",), "STND, LAT, MLLW, MLW, MTL, DTL, MSL, NAVD88, MHW, MHHW, HAT"),
                (("kartverket/AES",), "CD, LAT, MLWS, MLW, MLWN, MSL, NN2000, MHWN, MHW, MHWS, HAT"),
                (("noaa/8443838",), "MLLW (no other datum is published for a subordinate station)"),
                (("noaa/8519024",), "MSL"),
                (("BOSTON.TXT",), "the station file's datum, MSL")):
            with self.subTest(station=args[0]):
                status, out, err = run("events", *args, "--datum", "NGVD29", cwd=ts.STATIONS_DIR)
                self.assertEqual((status, out), (2, ""))
                self.assertEqual(err, "tidepred events: --datum 'NGVD29' is not a datum of the "
                                      f"station; it knows {known}\n")
        self.assertEqual(run("at", "noaa/8443970", "now", "--datum", "")[0], 2)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
