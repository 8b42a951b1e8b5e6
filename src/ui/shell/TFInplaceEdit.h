#pragma once

#include <QLineEdit>

// A hidden single-line editor placed over a caption. Enter ends the edit,
// Escape restores the text it started with; leaving it in any way reports
// the final text once.
class TFInplaceEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TFInplaceEdit(QWidget* eltern);
  void Beginnen(const QString& text);
  const QString& AlterText() const { return alterText_; }

 signals:
  void Verlassen(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void focusOutEvent(QFocusEvent* ereignis) override;

 private:
  void Beenden();
  QString alterText_;
  bool aktiv_ = false;
};
