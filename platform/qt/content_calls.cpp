// Texts, edit-box selections and control styles, in GBK bytes.
#include <QWidget>

#include "platform/qt/backend.h"
#include "platform/qt/button.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/label_surface.h"
#include "platform/qt/text.h"
#include "platform/qt/top_level.h"

namespace platform::qt {

// Carries texts, selections and styles to the widget behind a handle. The handle's kind is looked
// up first and decides which class the widget is cast to; an unknown handle changes nothing and
// reads as empty. Edit boxes and labels are handed the GBK bytes themselves, while titles and
// button captions are converted on the way in and out. SetControlStyle can end in RebuildEditBox,
// which puts another widget behind the same handle, so a widget pointer found before it must be
// looked up again.
void QtPlatform::SetText(Handle handle, std::string_view text) {
  Kind kind;
  if (!context_.handles.KindOf(handle, kind)) return;
  QWidget* widget = Find(handle);
  switch (kind) {
    case Kind::kTopLevel:
      static_cast<TopLevelWindow*>(widget)->SetTitle(FromGbk(text));
      break;
    case Kind::kOwner:
      widget->setWindowTitle(FromGbk(text));
      break;
    case Kind::kEditBox:
      AsEditBox(widget)->SetText(text);
      break;
    case Kind::kLabel: {
      auto* label = static_cast<LabelSurface*>(widget);
      // The bytes are kept as given, so GetText returns them without a round trip through Unicode.
      // Assigning the field repaints nothing, hence the update().
      label->text = std::string(text);
      label->update();
      break;
    }
    case Kind::kButton:
      static_cast<PushButton*>(widget)->setText(FromGbk(text));
      break;
  }
}

std::string QtPlatform::GetText(Handle handle) {
  Kind kind;
  if (!context_.handles.KindOf(handle, kind)) return std::string();
  QWidget* widget = Find(handle);
  switch (kind) {
    case Kind::kTopLevel:
    case Kind::kOwner:
      return ToGbk(widget->windowTitle());
    case Kind::kEditBox:
      return AsEditBox(widget)->Text();
    case Kind::kLabel:
      return static_cast<LabelSurface*>(widget)->text;
    case Kind::kButton:
      return ToGbk(static_cast<PushButton*>(widget)->text());
  }
  return std::string();
}

Selection QtPlatform::GetSelection(Handle edit) {
  if (!context_.handles.Is(edit, Kind::kEditBox)) return Selection{};
  return AsEditBox(Find(edit))->GetSelection();
}

void QtPlatform::SetSelection(Handle edit, const Selection& selection) {
  if (context_.handles.Is(edit, Kind::kEditBox)) AsEditBox(Find(edit))->SetSelection(selection);
}

void QtPlatform::ReplaceSelection(Handle edit, std::string_view text) {
  if (context_.handles.Is(edit, Kind::kEditBox)) AsEditBox(Find(edit))->ReplaceSelection(text);
}

void QtPlatform::SetControlStyle(Handle control, const ControlStyle& style) {
  Kind kind;
  if (!context_.handles.KindOf(control, kind)) return;
  QWidget* widget = Find(control);
  switch (kind) {
    case Kind::kEditBox: {
      EditBox* box = AsEditBox(widget);
      if (box->MultiLine() != style.edit.multi_line) {
        RebuildEditBox(control, style);
        // The handle now leads to the new box; the old one is hidden and waits for deletion, so
        // the setEnabled below must not go to it.
        widget = Find(control);
      } else {
        box->ApplyStyle(style.edit);
      }
      break;
    }
    case Kind::kButton:
      static_cast<PushButton*>(widget)->ApplyStyle(style.button);
      break;
    case Kind::kLabel:
      break;
    case Kind::kTopLevel:
    case Kind::kOwner:
      // Windows leave here, so style.disabled does not reach them.
      return;
  }
  widget->setEnabled(!style.disabled);
}

// A single-line box cannot become multi-line in place: a box of the other class takes its handle,
// text, selection, geometry, visibility, place in the stacking order and the focus.
void QtPlatform::RebuildEditBox(Handle handle, const ControlStyle& style) {
  QWidget* old = Find(handle);
  EditBox* old_box = AsEditBox(old);
  const std::string text = old_box->Text();
  const Selection selection = old_box->GetSelection();
  const bool focused = old->hasFocus();
  // Moving the focus from one box to the other would otherwise be reported as if the user had done
  // it; Context::To returns null until the count drops again.
  ++context_.quiet;
  EditBox* box = CreateEditBox(context_, handle, style.edit, old->parentWidget());
  QWidget* widget = box->AsWidget();
  widget->setGeometry(old->geometry());
  box->SetText(text);
  widget->stackUnder(old);
  context_.handles.Rebind(handle, widget);
  context_.ReportFocus(widget);
  // isHidden is the box's own flag. Under a hidden parent isVisible would be false too, and the
  // new box would then stay hidden when the parent is shown.
  widget->setVisible(!old->isHidden());
  if (focused) widget->setFocus(Qt::OtherFocusReason);
  // Comes after SetText, because the offsets refer to the restored text and setting a text moves
  // the caret.
  box->SetSelection(selection);
  old->hide();
  old->deleteLater();
  --context_.quiet;
}

}  // namespace platform::qt
