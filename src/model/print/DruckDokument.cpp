#include "model/print/DruckDokument.h"

#include "model/state/Ansi.h"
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

std::string DateinameAusTitel(std::string_view titel) {
  static constexpr std::string_view Verboten = "/\\:*?\"<>|";
  std::string name;
  bool luecke = false;
  for (char c : titel) {
    const bool leer = static_cast<unsigned char>(c) < 32 || c == ' ' || Verboten.find(c) != std::string_view::npos;
    if (leer) {
      luecke = !name.empty();
      continue;
    }
    if (c == '.' && name.empty()) continue;  // no hidden file
    if (luecke) name += ' ';
    luecke = false;
    name += c;
  }
  return name.empty() ? "Dokument" : name;
}
