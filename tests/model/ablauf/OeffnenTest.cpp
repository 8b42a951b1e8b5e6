/*
 * Checks how reopening a competition through WettbewerbAufnehmen reconciles the stored status with
 * the files in its folder. A table of cases each writes a fresh temporary tournament and opens it
 * with its own operator script. It then compares the resulting status in memory and in
 * Wettbewerb.txt, checks that the operator gets exactly one message (or none), and checks that
 * every written file keeps its bytes. A second test turns the pool file into a directory so it
 * cannot be read, and expects the stage to stay without any message.
 */
#include <gtest/gtest.h>

#include "AblaufFixture.h"
#include "model/ablauf/Oeffnen.h"

namespace {

using TOeffnenTest = TAblaufFixture;

// Pool lines for the four participants of the example pool with nothing after the equals sign; the
// cases whose pools are not evaluated build their pool file from these.
std::vector<std::string> Unausgewertet() { return {"17=", "23=", "31=", "40="}; }

}  // namespace

// A status that claims more than the files hold opens at the last stage they
// support; the operator is told why, and every file stays.
TEST_F(TOeffnenTest, StatusBeyondTheFilesGoesBackToWhatTheySupport) {
  const std::string pools = Pools(BeispielPool);
  // Contents for DA.txt in the cases that need one.
  const std::string da = "1=17|40\r\n2=23|31\r\n";
  struct TFall {
    const char* wo;
    std::string wettbewerb;
    // Extra files of the folder by name, written after Wettbewerb.txt and Teilnehmer.txt; each
    // must still hold exactly these bytes after opening.
    std::map<std::string, std::string> dateien;
    std::string status;  // expected after opening
    const char* grund;   // in the message; nullptr: no message
  } faelle[] = {
      {"consistent pass", "ARunden=2\r\nStatus=104\r\n", {{"Runden1.txt", pools}}, "104", nullptr},
      {"consistent DA",
       "ARunden=1\r\nDirektA=1\r\nStatus=200\r\n",
       {{"Runden1.txt", pools}, {"Runden2.txt", pools}, {"DA.txt", da}},
       "200",
       nullptr},
      // What the start of pass 1 stores before its seeding dialog.
      {"pass 1 before its seeding", "ARunden=2\r\nStatus=100\r\n", {}, "100", nullptr},
      {"a status without any file of its stage",
       "ARunden=1\r\nDirektA=1\r\nStatus=300\r\n",
       {{"Runden1.txt", pools}},
       "300",
       nullptr},
      {"complete, but a pool is not evaluated",
       "ARunden=2\r\nStatus=105\r\n",
       {{"Runden1.txt", Pools(Unausgewertet())}},
       "101",
       "nicht alle Tableaus"},
      {"deadline ran on unevaluated pools",
       "ARunden=2\r\nStatus=113\r\n",
       {{"Runden1.txt", Pools(Unausgewertet())}},
       "101",
       "nicht alle Tableaus"},
      {"pass 2 without its pools",
       "ARunden=2\r\nStatus=200\r\n",
       {{"Runden1.txt", pools}},
       "113",
       "„Runden2.txt“) fehlen"},
      {"DA without seeding list",
       "ARunden=1\r\nDirektA=1\r\nStatus=200\r\n",
       {{"Runden1.txt", pools}, {"DA.txt", da}},
       "113",
       "Setzliste des Direktausscheids"},
      {"DA without DA.txt",
       "ARunden=1\r\nDirektA=1\r\nStatus=200\r\n",
       {{"Runden1.txt", pools}, {"Runden2.txt", pools}},
       "113",
       "„DA.txt“ fehlt"},
      {"final without DA.txt",
       "ARunden=1\r\nDirektA=1\r\nStatus=300\r\n",
       {{"Runden1.txt", pools}, {"Runden2.txt", pools}},
       "113",
       "„DA.txt“ fehlt"},
      {"empty DA seeding list",
       "ARunden=1\r\nDirektA=1\r\nStatus=200\r\n",
       {{"Runden1.txt", pools}, {"Runden2.txt", "\r\n"}, {"DA.txt", da}},
       "113",
       "Setzliste"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wo);
    // Each case gets its own temporary folder, operator script and state, so no message or file of
    // one case can reach the next.
    TTempOrdner eigener;
    TBedienerSkript b;
    TZustand zustand{eigener.Pfad(), b};
    auto schreiben = [&](const std::string& name, const std::string& inhalt) {
      eigener.Schreiben("Turnier/Wettbewerb1/" + name, inhalt);
    };
    schreiben("Wettbewerb.txt", "Name3=Florett\r\n" + f.wettbewerb);
    schreiben("Teilnehmer.txt", Teilnehmer());
    for (const auto& [name, inhalt] : f.dateien) schreiben(name, inhalt);
    zustand.TurnierOeffnen("Turnier");
    // Opening succeeds in every case, also when the status must be lowered: a correction is
    // reported, never refused.
    EXPECT_TRUE(WettbewerbAufnehmen(zustand, 1, false));
    EXPECT_EQ(std::to_string(zustand.WettPara.Status), f.status);
    // The status expected by the case must reach Wettbewerb.txt as well, not only memory.
    EXPECT_NE(eigener.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt").find("Status=" + f.status + "\r\n"),
              std::string::npos);
    // A lowered status yields exactly one message, and it must say that the status does not fit
    // the files, give the case's reason and say that no file was deleted.
    if (f.grund) {
      ASSERT_EQ(b.Meldungen.size(), 1u);
      EXPECT_NE(b.Meldungen[0].find("passt nicht zu den Dateien"), std::string::npos) << b.Meldungen[0];
      EXPECT_NE(b.Meldungen[0].find(f.grund), std::string::npos) << b.Meldungen[0];
      EXPECT_NE(b.Meldungen[0].find("keine Datei wurde gelöscht"), std::string::npos);
    } else {
      EXPECT_TRUE(b.Meldungen.empty());
    }
    // Opening may rewrite Wettbewerb.txt, but the case's other files and the participants must
    // keep their bytes.
    for (const auto& [name, inhalt] : f.dateien) EXPECT_EQ(eigener.Lesen("Turnier/Wettbewerb1/" + name), inhalt);
    EXPECT_EQ(eigener.Lesen("Turnier/Wettbewerb1/Teilnehmer.txt"), Teilnehmer());
  }
}

// An unreadable pool file is the view's to report; the stage is not judged by it.
TEST_F(TOeffnenTest, AnUnreadablePoolFileLeavesTheStage) {
  Anlegen("ARunden=2\r\nStatus=104\r\n");
  // A directory under the pool file's name makes Runden1.txt exist, yet any attempt to read it as
  // a file fails.
  std::filesystem::create_directories(ordner.Pfad() / "Turnier/Wettbewerb1/Runden1.txt");
  z.TurnierOeffnen("Turnier");
  // Status 104 must survive: an unreadable pool file is not taken as proof that the stage lacks
  // its files, so no consistency message arises.
  EXPECT_TRUE(WettbewerbAufnehmen(z, 1, false));
  EXPECT_EQ(z.WettPara.Status, 104);
  EXPECT_TRUE(bediener.Meldungen.empty());
}
