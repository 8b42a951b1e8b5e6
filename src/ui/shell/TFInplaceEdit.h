#pragma once

#include <QLineEdit>
#include <QPointer>

// A hidden single-line editor placed over a caption. Enter ends the edit,
// Escape restores the text it started with; leaving it in any way reports
// the final text once. After Enter or Escape the keyboard goes back to
// `danach`, the caption it was started from.
class TFInplaceEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TFInplaceEdit(QWidget* eltern);
  void Beginnen(const QString& text, QWidget* danach = nullptr);
  const QString& AlterText() const { return alterText_; }

 signals:
  void Verlassen(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void focusOutEvent(QFocusEvent* ereignis) override;

 private:
  void Beenden();
  QString alterText_;
  QPointer<QWidget> danach_;
  bool aktiv_ = false;
};
