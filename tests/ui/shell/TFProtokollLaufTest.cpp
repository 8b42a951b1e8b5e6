#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>

#include "model/state/AnzeigeName.h"
#include "model/state/Protokoll.h"
#include "support/QtTurnierLauf.h"

namespace {

// Every kind of line a run writes, by the beginning of its text.
const std::vector<std::pair<std::string, std::regex>> Arten_ = {
    {"Bezeichnung", std::regex("^Bezeichnung ge\xe4ndert: ")},
    {"angemeldet", std::regex("^Teilnehmer angemeldet: ")},
    {"anwesend", std::regex("^Anwesend: ")},
    {"Startnummern", std::regex("^Startnummern vergeben: 1 bis 40$")},
    {"ge\xe4ndert", std::regex("^Teilnehmer ge\xe4ndert: ")},
    {"gel\xf6scht", std::regex("^Teilnehmer gel\xf6scht: ")},
    {"Abwesende", std::regex("^Nicht anwesende Teilnehmer gel\xf6scht: 3$")},
    {"Einstellungen", std::regex("^Einstellungen ge\xe4ndert: ")},
    {"gesetzt", std::regex("^[12]\\. Durchgang gesetzt: [0-9]+ Fechter in [0-9]+ Runden$")},
    {"Runde", std::regex("^Runde [0-9]+: ")},
    {"Frist", std::regex("^Einspruchsfrist gestartet: 0 Minuten$")},
    {"abgelaufen", std::regex("^Einspruchsfrist abgelaufen$")},
    {"Los", std::regex("^Losentscheid um Platz ")},
    {"Rangliste", std::regex("^Rangliste [12]\\. Durchgang endg\xfcltig: ")},
    {"verworfen", std::regex("^2\\. Durchgang verworfen$")},
    {"Aufstieg", std::regex("^Aufgestiegen in den 2\\. Durchgang: ")},
    {"AufstiegDA", std::regex("^Aufgestiegen in den Direktausscheid: ")},
    {"DA", std::regex("^DA erstellt: 32er-Tableau, 32 Fechter gesetzt$")},
    // The DA view's tableaux by letter and round, the final view's by round.
    {"Tableau", std::regex("^(Tableau [A-G] \\([^)]+\\)|Viertelfinale|Halbfinale|Gefecht um Platz 3|Finale): ")},
    {"Pl\xe4tze", std::regex("^Pl\xe4tze: ")},
    {"Finale", std::regex("^Wechsel zu: Finale$")},
};

// The kinds in order, a run of the same kind as one; "?" for a line of no known kind.
std::vector<std::string> Arten(const std::vector<TProtokollZeile>& zeilen) {
  std::vector<std::string> arten;
  for (const auto& z : zeilen) {
    auto art = std::find_if(Arten_.begin(), Arten_.end(), [&](const auto& a) { return std::regex_search(z.Text, a.second); });
    const std::string name = art == Arten_.end() ? "? " + z.Text : art->first;
    if (arten.empty() || arten.back() != name) arten.push_back(name);
  }
  return arten;
}

std::vector<std::string> Texte(const std::vector<TProtokollZeile>& zeilen, const std::string& anfang) {
  std::vector<std::string> texte;
  for (const auto& z : zeilen)
    if (z.Text.starts_with(anfang)) texte.push_back(z.Text);
  return texte;
}

}  // namespace

