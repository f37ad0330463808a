// The single-line edit box: the GBK byte limit on every way the user enters text, selection in
// GBK bytes (kept while the box has no focus), and styles.
#include "platform/qt/line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>
#include <limits>

#include "platform/qt/convert.h"
#include "platform/qt/fonts.h"
#include "platform/qt/text.h"

namespace platform::qt {
// A single-line box keeps its text in UTF-16, speaks to the program in GBK byte offsets, and holds
// what the user enters to the style's byte limit. Typed characters, pastes and EnterAt meet in
// Enter, which cuts the text to what fits beside the bytes outside the selection; input-method
// commits are cut by the same rule and then passed to the toolkit. Program edits raise
// programmatic_ to keep the listener quiet. The selection sits in the widget or, hidden without
// focus, in kept_, so code that replaces it must first put kept_ back.
bool IsTypedCharacter(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  const QChar c = text.at(0);
  // Invisible format characters go through the box's rules too, which leave them out (the
  // toolkit's own box would insert them).
  return c.isPrint() || c.category() == QChar::Other_PrivateUse ||
         c.category() == QChar::Other_Format ||
         (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

LineEdit::LineEdit(Context& context, Handle handle, QWidget* parent)
    : QLineEdit(parent), context_(context), handle_(handle) {
  setFocusPolicy(Qt::ClickFocus);
  // A drop would be inserted by the toolkit itself, past Enter and its limit.
  setAcceptDrops(false);
  // The byte limit is ours; the toolkit's own would cut text that the program sets.
  setMaxLength(std::numeric_limits<int>::max());
  connect(this, &QLineEdit::textEdited, this, [this] {
    // insert() emits textEdited for the program's replacements too; the counter separates them
    // from the user's edits.
    if (programmatic_ > 0) return;
    kept_.reset();
    if (Listener* listener = context_.To(handle_, this)) listener->TextEdited(handle_);
  });
}

void LineEdit::ApplyStyle(const EditStyle& style) {
  style_ = style;
  setFrame(style.border != 0);
  QPalette colors = palette();
  // Disabled is left out here, so a disabled box keeps the palette's own text color, while its
  // background below follows the style.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    colors.setColor(group, QPalette::Text, ToQColor(style.text_color));
  }
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    colors.setColor(group, QPalette::Base, ToQColor(style.back_color));
  }
  setPalette(colors);
  setFont(ToQFont(style.font));
  setReadOnly(style.read_only);
  setEchoMode(style.password ? QLineEdit::Password : QLineEdit::Normal);
  if (style.password) {
    // The one byte is read as GBK and the style sheet takes its character code: '#' becomes 35. A
    // byte that yields no character falls back to 42.
    const QString shown = FromGbk(std::string_view(&style.password_char, 1));
    setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                      .arg(shown.isEmpty() ? 42 : shown.at(0).unicode()));
  } else {
    // Clears the mask character that an earlier password style may have set.
    setStyleSheet(QString());
  }
  setAlignment(ToQtAlignment(style.alignment) | Qt::AlignVCenter);
}

std::string LineEdit::Text() { return ToGbk(text()); }

void LineEdit::SetText(std::string_view gbk) {
  ++programmatic_;
  kept_.reset();
  setText(FromGbk(gbk));
  // setText leaves the caret at the end; text set by the program is shown from its start.
  setCursorPosition(0);
  --programmatic_;
}

// kept_ comes first, because while it is set the widget itself has only a caret. A caret is a span
// of length 0.
LineEdit::Span LineEdit::CurrentSpan() const {
  if (kept_) return *kept_;
  if (hasSelectedText()) return Span{selectionStart(), selectionLength()};
  return Span{cursorPosition(), 0};
}

// Both ends are converted and then subtracted, since a character may take one or two bytes: in
// "a中b" with "中b" selected, the span {1, 2} gives start 1 and length 4 - 1 = 3.
Selection LineEdit::GetSelection() {
  const Span span = CurrentSpan();
  const QString current = text();
  const int start = GbkOffsetOf(current, span.start);
  return Selection{start, GbkOffsetOf(current, span.start + span.length) - start};
}

