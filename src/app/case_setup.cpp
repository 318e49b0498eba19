/*
 * Runs the astronomical stage of a case in dependency order: the elements come first, the orbit
 * terms are computed from them, and both then go to the two constituent steps, which work on the
 * same station and table.
 */
#include "app/case_setup.hpp"

#include <string_view>

#include "astro/astro_elements.hpp"
#include "astro/constituent_arguments.hpp"
#include "astro/factor_displays.hpp"
#include "astro/node_factors.hpp"
#include "astro/orbit_terms.hpp"

namespace tide {

namespace {

void ShowStatus(Console& console, std::string_view status) {
  console.screen.Clear();
  console.screen.MoveCursor(10, 20);
  console.out.Text(status);
  console.out.LineEnd();
}

}  // namespace

void RunCaseSetup(Program& program, Console& console) {
  const CaseSettings& settings = program.settings;

  ShowStatus(console, "COMPUTING ASTRONOMICAL FACTORS");
  // Both days must already stand in the settings; nothing here derives or checks them.
  program.elements = ComputeAstroElements(settings.startDay, settings.middleDay);
  program.orbit = ComputeOrbitTerms(program.elements, settings.startDay, settings.middleDay);
  // Has to come before the next ShowStatus, which clears the screen.
  if (settings.showFactors) ShowElements(program, console);

  ShowStatus(console, "COMPUTING CONSTITUENT FACTORS");
  ComputeConstituentArguments(program.elements, program.orbit, program.station, program.table);
  ComputeNodeFactors(program.elements, program.orbit, program.station, program.table);
  if (settings.showFactors) ShowConstituentFactors(program, console);
}

}  // namespace tide
