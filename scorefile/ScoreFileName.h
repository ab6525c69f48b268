// The file name rule: only files with the extension ".dat", in any case, are
// score files. Backslash, slash and colon separate folders on every system.
#pragma once

#include <QString>

bool HasScoreFileExtension(const QString &fileName);