// Offsets outside the text are clamped and a negative length counts as 0. In "a中b" (4 bytes),
// start 1 with length 9 ends at 4, which selects indexes 1 to 3.
void LineEdit::SetSelection(const Selection& selection) {
  const QString current = text();
  const int total = GbkLength(current);
  const int start = std::clamp(selection.start, 0, total);
  const int end = std::clamp(start + std::max(0, selection.length), start, total);
  const qsizetype from = IndexOfGbkOffset(current, start);
  const qsizetype to = IndexOfGbkOffset(current, end);
  kept_.reset();
  if (to > from && !hasFocus() && style_.hide_selection) {
    // Shown again when the box gets the focus; until then only the caret moves.
    setCursorPosition(static_cast<int>(to));
    kept_ = Span{from, to - from};
  } else if (to > from) {
    setSelection(static_cast<int>(from), static_cast<int>(to - from));
  } else {
    setCursorPosition(static_cast<int>(from));
  }
}

void LineEdit::ReplaceSelection(std::string_view gbk) {
  ++programmatic_;
  if (kept_) {
    // insert replaces only what the widget has selected; with the range still in kept_, the new
    // text would land at the caret and the old text would stay.
    const Span span = *kept_;
    kept_.reset();
    setSelection(static_cast<int>(span.start), static_cast<int>(span.length));
  }
  insert(FromGbk(gbk));
  --programmatic_;
}

// With "中" selected in "a中b", 4 - 2 = 2 bytes stay and count against the limit.
int LineEdit::KeptBytes() const {
  const Span span = CurrentSpan();
  const QString current = text();
  return GbkLength(current) - GbkLength(current, span.start, span.start + span.length);
}

void LineEdit::Enter(const QString& entered) {
  const QString part = FittingPart(entered, KeptBytes(), style_);
  if (part.isEmpty()) return;  // refused whole: nothing changes
  if (kept_) {
    const Span span = *kept_;
    kept_.reset();
    setSelection(static_cast<int>(span.start), static_cast<int>(span.length));
  }
  // programmatic_ is 0 on this path, so the textEdited that insert emits reaches the listener.
  insert(part);
}

void LineEdit::Paste(QClipboard::Mode mode) { Enter(QGuiApplication::clipboard()->text(mode)); }

bool LineEdit::TakesInput() const { return isEnabled() && !isReadOnly(); }

void LineEdit::EnterAt(qsizetype from, qsizetype to, const QString& entered) {
  if (!TakesInput()) return;
  // Selecting first makes KeptBytes count just the bytes outside the range. When the entry is then
  // refused for lack of room, the text stays and the range remains selected.
  SelectRange(from, to);
  if (EntersNothing(entered, style_)) {
    if (hasSelectedText()) del();
    return;
  }
  Enter(entered);
}

void LineEdit::SetFromOutside(const QString& entered) {
  if (!TakesInput()) return;
  const std::optional<QString> part = SetFromOutsidePart(entered, style_);
  if (!part) return;  // refused whole: nothing changes
  const QString before = text();
  kept_.reset();
  setText(*part);
  // setText emits no textEdited, so the listener is told by hand, and only when the content really
  // differs.
  if (text() == before) return;
  if (Listener* listener = context_.To(handle_, this)) listener->TextEdited(handle_);
}

// A selection hidden in kept_ is reported as the caret.
std::pair<qsizetype, qsizetype> LineEdit::SelectedRange() const {
  if (!hasSelectedText()) return {cursorPosition(), cursorPosition()};
  return {selectionStart(), selectionStart() + selectionLength()};
}

// `to` is clamped against the clamped `from`, so a reversed range collapses to a caret: from 5, to
// 2 in eight characters puts it at 5.
void LineEdit::SelectRange(qsizetype from, qsizetype to) {
  const qsizetype size = text().size();
  from = std::clamp<qsizetype>(from, 0, size);
  to = std::clamp<qsizetype>(to, from, size);
  kept_.reset();
  if (to > from) {
    setSelection(static_cast<int>(from), static_cast<int>(to - from));
  } else {
    setCursorPosition(static_cast<int>(from));
  }
}

