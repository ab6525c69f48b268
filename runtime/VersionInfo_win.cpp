// The version resource of a Windows executable, read with the version API.
// The string table named after the first "Translation" entry is taken, or the
// first string table when none has that name.
#include "Errors.h"
#include "VersionInfo.h"

#include <QCoreApplication>
#include <QDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include <windows.h>

namespace {
QString ResourceNotFound()
{
    return QCoreApplication::translate("ErrorMessages", "Resource \"%1\" not found")
        .arg(QStringLiteral("1"));
}

// The version block is a tree of nodes, each laid out as: total length,
// value length, type (1 = text), a zero-terminated UTF-16 key, padding to
// 32 bits, the value, padding to 32 bits, the child nodes.
struct TVersionNode
{
    QString Key;
    std::size_t ValueOffset = 0;
    std::size_t ChildrenOffset = 0;
    std::size_t End = 0;
};

std::size_t AlignTo32Bits(std::size_t offset)
{
    return (offset + 3) & ~std::size_t(3);
}

std::uint16_t WordAt(const std::vector<std::byte> &block, std::size_t offset)
{
    std::uint16_t word = 0;
    std::memcpy(&word, block.data() + offset, sizeof word);
    return word;
}

// The zero-terminated UTF-16 text at offset, read no further than end.
QString TextAt(const std::vector<std::byte> &block, std::size_t offset, std::size_t end,
               std::size_t *after = nullptr)
{
    QString text;
    while (offset + 2 <= end) {
        const char16_t unit = WordAt(block, offset);
        offset += 2;
        if (unit == 0)
            break;
        text += QChar(unit);
    }
    if (after != nullptr)
        *after = offset;
    return text;
}

bool ReadNode(const std::vector<std::byte> &block, std::size_t offset, std::size_t limit,
              TVersionNode &node)
{
    if (offset + 6 > limit)
        return false;
    const std::size_t length = WordAt(block, offset);
    if (length < 6 || offset + length > limit)
        return false;
    const std::size_t valueLength = WordAt(block, offset + 2);
    const bool isText = WordAt(block, offset + 4) == 1;
    std::size_t keyEnd = 0;
    node.End = offset + length;
    node.Key = TextAt(block, offset + 6, node.End, &keyEnd);
    node.ValueOffset = AlignTo32Bits(keyEnd);
    node.ChildrenOffset =
        AlignTo32Bits(node.ValueOffset + (isText ? valueLength * 2 : valueLength));
    return true;
}

std::vector<TVersionNode> Children(const std::vector<std::byte> &block, const TVersionNode &parent)
{
    std::vector<TVersionNode> children;
    TVersionNode child;
    for (std::size_t offset = parent.ChildrenOffset; ReadNode(block, offset, parent.End, child);
         offset = AlignTo32Bits(child.End))
        children.push_back(child);
    return children;
}

// "080904E4" for the first entry of "\VarFileInfo\Translation", or empty.
QString FirstTranslation(std::vector<std::byte> &block)
{
    void *value = nullptr;
    UINT bytes = 0;
    if (!VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", &value, &bytes) || bytes < 4)
        return {};
    WORD languageAndCodePage[2] = {};
    std::memcpy(languageAndCodePage, value, sizeof languageAndCodePage);
    return QString::asprintf("%04X%04X", unsigned(languageAndCodePage[0]),
                             unsigned(languageAndCodePage[1]));
}
} // namespace

void TVersionInfo::ReadFile(const QString &path)
{
    Strings.clear();
    const std::wstring file = QDir::toNativeSeparators(path).toStdWString();
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &unused);
    if (size == 0)
        throw EProgramError(ResourceNotFound());
    std::vector<std::byte> block(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, block.data()))
        throw EProgramError(ResourceNotFound());

    TVersionNode root;
    if (!ReadNode(block, 0, block.size(), root))
        throw EProgramError(ResourceNotFound());

    std::vector<TVersionNode> tables;
    for (const TVersionNode &child : Children(block, root)) {
        if (child.Key == QLatin1String("StringFileInfo"))
            tables = Children(block, child);
    }
    if (tables.empty())
        return;

    const QString wanted = FirstTranslation(block);
    const TVersionNode *table = &tables.front();
    for (const TVersionNode &candidate : tables) {
        if (candidate.Key.compare(wanted, Qt::CaseInsensitive) == 0) {
            table = &candidate;
            break;
        }
    }
    for (const TVersionNode &entry : Children(block, *table))
        Strings.insert(entry.Key, TextAt(block, entry.ValueOffset, entry.End));
}