// A whole competition run through the windows, with a registration edited
// and one deleted, pass 2 discarded and fenced again: the journals name every
// change in the order it was made, with what it changed.
TEST(Protokolllauf, TheJournalsOfAWholeRunListEveryChangeInOrder) {
  TTurnierLauf lauf;
  lauf.Vorbereiten([&lauf] {
    TFTeiln& t = lauf.Teiln();
    QWidget* feld = t.ListBoxTeiln->viewport();
    // The first registration gets a ranking place through the entry dialog.
    TModalSkript aendern(*t.Anmelde);
    aendern.Dann([](QDialog& d) {
      auto& a = static_cast<TFAnmelde&>(d);
      TTurnierLauf::Ersetzen(a.EditRL, "7");
      QTest::keyClick(a.EditName, Qt::Key_Return);
    });
    QTest::mouseClick(feld, Qt::LeftButton, {}, t.ListBoxTeiln->visualItemRect(t.ListBoxTeiln->item(0)).center());
    QTest::keyClick(t.ListBoxTeiln, Qt::Key_Return);
    lauf.u.Abarbeiten();
    EXPECT_TRUE(aendern.Fertig());
    EXPECT_EQ(lauf.Z().TeilnListe[0]->RLPlatz, 7);
    // The second one is deleted.
    QTest::mouseClick(feld, Qt::LeftButton, {}, t.ListBoxTeiln->visualItemRect(t.ListBoxTeiln->item(1)).center());
    lauf.u.Bediener.Antworten.push_back(TBediener::Antwort::Ja);
    QTest::keyClick(t.ListBoxTeiln, Qt::Key_Delete);
    EXPECT_EQ(t.ListBoxTeiln->count(), 39);
  });
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  lauf.Durchgang();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  lauf.PoolsSimulieren(1, 1);
  lauf.u.Bediener.Antworten.push_back(TBediener::Antwort::Ok);
  lauf.Klicken(lauf.Runden().ButtRetour);
  ASSERT_EQ(lauf.Z().Stufe, 1);
  lauf.LoseZiehen();
  lauf.Aufsteigen();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  lauf.Durchgang();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  lauf.DAUndFinale();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());

  const std::vector<TProtokollZeile> zeilen = ProtokollLesen(lauf.Z().WettbewerbPfad());
  std::vector<std::string> arten = Arten(zeilen);
  // A ranking that needed no draw has no draw lines: the expected run leaves them out.
  std::erase(arten, "Los");
  const std::vector<std::string> durchgang = {"Runde", "Frist", "abgelaufen", "Rangliste", "Aufstieg", "gesetzt"};
  // Viewing the settings stores nothing; each edit is a line of its own.
  std::vector<std::string> erwartet = {"Bezeichnung", "angemeldet", "anwesend",      "Startnummern", "ge\xe4ndert",
                                       "gel\xf6scht", "Abwesende",  "Einstellungen", "gesetzt"};
  erwartet.insert(erwartet.end(), durchgang.begin(), durchgang.end());
  erwartet.insert(erwartet.end(), {"Runde", "verworfen", "Rangliste", "Aufstieg", "gesetzt"});
  erwartet.insert(erwartet.end(), durchgang.begin(), durchgang.end() - 2);
  erwartet.insert(erwartet.end(), {"AufstiegDA", "DA"});
  ASSERT_GE(arten.size(), erwartet.size()) << ::testing::PrintToString(arten);
  EXPECT_EQ(std::vector<std::string>(arten.begin(), arten.begin() + long(erwartet.size())), erwartet);
  // Then only the bracket: tableaux with their places, once on to the final.
  std::vector<std::string> danach(arten.begin() + long(erwartet.size()), arten.end());
  EXPECT_EQ(std::set<std::string>(danach.begin(), danach.end()),
            (std::set<std::string>{"Tableau", "Pl\xe4tze", "Finale"}));
  EXPECT_EQ(std::count(danach.begin(), danach.end(), "Finale"), 1);
  EXPECT_EQ(arten.back(), "Pl\xe4tze");

  // What changed is said: the edited field, the first results of a pool, the first and last places.
  EXPECT_EQ(Texte(zeilen, "Teilnehmer ge\xe4ndert"),
            std::vector<std::string>{"Teilnehmer ge\xe4ndert: Abel, Eva: RL 7 (vorher 1)"});
  EXPECT_EQ(Texte(zeilen, "Teilnehmer gel\xf6scht").size(), 1u);
  for (const std::string& runde : Texte(zeilen, "Runde 1: "))
    EXPECT_NE(runde.find(" (vorher offen)"), std::string::npos) << runde;
  std::string plaetze;
  for (const std::string& p : Texte(zeilen, "Pl\xe4tze: ")) plaetze += p + "\n";
  // Every place the bracket gave, the last ones of the passes were given with their rankings.
  for (const auto& t : lauf.Z().TeilnListe) {
    if (std::isdigit((unsigned char)t->EndRunde)) continue;
    EXPECT_NE(plaetze.find(std::to_string(t->EndPlatz) + ". " + AnzeigeName(*t)), std::string::npos) << t->Name;
  }
  EXPECT_EQ(Texte(zeilen, "Rangliste 2. Durchgang endg\xfcltig: 34 Pl\xe4tze").size(), 1u);
  // Each edit of the settings is stored and journaled on its own, with what it changed.
  EXPECT_EQ(Texte(zeilen, "Einstellungen ge\xe4ndert: "),
            (std::vector<std::string>{
                "Einstellungen ge\xe4ndert: Waffe=2 (vorher ), TidR=5 (vorher )",
                "Einstellungen ge\xe4ndert: Durchg1=36|24 (vorher ), ARunden=1 (vorher ), DirektA=1 (vorher ), "
                "TiDA=10 (vorher )",
                "Einstellungen ge\xe4ndert: Durchg1=36|34 (vorher 36|24), Durchg2=34|24 (vorher ), ARunden=2 (vorher 1)",
                "Einstellungen ge\xe4ndert: Durchg2=34|32 (vorher 34|24)",
                "Einstellungen ge\xe4ndert: DirektA=2 (vorher 1)",
                "Einstellungen ge\xe4ndert: TiDA=15 (vorher 10)",
                "Einstellungen ge\xe4ndert: HLauf=1 (vorher )",
                "Einstellungen ge\xe4ndert: Platz3=1 (vorher )",
            }));

  // The tournament's journal holds the header and the two new clubs.
  std::vector<std::string> turnier;
  for (const auto& z : ProtokollLesen(lauf.Z().TurnierPfad())) turnier.push_back(z.Text);
  EXPECT_EQ(turnier, (std::vector<std::string>{
                         "Turnierkopf ge\xe4ndert: Name1=Offene Meisterschaft (vorher Turnierbezeichnung)",
                         "Verein in den Katalog aufgenommen: Sc Neuss", "Verein in den Katalog aufgenommen: Tv Kempen"}));
}
