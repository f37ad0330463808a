// The accessible edit box: named by the label beside it, described by the hint after it, readable
// (not unavailable) also when it is disabled, and edited by assistive technology only as the user
// could edit it.
#pragma once

#include <QAccessibleWidget>

namespace platform::qt {

class EditBox;
class LabelSurface;

// The text a label paints, its line breaks as newlines (closing ones dropped).
QString LabelText(const LabelSurface* label);
// The label that names an edit box: the nearest one to its left across the box's middle.
const LabelSurface* LabelBeside(const QWidget* box);
// The label that describes an edit box (a hint such as its unit): the nearest one to its right
// across the box's middle, unless that label names a box itself.
const LabelSurface* HintBeside(const QWidget* box);

class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit EditAccessible(EditBox* box);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override;

  // QAccessibleTextInterface, in UTF-16 offsets of what the box shows.
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override;
  void addSelection(int start, int end) override;
  void removeSelection(int index) override;
  void setSelection(int index, int start, int end) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start, int end) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start, int end) override;
  QString attributes(int offset, int* start, int* end) const override;

  // QAccessibleEditableTextInterface.
  void deleteText(int start, int end) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start, int end, const QString& text) override;

 private:
  EditBox* box_;
};

}  // namespace platform::qt