QRect LineEdit::CharacterRect(qsizetype index) const {
  // Measures what is displayed, so a password box is measured by its mask characters.
  const QString shown = displayText();
  if (index < 0 || index >= shown.size()) return QRect();
  // The text starts two pixels into the contents, as the toolkit lays it out unscrolled.
  const QFontMetrics metrics(font());
  const QRect contents = contentsRect();
  return QRect(contents.left() + 2 + metrics.horizontalAdvance(shown.left(index)),
               contents.top() + (contents.height() - metrics.height()) / 2,
               metrics.horizontalAdvance(shown.at(index)), metrics.height());
}

qsizetype LineEdit::IndexAt(const QPoint& point) const {
  // cursorPositionAt is not const in the toolkit, hence the cast. The result is a caret position
  // and can equal the text's length.
  return const_cast<LineEdit*>(this)->cursorPositionAt(point);
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly()) {
    if (event->matches(QKeySequence::Paste)) {
      Paste(QClipboard::Clipboard);
      event->accept();
      return;
    }
    if (IsTypedCharacter(*event)) {
      Enter(event->text());
      // Accepted even when Enter refused the character; passed on, it would be inserted by the
      // toolkit without the limit.
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

void LineEdit::inputMethodEvent(QInputMethodEvent* event) {
  // A read-only box takes no commit: the toolkit's own box would insert it.
  if (isReadOnly() && !event->commitString().isEmpty()) {
    event->ignore();
    return;
  }
  // Without a commit there is only composition text, which is not yet part of the content.
  if (event->commitString().isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // The commit replaces the selection and the range the input method names around the cursor.
  int kept = KeptBytes();
  if (event->replacementLength() > 0) {
    const QString current = text();
    const qsizetype from =
        std::clamp<qsizetype>(cursorPosition() + event->replacementStart(), 0, current.size());
    // With the caret at the end of "a中b", a replacement start of -1 and length 1 take out "b",
    // leaving 4 - 1 = 3 bytes.
    kept -= GbkLength(current, from, std::min(current.size(), from + event->replacementLength()));
  }
  const QString part = FittingPart(event->commitString(), kept, style_);
  QInputMethodEvent limited(event->preeditString(), event->attributes());
  limited.setCommitString(part, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&limited);
  event->setAccepted(limited.isAccepted());
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The middle button pastes the X11 selection, within the limit like any paste.
  if (event->button() == Qt::MiddleButton && !isReadOnly() &&
      QGuiApplication::clipboard()->supportsSelection()) {
    // Without a selection the paste goes in at the caret and replaces nothing.
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The toolkit's submenu of Unicode control characters would insert characters the box does not
  // show, around the limit.
  for (QAction* action : menu->actions())
    if (action->menu() != nullptr && action->menu()->inherits("QUnicodeControlCharacterMenu"))
      menu->removeAction(action);
  if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
    // The toolkit's own paste would bypass Enter, so its connections are cut before ours is made.
    QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(paste, &QAction::triggered, this, [this] { Paste(QClipboard::Clipboard); });
  }
  // The menu belongs to the caller and popup returns at once, so it has to delete itself on
  // closing.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void LineEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  // Done after the toolkit's handling, so that the kept range has the last word.
  if (kept_) {
    const Span span = *kept_;
    kept_.reset();
    setSelection(static_cast<int>(span.start), static_cast<int>(span.length));
  }
}

void LineEdit::focusOutEvent(QFocusEvent* event) {
  const bool had_selection = hasSelectedText();
  // Read before the toolkit's handler, which may drop the selection; on some focus changes, such
  // as to a popup, it stays and nothing needs keeping.
  const Span span = CurrentSpan();
  QLineEdit::focusOutEvent(event);
  if (!had_selection || hasSelectedText()) return;
  if (style_.hide_selection) {
    kept_ = span;
  } else {
    // A style that does not hide the selection gets it back in the widget, visible without focus.
    setSelection(static_cast<int>(span.start), static_cast<int>(span.length));
  }
}

}  // namespace platform::qt
