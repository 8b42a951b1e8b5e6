#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TZustand;
struct TAnmeldeFelder;

// Edits the participant in TeilnPuffer: names, nation and club from their
// catalogues (unknown ones may be added), ranking place, start number and
// e-mail, licence. exec() returns Accepted only when the buffer was written;
// the licence, which the participant file cannot hold, is then in Lizenz for
// the registration step to store.
class TFAnmelde : public QDialog {
  Q_OBJECT
 public:
  TFAnmelde(TZustand& zustand, QWidget* eltern);

  QLabel* LabKopf = nullptr;
  QLineEdit* EditName = nullptr;
  QLineEdit* EditVor = nullptr;
  QComboBox* ComboNat = nullptr;
  QComboBox* ComboVer = nullptr;
  QLineEdit* EditRL = nullptr;
  QLineEdit* EditSNR = nullptr;
  QLineEdit* EditEMail = nullptr;
  QLineEdit* EditLizenz = nullptr;
  QPushButton* ButtCancel = nullptr;
  QPushButton* ButtOK = nullptr;

  std::string Lizenz;  // Windows-1252, as the last accepted OK left it

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  QComboBox* KatalogBox(const char* name);
  void Oeffnen();
  void ButtOKClick();
  TAnmeldeFelder FelderLesen() const;

  TZustand& Z;
  bool geaendert_ = false;  // any typing or choice since the dialog opened
};
