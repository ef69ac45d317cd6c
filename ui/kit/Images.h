#pragma once

#include <QIcon>
#include <QString>

namespace torvex {

// The program's small images by name, drawn in code: the tab images "input02", "pinion2",
// "info2", the selection bullets "GreyBullet.png" and "EmptyBullet.png", the check boxes
// "CheckBoxChecked.png" and "CheckBoxEmpty.png", and the disclosure mark "Disclosure.png".
// An unknown name gives an empty icon.
QIcon imageNamed(const QString& name);

}  // namespace torvex
