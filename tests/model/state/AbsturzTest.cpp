#include <gtest/gtest.h>

#include <random>

#include "model/state/Zustand.h"
#include "support/Abschuss.h"
#include "support/BedienerSkript.h"
#include "support/TempOrdner.h"

namespace {

// Version v of the data: every participant and every pool entry carries v,
// so a file read back tells which version it is and whether it is whole.
void VersionSetzen(TZustand& z, int v) {
  z.TeilnListe.clear();
  z.TableauListe.assign(12, {});
  for (int i = 1; i <= 150; ++i) {
    auto t = std::make_unique<TTeiln>();
    t->ID = std::to_string(i);
    t->SNR = v;
    t->Name = "Name " + std::to_string(i);
    t->Vorname = "Vorname";
    t->RLPlatz = i;
    z.TeilnListe.push_back(std::move(t));
    z.TableauListe[size_t(i % 12)].push_back(
        PoolEintragLesen(std::to_string(i) + "=  V5D2|2|1|7|7|0|" + std::to_string(v) + "|"));
  }
}

int VersionDerDateien(TZustand& z) {
  z.TeilnehmerLaden();
  z.TableausLaden(1);
  if (z.TeilnListe.empty()) return -1;
  return z.TeilnListe.front()->SNR;
}

}  // namespace

TEST(Absturz, KilledWritesLeaveTheLastOrThePreviousVersionWhole) {
  TTempOrdner ordner;
  TBedienerSkript bediener;
  TZustand z(ordner.Pfad(), bediener);
  ordner.Schreiben("Turnier/Wettbewerb1/Wettbewerb.txt", "ARunden=1\r\n");
  z.TurnierOeffnen("Turnier");
  z.WettbewerbOeffnen(1);
  VersionSetzen(z, 0);
  ASSERT_TRUE(z.TeilnehmerSpeichern());
  ASSERT_TRUE(z.TableausSpeichern(1));

  std::mt19937 zufall(20261216);
  int letzteVersion = 0;
  int letztePoolVersion = 0;
  for (int lauf = 0; lauf < 200; ++lauf) {
    ZufaelligAbschiessen(zufall, 3000, [&](const std::function<void()>& bereit) {
      // As a restarted program would, it reads first what the killed one left.
      z.TeilnehmerLaden();
      z.TableausLaden(1);
      for (int v = letzteVersion + 1;; ++v) {
        VersionSetzen(z, v);
        z.TeilnehmerSpeichern();
        z.TableausSpeichern(1);
        bereit();
      }
    });
    ASSERT_FALSE(HasFatalFailure());

    TBedienerSkript leser;
    TZustand l(ordner.Pfad(), leser);
    l.TurnierOeffnen("Turnier");
    l.WettbewerbOeffnen(1);
    int v = VersionDerDateien(l);
    ASSERT_GE(v, letzteVersion) << "Lauf " << lauf;
    ASSERT_TRUE(leser.Meldungen.empty()) << leser.Meldungen.front();
    // Both files are whole: every record of one and the same version, none older
    // than what was read before; the pool file is written second and may lag.
    ASSERT_EQ(l.TeilnListe.size(), 150u);
    for (size_t i = 0; i < 150; ++i) ASSERT_EQ(l.TeilnListe[i]->SNR, v);
    ASSERT_EQ(l.DurchPara.AnzStarter, 150);
    const std::string erster = PoolEintragSchreiben(l.TableauListe[1][0]);
    int poolVersion = std::stoi(erster.substr(erster.rfind('|', erster.size() - 2) + 1));
    ASSERT_LE(poolVersion, v);
    ASSERT_GE(poolVersion, letztePoolVersion);
    for (const auto& pool : l.TableauListe)
      for (const auto& eintrag : pool)
        ASSERT_NE(PoolEintragSchreiben(eintrag).find("|" + std::to_string(poolVersion) + "|"), std::string::npos);
    letztePoolVersion = poolVersion;
    letzteVersion = v;
  }
  EXPECT_GT(letzteVersion, 0);
}
