#pragma once

#include <string>

struct TTeiln;

// The one shape of a participant's name, wherever one is shown: views, printed
// documents, live pages, import messages and the journal. Windows-1252 as the
// records hold it.
enum class TNamenForm {
  // "Meyer, Anna"; without a first name just "Meyer". The journal's files hold
  // names in this shape, so it must not change.
  Liste,
  // "MEYER, Anna": the pool sheets and the DA tableaux set the surname apart.
  NameGross,
  // "Anna Meyer": the certificate addresses the fencer.
  VornameZuerst,
};

std::string AnzeigeName(const TTeiln& t, TNamenForm form = TNamenForm::Liste);
// A participant the lists name but the competition does not hold any more.
std::string AnzeigeName(const TTeiln* t, TNamenForm form = TNamenForm::Liste);
