#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "model/ablauf/Schritt.h"
#include "model/participants/Anmeldung.h"
#include "model/state/TextDatei.h"
#include "model/state/Zustand.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

namespace fs = std::filesystem;

namespace {

constexpr int Teilnehmerzahl = 60;
const fs::path Teilnehmerdatei = "Turnier/Wettbewerb1/Teilnehmer.txt";

// Version v of the participants: every record carries v, so the file read
// back tells which version it is and whether it is whole.
void VersionSetzen(TZustand& z, int v) {
  z.TeilnListe.clear();
  for (int i = 1; i <= Teilnehmerzahl; ++i) {
    auto t = std::make_unique<TTeiln>();
    t->ID = std::to_string(i);
    t->SNR = v;
    t->Name = "Name " + std::to_string(i);
    t->Vorname = "Vorname";
    z.TeilnListe.push_back(std::move(t));
  }
}

// The version the list holds; -1 for a list that is not one whole version.
int VersionDerListe(const TZustand& z) {
  if (z.TeilnListe.size() != size_t(Teilnehmerzahl)) return -1;
  for (const auto& t : z.TeilnListe)
    if (t->SNR != z.TeilnListe.front()->SNR) return -1;
  return z.TeilnListe.front()->SNR;
}

int VersionDerDatei(const TTempOrdner& ordner) {
  TBedienerSkript still;
  TZustand frisch(ordner.Pfad(), still);
  frisch.TurnierOeffnen("Turnier");
  frisch.WettbewerbOeffnen(1);
  frisch.TeilnehmerLaden();
  return still.Meldungen.empty() ? VersionDerListe(frisch) : -1;
}

int OffeneDeskriptoren() {
  return int(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Temporary files of the file layer that stayed behind; planted ones do not count.
std::vector<std::string> Reste(const TTempOrdner& ordner, const std::vector<fs::path>& gepflanzt) {
  std::vector<std::string> reste;
  for (const auto& e : fs::recursive_directory_iterator(ordner.Pfad())) {
    std::string name = e.path().filename().string();
    if (name.find(".neu-") != std::string::npos &&
        std::find(gepflanzt.begin(), gepflanzt.end(), e.path()) == gepflanzt.end())
      reste.push_back(name);
  }
  return reste;
}

// The hook of the store that writes, for one scope.
struct TStoerungAktiv {
  TStoerungAktiv(TDateiablage& ablage, TDateiStoerung stoerung) : ablage_(ablage) {
    ablage_.StoerungSetzen(std::move(stoerung));
  }
  ~TStoerungAktiv() { ablage_.StoerungSetzen({}); }
  TDateiablage& ablage_;
};

// Fails the n-th call (from 1) of one step with the given error.
TDateiStoerung NterAufrufScheitert(TDateiSchritt schritt, int n, std::errc fehler) {
  auto zaehler = std::make_shared<int>(0);
  return [=](TDateiSchritt s, const fs::path&) {
    return s == schritt && ++*zaehler == n ? std::make_error_code(fehler) : std::error_code();
  };
}

struct TUmgebung {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z{ordner.Pfad(), bediener};
  std::vector<fs::path> gepflanzt;
  TUmgebung() {
    ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=4\r\n");
    z.TurnierOeffnen("Turnier");
    z.WettbewerbOeffnen(1);
    z.TeilnehmerLaden();
    VersionSetzen(z, 1);
    EXPECT_TRUE(z.TeilnehmerSpeichern());
    VersionSetzen(z, 2);
  }
};

struct TFall {
  const char* Name;
  std::function<void(TUmgebung&)> Vorher;  // the world changing before the save
  std::function<TDateiStoerung(TUmgebung&)> Stoerung;
  bool Gespeichert;     // what TeilnehmerSpeichern must answer
  int VersionDanach;    // in the file and, after a reload, in memory
  const char* Meldung;  // part of what the operator must be told; empty = nothing
};

void PrintTo(const TFall& fall, std::ostream* os) { *os << fall.Name; }

TDateiStoerung Keine(TUmgebung&) { return {}; }

// Plants something at the first temporary name the file layer chooses.
std::function<TDateiStoerung(TUmgebung&)> AmTempNamen(std::function<void(const fs::path&)> pflanzen) {
  return [pflanzen](TUmgebung& u) -> TDateiStoerung {
    return [&u, pflanzen](TDateiSchritt s, const fs::path& pfad) {
      if (s == TDateiSchritt::Anlegen && u.gepflanzt.empty()) {
        pflanzen(pfad);
        u.gepflanzt.push_back(pfad);
      }
      return std::error_code();
    };
  };
}

const TFall Faelle[] = {
    {"WriteFails",
     {},
     [](TUmgebung&) { return NterAufrufScheitert(TDateiSchritt::Schreiben, 1, std::errc::no_space_on_device); },
     false,
     1,
     "Kein Platz mehr auf dem Datenträger"},
    {"FlushFails",
     {},
     [](TUmgebung&) { return NterAufrufScheitert(TDateiSchritt::Sync, 1, std::errc::io_error); },
     false,
     1,
     "Ein-/Ausgabefehler"},
    {"RenameFails",
     {},
     [](TUmgebung&) { return NterAufrufScheitert(TDateiSchritt::Umbenennen, 1, std::errc::permission_denied); },
     false,
     1,
     "Zugriff verweigert"},
    // The new file stands, but whether it survives a power cut is not known: no success.
    {"FolderFlushFails",
     {},
     [](TUmgebung&) { return NterAufrufScheitert(TDateiSchritt::OrdnerSync, 1, std::errc::io_error); },
     false,
     2,
     "Ein-/Ausgabefehler"},
    {"LinkPlantedAtTheTemporaryName",
     {},
     AmTempNamen([](const fs::path& p) { fs::create_symlink(p.parent_path() / "Opfer.txt", p); }),
     true,
     2,
     ""},
    {"FolderPlantedAtTheTemporaryName",
     {},
     AmTempNamen([](const fs::path& p) { fs::create_directory(p); }),
     true,
     2,
     ""},
    {"ChangedBehindTheProgramsBack",
     [](TUmgebung& u) {
       TBedienerSkript anderer;
       TZustand fremd(u.ordner.Pfad(), anderer);
       fremd.TurnierOeffnen("Turnier");
       fremd.WettbewerbOeffnen(1);
       VersionSetzen(fremd, 3);
       fremd.TeilnehmerSpeichern();
     },
     Keine, false, 3, "außerhalb von Tirelo geändert"},
    {"ReadOnlyFile", [](TUmgebung& u) { fs::permissions(u.ordner.Pfad() / Teilnehmerdatei, fs::perms::owner_read); },
     Keine, false, 1, "schreibgeschützt"},
    {"ControlCharacterInAName", [](TUmgebung& u) { u.z.TeilnListe[5]->Name = "Anna\r\nZweite"; }, Keine, false, 1,
     "Steuerzeichen"},
};

class DateiStoerung : public ::testing::TestWithParam<TFall> {};

}  // namespace

TEST_P(DateiStoerung, NoDataLostFilesWholeOperatorTold) {
  const TFall& fall = GetParam();
  TUmgebung u;
  u.ordner.Schreiben("Turnier/Wettbewerb1/Opfer.txt", "bleibt\r\n");
  if (fall.Vorher) fall.Vorher(u);
  int deskriptoren = OffeneDeskriptoren();
  fs::perms rechte = fs::status(u.ordner.Pfad() / Teilnehmerdatei).permissions();
  bool gespeichert;
  {
    TStoerungAktiv stoerung(u.z.Ablage, fall.Stoerung(u));
    gespeichert = u.z.TeilnehmerSpeichern();
  }
  EXPECT_EQ(gespeichert, fall.Gespeichert);
  EXPECT_EQ(VersionDerDatei(u.ordner), fall.VersionDanach);
  EXPECT_EQ(OffeneDeskriptoren(), deskriptoren);
  EXPECT_EQ(fs::status(u.ordner.Pfad() / Teilnehmerdatei).permissions(), rechte);
  EXPECT_EQ(Reste(u.ordner, u.gepflanzt), std::vector<std::string>{});
  EXPECT_EQ(u.ordner.Lesen("Turnier/Wettbewerb1/Opfer.txt"), "bleibt\r\n");
  if (*fall.Meldung) {
    ASSERT_EQ(u.bediener.Meldungen.size(), 1u);
    EXPECT_NE(u.bediener.Meldungen[0].find(fall.Meldung), std::string::npos) << u.bediener.Meldungen[0];
  } else {
    EXPECT_EQ(u.bediener.Meldungen, std::vector<std::string>{});
  }
  // What was changed from outside is what the program now shows.
  if (fall.VersionDanach == 3) {
    EXPECT_EQ(VersionDerListe(u.z), 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, DateiStoerung, ::testing::ValuesIn(Faelle),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DateiStoerung, AKeptCopyOfADamagedFileIsOnDiskBeforeTheOriginalIsReplaced) {
  TUmgebung u;
  const std::string beschaedigt = "1,x\r\n";
  u.ordner.Schreiben(Teilnehmerdatei, beschaedigt);
  u.z.TeilnehmerLaden();
  u.bediener.Meldungen.clear();
  VersionSetzen(u.z, 2);

  // Its flush fails: the original stays, and so does nothing half-kept.
  {
    TStoerungAktiv stoerung(u.z.Ablage, NterAufrufScheitert(TDateiSchritt::Sync, 1, std::errc::io_error));
    EXPECT_FALSE(u.z.TeilnehmerSpeichern());
  }
  EXPECT_EQ(u.ordner.Lesen(Teilnehmerdatei), beschaedigt);
  ASSERT_EQ(u.bediener.Meldungen.size(), 1u);
  EXPECT_NE(u.bediener.Meldungen[0].find("konnte nicht gesichert werden"), std::string::npos);

  std::vector<std::pair<TDateiSchritt, std::string>> ablauf;
  {
    TStoerungAktiv stoerung(u.z.Ablage, [&](TDateiSchritt s, const fs::path& p) {
      ablauf.emplace_back(s, p.filename().string());
      return std::error_code();
    });
    EXPECT_TRUE(u.z.TeilnehmerSpeichern());
  }
  fs::path kopie;
  for (const auto& e : fs::directory_iterator(u.ordner.Pfad() / Teilnehmerdatei.parent_path()))
    if (e.path().filename().string().rfind("Teilnehmer.txt.beschaedigt-", 0) == 0) kopie = e.path();
  ASSERT_FALSE(kopie.empty());
  EXPECT_EQ(u.ordner.Lesen(fs::relative(kopie, u.ordner.Pfad())), beschaedigt);
  auto stelle = [&](TDateiSchritt s, const std::string& name) {
    return std::find(ablauf.begin(), ablauf.end(), std::make_pair(s, name)) - ablauf.begin();
  };
  auto umbenennen = stelle(TDateiSchritt::Umbenennen, "Teilnehmer.txt");
  EXPECT_LT(stelle(TDateiSchritt::Sync, kopie.filename().string()), umbenennen);
  EXPECT_LT(stelle(TDateiSchritt::OrdnerSync, "Wettbewerb1"), umbenennen);
  EXPECT_EQ(VersionDerDatei(u.ordner), 2);
}

TEST(DateiStoerung, TwoProgramsAddingANationKeepBothEntries) {
  TTempOrdner ordner;
  ordner.Schreiben("Nationen.txt", "1=GER,Deutschland\r\n");
  TBedienerSkript a, b;
  TZustand za(ordner.Pfad(), a), zb(ordner.Pfad(), b);
  za.NationenLaden();
  zb.NationenLaden();
  std::string neu;
  b.Antworten = {TBediener::Antwort::Ja};
  ASSERT_EQ(Check_ID(zb, "FRA", "Nation", "Nationen", zb.NationKatalog, neu), "2");
  // A does not know of B's entry 2 and would give its own nation the same key.
  a.Antworten = {TBediener::Antwort::Ja};
  EXPECT_EQ(Check_ID(za, "ITA", "Nation", "Nationen", za.NationKatalog, neu), std::nullopt);
  ASSERT_EQ(a.Meldungen.size(), 1u);
  EXPECT_NE(a.Meldungen[0].find("außerhalb von Tirelo geändert"), std::string::npos);
  EXPECT_EQ(za.NationKatalog.Lesen("2"), "FRA");
  // Asked again, A now adds its nation beside B's.
  a.Antworten = {TBediener::Antwort::Ja};
  EXPECT_EQ(Check_ID(za, "ITA", "Nation", "Nationen", za.NationKatalog, neu), "3");
  EXPECT_EQ(ordner.Lesen("Nationen.txt"), "1=GER,Deutschland\r\n2=FRA\r\n3=ITA\r\n");
}

TEST(DateiStoerung, ACompetitionFileChangedOutsideIsReadAnewNotOverwritten) {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=108\r\nARunden=2\r\n");
  TZustand z(ordner.Pfad(), bediener);
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "Status=112\r\nARunden=2\r\nName3=Florett\r\n");
  TStatus abgelaufen = StatusLesenAus(z.WettPara.Status);
  abgelaufen.Stand = TStand::FristAbgelaufen;
  EXPECT_FALSE(StatusSpeichern(z, abgelaufen));
  EXPECT_EQ(ordner.Lesen("Turnier/Wettbewerb1/Wettbewerb.txt"), "Status=112\r\nARunden=2\r\nName3=Florett\r\n");
  EXPECT_EQ(z.WettPara.Status, 112);
  EXPECT_EQ(z.WettListe.Lesen("Name3"), "Florett");
  ASSERT_EQ(bediener.Meldungen.size(), 1u);
  EXPECT_NE(bediener.Meldungen[0].find("wird neu geladen"), std::string::npos);
  // Read anew, it is the program's again.
  abgelaufen.Stand = TStand::Endgueltig;
  EXPECT_TRUE(StatusSpeichern(z, abgelaufen));
}

// A live page is swapped whole for its readers but never waits for the disk:
// the flushes of the competition's data must not queue behind it.
TEST(DateiStoerung, APageIsSwappedWholeWithoutAFlush) {
  TTempOrdner ordner;
  const fs::path seite = ordner.Pfad() / "seite.html";
  ordner.Schreiben("seite.html", "alt");
  std::vector<TDateiSchritt> schritte;
  ASSERT_FALSE(DateiTauschen(seite, "neu", [&](TDateiSchritt s, const fs::path&) {
    schritte.push_back(s);
    return std::error_code();
  }));
  EXPECT_EQ(ordner.Lesen("seite.html"), "neu");
  EXPECT_EQ(schritte, (std::vector<TDateiSchritt>{TDateiSchritt::Anlegen, TDateiSchritt::Schreiben,
                                                  TDateiSchritt::Umbenennen}));
  // A refused rename leaves the old page and no temporary file beside it.
  EXPECT_TRUE(DateiTauschen(seite, "neuer", NterAufrufScheitert(TDateiSchritt::Umbenennen, 1, std::errc::io_error)));
  EXPECT_EQ(ordner.Lesen("seite.html"), "neu");
  EXPECT_EQ(std::distance(fs::directory_iterator(ordner.Pfad()), fs::directory_iterator()), 1);
}
