/*
 * Builds a year's model by setting up the case of 1 January to 31 December, then rewrapping its
 * table and origin with a walk start.
 */
#include "engine/case_formulas.hpp"

#include "calendar/civil_date.hpp"
#include "engine/case_model.hpp"
#include "engine/yearly_events.hpp"

namespace tide {

std::unique_ptr<const WalkedModel> CaseFormulas::MakeYear(int year) const {
  const CaseModel yearCase = CaseOverDays(station_, DaysFromCivil(CivilDate{year, 1, 1}),
                                          DaysFromCivil(CivilDate{year, 12, 31}), offset_);
  return std::make_unique<const CaseModel>(yearCase.Table(), yearCase.Origin(), UtcYearStart(year));
}

}  // namespace tide
