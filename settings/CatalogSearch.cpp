#include "CatalogSearch.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {
// Paths relative to the executable's folder, in the order they are tried,
// for one catalog extension (".po" or ".mo"; the template then ends in
// templateExtension).
struct TCandidate
{
    QString RelativePath;
    bool InCodeFolder; // one of the first four places: applies the full code
};

QList<TCandidate> Candidates(const QString &baseName, const QString &code, const QString &extension,
                             const QString &templateExtension)
{
    QList<TCandidate> candidates;
    const QString fileName = baseName + extension;
    const QString shortCode = code.left(2);
    // A code that names a path is no language; only the template can match.
    const bool usableCode = !code.isEmpty() && !code.contains(u'/') && !code.contains(u'\\') &&
                            code != QStringLiteral(".") && code != QStringLiteral("..") &&
                            shortCode != QStringLiteral(".") && shortCode != QStringLiteral("..");

    if (usableCode) {
        for (const bool full : {true, false}) {
            const QString &folderCode = full ? code : shortCode;
            candidates.append({folderCode + u'/' + fileName, full});
            candidates.append({QStringLiteral("languages/") + folderCode + u'/' + fileName, full});
            candidates.append({QStringLiteral("locale/") + folderCode + u'/' + fileName, full});
            candidates.append({QStringLiteral("locale/") + folderCode +
                                   QStringLiteral("/LC_MESSAGES/") + fileName,
                               full});
        }
        for (const QString &nameCode : {code, shortCode}) {
            const QString named = baseName + u'.' + nameCode + extension;
            candidates.append({named, false});
            candidates.append({QStringLiteral("locale/") + named, false});
            candidates.append({QStringLiteral("languages/") + named, false});
        }
    }
    const QString templateName = baseName + templateExtension;
    candidates.append({templateName, false});
    candidates.append({QStringLiteral("locale/") + templateName, false});
    candidates.append({QStringLiteral("languages/") + templateName, false});
    return candidates;
}

std::optional<TCatalogLocation> FindIn(const QString &exeDir, const QList<TCandidate> &candidates,
                                       const QString &code, bool isMo)
{
    for (const TCandidate &candidate : candidates) {
        const QString path = QDir(exeDir).filePath(candidate.RelativePath);
        // A folder of that name does not count; a link to a file does.
        if (QFileInfo(path).isFile())
            return TCatalogLocation{path, candidate.InCodeFolder ? code : code.left(2), isMo};
    }
    return std::nullopt;
}
} // namespace

std::optional<TCatalogLocation> FindCatalog(const QString &exeDir, const QString &baseName,
                                            const QString &code)
{
    if (auto po = FindIn(exeDir,
                         Candidates(baseName, code, QStringLiteral(".po"), QStringLiteral(".pot")),
                         code, false))
        return po;
    return FindIn(exeDir, Candidates(baseName, code, QStringLiteral(".mo"), QStringLiteral(".mo")),
                  code, true);
}
