// The table as CSV (RFC 4180, comma-separated, LF line ends): a header line
// "position,score,name,level" and one line per entry. Names are carried as
// the exact bytes of their display text, so bytes that are not UTF-8 survive
// a round trip.
#pragma once

#include "ScoreCells.h"
#include "TableRow.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

QByteArray WriteCsvTable(const QList<TTableRow> &rows);

// Columns are found by their header names; "position" may be missing and is
// ignored, other unknown columns too. Scores and levels stay text for the
// editor's integer rules. Throws ETableError naming source and line for a
// missing column, a row with the wrong number of fields or bad quoting.
QList<TScoreCells> ReadCsvTable(QByteArrayView bytes, const QString &source);
