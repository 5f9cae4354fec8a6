// Writes the 45 rhyme list files into a directory and reports what went into them.
//   makepages NODE_MODULES WORD_LIST BLOCK_LIST OUT_DIR
#include "Inputs.h"

#include <fstream>
#include <iostream>

// Exits with 2 for a wrong argument count, with 1 for a missing input or an exception, and with 0
// once the pages and the coverage line are written.
int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: makepages NODE_MODULES WORD_LIST BLOCK_LIST OUT_DIR\n";
    return 2;
  }
  try {
    pages::InputPaths paths{argv[1], argv[2], argv[3]};
    // Checked before loading, so that the user is told which input is missing and which script to
    // run. An empty string means that nothing is missing.
    if (std::string m = pages::missingInput(paths); !m.empty()) {
      std::cerr << "makepages: missing " << m << " (run tools/install-inputs.sh)\n";
      return 1;
    }
    pages::Inputs in = pages::loadInputs(paths);
    std::vector<pages::Page> all = pages::buildPages(in.lexicon);
    std::filesystem::path out = argv[4];
    for (const pages::Page& p : all) {
      std::string text = pages::render(p);
      std::ofstream(out / pages::pageName(p), std::ios::binary) << text;
      size_t words = 0;
      // Groups past p.kept are left out of this word count, though p.groups.size() in the report
      // line includes them.
      for (size_t i = 0; i < p.kept; ++i) words += p.groups[i].words.size();
      std::cout << pages::pageName(p) << "\t" << words << " words\t" << p.kept << "/"
                << p.groups.size() << " groups\t" << text.size() << " bytes\n";
    }
    pages::Coverage c = pages::coverage(in.lexicon, all);
    std::cout << "coverage " << c.found << "/" << c.considered << "; cut:";
    for (const std::string& w : c.cut) std::cout << ' ' << w;
    std::cout << '\n';
  } catch (const std::exception& e) {
    std::cerr << "makepages: " << e.what() << '\n';
    return 1;
  }
}
