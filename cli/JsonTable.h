// The table as JSON: an array of {"position", "score", "name", "level"}
// objects in file order. JSON text is Unicode, so a name holding bytes that
// are not UTF-8 cannot be carried exactly; those bytes become U+FFFD.
#pragma once

#include "ScoreCells.h"
#include "TableRow.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// replacedNames receives how many names had bytes replaced by U+FFFD.
QByteArray WriteJsonTable(const QList<TTableRow> &rows, int &replacedNames);

// Scores and levels may be numbers or strings; either way they go on as
// text to the editor's integer rules. "position" and unknown keys are
// ignored. Throws ETableError naming source and the line or entry.
QList<TScoreCells> ReadJsonTable(QByteArrayView bytes, const QString &source);
