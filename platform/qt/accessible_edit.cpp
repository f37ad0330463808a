// The edit box for assistive technology. What it inserts or sets goes the way pasted text goes, so
// the byte limit, the characters without a GBK form and the control characters are treated alike.
#include "platform/qt/accessible_edit.h"

#include "platform/qt/edit_box.h"
#include "platform/qt/label_surface.h"

namespace platform::qt {

// Presents an edit box to assistive technology through Qt's text and editable-text interfaces. The
// object keeps no copy of the text or selection: it holds only a pointer to the box, which it does
// not own, and asks it anew at each query. Changes are handed to the box as well, so the box
// decides whether and how much of them is taken. The name and description come from the widget's
// own settings first and from the labels beside it otherwise.
EditAccessible::EditAccessible(EditBox* box)
    : QAccessibleWidget(box->AsWidget(), QAccessible::EditableText), box_(box) {}

// Each interface is a separate base with its own address inside the object, and a void pointer
// carries no type to adjust by, so the cast to the exact base has to happen here.
void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State EditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // A disabled box shows what the program writes into it (the calculator's index): a reader that
  // heard "unavailable" would skip it, so it is a read-only box, which the keyboard does not reach.
  state.disabled = false;
  // With the disabled flag cleared above, the widget itself has to be asked whether it is enabled.
  state.focusable = state.focusable && widget()->isEnabled();
  state.editable = box_->TakesInput();
  state.readOnly = !box_->TakesInput();
  state.multiLine = box_->MultiLine();
  state.passwordEdit = box_->AppliedStyle().password;
  state.selectableText = true;
  return state;
}

QString EditAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: {
      if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
      const LabelSurface* label = LabelBeside(widget());
      if (label == nullptr) return QString();
      QString name = LabelText(label).simplified();
      // The whitespace is simplified first, so that a trailing blank cannot hide the colon, and
      // trimmed again afterwards: "Size :" becomes "Size " and then "Size".
      while (name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(':')))  // ： or :
        name.chop(1);
      return name.trimmed();
    }
    case QAccessible::Description: {
      if (!widget()->accessibleDescription().isEmpty()) return widget()->accessibleDescription();
      const LabelSurface* hint = HintBeside(widget());
      return hint != nullptr ? LabelText(hint).simplified() : QString();
    }
    case QAccessible::Value:
      return box_->ShownText();
    default:
      return QAccessibleWidget::text(t);
  }
}

void EditAccessible::setText(QAccessible::Text t, const QString& text) {
  if (t == QAccessible::Value) {
    box_->SetFromOutside(text);
  } else {
    QAccessibleWidget::setText(t, text);
  }
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> EditAccessible::relations(
    QAccessible::Relation match) const {
  auto found = QAccessibleWidget::relations(match);
  if (match & QAccessible::Label) {
    // The label is added to whatever relations the base class finds. The const_cast is there
    // because Qt's query takes a non-const object.
    if (const LabelSurface* label = LabelBeside(widget()))
      found.append({QAccessible::queryAccessibleInterface(const_cast<LabelSurface*>(label)),
                    QAccessible::Label});
  }
  return found;
}

void EditAccessible::selection(int index, int* start, int* end) const {
  *start = *end = 0;
  const auto [from, to] = box_->SelectedRange();
  // There is one selection at most, with index 0; another index or a bare caret leaves both
  // offsets at 0.
  if (index != 0 || from == to) return;
  *start = static_cast<int>(from);
  *end = static_cast<int>(to);
}

int EditAccessible::selectionCount() const {
  const auto [from, to] = box_->SelectedRange();
  return from == to ? 0 : 1;
}

// The box holds a single selection, so adding one replaces the one before.
void EditAccessible::addSelection(int start, int end) { setSelection(0, start, end); }

void EditAccessible::removeSelection(int index) {
  // Only the highlighting goes, not the text: a selection from 2 to 5 becomes a caret at 5.
  if (index == 0) setCursorPosition(cursorPosition());
}

void EditAccessible::setSelection(int index, int start, int end) {
  if (index == 0) box_->SelectRange(start, end);
}

int EditAccessible::cursorPosition() const {
  return static_cast<int>(box_->SelectedRange().second);
}

void EditAccessible::setCursorPosition(int position) { box_->SelectRange(position, position); }

QString EditAccessible::text(int start, int end) const {
  const QString shown = box_->ShownText();
  // A range that is out of bounds is refused, not shortened: of five characters, 2 to 5 gives the
  // last three, but 2 to 9 gives an empty string.
  if (start < 0 || end > shown.size() || start > end) return QString();
  return shown.mid(start, end - start);
}

int EditAccessible::characterCount() const { return static_cast<int>(box_->ShownText().size()); }

QRect EditAccessible::characterRect(int offset) const {
  const QRect local = box_->CharacterRect(offset);
  // A null rectangle means there is no such character; mapping it would give it a place on the
  // screen.
  if (local.isNull()) return local;
  return QRect(widget()->mapToGlobal(local.topLeft()), local.size());
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
  return static_cast<int>(box_->IndexAt(widget()->mapFromGlobal(point)));
}

// Scrolling works by moving the caret to the end of the substring, so an existing selection is
// dropped.
void EditAccessible::scrollToSubstring(int /*start*/, int end) { box_->SelectRange(end, end); }

QString EditAccessible::attributes(int offset, int* start, int* end) const {
  *start = *end = offset;
  return QString();
}

void EditAccessible::deleteText(int start, int end) { box_->EnterAt(start, end, QString()); }

void EditAccessible::insertText(int offset, const QString& text) {
  // The range is empty, so no text is replaced.
  box_->EnterAt(offset, offset, text);
}

// A screen reader sets a box's contents (AT-SPI's SetTextContents) as the replacement of all of it.
void EditAccessible::replaceText(int start, int end, const QString& text) {
  // Offsets beyond the text count as covering all of it, so -1 to 999 is a full replacement. In an
  // empty box 0 to 0 is one too.
  if (start <= 0 && end >= characterCount()) {
    box_->SetFromOutside(text);
    return;
  }
  box_->EnterAt(start, end, text);
}

}  // namespace platform::qt
