#include "station_service/subordinate_reference.hpp"

#include "core/metres_per_foot.hpp"

namespace tide {

EventOffsets ModelOffsets(const SubordinateOffsets& published) {
  EventOffsets offsets = published.differences;
  // The station file's heights, and so the reference model's, are feet; a
  // ratio and a current's speeds need no conversion.
  for (EventOffset* offset : {&offsets.high, &offsets.low}) {
    if (offset->correction.type == ValueCorrection::Type::Difference)
      offset->correction.amount /= MetresPerFoot;
  }
  return offsets;
}

std::string DifferencesText(bool current) {
  return current ? "published time differences and speed ratios"
                 : "published time and height differences";
}

std::string PredictedFromText(const SubordinateReference& reference) {
  return "Predicted from " + reference.name + " (" + reference.id + ") by " +
         DifferencesText(reference.current);
}

}  // namespace tide
