// The tooltip of a name cell: the bytes the name will be saved as in the
// chosen encoding, and how much of the name field they take.
#pragma once

#include <QByteArrayView>
#include <QString>

// encodingCaption names the encoding as the selector shows it; rawName is
// the name as the save would write it.
QString SavedNameHint(const QString &encodingCaption, QByteArrayView rawName);
