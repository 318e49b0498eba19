#include "products/plot_scale.hpp"

#include <cmath>

#include "core/sign.hpp"

namespace tide {
namespace {

constexpr double AxisColumns = 68;
constexpr double LeftFrameColumn = 9;
constexpr int FirstColumn = 1;
constexpr int LastColumn = 80;

double ScaledTop(double z0, double amplitudeSum) {
  const double top = z0 + amplitudeSum;
  if (top > 0) return ScaleUp(top);
  const double reach = std::fabs(z0) + std::fabs(amplitudeSum);
  return reach > 0 ? ScaleUp(reach) : 1;
}

double ScaledBottom(double z0, double amplitudeSum, double plotTop) {
  const double distance = z0 - amplitudeSum;
  if (distance == 0) return 0;
  double m = ScaleUp(std::fabs(distance));
  // The lower end of the axis is never nearer to 0 than a tenth of the upper end.
  if (plotTop * 0.1 > m) m = plotTop * 0.1;
  return Sign(distance) * m;
}

}  // namespace

double ScaleUp(double x) {
  if (!(x > 0) || !std::isfinite(x)) return 0;
  const double L = std::log(x) / L10;
  const double e = std::floor(L);
  const double m = std::pow(10.0, L - e);
  const double P = std::pow(10.0, e);
  const double mRounded = std::floor(2 * m) * 0.5 + 0.5;
  return mRounded * P;
}

PlotScale ComputePlotScale(double z0, double amplitudeSum) {
  PlotScale scale;
  scale.plotTop = ScaledTop(z0, amplitudeSum);
  scale.plotBottom = ScaledBottom(z0, amplitudeSum, scale.plotTop);
  if (!(scale.plotBottom < scale.plotTop)) scale.plotBottom = scale.plotTop * 0.1;
  scale.columnsPerUnit = AxisColumns / (scale.plotTop - scale.plotBottom);
  if (scale.HasZeroLine()) {
    // 0 lies between the ends, so its column lies between theirs. Held there
    // before the conversion: an axis a few subnormals long gives an infinite
    // columnsPerUnit, one of infinite length not-a-number.
    const double zero = std::floor(LeftFrameColumn - scale.columnsPerUnit * scale.plotBottom + 0.5);
    const double right = LeftFrameColumn + AxisColumns;
    scale.zeroColumn =
        static_cast<int>(zero < right ? (zero > LeftFrameColumn ? zero : LeftFrameColumn) : right);
  }
  return scale;
}

int PlotColumn(const PlotScale& scale, double value) {
  const double column = std::floor((value - scale.plotBottom) * scale.columnsPerUnit + 9.5);
  if (column >= LastColumn) return LastColumn;
  if (!(column > FirstColumn)) return FirstColumn;  // not-a-number too
  return static_cast<int>(column);
}

}  // namespace tide
