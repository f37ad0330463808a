// The accessible interfaces of our windows, labels and message boxes, and the factory that hands
// out all of ours (edit boxes: accessible_edit.cpp).
#include "platform/qt/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <vector>

#include "platform/common/reading_order.h"
#include "platform/qt/accessible_edit.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/label_surface.h"
#include "platform/qt/top_level.h"

namespace platform::qt {
namespace {

// Offered by actionNames and matched by doAction, so both sides must use this one constant.
const QString kCloseAction = QStringLiteral("close");

// The edit boxes that `label` names (`hints`: describes).
std::vector<QWidget*> BoxesNamedBy(const QWidget* label, bool hints = false) {
  // Inverts the lookup: each sibling edit box is asked for its own label, so both directions
  // follow the same geometry rule. One label can come back for several boxes, as when two boxes
  // stand right of it with no label between them. Each question rebuilds the sibling list, so the
  // cost grows with the square of the siblings.
  std::vector<QWidget*> boxes;
  const QObject* parent = label->parent();
  for (QObject* sibling : parent != nullptr ? parent->children() : QObjectList()) {
    if (!sibling->isWidgetType()) continue;
    auto* box = static_cast<QWidget*>(sibling);
    if (AsEditBox(box) == nullptr) continue;
    if ((hints ? HintBeside(box) : LabelBeside(box)) == label) boxes.push_back(box);
  }
  return boxes;
}

// A window without a title is named after the program's file ("bmi"): the application name is
// the desktop's reverse-DNS id, no name to read out.
class WindowAccessible : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->windowTitle().isEmpty())
      return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    return QAccessibleWidget::text(t);
  }

  // Closing as the close box does, for users who reach the window only this way.
  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << kCloseAction;
  }
  void doAction(const QString& action) override {
    if (action == kCloseAction) {
      // QWidget::close() sends a close event that the window's handler may refuse, so the window
      // can still be there afterwards.
      widget()->close();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }
};

class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(LabelSurface* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return LabelText(static_cast<LabelSurface*>(widget()));
    return QAccessibleWidget::text(t);
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = QAccessibleWidget::relations(match);
    // `match` is a set of flags, hence the bit test. Boxes this label merely describes are left
    // out, since BoxesNamedBy runs without `hints`.
    if (match & QAccessible::Labelled) {
      for (QWidget* box : BoxesNamedBy(widget()))
        found.append({QAccessible::queryAccessibleInterface(box), QAccessible::Labelled});
    }
    return found;
  }
};

// The box's text is its description; its title names it.
class AlertAccessible : public QAccessibleWidget {
 public:
  explicit AlertAccessible(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<QMessageBox*>(widget());
    if (t == QAccessible::Name) return box->windowTitle();
    if (t == QAccessible::Description || t == QAccessible::Value) return box->text();
    return QAccessibleWidget::text(t);
  }
};

// Null leaves the object to the toolkit's other factories. What is returned passes to
// QAccessible's cache, which deletes it, hence the plain `new`.
QAccessibleInterface* OurInterface(const QString&, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  if (EditBox* box = AsEditBox(static_cast<QWidget*>(object))) return new EditAccessible(box);
  if (auto* label = dynamic_cast<LabelSurface*>(object)) return new LabelAccessible(label);
  if (auto* window = dynamic_cast<TopLevelWindow*>(object)) return new WindowAccessible(window);
  if (auto* box = dynamic_cast<QMessageBox*>(object)) return new AlertAccessible(box);
  return nullptr;
}

}  // namespace

// Works on a copy, so `painted` keeps its line breaks: "Name:\n\n" is read as "Name:", while
// breaks inside the text stay.
QString LabelText(const LabelSurface* label) {
  QString shown = label->painted;
  while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  return shown;
}

namespace {

// The box's siblings as the rules every backend shares see them (platform/common/
// reading_order.h): labels that show, and edit boxes.
struct Siblings {
  // Runs parallel to `widgets`: an index the shared rules return for one is looked up in the
  // other, so both must grow together.
  std::vector<Stacked> stacked;
  std::vector<const QWidget*> widgets;
  std::size_t box = 0;
};

// `box` must be an edit box, otherwise its index stays 0 and points at another sibling. Qt lists
// children from the bottom up, not topmost first as ReadingOrder wants; the label rules use the
// order only to settle ties.
Siblings SiblingsOf(const QWidget* box) {
  Siblings siblings;
  if (box->parent() == nullptr) return siblings;
  for (const QObject* object : box->parent()->children()) {
    if (!object->isWidgetType()) continue;
    const auto* widget = static_cast<const QWidget*>(object);
    // isHidden() rather than !isVisible(): a label shown inside a window that is not yet on screen
    // still counts.
    const bool label = dynamic_cast<const LabelSurface*>(widget) != nullptr && !widget->isHidden();
    const bool edit_box = dynamic_cast<const EditBox*>(widget) != nullptr;
    if (!label && !edit_box) continue;
    // Taken before the push_back below, when the size is still the index this box is about to get.
    if (widget == box) siblings.box = siblings.stacked.size();
    const QRect at = widget->geometry();
    siblings.stacked.push_back({{at.x(), at.y(), at.width(), at.height()}, label, edit_box});
    siblings.widgets.push_back(widget);
  }
  return siblings;
}

// The shared rules answer `stacked.size()` for no label, which is past the end here and becomes
// null. The cast holds because they only pick entries flagged as labels.
const LabelSurface* LabelAt(const Siblings& siblings, std::size_t index) {
  return index < siblings.widgets.size() ? static_cast<const LabelSurface*>(siblings.widgets[index])
                                         : nullptr;
}

}  // namespace

// A box at left 80, top 8, height 24 has its middle at 20; a label spanning 10 to 70 across and 10
// to 30 down takes that in and ends before 80, so it names the box unless a nearer one does.
const LabelSurface* LabelBeside(const QWidget* box) {
  const Siblings siblings = SiblingsOf(box);
  if (siblings.stacked.empty()) return nullptr;
  return LabelAt(siblings, platform::LabelBeside(siblings.stacked, siblings.box));
}

const LabelSurface* HintBeside(const QWidget* box) {
  const Siblings siblings = SiblingsOf(box);
  if (siblings.stacked.empty()) return nullptr;
  return LabelAt(siblings, platform::HintBeside(siblings.stacked, siblings.box));
}

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Qt asks the factory installed last first, so ours is consulted ahead of those already there.
  QAccessible::installFactory(&OurInterface);
}

// Call it once `painted` holds the new text, because LabelText reads it whenever a name is asked
// for. A hidden label has no boxes to report.
void LabelTextChanged(QWidget* label) {
  QAccessibleEvent event(label, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
  // The boxes it names are renamed with it.
  for (QWidget* box : BoxesNamedBy(label)) {
    QAccessibleEvent renamed(box, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
  }
  for (QWidget* box : BoxesNamedBy(label, true)) {
    QAccessibleEvent described(box, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
  }
}

}  // namespace platform::qt
