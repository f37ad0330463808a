// Edit boxes: a single-line QLineEdit, or a QPlainTextEdit when multi-line, behind one interface
// in GBK bytes. The byte limit applies to what the user enters (typing, pasting, input-method
// commits); text the program sets is never cut and reports no TextEdited.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>
#include <utility>

#include "platform/qt/context.h"

class QWidget;

namespace platform::qt {

class EditBox {
 public:
  virtual ~EditBox() = default;
  virtual QWidget* AsWidget() = 0;
  virtual bool MultiLine() const = 0;
  virtual void ApplyStyle(const EditStyle& style) = 0;
  // The style last applied, including what shows only in how input is taken.
  virtual const EditStyle& AppliedStyle() const = 0;
  virtual std::string Text() = 0;
  virtual void SetText(std::string_view gbk) = 0;
  virtual Selection GetSelection() = 0;
  virtual void SetSelection(const Selection& selection) = 0;
  virtual void ReplaceSelection(std::string_view gbk) = 0;

  // For assistive technology, in UTF-16 indexes into the text the box shows.
  virtual QString ShownText() const = 0;
  // Whether the user can change the text now.
  virtual bool TakesInput() const = 0;
  // Replaces text[from, to) by `entered` as the user would by selecting the range and pasting:
  // within the byte limit, only characters the box shows (a single line: up to a line break or
  // tab); an empty `entered` deletes the range.
  virtual void EnterAt(qsizetype from, qsizetype to, const QString& entered) = 0;
  // Replaces the whole text as assistive technology sets it: what EnterAt would take of `entered`
  // becomes the content as SetText makes it (so no undo step stays behind, however often it is
  // set), and the change reaches the listener as the user's edit.
  virtual void SetFromOutside(const QString& entered) = 0;
  // The selection as [start, end), or the caret twice.
  virtual std::pair<qsizetype, qsizetype> SelectedRange() const = 0;
  virtual void SelectRange(qsizetype from, qsizetype to) = 0;
  // In the box's own coordinates.
  virtual QRect CharacterRect(qsizetype index) const = 0;
  virtual qsizetype IndexAt(const QPoint& point) const = 0;
};

EditBox* AsEditBox(QWidget* widget);

// Single- or multi-line as the style says.
EditBox* CreateEditBox(Context& context, Handle handle, const EditStyle& style, QWidget* parent);

// What the user may enter when the style sets no limit.
inline constexpr int kToolkitLimit = 30000;

// The part of `entered` that goes in: control characters the box would not show are dropped and
// the case conversion of the style is applied, then the longest start whose characters all have a
// GBK form and that keeps the text within `limit` bytes (0: kToolkitLimit) when `kept_bytes` bytes
// stay.
QString FittingPart(QString entered, int kept_bytes, const EditStyle& style);

// What a single-line box takes of a text put in whole (pasted, set by assistive technology): the
// text up to its first line break or tab.
QString FirstLineOf(const QString& entered);

}  // namespace platform::qt
