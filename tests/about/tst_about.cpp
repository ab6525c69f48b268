/*
 * Drives a real About window and the version reader behind it. Expected versions come from the
 * test executable's own version resource, so that resource and the constants compiled in have to
 * agree. Most tests open the window and let activation fill the labels; some call FormActivate
 * directly, or send the activation event through TAboutFormWithPath, to reach errors and refreshes
 * without the window system. The application's icon, display name and installed translators are
 * shared by all tests, so a test that changes the icon or installs a translator puts it back at
 * its end.
 */
#include "Errors.h"
#include "ProgramVersion.h"
#include "VersionInfo.h"
#include "aboutunit.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

namespace {
// Stands in for a catalog: translates the version word and one tab caption.
class TFakeCatalog : public QTranslator
{
public:
    // A plain QTranslator counts as empty until a file is loaded, and Qt sends no LanguageChange
    // when an empty one is installed. Without this override the language test would wait for a
    // change that never comes.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Both context and text must match: the version word is looked up under "aboutunit", the
        // tab caption under the window's class.
        if (qstrcmp(context, "aboutunit") == 0 && qstrcmp(sourceText, "Version") == 0)
            return QStringLiteral("Versión");
        if (qstrcmp(context, "TAboutForm") == 0 && qstrcmp(sourceText, "Credits") == 0)
            return QStringLiteral("Crédits");
        // A null string tells Qt that this translator has no entry, so the lookup ends with the
        // source text.
        return {};
    }
};

// An About window whose executable can be swapped for a file without a
// version resource.
class TAboutFormWithPath : public TAboutForm
{
public:
    // Read when the object is made, so the application object must exist by then.
    QString Path = QCoreApplication::applicationFilePath();
    QString ExecutablePath() const override { return Path; }
    bool SendActivate()
    {
        // Handed straight to the window's own event handler instead of going through Qt's event
        // delivery, so an exception thrown during activation comes back to the caller, where
        // ErrorOf can catch it.
        QEvent activate(QEvent::WindowActivate);
        return event(&activate);
    }
};

// Finds a child widget by type and object name. A missing child ends the whole run through qFatal,
// so callers use the result without checking it for null.
template <typename T> T *Child(const QWidget &form, const char *name)
{
    T *child = form.findChild<T *>(QLatin1String(name));
    if (child == nullptr)
        qFatal("no child %s", name);
    return child;
}

// Turns a thrown EProgramError into its message, so that QCOMPARE shows expected and actual text
// side by side. Other exception types are not caught here and pass through to the caller.
QString ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EProgramError &error) {
        return error.message();
    }
    // A visible marker rather than an empty string: an error with an empty message stays distinct
    // from no error.
    return QStringLiteral("(nothing thrown)");
}

const QString NotFound = QStringLiteral("Resource \"1\" not found");
} // namespace

// Qt Test runs the private slots in the order they are declared; initTestCase goes first, and a
// slot ending in _data supplies the rows for the slot of the same name.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionResourceOfRunningExecutable();
    void versionResourceMissing_data();
    void versionResourceMissing();
    void windowIsFixedAndPlaced();
    void closeButtonIsFirstInTabOrder();
    void openingFillsTitleAndVersionEachTime();
    void languageChangeReachesVersionLineAtNextActivation();
    void iconIsShownAt128Pixels();
    void lastShownTabStaysShown();
    void closeButtonAndCloseBoxEndTheDialog();
    void failedActivationKeepsTheLabels();
};

void TestAbout::initTestCase()
{
    // As the program does at start.
    QGuiApplication::setApplicationDisplayName(QStringLiteral(MH_APP_TITLE));
}

// Reads the resource of this test program itself. The first comparison ties the version constant
// to a literal, so raising the version means changing the literals in this file too.
void TestAbout::versionResourceOfRunningExecutable()
{
    QCOMPARE(QStringLiteral(MH_VERSION_STRING), QStringLiteral("1.1.0.0"));
    TVersionInfo info;
    info.ReadFile(QCoreApplication::applicationFilePath());
    QCOMPARE(info.String("FileVersion"), QStringLiteral("1.1.0.0"));
    QCOMPARE(info.String("ProductVersion"), QStringLiteral("1.1.0.0"));
    QCOMPARE(info.String("CompanyName"), QStringLiteral(MH_AUTHOR));
    QCOMPARE(info.String("ProductName"), QStringLiteral("Murkhold High Scores"));

    // The same file named another way is still the running executable.
    const QFileInfo self(QCoreApplication::applicationFilePath());
    // A second object, so the value can only come from this read and not from the one above.
    TVersionInfo again;
    again.ReadFile(self.absolutePath() + QStringLiteral("/./") + self.fileName());
    QCOMPARE(again.String("FileVersion"), QStringLiteral("1.1.0.0"));
}

