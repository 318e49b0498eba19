#pragma once

#include <string>

#include "catalogue/catalogue.hpp"

namespace tide::testing {

// The shipped catalogue, read once per test program: whole, with every
// station's constants and companions.
inline const Catalogue& ShippedCatalogue() {
  static const Catalogue catalogue =
      ReadCatalogue(std::string(TIDE_STATIONS_DIR) + "/" + CatalogueFileName);
  return catalogue;
}

// Its descriptions alone, as the searches read it.
inline const Catalogue& ShippedDescriptions() {
  static const Catalogue catalogue = ReadCatalogue(
      std::string(TIDE_STATIONS_DIR) + "/" + CatalogueFileName, CatalogueContent::Descriptions);
  return catalogue;
}

}  // namespace tide::testing
