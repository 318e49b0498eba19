/*
 * Holds the light and the dark palette as compile-time constants and picks colours from them.
 */
#include "drawing/graph_theme.hpp"

namespace tide {
namespace {

constexpr Colour Hex(unsigned rgb) {
  // Scales each byte to the 0 to 1 that cairo takes: 0x1d5fa8 gives 29, 95 and 168 over 255, about
  // 0.11, 0.37 and 0.66.
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// Designated initializers must follow the order in which ThemeColours declares its members.
constexpr ThemeColours Light{
    .page = Hex(0xffffff),
    .plot = Hex(0xf6f9fc),
    .night = Hex(0xdde4ee),
    .grid = Hex(0xd9dee5),
    .midnight = Hex(0x8a96a3),
    .zero = Hex(0x52606d),
    .frame = Hex(0x3e4c59),
    .text = Hex(0x1f2933),
    .mutedText = Hex(0x52606d),
    .curve = Hex(0x1d5fa8),
    .water = Hex(0x3a86d4),
    .waterOpacity = 0.18,
    .high = Hex(0xc2410c),
    .low = Hex(0x0f766e),
    .slack = Hex(0x7c3aed),
};

constexpr ThemeColours Dark{
    .page = Hex(0x0f1720),
    .plot = Hex(0x1b2734),
    .night = Hex(0x0b1219),
    .grid = Hex(0x2b3947),
    .midnight = Hex(0x66768a),
    .zero = Hex(0x9aa5b1),
    .frame = Hex(0xaab4be),
    .text = Hex(0xe4e7eb),
    .mutedText = Hex(0x9aa5b1),
    .curve = Hex(0x6cb8ff),
    .water = Hex(0x3a86d4),
    .waterOpacity = 0.22,
    .high = Hex(0xfb923c),
    .low = Hex(0x2dd4bf),
    .slack = Hex(0xc4b5fd),
};

}  // namespace

const ThemeColours& ColoursOf(GraphTheme theme) {
  // Every theme but Dark gets the light palette. Both are static, so the reference stays valid.
  return theme == GraphTheme::Dark ? Dark : Light;
}

Colour MarkColour(const ThemeColours& colours, TideEventKind kind) {
  if (IsSlack(kind)) return colours.slack;
  return IsMaximum(kind) ? colours.high : colours.low;
}

}  // namespace tide
