#pragma once

// The look every screenshot is checked for (UiHarness::screenshot runs the whole check): a
// title, texts of the one font scale, nothing cut off, every control in view, one rule for
// every button row, a plain choice in segmented controls, short alert titles, no style sheet of
// a screen's own, and no toast over a text or a control.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "UiHarness.h"

class QWidget;

namespace torvex::test {

// What the window shows in front: the top presented screen, else the current tab's screen.
QWidget* front(UiHarness& ui);

// Each kind of fault, found in a widget tree: `root` is the screen (or, in a test, any widget
// standing for one); every answer names the widget and what is wrong with it.
// Texts and titles cut without an ellipsis: too narrow or too low for their lines or words, or
// cut at their side by what holds them.
std::vector<std::string> cutTexts(QWidget* root);
// Controls wholly or partly outside the visible area, unless they are rows of a list that
// scrolls to them (a long text does not show that a control follows it).
std::vector<std::string> controlsOutOfView(QWidget* root);
// Button rows that differ from the kit's one rule (ButtonRow): the row between its margins from
// the screen's edges cut into equal slots one gap apart, each shown button filling a slot of its
// own at one height; buttons side by side, or at the screen's foot, that are not in such a row.
std::vector<std::string> buttonRowFaults(QWidget* root);
// Segmented controls whose chosen segment does not stand out from the others at a glance.
std::vector<std::string> unclearChoices(QWidget* root);
// Alerts whose title runs over more than two lines: the text belongs in the message.
std::vector<std::string> longAlertTitles(QWidget* window);

// Everything above for the screen in front of the window and the alerts over it, and the
// window-wide rules: a title bar, the one font scale, the one style sheet, no toast over a text
// or a control.
std::vector<std::string> lookProblems(QWidget* window, QWidget* screen);
std::vector<std::string> lookProblems(UiHarness& ui);

// Saves the picture of the window under the name; its look is checked with it.
inline void screenshotLooksRight(UiHarness& ui, const QString& name) { ASSERT_TRUE(ui.screenshot(name)); }

}  // namespace torvex::test
