// SPDX-FileCopyrightText: 2026 The Versewell developers
// SPDX-License-Identifier: MIT

// Writes the 45 rhyme list files into a directory and reports what went into them, or
// measures the rhyme list files of a directory; with --british, the British lists as well.
// Writing, it records espeak-ng's release in tools/espeak-ng-release.txt.
//   makepages NODE_MODULES WORD_LIST BLOCK_LIST CORRECTIONS OUT_DIR [--notes] [--british DIR]
//   makepages NODE_MODULES WORD_LIST BLOCK_LIST CORRECTIONS --measure DATA_DIR [--notes]
//     [--british DIR]; --notes names the entries the second source hears otherwise
#include <fstream>
#include <iostream>

#include "British.h"
#include "BritishCoverage.h"
#include "BritishReport.h"
#include "EspeakRun.h"
#include "Pages.h"
#include "Report.h"
#include "SecondSource.h"

namespace {

// Turns the command line into a writing or a measuring run over the same loaded inputs. main
// checks the arguments, stops if an input is missing, loads the words and, given a British
// directory, derives the British lexicon from them. Measuring then reads existing list files and
// returns early; writing builds the pages and records the release at the end. The printing
// functions only format counts they are handed. A bad command line exits with 2, a missing input
// or an exception with 1.
void PrintFigures(const RhymeLists::Figures& f) {
  // A whole of zero gives 0 instead of a division by zero, so empty lists still print; 3 of 8
  // gives 37.5.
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
            << share(f.noTrueRhyme, f.groups) << "%)\n";
  // The British lists are espeak-ng's own hearing: nothing to set against it.
  std::cout << "entries that are identical rhymes of their head: " << f.identicalToHead << " ("
            << share(f.identicalToHead, f.entries) << "%)\n";
  if (f.heard) {
    std::cout << "entries espeak-ng hears otherwise: " << f.disagreed << " of " << f.heard << " ("
              << share(f.disagreed, f.heard) << "%)\n"
              << "  with another stressed vowel or syllables after it: " << f.disputed << " ("
              << share(f.disputed, f.heard) << "%), settled:\n";
    // Starts at 1, so the slot of the enum's zero value gets no line; the printed lines add up to
    // the disputed count only when that slot is empty.
    for (size_t i = 1; i < f.settled.size(); ++i)
      std::cout << "    " << RhymeLists::SettledName(static_cast<RhymeLists::Settled>(i)) << ": "
                << f.settled[i] << '\n';
  }
  std::cout << "missing:";
  for (const std::string& w : f.missing) std::cout << ' ' << w;
  std::cout << '\n';
  // Zero both when no ranking was given and when none of its words was found; either way the
  // section is left out.
  if (f.other5000) {
    std::cout << "ranked by Wikipedia instead, of the 1,000: " << f.other1000 << " ("
              << share(f.other1000, 1000) << "%), of the 5,000: " << f.other5000 << " ("
              << share(f.other5000, 5000) << "%)\nmissing:";
    for (const std::string& w : f.otherMissing) std::cout << ' ' << w;
    std::cout << '\n';
  }
}

// The directory must exist already: nothing here creates it, and a file that cannot be opened
// throws, leaving the pages written before it in place.
void WritePages(const std::vector<RhymeLists::Page>& all, const std::filesystem::path& out) {
  for (const RhymeLists::Page& p : all) {
    std::string text = RhymeLists::Render(p);
    // Binary, because the text carries its own \r\n line ends; text mode on Windows would add a
    // second \r and make the byte count below wrong.
    std::ofstream file(out / RhymeLists::PageName(p), std::ios::binary);
    file << text;
    if (!file) throw std::runtime_error("cannot write " + (out / RhymeLists::PageName(p)).string());
    size_t words = 0;
    for (size_t i = 0; i < p.kept; ++i) words += p.groups[i].words.size();
    std::cout << RhymeLists::PageName(p) << "\t" << words << " words\t" << p.kept << "/"
              << p.groups.size() << " groups\t" << text.size() << " bytes\n";
  }
}

void PrintSettled(const RhymeLists::BritishWords& b) {
  // The total is agreed, listed and leftOut together: 90, 6 and 4 give 10 disputed of 100, printed
  // as 10%. The corrected, unstressed, respelt and unspelt counts are shown beside it and do not
  // enter the share.
  size_t disputed = b.listed + b.leftOut, all = b.agreed + disputed;
  std::cout << "British stress as the dictionary's: " << b.agreed << " of " << all << "; otherwise "
            << disputed << " ("
            << (all ? 100.0 * static_cast<double>(disputed) / static_cast<double>(all) : 0.0)
            << "%): " << b.listed << " kept as the voice's own list has them, " << b.leftOut
            << " left out; put right by hand: " << b.corrected
            << "; unstressed, left out: " << b.unstressed
            << "\nrespelt as the British word list spells them: " << b.respelt
            << "; in no spelling of it, left out: " << b.unspelt << "\nleft out:";
  for (const std::string& w : b.leftOutWords) std::cout << ' ' << w;
  std::cout << "\ncorrections carried to:";
  for (const std::string& w : b.carried) std::cout << ' ' << w;
  std::cout << "\nstressed with a vowel the dictionary's is not in RP: " << b.vowelDisputed.size()
            << "\n:";
  for (const std::string& w : b.vowelDisputed) std::cout << ' ' << w;
  std::cout << '\n';
}

// Both speeches ask espeak-ng; the regeneration tests compare its release with this one first.
void WriteRelease(const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::binary);
  out << RhymeLists::EspeakRelease() << '\n';
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  bool measure = args.size() >= 6 && args[4] == "--measure";
  bool notes = false;
  std::filesystem::path british;
  bool ok = args.size() >= (measure ? 6u : 5u);
  // Options start after the positional arguments: at 5 when writing, at 6 when measuring, where
  // args[5] is the data directory. A --british with nothing after it falls to the last branch and
  // gets the usage text.
  for (size_t i = measure ? 6 : 5; ok && i < args.size(); ++i) {
    if (args[i] == "--notes")
      notes = true;
    else if (args[i] == "--british" && i + 1 < args.size())
      british = args[++i];
    else
      ok = false;
  }
  if (!ok) {
    std::cerr << "usage: makepages NODE_MODULES WORD_LIST BLOCK_LIST CORRECTIONS OUT_DIR [--notes] "
                 "[--british DIR]\n"
                 "       makepages NODE_MODULES WORD_LIST BLOCK_LIST CORRECTIONS --measure DIR "
                 "[--notes] [--british DIR]\n";
    return 2;
  }
  try {
    // Filled in member order, so the arguments must match the order of the fields in InputPaths.
    // The British files have no arguments of their own; their paths come from the directories of
    // wordList and corrections.
    RhymeLists::InputPaths paths{argv[1], argv[2], argv[3], argv[4]};
    if (std::string m = RhymeLists::MissingInput(paths); !m.empty()) {
      std::cerr << "makepages: " << m << '\n';
      return 1;
    }
    RhymeLists::Inputs in = RhymeLists::LoadInputs(paths);
    RhymeLists::BritishWords settled;
    RhymeLists::Lexicon britishWords;
    // Made once for both kinds of run. settled is filled on the way; without --british it stays as
    // constructed and is not printed.
    if (!british.empty()) britishWords = RhymeLists::LoadBritish(paths, in, &settled);
    if (measure) {
      // The ranking is optional and MissingInput does not ask for it; without the file the vector
      // stays empty and the figures based on it are left out.
      std::vector<std::string> ranking;
      if (std::filesystem::is_regular_file(paths.Ranking()))
        ranking = RhymeLists::ParseRanking(RhymeLists::ReadFile(paths.Ranking()));
      RhymeLists::Figures f = RhymeLists::Measure(in, args[5], RhymeLists::HearAll, ranking);
      PrintFigures(f);
      if (notes)
        for (const std::string& d : f.disagreements) std::cout << "disagrees: " << d << '\n';
      if (!british.empty()) {
        std::cout << "British:\n";
        PrintFigures(RhymeLists::MeasureBritish(britishWords, british));
        auto [doubtful, all] = RhymeLists::EntriesOf(settled.vowelDisputed, british);
        std::cout << "entries stressed with a vowel the dictionary's is not in RP: " << doubtful
                  << " of " << all << "\n";
        PrintSettled(settled);
        if (!ranking.empty()) {
          RhymeLists::BritishData data = RhymeLists::LoadBritishData(paths);
          RhymeLists::Figures ranked =
              RhymeLists::RankedCoverage(ranking, britishWords, data.Sources(in), british);
          std::cout << "British, by the Wikipedia ranking: the 1,000 commonest words with an RP "
                       "rhyme on their list: "
                    << ranked.found1000 << ", of the 5,000: " << ranked.found5000 << "\nmissing:";
          for (const std::string& w : ranked.missing) std::cout << ' ' << w;
          std::cout << '\n';
        }
      }
      // Measuring ends here, so it neither writes pages nor touches the recorded release.
      return 0;
    }
    WritePages(RhymeLists::BuildPages(in.lexicon), args[4]);
    if (!british.empty()) {
      WritePages(
          RhymeLists::BuildPages(britishWords, RhymeLists::kBudget, RhymeLists::Speech::British),
          british);
      PrintSettled(settled);
    }
    // Comes after both sets of pages, so an exception while building or writing them leaves the
    // earlier release on record.
    WriteRelease(paths.EspeakRelease());
    if (notes)
      for (const std::string& n : in.lexicon.notes) std::cout << n << '\n';
  } catch (const std::exception& e) {
    std::cerr << "makepages: " << e.what() << '\n';
    return 1;
  }
}
