// The table as people read it in a terminal: position, score, name and
// level number in aligned columns.
#pragma once

#include "TableRow.h"

#include <QByteArray>
#include <QList>

QByteArray FormatTextTable(const QList<TTableRow> &rows);
