// The single-line edit box over QLineEdit.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <optional>

#include "platform/qt/edit_box.h"

namespace platform::qt {

class LineEdit : public QLineEdit, public EditBox {
 public:
  LineEdit(Context& context, Handle handle, QWidget* parent);

  QWidget* AsWidget() override { return this; }
  bool MultiLine() const override { return false; }
  void ApplyStyle(const EditStyle& style) override;
  const EditStyle& AppliedStyle() const override { return style_; }
  std::string Text() override;
  void SetText(std::string_view gbk) override;
  Selection GetSelection() override;
  void SetSelection(const Selection& selection) override;
  void ReplaceSelection(std::string_view gbk) override;
  QString ShownText() const override { return displayText(); }
  bool TakesInput() const override;
  void EnterAt(qsizetype from, qsizetype to, const QString& entered) override;
  void SetFromOutside(const QString& entered) override;
  std::pair<qsizetype, qsizetype> SelectedRange() const override;
  void SelectRange(qsizetype from, qsizetype to) override;
  QRect CharacterRect(qsizetype index) const override;
  qsizetype IndexAt(const QPoint& point) const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  struct Span {
    qsizetype start = 0;
    qsizetype length = 0;
  };
  Span CurrentSpan() const;
  // The GBK bytes that stay when the selection is replaced.
  int KeptBytes() const;
  // What the user enters replaces the selection, as far as it fits.
  void Enter(const QString& entered);
  void Paste(QClipboard::Mode mode);

  Context& context_;
  Handle handle_;
  EditStyle style_;
  int programmatic_ = 0;
  // The selection while the box has no focus: the toolkit drops it, the box keeps it (hidden).
  std::optional<Span> kept_;
};

// Whether a key press is a character typed into an edit box (not a shortcut).
bool IsTypedCharacter(const QKeyEvent& event);

}  // namespace platform::qt
