// Creating edit boxes of the right class.
#include "platform/qt/edit_box.h"

#include "platform/qt/edit_area.h"
#include "platform/qt/line_edit.h"

namespace platform::qt {

// Picks the edit box class by the style's multi_line and finds the EditBox side of a widget. That
// takes a dynamic_cast, since EditBox is no QWidget; other widgets give null.
EditBox* AsEditBox(QWidget* widget) { return dynamic_cast<EditBox*>(widget); }

EditBox* CreateEditBox(Context& context, Handle handle, const EditStyle& style, QWidget* parent) {
  EditBox* box = style.multi_line ? static_cast<EditBox*>(new EditArea(context, handle, parent))
                                  : static_cast<EditBox*>(new LineEdit(context, handle, parent));
  box->ApplyStyle(style);
  return box;
}

}  // namespace platform::qt
