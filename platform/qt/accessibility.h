// What assistive technology learns of our widgets through the toolkit's accessibility bridge:
// windows named, labels with the text they paint, edit boxes named by the label beside them and
// edited only as the user could, and message boxes as alerts.
#pragma once

class QWidget;

namespace platform::qt {

// Once per process, before the first widget is shown.
void InstallAccessibility();

// Tells assistive technology that a label's text changed.
void LabelTextChanged(QWidget* label);

}  // namespace platform::qt
