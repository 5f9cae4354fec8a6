// Writes the 45 rhyme list files into a directory and reports what went into them, or
// measures the rhyme list files of a directory.
//   makepages NODE_MODULES WORD_LIST BLOCK_LIST CORRECTIONS OUT_DIR [--notes]
//   makepages NODE_MODULES WORD_LIST BLOCK_LIST CORRECTIONS --measure DATA_DIR
#include <fstream>
#include <iostream>

#include "Pages.h"
#include "Report.h"
#include "SecondSource.h"

namespace {

void PrintFigures(const RhymeLists::Figures& f) {
  auto share = [](size_t part, size_t whole) {
    return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
  };
  std::cout << "entries " << f.entries << ", groups " << f.groups << "\n"
            << "coverage of the 1,000 commonest words with a rhyme: " << f.found1000 << " ("
            << share(f.found1000, 1000) << "%), of the 5,000: " << f.found5000 << " ("
            << share(f.found5000, 5000) << "%)\n"
            << "words heading two groups of a file: " << f.doubleHeads << "\n"
            << "groups headed through a variant: " << f.variantHeads << " ("
            << share(f.variantHeads, f.groups) << "%)\n"
            << "groups without a true rhyme pair: " << f.noTrueRhyme << " ("
            << share(f.noTrueRhyme, f.groups) << "%)\n"
            << "entries espeak-ng hears otherwise: " << f.disagreed << " of " << f.heard << " ("
            << share(f.disagreed, f.heard) << "%)\nmissing:";
  for (const std::string& w : f.missing) std::cout << ' ' << w;
  std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  bool measure = argc == 7 && std::string(argv[5]) == "--measure";
  bool notes = argc == 7 && std::string(argv[6]) == "--notes";
  if (argc != 6 && !measure && !notes) {
    std::cerr
        << "usage: makepages NODE_MODULES WORD_LIST BLOCK_LIST CORRECTIONS OUT_DIR [--notes]\n"
           "       makepages NODE_MODULES WORD_LIST BLOCK_LIST CORRECTIONS --measure DIR\n";
    return 2;
  }
  try {
    RhymeLists::InputPaths paths{argv[1], argv[2], argv[3], argv[4]};
    if (std::string m = RhymeLists::MissingInput(paths); !m.empty()) {
      std::cerr << "makepages: missing " << m
                << " (run tools/install-inputs.sh; espeak-ng comes from scripts/setup.sh)\n";
      return 1;
    }
    RhymeLists::Inputs in = RhymeLists::LoadInputs(paths);
    if (measure) {
      PrintFigures(RhymeLists::Measure(in, argv[6], RhymeLists::HearAll));
      return 0;
    }
    std::vector<RhymeLists::Page> all = RhymeLists::BuildPages(in.lexicon);
    std::filesystem::path out = argv[5];
    for (const RhymeLists::Page& p : all) {
      std::string text = RhymeLists::Render(p);
      std::ofstream(out / RhymeLists::PageName(p), std::ios::binary) << text;
      size_t words = 0;
      for (size_t i = 0; i < p.kept; ++i) words += p.groups[i].words.size();
      std::cout << RhymeLists::PageName(p) << "\t" << words << " words\t" << p.kept << "/"
                << p.groups.size() << " groups\t" << text.size() << " bytes\n";
    }
    if (notes)
      for (const std::string& n : in.lexicon.notes) std::cout << n << '\n';
  } catch (const std::exception& e) {
    std::cerr << "makepages: " << e.what() << '\n';
    return 1;
  }
}