void TestAbout::versionResourceMissing_data()
{
    QTest::addColumn<QString>("path");
    // Static because the rows run after this function has returned; a local directory would be
    // deleted by then, and "another file" and "folder" would turn into further missing paths.
    static QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile other(dir.filePath(QStringLiteral("other.exe")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    // Two bytes are enough to make an existing file that is not the running executable and holds
    // no resource.
    other.write("MZ");
    other.close();
    QTest::newRow("missing file") << dir.filePath(QStringLiteral("missing.exe"));
    QTest::newRow("empty path") << QString();
    QTest::newRow("another file") << other.fileName();
    QTest::newRow("folder") << dir.path();
    QTest::newRow("executable's folder") << QCoreApplication::applicationDirPath();
}

// Every row is expected to give the same message, whether the path is missing, empty, a folder or
// a file without the resource.
void TestAbout::versionResourceMissing()
{
    QFETCH(QString, path);
    TVersionInfo info;
    // A successful read comes first, so that a version left over from it would show in the last
    // comparison.
    info.ReadFile(QCoreApplication::applicationFilePath());
    QCOMPARE(ErrorOf([&] { info.ReadFile(path); }), NotFound);
    // Nothing of an earlier read is left behind.
    QCOMPARE(info.String("FileVersion"), QString());
}

void TestAbout::windowIsFixedAndPlaced()
{
    TAboutForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("About"));
    QCOMPARE(form.pos(), QPoint(623, 264));
    form.show();
    // Asks for more than the fixed size on purpose: 400 by 300 must come back as 320 by 240.
    form.resize(400, 300);
    QCOMPARE(form.size(), QSize(320, 240));
    QCOMPARE(form.minimumSize(), QSize(320, 240));
    QCOMPARE(form.maximumSize(), QSize(320, 240));
    QVERIFY(form.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(!form.isSizeGripEnabled());

    const auto *pages = Child<QTabWidget>(form, "PageControl");
    QCOMPARE(pages->geometry(), QRect(0, 0, 320, 200));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("AboutSheet"));
    QCOMPARE(Child<QPushButton>(form, "BitBtn1")->geometry(), QRect(120, 206, 89, 26));
    for (const char *name : {"TitleLabel", "VersionLabel", "AuthorLabel"})
        QCOMPARE(Child<QLabel>(form, name)->font().pixelSize(), 19);
    const auto *author = Child<QLabel>(form, "AuthorLabel");
    QVERIFY(author->text().contains(QStringLiteral(MH_AUTHOR)));
    QVERIFY(!author->text().contains(QStringLiteral("%1")));
    // The name wraps in the room left of the icon and stays inside the tab.
    QCOMPARE(author->width(), 170);
    // With the icon at x 176 and the label 170 wide, the label's right edge is its left edge plus
    // 169, so the label may begin at 6 at most.
    QVERIFY(author->geometry().right() < Child<QLabel>(form, "AppImage")->geometry().left());
    // At 170 pixels the wrapped text needs heightForWidth(170); a lower label would cut off its
    // last line.
    QVERIFY(author->height() >= author->heightForWidth(170));
    QVERIFY(author->geometry().bottom() < pages->currentWidget()->height());
}

void TestAbout::closeButtonIsFirstInTabOrder()
{
    TAboutForm form;
    form.show();
    // No widget has the keyboard focus until the window is active, so the check below must wait
    // for it.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *close = Child<QPushButton>(form, "BitBtn1");
    QCOMPARE(QApplication::focusWidget(), close);
    QTest::keyClick(close, Qt::Key_Tab);
    QVERIFY(Child<QTabWidget>(form, "PageControl")->hasFocus());
}

// The labels are empty until the first activation and then filled by each one. The second opening
// shows that hiding and showing again gives the same texts and does not append to them.
void TestAbout::openingFillsTitleAndVersionEachTime()
{
    TAboutForm form;
    const auto *title = Child<QLabel>(form, "TitleLabel");
    const auto *version = Child<QLabel>(form, "VersionLabel");
    QVERIFY(title->text().isEmpty());
    QVERIFY(version->text().isEmpty());
    for (int opening = 0; opening < 2; ++opening) {
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(title->text(), QStringLiteral("Murkhold High Scores"));
        QCOMPARE(version->text(), QStringLiteral("Version 1.1.0.0"));
        QCOMPARE(version->text(), QStringLiteral("Version " MH_VERSION_STRING));
        // The labels size themselves to their text.
        QCOMPARE(version->size(), version->sizeHint());
        // Activating a window that is already open must leave the text the same as well.
        form.FormActivate();
        QCOMPARE(version->text(), QStringLiteral("Version 1.1.0.0"));
        form.hide();
    }
}

// The two kinds of text change at different times. Tab captions follow LanguageChange at once,
// even while the window is hidden; the version line is composed during activation and takes the
// new word only when the window is shown again.
void TestAbout::languageChangeReachesVersionLineAtNextActivation()
{
    TAboutForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.hide();
    const auto *title = Child<QLabel>(form, "TitleLabel");
    const auto *version = Child<QLabel>(form, "VersionLabel");
    const auto *pages = Child<QTabWidget>(form, "PageControl");
    const auto *author = Child<QLabel>(form, "AuthorLabel");
    // The fake catalog has no entry for this line, so it must come through the retranslation
    // unchanged, with the author's name still filled in.
    const QString authorLine = author->text();

    TFakeCatalog catalog;
    QVERIFY(QCoreApplication::installTranslator(&catalog));
    QCoreApplication::processEvents(); // delivers LanguageChange
    QCOMPARE(pages->tabText(1), QStringLiteral("Crédits"));
    QCOMPARE(author->text(), authorLine);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(version->text(), QStringLiteral("Versión 1.1.0.0"));
    QCOMPARE(title->text(), QStringLiteral("Murkhold High Scores"));
    form.hide();

    // Removing a translator sends LanguageChange too, so the caption returns to its source text by
    // the same path.
    QCoreApplication::removeTranslator(&catalog);
    QCoreApplication::processEvents();
    QCOMPARE(pages->tabText(1), QStringLiteral("Credits"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(version->text(), QStringLiteral("Version 1.1.0.0"));
}

void TestAbout::iconIsShownAt128Pixels()
{
    TAboutForm form;
    const auto *image = Child<QLabel>(form, "AppImage");
    QCOMPARE(image->geometry(), QRect(176, 40, 128, 128));

    // Without an application icon the label is left with no pixmap, rather than with one from
    // earlier.
    QGuiApplication::setWindowIcon(QIcon());
    form.FormActivate();
    QVERIFY(image->pixmap().isNull());

    QPixmap large(256, 256);
    large.fill(Qt::darkGreen);
    QGuiApplication::setWindowIcon(QIcon(large));
    form.FormActivate();
    // Compared in device-independent pixels, so the check also holds on a scaled screen: at 200 %
    // a pixmap of 256 real pixels still counts as 128.
    QCOMPARE(image->pixmap().deviceIndependentSize().toSize(), QSize(128, 128));
    QCOMPARE(image->size(), QSize(128, 128));
    QCOMPARE(image->pixmap().toImage().pixelColor(64, 64), QColor(Qt::darkGreen));
    // The icon belongs to the application, not to this window, and would otherwise carry over into
    // later tests.
    QGuiApplication::setWindowIcon(QIcon());
}

void TestAbout::lastShownTabStaysShown()
{
    TAboutForm form;
    auto *pages = Child<QTabWidget>(form, "PageControl");
    form.show();
    // Index 1 is the credits tab; a new window starts on AboutSheet, so staying on CreditsSheet
    // after reopening shows that the choice was kept.
    pages->setCurrentIndex(1);
    Child<QPushButton>(form, "BitBtn1")->click();
    QVERIFY(!form.isVisible());
    form.show();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("CreditsSheet"));
    QVERIFY(Child<QPlainTextEdit>(form, "CreditsMemo")->isVisible());
}

void TestAbout::closeButtonAndCloseBoxEndTheDialog()
{
    TAboutForm form;
    // exec() blocks until the dialog ends, so the click is queued first and runs inside the
    // dialog's own event loop.
    QTimer::singleShot(0, &form, [&] { Child<QPushButton>(form, "BitBtn1")->click(); });
    QCOMPARE(form.exec(), TAboutForm::CloseResult);

    QTimer::singleShot(0, &form, [&] { form.close(); });
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    QVERIFY(!form.isVisible());
}

// Follows the error through three states: a first failure is raised, a repeated activation after
// it stays silent, and after a success a new failure is raised again. The labels keep what they
// last held throughout, empty at first and later the good version.
void TestAbout::failedActivationKeepsTheLabels()
{
    TAboutFormWithPath form;
    const auto *version = Child<QLabel>(form, "VersionLabel");
    const auto *title = Child<QLabel>(form, "TitleLabel");
    const QString missing = QDir::temp().filePath(QStringLiteral("no-such-program.exe"));

    form.Path = missing;
    QCOMPARE(ErrorOf([&] { form.FormActivate(); }), NotFound);
    QVERIFY(version->text().isEmpty());
    QVERIFY(title->text().isEmpty());
    // Closing the error box activates the window again: the error is not
    // raised a second time until the window is opened anew.
    QCOMPARE(ErrorOf([&] { form.SendActivate(); }), QStringLiteral("(nothing thrown)"));

    form.Path = QCoreApplication::applicationFilePath();
    form.FormActivate();
    QCOMPARE(version->text(), QStringLiteral("Version 1.1.0.0"));
    // After a success every activation reads the resource again.
    form.Path = missing;
    QCOMPARE(ErrorOf([&] { form.SendActivate(); }), NotFound);
    // The failed read happens without clearing the labels, so the texts of the last success are
    // still there.
    QCOMPARE(version->text(), QStringLiteral("Version 1.1.0.0"));
    QCOMPARE(title->text(), QStringLiteral("Murkhold High Scores"));
}

// Widgets need a full QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
