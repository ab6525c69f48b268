// The images compiled into mhresources: every path the program uses must
// load, at the size its button or menu item expects, with transparency.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSize>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// True when some pixel is see-through (at most 1/8 opaque; Tango's small
// bitmaps keep a faint alpha of 1 in their empty areas) and some pixel is
// fully opaque, so a render that came out blank, or lost its alpha on the
// way, is caught.
bool hasTransparentAndOpaquePixels(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool transparent = false;
    bool opaque = false;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            transparent = transparent || alpha <= 32;
            opaque = opaque || alpha == 255;
        }
    }
    return transparent && opaque;
}

} // namespace

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void imageLoadsAtItsSize_data();
    void imageLoadsAtItsSize();
    void toolbarIconsHaveHighDpiVariants_data();
    void toolbarIconsHaveHighDpiVariants();
    void programIconSourceIsTheSvgDrawing();
    void windowsIconHoldsAllSizes();
};

void ResourcesTest::imageLoadsAtItsSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // Flags are full rectangles with no transparent pixel of their own.
    QTest::addColumn<bool>("hasTransparentArea");

    QTest::newRow("open") << ":/icons/open.png" << QSize(48, 48) << true;
    QTest::newRow("save") << ":/icons/save.png" << QSize(44, 44) << true;
    QTest::newRow("add") << ":/icons/add.png" << QSize(48, 48) << true;
    QTest::newRow("delete") << ":/icons/delete.png" << QSize(46, 46) << true;
    QTest::newRow("reload") << ":/icons/reload.png" << QSize(48, 48) << true;
    QTest::newRow("lock") << ":/icons/lock.png" << QSize(48, 48) << true;
    QTest::newRow("folder") << ":/icons/folder.png" << QSize(16, 16) << true;
    QTest::newRow("quit") << ":/icons/quit.png" << QSize(16, 16) << true;
    QTest::newRow("program icon") << ":/icons/mhscores.png" << QSize(128, 128) << true;
    QTest::newRow("flag en") << ":/flags/en.png" << QSize(16, 11) << false;
    QTest::newRow("flag ja") << ":/flags/ja.png" << QSize(16, 11) << false;
    QTest::newRow("flag fr") << ":/flags/fr.png" << QSize(16, 11) << false;
}

void ResourcesTest::imageLoadsAtItsSize()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, hasTransparentArea);

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    if (hasTransparentArea)
        QVERIFY(hasTransparentAndOpaquePixels(image));
}

void ResourcesTest::toolbarIconsHaveHighDpiVariants_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("side");

    QTest::newRow("open") << ":/icons/open.png" << 48;
    QTest::newRow("save") << ":/icons/save.png" << 44;
    QTest::newRow("add") << ":/icons/add.png" << 48;
    QTest::newRow("delete") << ":/icons/delete.png" << 46;
    QTest::newRow("reload") << ":/icons/reload.png" << 48;
    QTest::newRow("lock") << ":/icons/lock.png" << 48;
    QTest::newRow("folder") << ":/icons/folder.png" << 16;
    QTest::newRow("quit") << ":/icons/quit.png" << 16;
}

void ResourcesTest::toolbarIconsHaveHighDpiVariants()
{
    QFETCH(QString, path);
    QFETCH(int, side);

    // On a screen scaled by 2 or more, QIcon loads "name@2x.png" in place of
    // "name.png"; it must be the same image at twice the size.
    QString highDpiPath = path;
    highDpiPath.insert(highDpiPath.size() - 4, QStringLiteral("@2x"));
    const QImage image(highDpiPath);
    QVERIFY2(!image.isNull(), qPrintable(highDpiPath));
    QCOMPARE(image.size(), QSize(2 * side, 2 * side));
    QVERIFY(image.hasAlphaChannel());
}

void ResourcesTest::programIconSourceIsTheSvgDrawing()
{
    // No SVG image plugin is needed at run time: check the drawing is
    // well-formed and drawn on the icon's 128 px grid.
    QFile file(QStringLiteral(":/icons/mhscores.svg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 128 128"));
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

void ResourcesTest::windowsIconHoldsAllSizes()
{
    QImageReader reader(QStringLiteral(MH_ICON_FILE), "ico");
    QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));

    QList<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        QVERIFY(image.hasAlphaChannel());
        sides.append(image.width());
        if (image.width() == 128)
            QVERIFY(hasTransparentAndOpaquePixels(image));
    }
    std::sort(sides.begin(), sides.end());
    QCOMPARE(sides, (QList<int>{16, 32, 48, 128}));
}

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
