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

namespace {

// The text without what no file system takes, blanks folded; may be empty.
std::string Bereinigt(std::string_view text) {
  static constexpr std::string_view Verboten = "/\\:*?\"<>|";
  std::string name;
  bool luecke = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const unsigned char b = static_cast<unsigned char>(c);
    // C1 control codes (U+0080 to U+009F) come as 0xC2 0x80 to 0xC2 0x9F.
    const bool c1 = b == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
    if (c1) ++i;
    const bool leer = c1 || b < 32 || b == 127 || c == ' ' || Verboten.find(c) != std::string_view::npos;
    if (leer) {
      luecke = !name.empty();
      continue;
    }
    if (c == '.' && name.empty()) continue;  // no hidden file, no ".."
    if (luecke) name += ' ';
    luecke = false;
    name += c;
  }
  return name;
}

std::string Dateiname(std::string name) {
  static constexpr size_t Hoechstens = 200;  // bytes; file systems take 255
  if (name.size() > Hoechstens) {
    size_t ende = Hoechstens;
    while (ende > 0 && (static_cast<unsigned char>(name[ende]) & 0xC0) == 0x80) --ende;  // not inside a character
    name.resize(ende);
  }
  // Windows drops trailing dots and blanks, so "Degen." and "Degen" would clash.
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  return name.empty() ? "Dokument" : name;
}

}  // namespace

std::string DateinameAusTitel(std::string_view titel) { return Dateiname(Bereinigt(titel)); }

std::string DokumentDateiname(const TDruckDokument& d) {
  std::string name;
  auto anhaengen = [&name](std::string_view teil) {
    std::string sauber = Bereinigt(teil);
    if (sauber.empty()) return;
    if (!name.empty()) name += " – ";
    name += sauber;
  };
  anhaengen(d.Wettbewerb);
  anhaengen(d.Titel);
  // The pass tells apart what is printed anew in every pass; before the
  // start and where the title already names the stage it says nothing.
  if (d.Stufe != "Meldungen" && d.Stufe != d.Titel) anhaengen(d.Stufe);
  return Dateiname(name);
}
