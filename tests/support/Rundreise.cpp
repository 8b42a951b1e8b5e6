/*
 * Checks that each .txt data file of a folder comes back byte for byte after being parsed into
 * records and written again. RundreiseAbweichungen splits each file into lines, and Zurueck picks
 * a reader and writer by file name. The result is joined again and compared with the original
 * bytes. Participant, round and DA files go through their own readers. With vomProgramm, no pool
 * entry may keep its read text and no bout may be raw or damaged. Any other file passes through
 * unchanged.
 */
#include "support/Rundreise.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "model/state/DAListe.h"
#include "model/state/Pool.h"
#include "model/state/TeilnZeile.h"
#include "model/state/TextDatei.h"

namespace {

std::vector<std::string> Zurueck(const std::string& name, const std::vector<std::string>& zeilen, bool vomProgramm) {
  std::vector<std::string> neu;
  if (name == "Teilnehmer.txt") {
    for (const auto& zeile : zeilen) {
      TTeiln t;
      EXPECT_TRUE(TeilnZeileLesen(zeile, t)) << zeile;
      neu.push_back(TeilnZeileSchreiben(t));
    }
  } else if (name.starts_with("Runden")) {
    for (const auto& zeile : zeilen) {
      TTableau pool = PoolZeileLesen(zeile);
      for (const auto& e : pool) {
        if (vomProgramm) {
          EXPECT_EQ(e.Gelesen, nullptr) << name << ": " << e.ID << " needs its text";
        }
      }
      neu.push_back(PoolZeileSchreiben(pool));
    }
  } else if (name == "DA.txt") {
    TDAListe liste = TDAListe::Lesen(zeilen);
    for (const auto& e : liste.Eintraege()) {
      if (vomProgramm) {
        EXPECT_FALSE(e.Roh || e.Beschaedigt) << name << ": bout " << e.Nummer;
      }
    }
    neu = liste.Zeilen();
  } else {
    neu = zeilen;  // key=value files and catalogues are their lines
  }
  return neu;
}

}  // namespace

std::map<std::string, std::string> RundreiseAbweichungen(const std::map<std::string, std::string>& dateien,
                                                         bool vomProgramm) {
  std::map<std::string, std::string> abweichungen;
  for (const auto& [pfad, bytes] : dateien) {
    const std::string name = std::filesystem::path(pfad).filename().string();
    // Files that are not .txt are skipped, and so are Protokoll.txt and Transaktion.txt.
    if (!name.ends_with(".txt") || name == "Protokoll.txt" || name == "Transaktion.txt") continue;
    const std::string zurueck = ZeilenVerbinden(Zurueck(name, ZeilenTrennen(bytes), vomProgramm));
    // Only files that differ are recorded, so an empty map means every file came back unchanged.
    if (zurueck != bytes) abweichungen[pfad] = zurueck;
  }
  return abweichungen;
}
