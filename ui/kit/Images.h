#pragma once

#include <QIcon>
#include <QString>

namespace torvex {

// The program's small images by name ("input02", "pinion2", "info2", ...), drawn in code.
// An unknown name gives an empty icon.
QIcon imageNamed(const QString& name);

}  // namespace torvex
