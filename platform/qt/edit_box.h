// Edit boxes: a single-line QLineEdit, or a QPlainTextEdit when multi-line, behind one interface
// in GBK bytes. The byte limit applies to what the user enters (typing, pasting, input-method
// commits); text the program sets is never cut and reports no TextEdited.
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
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

// What a box takes of `entered` in place of its selection while `kept_bytes` stay
// (platform::FittingPart: the first line of a single line, the characters it shows, in the
// style's case, within the limit; line breaks as CR LF).
QString FittingPart(const QString& entered, int kept_bytes, const EditStyle& style);

// What a text set from outside makes of the whole text; null when the text stays.
std::optional<QString> SetFromOutsidePart(const QString& entered, const EditStyle& style);

// Whether `entered` holds nothing a box of this style would look at (empty, or for a single line
// a line break or tab first): entered in place of a range, it deletes the range.
bool EntersNothing(const QString& entered, const EditStyle& style);

}  // namespace platform::qt
