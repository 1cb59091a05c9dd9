#pragma once
// The type faces the windows are designed with, by the names they use, and
// their resolution to the metric-compatible faces installed on Linux.

#include <QFont>
#include <QString>
#include <QStringList>

namespace vrell {

// Maps "MS Sans Serif" (which fontconfig would otherwise send to an unrelated
// face) to the metric-compatible sans face that "Arial" also resolves to.
void InstallFontSubstitutes();

// Family at Pixels size, bold when asked.
QFont DesignFont(const QString& family, int pixels, bool bold = false);

}  // namespace vrell
