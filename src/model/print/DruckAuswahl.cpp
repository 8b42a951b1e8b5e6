/*
 * Maps print titles and print orders to the builders of the list, pool, protocol, certificate and
 * elimination documents.
 */
#include "model/print/DruckAuswahl.h"

#include "model/print/DruckDA.h"
#include "model/print/DruckListen.h"
#include "model/print/DruckPools.h"
#include "model/print/DruckProtokoll.h"
#include "model/print/DruckRangliste.h"
#include "model/print/DruckUrkunden.h"

// Meldeliste and Teilnehmerliste both give the participant list; any title not listed gives
// NachTitel.
TDokument DokumentZumTitel(std::string_view titel) {
  if (titel == "Meldeliste" || titel == "Teilnehmerliste") return TDokument::Teilnehmerliste;
  if (titel == "Auf-/Absteiger") return TDokument::Rangliste;
  if (titel == "Durchgangsergebnisse") return TDokument::Durchgang;
  if (titel == "Gefechtszettel") return TDokument::Gefechtszettel;
  if (titel == "Ergebnisliste") return TDokument::Ergebnisliste;
  return TDokument::NachTitel;
}

TDruckDokument DokumentErstellen(const TZustand& z, const TDABaum* baum, const std::string& titel,
                                 const TDruckAuftrag& auftrag) {
  // For the kinds that take one, auftrag.Nummer selects the pool or tableau; the bracket pointer
  // may be null and is passed through.
  switch (auftrag.Dokument) {
    case TDokument::Teilnehmerliste:
      return TeilnehmerlistenDokument(z, titel);
    case TDokument::Rangliste:
      return RanglistenDokument(z);
    case TDokument::Poolblatt:
      return PoolblattDokument(z, auftrag.Nummer);
    case TDokument::Durchgang:
      return DurchgangsDokument(z);
    case TDokument::Ergebnisliste:
      return ErgebnislistenDokument(z);
    case TDokument::Urkunden:
      return UrkundenDokument(z);
    case TDokument::Gefechtszettel:
      return GefechtszettelDokument(z, baum, auftrag.Nummer);
    case TDokument::AlleZettel:
      return GefechtszettelDokument(z, baum, auftrag.Nummer, TZettelAuswahl::Alle);
    case TDokument::Finale:
      return FinalDokument(z, baum);
    case TDokument::DATableau:
      return TableauDokument(z, baum, auftrag.Nummer);
    case TDokument::Protokoll:
    case TDokument::Turnierprotokoll:
      // Both protocol kinds share one builder, and the flag tells the tournament protocol apart.
      return ProtokollDokument(z, auftrag.Dokument == TDokument::Turnierprotokoll, auftrag.Filter);
    case TDokument::NachTitel:
      break;
  }
  // NachTitel ends here: a framed document whose only content is a note that the title has no
  // template.
  TDruckDokument d = DruckRahmen(z, titel);
  d.Hinweis = "Für „" + titel + "“ gibt es keine Druckvorlage.";
  return d;
}
