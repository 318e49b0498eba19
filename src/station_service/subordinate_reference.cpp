#include "station_service/subordinate_reference.hpp"

#include "core/metres_per_foot.hpp"

namespace tide {

EventOffsets ModelOffsets(const SubordinateOffsets& published) {
  if (published.current) {
    const CurrentDifferences& c = *published.current;
    return CurrentOffsets(c.slackBeforeFloodMinutes, c.maxFloodMinutes, c.slackBeforeEbbMinutes,
                          c.maxEbbMinutes, c.floodRatio, c.ebbRatio);
  }
  const TideDifferences t = published.tide.value_or(TideDifferences{});
  // The station file's heights, and so the reference model's, are feet.
  const auto correction = [&t](double amount) {
    return t.heightType == HeightCorrection::Ratio
               ? ValueCorrection{ValueCorrection::Type::Ratio, amount}
               : ValueCorrection{ValueCorrection::Type::Difference, amount / MetresPerFoot};
  };
  return TideOffsets(t.highTimeMinutes, correction(t.highHeight), t.lowTimeMinutes,
                     correction(t.lowHeight));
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
