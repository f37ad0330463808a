// The edit box for assistive technology. What it inserts or sets goes the way pasted text goes, so
// the byte limit, the characters without a GBK form and the control characters are treated alike.
#include "platform/qt/accessible_edit.h"

#include <QFontMetrics>

#include "platform/qt/label_surface.h"
#include "platform/qt/line_edit.h"

namespace platform::qt {

EditAccessible::EditAccessible(LineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {
  addControllingSignal(QStringLiteral("textChanged(const QString&)"));
}

LineEdit* EditAccessible::box() const { return static_cast<LineEdit*>(widget()); }

void* EditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::State EditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = box()->TakesInput();
  state.readOnly = !box()->TakesInput();
  state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
  state.selectableText = true;
  return state;
}

QString EditAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: {
      if (!box()->accessibleName().isEmpty()) return box()->accessibleName();
      const LabelSurface* label = LabelBeside(box());
      if (label == nullptr) return QString();
      QString name = LabelText(label).simplified();
      while (name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(':')))  // ： or :
        name.chop(1);
      return name.trimmed();
    }
    case QAccessible::Value:
      return box()->displayText();
    default:
      return QAccessibleWidget::text(t);
  }
}

void EditAccessible::setText(QAccessible::Text t, const QString& text) {
  if (t == QAccessible::Value) {
    box()->EnterAt(0, box()->text().size(), text);
  } else {
    QAccessibleWidget::setText(t, text);
  }
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> EditAccessible::relations(
    QAccessible::Relation match) const {
  auto found = QAccessibleWidget::relations(match);
  if (match & QAccessible::Label) {
    if (const LabelSurface* label = LabelBeside(box()))
      found.append({QAccessible::queryAccessibleInterface(const_cast<LabelSurface*>(label)),
                    QAccessible::Label});
  }
  return found;
}

void EditAccessible::selection(int index, int* start, int* end) const {
  *start = *end = 0;
  if (index != 0 || !box()->hasSelectedText()) return;
  *start = box()->selectionStart();
  *end = *start + box()->selectionLength();
}

int EditAccessible::selectionCount() const { return box()->hasSelectedText() ? 1 : 0; }

void EditAccessible::addSelection(int start, int end) { setSelection(0, start, end); }

void EditAccessible::removeSelection(int index) {
  if (index == 0) box()->deselect();
}

void EditAccessible::setSelection(int index, int start, int end) {
  if (index == 0) box()->setSelection(start, end - start);
}

int EditAccessible::cursorPosition() const { return box()->cursorPosition(); }

void EditAccessible::setCursorPosition(int position) { box()->setCursorPosition(position); }

QString EditAccessible::text(int start, int end) const {
  const QString shown = box()->displayText();
  if (start < 0 || end > shown.size() || start > end) return QString();
  return shown.mid(start, end - start);
}

int EditAccessible::characterCount() const { return static_cast<int>(box()->displayText().size()); }

QRect EditAccessible::characterRect(int offset) const {
  const QString shown = box()->displayText();
  if (offset < 0 || offset >= shown.size()) return QRect();
  const QFontMetrics metrics(box()->font());
  const QRect contents = box()->contentsRect();
  const int left = contents.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
  const QRect local(left, contents.top() + (contents.height() - metrics.height()) / 2,
                    metrics.horizontalAdvance(shown.at(offset)), metrics.height());
  return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int EditAccessible::offsetAtPoint(const QPoint& point) const {
  return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void EditAccessible::scrollToSubstring(int /*start*/, int end) { box()->setCursorPosition(end); }

QString EditAccessible::attributes(int offset, int* start, int* end) const {
  *start = *end = offset;
  return QString();
}

void EditAccessible::deleteText(int start, int end) { box()->EnterAt(start, end, QString()); }

void EditAccessible::insertText(int offset, const QString& text) {
  box()->EnterAt(offset, offset, text);
}

void EditAccessible::replaceText(int start, int end, const QString& text) {
  box()->EnterAt(start, end, text);
}

}  // namespace platform::qt
