// How many terminal columns a text takes: wide and full-width characters
// (CJK) count two, combining marks and format characters none.
#pragma once

#include <QString>
#include <QStringView>

qsizetype DisplayWidth(QStringView text);

// text made safe for a terminal: control characters become U+FFFD so a
// name cannot move the cursor or ring the bell.
QString TerminalSafeText(const QString &text);
