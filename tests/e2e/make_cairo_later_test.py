"""`make build` with AUTO graphics on a machine where pkg-config cannot see
cairo builds without pictures; once cairo is there, the next plain
`make build` configures again and draws (the Makefile counts the cairo that
pkg-config sees among a build folder's options). It goes on from the build
without graphics that make_setup_test left (GRAPHICS=OFF, the same objects),
so that only what the pictures add is compiled here."""

import os
import shutil
import sys
import unittest

import tidescript as ts
from make_setup_test import make, run, shared_folder


@unittest.skipUnless(ts.GRAPHICS_BUILT, "cairo is not there to be found later")
class CairoFoundLater(unittest.TestCase):
    def test_the_next_build_after_cairo_arrives_has_the_pictures(self):
        folder = shared_folder()
        try:
            build = os.path.join(folder, "build")
            without = make("build", f"BUILD_DIR={build}",
                           env_update={"PKG_CONFIG_LIBDIR": os.path.join(folder, "none")})
            self.assertEqual(without.returncode, 0, without.stdout[-3000:] + without.stderr)
            self.assertIn("Building without graphics", without.stdout)
            self.assertFalse(os.path.exists(os.path.join(build, "tidepred-graph")))
            found = make("build", f"BUILD_DIR={build}")
            self.assertEqual(found.returncode, 0, found.stdout[-3000:] + found.stderr)
            graph = os.path.join(folder, "boston.svg")
            drawn = run(os.path.join(build, "tidepred"), "graph", "noaa/8443970", "2026-07-01",
                        "-o", graph)
            self.assertEqual(drawn.returncode, 0, drawn.stderr)
            self.assertTrue(os.path.getsize(graph) > 0)
        finally:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.argv[1:] = []  # the program path that every end-to-end test is given
    unittest.main(verbosity=2)
