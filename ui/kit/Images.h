#pragma once

#include <QIcon>
#include <QString>

namespace torvex {

// The program's small images by name, drawn in code in the window's colours: the tab images
// "input02" (a house), "pinion2", "info2" and "abacus", the selection bullets "GreyBullet.png"
// and "EmptyBullet.png", the check boxes "checkBox_on.png" and "checkBox_off.png" (also named
// "CheckBoxChecked.png" and "CheckBoxEmpty.png"), and the disclosure marks "Disclosure.png"
// (or "disclosure_right.png") and "disclosure_right_orange.png". Tab images are drawn in
// white; the tab bar tints them.
// An unknown name gives an empty icon.
QIcon imageNamed(const QString& name);

}  // namespace torvex
