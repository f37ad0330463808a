// The multi-line edit box over QPlainTextEdit. Its text crosses the platform with CR LF line
// breaks, as a multi-line edit control keeps them; a line break counts two bytes.
#pragma once

#include <QPlainTextEdit>

#include "platform/qt/edit_box.h"

namespace platform::qt {

// Two ways of counting meet in this class: the program's text and Selection calls use GBK bytes,
// while ranges and indexes for assistive technology use UTF-16 units, a line break being one. The
// program's writes are neither limited nor reported; what the user or assistive technology enters
// is both.
class EditArea : public QPlainTextEdit, public EditBox {
 public:
  EditArea(Context& context, Handle handle, QWidget* parent);

  QWidget* AsWidget() override { return this; }
  bool MultiLine() const override { return true; }
  void ApplyStyle(const EditStyle& style) override;
  const EditStyle& AppliedStyle() const override { return style_; }
  std::string Text() override;
  void SetText(std::string_view gbk) override;
  Selection GetSelection() override;
  void SetSelection(const Selection& selection) override;
  void ReplaceSelection(std::string_view gbk) override;
  QString ShownText() const override { return toPlainText(); }
  // A widget also counts as disabled while its parent is, so that stops input too.
  bool TakesInput() const override { return isEnabled() && !isReadOnly(); }
  void EnterAt(qsizetype from, qsizetype to, const QString& entered) override;
  void SetFromOutside(const QString& entered) override;
  std::pair<qsizetype, qsizetype> SelectedRange() const override;
  void SelectRange(qsizetype from, qsizetype to) override;
  QRect CharacterRect(qsizetype index) const override;
  qsizetype IndexAt(const QPoint& point) const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // The bytes already used up when an entry replaces the selection.
  int KeptBytes() const;
  void Enter(const QString& entered);

  Context& context_;
  Handle handle_;
  EditStyle style_;
  // Above 0 during a write by the program; each increment needs its decrement, or later edits go
  // unreported.
  int programmatic_ = 0;
};

}  // namespace platform::qt
