// Loading a score file for the tool: the editor's load rules, with a
// refusal turned into an error that says which rule refused the file.
#pragma once

#include "TableRow.h"

#include <QList>
#include <QString>

// Throws ERefusedFile for a file the load rules refuse, and the core's
// errors for an accepted file that cannot be read.
QList<TTableRow> LoadScoreTable(const QString &path, quint16 codePage);
