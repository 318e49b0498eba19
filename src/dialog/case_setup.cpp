/*
 * Computes the astronomy of a case and from it the constituent table, leaving both in the Program.
 * The station must be loaded and the span set beforehand. The table is built from the astronomy,
 * so the two steps cannot change places.
 */
#include "dialog/case_setup.hpp"

#include <string_view>

#include "engine/case_table.hpp"
#include "products/factor_displays.hpp"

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
  CaseSettings& settings = program.settings;
  const CaseSpan& span = settings.span;

  ShowStatus(console, "COMPUTING ASTRONOMICAL FACTORS");
  program.astronomy = ComputeCaseAstronomy(span.startDay, span.middleDay);
  if (settings.showFactors) ShowElements(program.astronomy, span, console);

  ShowStatus(console, "COMPUTING CONSTITUENT FACTORS");
  program.table = BuildCaseTable(program.station, program.astronomy);
  // The settings are reused, so an earlier case's yes would otherwise remain when no factors are
  // shown.
  settings.printFactors = false;
  if (settings.showFactors) {
    const FactorTitle title{program.station.name, settings.startDateText, settings.endDateText};
    settings.printFactors = ShowConstituentFactors(title, program.table, console);
  }
}

}  // namespace tide
