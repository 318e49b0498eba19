// Writes the catalogue's search index (search_index.tsv) beside the catalogue
// of the stations folder given, from the four files there: a maintainer's
// tool, run after generate.mjs (see README.md), not installed.
//
//   write-search-index stations

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/search_index.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write-search-index STATIONS_FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::filesystem::path target = folder / tide::SearchIndexFileName;
  const std::filesystem::path written = folder / (std::string(tide::SearchIndexFileName) + ".new");
  try {
    const std::string text = tide::SearchIndexText((folder / tide::CatalogueFileName).string());
    {
      std::ofstream out(written, std::ios::binary | std::ios::trunc);
      out.write(text.data(), static_cast<std::streamsize>(text.size()));
      out.close();
      if (!out) throw std::runtime_error(written.string() + ": cannot be written");
    }
    std::filesystem::rename(written, target);
    std::printf("wrote %s\n", target.string().c_str());
    return 0;
  } catch (const std::exception& error) {
    std::error_code ignored;
    std::filesystem::remove(written, ignored);
    std::fprintf(stderr, "write-search-index: %s\n", error.what());
    return 1;
  }
}
