#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Which file stands at a path: another one, or the same one changed, means
// that someone else has written it since.
struct TDateiKennung {
  bool Vorhanden = false;
  std::uint64_t Geraet = 0;
  std::uint64_t Knoten = 0;
  std::uintmax_t Groesse = 0;
  std::int64_t Zeit = 0;  // modification time in nanoseconds
  bool operator==(const TDateiKennung&) const = default;
};
TDateiKennung DateiKennung(const std::filesystem::path& pfad);

// Fault injection for tests: asked before every system call that creates,
// writes, flushes or renames a file; an error returned is taken as that
// call's failure. Each write below is given the hook of the store it is made
// for (TDateiablage::StoerungSetzen), so a test's faults reach that store's
// writes only and no other thread's; empty, as always in the program, it is
// never asked.
enum class TDateiSchritt { Anlegen, Schreiben, Sync, OrdnerSync, Umbenennen };
using TDateiStoerung = std::function<std::error_code(TDateiSchritt schritt, const std::filesystem::path& pfad)>;

// For the test suite only: leaves out the flushes to disk, which guard against
// a power cut, not against a killed process. Faults planned for a flush still
// happen; the tests that kill a writing process flush as the program does.
void FlushenAbschalten(bool ab);

// Whole-file text access: lines split at CR LF, lone CR or lone LF, reading
// stops at the first NUL byte; every line is written with CR LF.
struct TDateiInhalt {
  bool Vorhanden = false;
  std::error_code Fehler;  // set when the file exists but could not be read
  std::vector<std::string> Zeilen;
  TDateiKennung Kennung;  // of the file that was read
};

TDateiInhalt TextDateiLesen(const std::filesystem::path& pfad);
std::vector<std::string> ZeilenTrennen(std::string_view bytes);
std::string ZeilenVerbinden(const std::vector<std::string>& zeilen);

// Writes a temporary file of its own beside the target, flushes it to disk,
// renames it over the target and flushes the folder, so the old or the new
// file survives a crash, never a torn one. A write-protected target, a line
// holding a control character, and a target that is no longer the file
// `gelesen` (when given) are refused. `geschrieben` receives the new file's
// identity.
std::error_code TextDateiSchreiben(const std::filesystem::path& pfad, const std::vector<std::string>& zeilen,
                                   const TDateiKennung* gelesen = nullptr, TDateiKennung* geschrieben = nullptr,
                                   const TDateiStoerung& stoerung = {});

// The same for bytes that are no lines of text (pages, exports): written as
// they are, with the same safety.
std::error_code DateiSchreiben(const std::filesystem::path& pfad, std::string_view bytes,
                               const TDateiKennung* gelesen = nullptr, TDateiKennung* geschrieben = nullptr,
                               const TDateiStoerung& stoerung = {});

// The two halves of DateiSchreiben, for a change of several files made as
// one: the new content stands flushed under a temporary name beside the
// target (`temp`, with the identity it keeps after the rename) ...
std::error_code DateiBereitstellen(const std::filesystem::path& pfad, std::string_view bytes,
                                   const TDateiKennung* gelesen, std::filesystem::path& temp, TDateiKennung& kennung,
                                   const TDateiStoerung& stoerung = {});
// ... and is renamed over the target; the caller flushes the folder.
std::error_code BereitgestellteUebernehmen(const std::filesystem::path& temp, const std::filesystem::path& pfad,
                                           const TDateiStoerung& stoerung = {});
// Whether a file name is one of those temporary names.
bool IstTempName(const std::filesystem::path& datei);

// Replaces a file for its readers in one step, whole, but without waiting
// for the disk: for files rebuilt from the data at any time (the live pages),
// so that they never hold up the flushes of the data itself.
std::error_code DateiTauschen(const std::filesystem::path& pfad, std::string_view bytes,
                              const TDateiStoerung& stoerung = {});

// Appends bytes to a file (created when missing) in one write and flushes
// them; what stood before is never rewritten.
std::error_code DateiAnhaengen(const std::filesystem::path& pfad, std::string_view bytes,
                               const TDateiStoerung& stoerung = {});

// Reads a whole file as it is, of any size.
std::error_code DateiLesen(const std::filesystem::path& pfad, std::string& bytes);

// Writes bytes into a file that does not exist yet and flushes it; the folder
// too unless the caller flushes it once for many files. A failure removes
// what was written.
std::error_code NeueDateiSchreiben(const std::filesystem::path& pfad, std::string_view bytes, bool ordnerFlushen = true,
                                   const TDateiStoerung& stoerung = {});

// Copies a file byte for byte to a new name and flushes copy and folder.
std::error_code DateiKopieren(const std::filesystem::path& quelle, const std::filesystem::path& ziel,
                              bool ordnerFlushen = true, const TDateiStoerung& stoerung = {});

// Makes a new folder and its name durable in the folder above.
std::error_code OrdnerAnlegen(const std::filesystem::path& ordner, const TDateiStoerung& stoerung = {});
// Flushes a folder, so the names of what was made in it survive a crash.
std::error_code OrdnerFlushen(const std::filesystem::path& ordner, const TDateiStoerung& stoerung = {});
// Renames a folder that is complete under its final name, never over an
// existing one, and makes the new name durable.
std::error_code OrdnerUmbenennen(const std::filesystem::path& von, const std::filesystem::path& nach,
                                 const TDateiStoerung& stoerung = {});

// Files beyond this size are refused as damaged: no file of a tournament comes near it.
inline constexpr std::uintmax_t MaxDateiGroesse = 16u * 1024u * 1024u;

// Refusals of the file layer itself, beside the platform's errors.
enum class TDateiFehler { Schreibgeschuetzt = 1, FremdGeaendert, Steuerzeichen };
const std::error_category& DateiFehlerKategorie();
inline std::error_code make_error_code(TDateiFehler f) { return {int(f), DateiFehlerKategorie()}; }
template <>
struct std::is_error_code_enum<TDateiFehler> : std::true_type {};

// Error text of the platform, in German where the usual cases allow it.
std::string FehlerText(const std::error_code& fehler);
