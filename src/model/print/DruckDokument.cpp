#include "model/print/DruckDokument.h"

#include "model/state/Ansi.h"
#include "model/state/Dateiname.h"
#include "model/state/Texte.h"
#include "model/state/Zustand.h"

std::string TDruckDokument::Text() const {
  std::string text = Titel + "\n";
  for (const std::string& zeile : Turnier) text += zeile + "\n";
  text += Wettbewerb + "\n" + Waffe + "\n" + Stufe + "\n";
  for (const TDruckAbschnitt& abschnitt : Abschnitte) {
    text += abschnitt.Kopf;
    for (const std::string& block : abschnitt.Bloecke) text += block;
  }
  return text;
}

std::string WaffenText(int waffe) {
  switch (waffe) {
    case 0:
      return "Degen";
    case 1:
      return "Florett";
    case 2:
      return "Säbel";
    default:
      return {};
  }
}

TDruckDokument DruckRahmen(const TZustand& z, const std::string& titel) {
  TDruckDokument d;
  d.Titel = titel;
  d.Turnier = {AnsiNachUtf8(z.TurnPara.Name1), AnsiNachUtf8(z.TurnPara.Name2), AnsiNachUtf8(z.TurnPara.Ort)};
  d.Wettbewerb = AnsiNachUtf8(z.WettListe.Lesen("Name3"));
  d.Waffe = WaffenText(ZahlOder(z.WettListe.Lesen("Waffe"), 0));
  // Before the start the stage record still holds whatever came before.
  d.Stufe = z.WettPara.Status == 0 ? "Meldungen" : AnsiNachUtf8(z.DurchPara.Titel);
  return d;
}

std::string DokumentDateiname(const TDruckDokument& d) {
  std::string name;
  auto anhaengen = [&name](std::string_view teil) {
    std::string sauber = DateinamenTeil(teil);
    if (sauber.empty()) return;
    if (!name.empty()) name += " – ";
    name += sauber;
  };
  anhaengen(d.Wettbewerb);
  anhaengen(d.Titel);
  // The pass tells apart what is printed anew in every pass; before the
  // start and where the title already names the stage it says nothing.
  if (d.Stufe != "Meldungen" && d.Stufe != d.Titel) anhaengen(d.Stufe);
  return Dateiname(name, "Dokument");
}
