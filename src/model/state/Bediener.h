#pragma once

#include <optional>
#include <string>

// How the model talks to the operator. Texts are UTF-8 (data texts taken from
// the files are converted with AnsiNachUtf8 before they go into a message).
// The program answers with message boxes; tests answer from a script.
class TBediener {
 public:
  // A warning or a question that deletes offers "Nein"/"Abbrechen" first,
  // so a hasty Enter keeps the data.
  enum class Art { Information, Bestaetigung, Warnung, Loeschen };
  enum class Knoepfe { JaNein, OkAbbrechen, OkAbbruch, JaNeinAbbrechen };
  enum class Antwort { Ja, Nein, Ok, Abbrechen, Abbruch };

  virtual ~TBediener() = default;
  // A message with one OK button.
  virtual void Meldung(const std::string& text) = 0;
  virtual Antwort Frage(const std::string& text, Art art, Knoepfe knoepfe) = 0;
  // A one-line input box; nothing when it was cancelled.
  virtual std::optional<std::string> Eingabe(const std::string& titel, const std::string& prompt,
                                             const std::string& vorgabe) = 0;
  virtual void Piep() = 0;

  bool Bejaht(const std::string& text, Art art, Knoepfe knoepfe) {
    Antwort a = Frage(text, art, knoepfe);
    return a == Antwort::Ja || a == Antwort::Ok;
  }
};
