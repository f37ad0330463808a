// The multi-line edit box: the same byte limit and GBK selection as the single-line one, over a
// plain-text document whose line breaks are single characters.
#include "platform/qt/edit_area.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>
#include <algorithm>

#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/line_edit.h"
#include "platform/qt/text.h"

namespace platform::qt {
namespace {

// Keeps the text as UTF-16 with single newlines, while the program reads and writes GBK bytes with
// CR LF; the helpers below convert between the two forms and their offsets. Typing, pasting,
// input-method commits and entries at a range are cut by FittingPart to what the style allows
// beside the text that stays, while SetFromOutside has its own rule for the whole text. The
// resulting textChanged signal reaches the listener as TextEdited. Writes by the program skip the
// limit and raise programmatic_, which keeps them silent.
QString WithCrLf(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n")); }

// The pairs must go first: replacing lone CRs first would turn each CR LF into two newlines.
QString WithoutCrLf(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Byte offset of a document position, line breaks counting two bytes.
int OffsetOf(const QString& plain, qsizetype position) {
  // In "中\nA" position 2 is byte offset 4: two bytes for the character and two for the break.
  return GbkLength(WithCrLf(plain.left(position)));
}

// The inverse of OffsetOf. An offset between CR and LF lands after the break, because the lone CR
// left at the cut becomes a newline again: offset 3 in "中\nA" gives position 2, as offset 4 does.
qsizetype PositionOf(const QString& plain, int offset) {
  const QString crlf = WithCrLf(plain);
  const qsizetype index = IndexOfGbkOffset(crlf, offset);
  return WithoutCrLf(crlf.left(index)).size();
}

}  // namespace

EditArea::EditArea(Context& context, Handle handle, QWidget* parent)
    : QPlainTextEdit(parent), context_(context), handle_(handle) {
  setFocusPolicy(Qt::ClickFocus);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // The signal also fires for the program's own writes, which must not come back to it as edits
    // by the user.
    if (programmatic_ > 0) return;
    if (Listener* listener = context_.To(handle_, this)) listener->TextEdited(handle_);
  });
}

void EditArea::ApplyStyle(const EditStyle& style) {
  style_ = style;
  setFrameShape(style.border != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
  QPalette colors = palette();
  // The disabled group is left out for the text colour, so disabled text keeps the palette's own,
  // but the background below applies in all three states.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    colors.setColor(group, QPalette::Text, ToQColor(style.text_color));
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    colors.setColor(group, QPalette::Base, ToQColor(style.back_color));
  setPalette(colors);
  setFont(ToQFont(style.font));
  setReadOnly(style.read_only);
  // Bit 1 asks for the horizontal bar and bit 2 for the vertical one: 2 gives a vertical bar and
  // wrapped lines, 3 gives both bars and no wrapping.
  const bool horizontal = (style.scroll_bars & 1) != 0;
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy((style.scroll_bars & 2) != 0 ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
  // Without a horizontal scroll bar the lines wrap at the box's width.
  setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  // The option is read, changed and put back so that its other settings, such as the wrap mode,
  // survive.
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(ToQtAlignment(style.alignment));
  document()->setDefaultTextOption(option);
}

std::string EditArea::Text() { return ToGbk(WithCrLf(toPlainText())); }

void EditArea::SetText(std::string_view gbk) {
  // The signal is emitted inside setPlainText, so the counter has to be up before the call and
  // down only after it.
  ++programmatic_;
  setPlainText(WithoutCrLf(FromGbk(gbk)));
  moveCursor(QTextCursor::Start);
  --programmatic_;
}

Selection EditArea::GetSelection() {
  const QString plain = toPlainText();
  const QTextCursor cursor = textCursor();
  // Both ends are converted before subtracting, since the length is in bytes too: the break
  // selected in "a\nb" gives start 1 and length 2.
  const int start = OffsetOf(plain, cursor.selectionStart());
  return Selection{start, OffsetOf(plain, cursor.selectionEnd()) - start};
}

void EditArea::SetSelection(const Selection& selection) {
  const QString plain = toPlainText();
  const int total = OffsetOf(plain, plain.size());
  // Out-of-range values are clamped: with 10 bytes, start 4 and length 20 select 4 to 10, and a
  // negative length leaves a caret at the start.
  const int start = std::clamp(selection.start, 0, total);
  const int end = std::clamp(start + std::max(0, selection.length), start, total);
  QTextCursor cursor = textCursor();
  cursor.setPosition(static_cast<int>(PositionOf(plain, start)));
  cursor.setPosition(static_cast<int>(PositionOf(plain, end)), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void EditArea::ReplaceSelection(std::string_view gbk) {
  ++programmatic_;
  textCursor().insertText(WithoutCrLf(FromGbk(gbk)));
  --programmatic_;
}

// What remains once the selection is replaced, so a full box still accepts text over a selection.
// "ab\ncd" is 6 bytes; with "b\n" selected, 3 are kept.
int EditArea::KeptBytes() const {
  const QString plain = toPlainText();
  const QTextCursor cursor = textCursor();
  return OffsetOf(plain, plain.size()) -
         (OffsetOf(plain, cursor.selectionEnd()) - OffsetOf(plain, cursor.selectionStart()));
}

void EditArea::Enter(const QString& entered) {
  const QString part = FittingPart(entered, KeptBytes(), style_);
  // Returning before the insertion keeps the selected text when nothing of the entry fits.
  if (part.isEmpty()) return;
  textCursor().insertText(WithoutCrLf(part));
  ensureCursorVisible();
}

void EditArea::EnterAt(qsizetype from, qsizetype to, const QString& entered) {
  if (!TakesInput()) return;
  SelectRange(from, to);
  // Removal needs its own branch, because Enter leaves the selection alone when it has nothing to
  // insert.
  if (EntersNothing(entered, style_)) {
    textCursor().removeSelectedText();
  } else {
    Enter(entered);
  }
}

void EditArea::SetFromOutside(const QString& entered) {
  if (!TakesInput()) return;
  const std::optional<QString> part = SetFromOutsidePart(entered, style_);
  if (!part) return;  // refused whole: nothing changes
  // setPlainText reports the change (textChanged) when there is one.
  const QString wanted = WithoutCrLf(*part);
  // Setting the same text again would still move the caret and report an edit.
  if (wanted == toPlainText()) return;
  setPlainText(wanted);
  moveCursor(QTextCursor::End);
}

std::pair<qsizetype, qsizetype> EditArea::SelectedRange() const {
  const QTextCursor cursor = textCursor();
  return {cursor.selectionStart(), cursor.selectionEnd()};
}

void EditArea::SelectRange(qsizetype from, qsizetype to) {
  const qsizetype size = toPlainText().size();
  from = std::clamp<qsizetype>(from, 0, size);
  // The end is clamped against the start, so a reversed range such as 4 to 2 becomes a caret at 4.
  to = std::clamp<qsizetype>(to, from, size);
  QTextCursor cursor = textCursor();
  cursor.setPosition(static_cast<int>(from));
  cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

QRect EditArea::CharacterRect(qsizetype index) const {
  const QString plain = toPlainText();
  // The position after the last character is a valid caret place but has no character, hence no
  // rectangle.
  if (index < 0 || index >= plain.size()) return QRect();
  QTextCursor cursor(document());
  cursor.setPosition(static_cast<int>(index));
  // cursorRect counts from the viewport, which lies inside the frame; callers expect the box's own
  // coordinates.
  const QRect caret = cursorRect(cursor).translated(viewport()->pos());
  return QRect(caret.topLeft(),
               QSize(fontMetrics().horizontalAdvance(plain.at(index)), caret.height()));
}

qsizetype EditArea::IndexAt(const QPoint& point) const {
  return cursorForPosition(viewport()->mapFrom(this, point)).position();
}

void EditArea::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly()) {
    const bool line_break = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                            !(event->modifiers() & Qt::ControlModifier);
    if (line_break || event->text() == QStringLiteral("\t") || IsTypedCharacter(*event)) {
      // The key's own text for Return is a carriage return, so the newline is passed explicitly.
      Enter(line_break ? QStringLiteral("\n") : event->text());
      event->accept();
      return;
    }
  }
  // Pasting arrives at insertFromMimeData.
  QPlainTextEdit::keyPressEvent(event);
}

void EditArea::inputMethodEvent(QInputMethodEvent* event) {
  // A read-only box takes no commit: the toolkit's own box would insert it.
  if (isReadOnly() && !event->commitString().isEmpty()) {
    event->ignore();
    return;
  }
  // Text still being composed is passed on unchanged; the limit applies only at the commit.
  if (event->commitString().isEmpty()) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  const QString part = WithoutCrLf(FittingPart(event->commitString(), KeptBytes(), style_));
  // The copy carries the shortened commit with the original preedit, attributes and replacement
  // range. Its acceptance is copied back because the sender looks at the original event.
  QInputMethodEvent limited(event->preeditString(), event->attributes());
  limited.setCommitString(part, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&limited);
  event->setAccepted(limited.isAccepted());
}

bool EditArea::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText() && !isReadOnly();
}

void EditArea::insertFromMimeData(const QMimeData* source) {
  // Going through Enter puts pasted text under the byte limit.
  if (source->hasText() && !isReadOnly()) Enter(source->text());
}

}  // namespace platform::qt
