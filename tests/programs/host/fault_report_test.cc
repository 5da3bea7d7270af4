// SPDX-FileCopyrightText: 2026 The Melvado authors
// SPDX-License-Identifier: Apache-2.0

#include "programs/host/fault_report.h"

#include <gmock/gmock.h>

namespace melvado {
namespace {

using vmod17::LogEntry;

using ::testing::HasSubstr;
using ::testing::Not;

TEST(FaultReport, HasTheFactsAndTheLogWithoutUsers) {
  FaultFacts facts{"1.0.0", "Debian 12", "Deutsch", "/srv/a/store.sqlite",
                   "Piano", "a.sf2",     "",        ""};
  std::vector<LogEntry> log(2);
  log[0].at = "2026-03-09 08:05:01";
  log[0].user = "4711";
  log[0].text = "vmod17 1.0.0000";
  log[1] = {
      LogEntry::Kind::kError, "2026-03-09 08:06:00", "4711", "mat_wahl", 1004, "nichts", "vmod17"};
  EXPECT_EQ(FaultReport(facts, log),
            "Melvado 1.0.0\nSystem: Debian 12\nLanguage: Deutsch\nStore: /srv/a/store.sqlite\n"
            "Sound output: Piano\nSoundfont: a.sf2\n\nLog, newest last:\n"
            "2026-03-09 08:05:01  vmod17 1.0.0000\n"
            "2026-03-09 08:06:00  ERROR 1004 in mat_wahl: nichts [vmod17]\n");
  facts.verdict = "No sound.";
  EXPECT_THAT(FaultReport(facts, {}), HasSubstr("\nSound test: No sound.\n"));
}

TEST(FaultReport, HasTheNewestLinesOfALongLog) {
  std::vector<LogEntry> log(1000);
  log.front().text = "the first";
  log.back().text = "the last";
  EXPECT_THAT(FaultReport({}, log), HasSubstr("\nLog, newest last:\n  the first\n"));
  log.emplace_back().text = "one more";
  const std::string report = FaultReport({}, log);
  EXPECT_THAT(report, HasSubstr("\nLog, newest last (1000 of 1001 lines):\n"));
  EXPECT_THAT(report, Not(HasSubstr("the first")));
  EXPECT_THAT(report, HasSubstr("the last\n  one more\n"));
}

TEST(FaultReport, CallsTheHomeFolderNotByTheNameOfItsUser) {
  FaultFacts facts;
  facts.home = "/home/änne.berg";
  facts.store = "/home/änne.berg/.local/share/melvado/store.sqlite";
  facts.soundfont = "/home/änne.berg/Grand Piano.sf2 (missing)";
  facts.verdict = "Played with /home/änne.berg/Grand Piano.sf2.";
  LogEntry line;
  line.text = "cannot write to /home/änne.berg, nor to /home/änne.bergmann/Noten";
  const std::string report = FaultReport(facts, {line});
  EXPECT_THAT(report, HasSubstr("Store: ~/.local/share/melvado/store.sqlite\n"));
  EXPECT_THAT(report, HasSubstr("Soundfont: ~/Grand Piano.sf2 (missing)\n"));
  EXPECT_THAT(report, HasSubstr("Played with ~/Grand Piano.sf2.\n"));
  EXPECT_THAT(report, HasSubstr("cannot write to ~, nor to /home/änne.bergmann/Noten\n"));
}

TEST(FaultReport, LeavesPathsAsTheyAreWhereTheHomeFolderHasNoName) {
  FaultFacts facts;
  facts.store = "/srv/store.sqlite";
  for (const char* home : {"", "/"}) {
    facts.home = home;
    EXPECT_THAT(FaultReport(facts, {}), HasSubstr("Store: /srv/store.sqlite\n"));
  }
}

TEST(FaultReport, LeavesOutTheUserOfAServer) {
  FaultFacts facts;
  facts.store = "postgresql://anna.berg@school.example:5432/melvado";
  LogEntry line;
  line.text = "no answer from postgres://anna%40berg:secret@school.example/melvado";
  const std::string report = FaultReport(facts, {line});
  EXPECT_THAT(report, HasSubstr("Store: postgresql://school.example:5432/melvado\n"));
  EXPECT_THAT(report, HasSubstr("no answer from postgres://school.example/melvado\n"));
}

TEST(FaultReport, LeavesOutPasswordsWithWhateverCharacters) {
  LogEntry line;
  line.text = "no POSTGRESQL://anna:a/b#c?d e@f@school.example/melvado";
  LogEntry pair;
  pair.text = "host=school.example password=geheim user=anna";
  const std::string report = FaultReport({}, {line, pair});
  EXPECT_THAT(report, HasSubstr("no POSTGRESQL://school.example/melvado\n"));
  EXPECT_THAT(report, HasSubstr("host=school.example password=... user=anna\n"));
}

}  // namespace
}  // namespace melvado
